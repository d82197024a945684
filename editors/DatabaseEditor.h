// SPDX-License-Identifier: MIT
#pragma once

#include "core/ListItem.h"
#include "platform/ProgramWindow.h"

#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QMenuBar;
class QAction;
class SimpleCombo;
struct WordRecord;

// The word list editor: browse, find, add, change and delete the words of the open list. Every
// change goes straight into the current list's file; closing the editor compacts the list.
//
// The controls exist whether or not the window is shown: ShowOpenedList refills DatabaseBox,
// WordBox, DefinitionBox and Label4 whenever a list is opened. Modes: browse, adding and editing;
// OKButton is shown exactly while adding or editing, and Editing tells which.
class DatabaseEditor : public ProgramWindow {
    Q_OBJECT

public:
    DatabaseEditor();

    QMenuBar* MenuBar = nullptr;
    QAction* OpenMenu = nullptr;
    QAction* ExitMenu = nullptr;
    QAction* ImportMenu = nullptr;
    QAction* ExportMenu = nullptr;
    QAction* HelpMenu = nullptr;

    SimpleCombo* DatabaseBox = nullptr; // tag "SearchString": the one control that takes keys while browsing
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

    // -1 while a listed word is being changed, 0 while a new one is being added.
    qint16 Editing = 0;
    // The record of the word being changed, taken when editing begins.
    qint16 EditRecordNumber = 0;

    // A list was opened as the current list: its live words fill the list, the first is
    // selected (its record is shown) and the path is shown.
    void ShowOpenedList(const QString& path, std::vector<ListItem> items);

    // Empties the list of words (a new list is on its way).
    void EmptyList();
    // The items ShowOpenedList was given, taken out of the list, while the list holds just them
    // (nothing added or removed since); otherwise none, and the list stays as it is.
    std::vector<ListItem> TakeOpenedList();

    void ClearWordBoxes();
    void DisableButtons();
    void EnableButtons();
    void EnterEditMode();
    void LeaveEditMode();
    // The boxes' texts as typed, each cut or filled to its field; the deleted flag is left alone.
    void BoxesToRecord(WordRecord& record) const;
    void RecordToBoxes(const WordRecord& record);

    // Selection handling: shows the selected word's record unless a word is being added or edited.
    void DatabaseBox_Click();
    void AddButton_Click();
    void EditButton_Click();
    void OKButton_Click();
    void CancelButton_Click();
    void DeleteButton_Click();
    void OpenMenu_Click();
    void ExitMenu_Click();
    // Words from a text or the clipboard through the import's preview; the list is read again
    // once they are written.
    void ImportMenu_Click();
    // The open list as CSV with its header row, to a file the user names.
    void ExportMenu_Click();
    void HelpMenu_Click();

protected:
    void FormActivate() override;
    void FormHelp() override;
    // The close box compacts the list; the window is kept (its controls always hold the open
    // list) and starts again in browse mode.
    void closeEvent(QCloseEvent* event) override;
    // The key filter of the window's controls.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Announcer* Speech = nullptr;
    // Names for screen readers where the form has no caption beside a control.
    void NameControls();
    // Adding or editing: the OK button is shown (whether or not the window is).
    bool EditPending() const;
    // The record of the listed `item`, found again after the list was read afresh; its index
    // goes to `index`. Throws when the word is no longer listed.
    qint32 RecordOfWord(const QString& item, int& index) const;
    // Back to adding or editing `word` with `definition` after it could not be written: the list
    // was read afresh meanwhile, which emptied the boxes. `index` and `record` are the edited
    // word's place in the list read afresh.
    void KeepPendingWord(bool editing, int index, qint32 record, const QString& word,
                         const QString& definition);
    // Import for a list that may be changed, Export for any open list.
    void EnableImportExport();
    // Says once that the current list may only be read, when it may.
    void TellIfReadOnly();
    // The list the user was last told may only be read.
    QString ToldReadOnly;
    quint64 OpenedRevision = ~quint64(0); // the list's revision once ShowOpenedList filled it
    void ListEmptied();
    void KeepDefinitionWithinLimit(int position, int added);
};
