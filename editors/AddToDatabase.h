// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ProgramWindow.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The add-word dialog of the transfer window ("Word Not Found"): enters a word the source list
// lacks, with its definition, into the source list, the destination list or both. Shown modally;
// OK and Cancel hide it and it keeps the definition and the check boxes, the close box discards
// them.
class AddToDatabase : public ProgramWindow {
    Q_OBJECT

public:
    // The word the dialog is shown with: the text typed into the transfer window's search field.
    void SetWord(const QString& word);

    AddToDatabase();

    QLabel* Label2 = nullptr;
    QLineEdit* WordBox = nullptr;
    // 0: add to the source list, 1: add to the destination list.
    std::array<QCheckBox*, 2> AddCheckBox{};
    QLabel* Label3 = nullptr;
    QLineEdit* DefinitionBox = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

    // OK: appends the word to each ticked list and its list control, then hides the dialog.
    void Command1_Click();
    // Cancel: hides the dialog; nothing is written.
    void Command2_Click();

protected:
    void FormHelp() override;
};
