#pragma once

#include "platform/ProgramWindow.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QMenuBar;
class QAction;
class SimpleCombo;
struct WordRecord;

// The word list editor: browse, find, add, change and delete the words of the open list.
class DatabaseEditor : public ProgramWindow {
    Q_OBJECT

public:
    DatabaseEditor();

    QMenuBar* MenuBar = nullptr;
    QAction* OpenMenu = nullptr;
    QAction* ExitMenu = nullptr;
    QAction* HelpMenu = nullptr;

    SimpleCombo* DatabaseBox = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* WordBox = nullptr;
    QLabel* Label2 = nullptr;
    QPlainTextEdit* DefinitionBox = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

    // Selection handling: shows the selected word's record unless a word is being added or edited.
    void DatabaseBox_Click();
    void RecordToBoxes(const WordRecord& record);
};
