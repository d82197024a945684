// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ProgramWindow.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenuBar;
class QPushButton;
class SimpleCombo;
class SortedListBox;

// The word transfer window: copies words from the current list (the source) into a destination
// list, removes words from the destination, and on Exit compacts the destination, which becomes
// the current list when it holds more than one word. It has no close box: Exit leaves it.
class CustomWordListEditor : public ProgramWindow {
    Q_OBJECT

public:
    CustomWordListEditor();

    QMenuBar* MenuBar = nullptr;
    QAction* OpenSourceMenu = nullptr;
    QAction* OpenDestinationMenu = nullptr;
    QAction* HelpMenu = nullptr;
    QAction* ExitMenu = nullptr;

    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* SourceName = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* DestinationName = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    SimpleCombo* DatabaseListBox = nullptr;
    SortedListBox* CustomWordListBox = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* DeleteButton = nullptr;

    // -1 while one list's click handling runs, so that clearing the other list's selection from
    // code does not run that list's handling.
    qint16 InListClick = 0;

    // Reads the source's live words, shows its path and makes it the current list.
    void LoadSourceDatabase();
    // Opens the destination and reads its live words; it stays open for Add and Delete.
    void LoadDestDatabase();
    // Compacts the destination through "DESTFILE.BAK" and reopens the current list.
    void SaveDestFile();

    void DatabaseListBox_Click();
    void CustomWordListBox_Click();
    void AddButton_Click();
    void DeleteButton_Click();
    void OpenSourceMenu_Click();
    void OpenDestinationMenu_Click();
    void HelpMenu_Click();
    void ExitMenu_Click();

protected:
    void FormActivate() override;
    void FormHelp() override;
    void closeEvent(QCloseEvent* event) override;

private:
    class Announcer* Speech = nullptr;
    // No item selected in either list, and both buttons off until the next click in a list.
    void ClearSelections();
    // Fills the source from the game's list when that still shows the file as it is; false when
    // the source must be read.
    bool TakeGamesList();

    // The destination may only be read: Add and Delete stay off.
    bool DestReadOnly = false;
    // The list the user was last told may only be read, so that each activation does not say it again.
    QString ToldReadOnly;
};
