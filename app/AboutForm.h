// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ProgramWindow.h"

#include <array>

class QLabel;
class QPushButton;

// The About box: the program's icon, name, version, copyright and where its makers live.
// Shown modeless from the game window's Help menu; closed with its close box, OK or Escape.
class AboutForm : public ProgramWindow {
    Q_OBJECT

public:
    AboutForm();

    QLabel* Image1 = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* VersionLabel = nullptr;
    QLabel* CopyrightLabel = nullptr;
    // The maker's name, street address, city with post code, web address and e-mail address.
    std::array<QLabel*, 5> MakerLabels{};
    // Closes the box as its close box does.
    QPushButton* OKButton = nullptr;

private:
    void FormLoad();
};

// "Version 2.0.0 for Linux 64-bit": three numbers in decimal, and the platform and word size
// the program was built for.
QString VersionText(int major, int minor, int revision, const QString& platform, int bits);
// The platform and word size of this build, e.g. "Linux" and 64.
QString BuildPlatform();
int BuildWordSize();
