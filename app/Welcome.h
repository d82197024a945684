// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ProgramWindow.h"

class QLabel;
class QPushButton;
class QRadioButton;

// The first-run dialog: offers the sample list, a list of the player's choice or a new list.
// Shown modal by the game window's first activation when no list is remembered; its close box
// closes it without a choice.
class Welcome : public ProgramWindow {
    Q_OBJECT

public:
    Welcome();

    QLabel* Label1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QPushButton* Command1 = nullptr;

    // Opens or creates the chosen list, then hides the dialog; a failure is reported and the
    // dialog stays for another choice.
    void Command1_Click();

protected:
    void FormHelp() override;
};
