// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ProgramWindow.h"

#include <QString>

#include <array>

class QPushButton;
class QRadioButton;

// The new-list dialog: starts a word list file by entering words in the editor or by transferring
// words from the current list in the transfer window. It asks for the file's name, creates the
// file when it is new (a name that exists is used with its words) and shows the chosen window
// modally; when that window closes, the dialog hides. Hiding keeps the option chosen; the close
// box discards it.
class CreateNewList : public ProgramWindow {
    Q_OBJECT

public:
    CreateNewList();

    // 0: "Create by entering words", 1: "Create by transferring words from another word list".
    std::array<QRadioButton*, 2> CreateOption{};
    QPushButton* OKCommand = nullptr;
    QPushButton* CancelCommand = nullptr;

    // -1 once the existence test of the running OK command found no file of the chosen name.
    qint16 NewFile = 0;

    void OKCommand_Click();
    void CancelCommand_Click();

protected:
    void FormActivate() override;
    void FormHelp() override;

private:
    void CreateByEntering();
    void CreateByTransferring();
    // Asks for the new file's name; false when the dialog was cancelled or no name was given
    // (the user was told), and the command ends.
    bool AskForName(QString& path);
    // Sets NewFile to -1 when `path` names no file; any other failure counts as an existing file.
    void TestExistence(const QString& path);
};
