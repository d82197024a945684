// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ProgramWindow.h"

#include <QString>

#include <array>

class GallowsPicture;
class LetterKey;
class Panel3D;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class ShapeControl;
class TiledBoard;
class WordPanel;
class Hangman;

// What the program around the game window does when the window becomes active again (the first
// run's list, the next game) and when its close box is pressed (the program's end). The
// application installs it.
class HangmanShell {
public:
    virtual ~HangmanShell() = default;
    virtual void Activated(Hangman& game) = 0;
    virtual void CloseRequested(Hangman& game) = 0;
};

// The game window: the board (letter keys, word slots, gallows), its menu bar and its life cycle.
// Defined over several sources: the board and its drawing, the game set-up and guessing (game/),
// the life cycle, menus and settings (app/).
class Hangman : public ProgramWindow {
    Q_OBJECT

public:
    Hangman();
    ~Hangman() override;

    // Installs the program's life cycle around every game window (not owned).
    static void SetShell(HangmanShell* shell);

    // --- Board controls ---
    TiledBoard* Board = nullptr; // the client area below the menu bar
    GallowsPicture* Picture1 = nullptr;
    QPushButton* HintButton = nullptr;
    QLabel* TileBox = nullptr;
    Panel3D* SSPanel2 = nullptr;
    WordPanel* SSPanel4 = nullptr;
    Panel3D* SSPanel5 = nullptr;
    Panel3D* SSPanel7 = nullptr;
    QLabel* DatabaseLabel = nullptr;
    std::array<LetterKey*, 26> Label1{};
    std::array<QLabel*, 11> Letter{};
    ShapeControl* PlatformBottom = nullptr;
    ShapeControl* PlatformSide = nullptr;
    ShapeControl* PlatformTop = nullptr;
    ShapeControl* Noose = nullptr;
    ShapeControl* Head = nullptr;
    ShapeControl* Body = nullptr;
    ShapeControl* LeftArm = nullptr;
    ShapeControl* RightArm = nullptr;
    ShapeControl* LeftLeg = nullptr;
    ShapeControl* RightLeg = nullptr;
    // The ten parts in the order misses draw them.
    std::array<ShapeControl*, 10> GallowsParts{};

    // --- Menu bar ---
    QMenuBar* MenuBar = nullptr;
    QMenu* GameMenu = nullptr;
    QAction* CreateNewMenu = nullptr;
    QAction* SelectDatabaseMenu = nullptr;
    QAction* BeginGameMenu = nullptr;
    QMenu* HintsMenu = nullptr;
    QAction* HintsEnabledMenu = nullptr;
    QAction* WhenShownMenu = nullptr;
    QAction* EnableKeyboardMenu = nullptr;
    QAction* ExitMenu = nullptr;
    QMenu* EditMenu = nullptr;
    QAction* EditDatabaseMenu = nullptr;
    QAction* TransferToDatabaseMenu = nullptr;
    QMenu* HelpMenu = nullptr;
    QAction* HowToPlayMenu = nullptr;
    QAction* HelpTopicsMenu = nullptr;
    QAction* TechSupportMenu = nullptr;
    QAction* AboutHangmanMenu = nullptr;

    // --- Game state ---
    QString CurrentWord;
    QString CurrentDefinition;
    int PickAttempts = 0;

    // --- Board helpers (used by ResetBoard and the set-up) ---
    // The idle board: no gallows, the letter keys disabled, the word slots empty.
    void ShowIdleBoard();
    void HideGallows();
    void SetLetterKeysEnabled(bool enabled);
    void ClearWordSlots();
    // Tells screen readers that the word's pattern or the guesses left have changed.
    void DescribeBoard();

    // --- Game set-up and word choice ---
    void StartNewGame();
    void LoadNextGameWord();
    bool IsRecentWord(const QString& word);
    // Empties the recent list once it holds as many words as the list, at most 50.
    void ApplyEndOfGameRule();

    // --- Guessing and outcome (game/Guessing.cpp) ---
    // Evaluates one guess of letter key `index` (0 = A .. 25 = Z). A guess that arrives while
    // another one lets events run is evaluated after it, unless that one ended the game.
    void Label1_Click(int index);
    // One guess; true when it ended the game (after the result dialog has closed).
    bool EvaluateGuess(int index);
    bool GuessRunning = false;
    QList<int> PendingGuesses;

    // --- Drawing (game/HangmanDrawing.cpp) ---
    // Fills the client area with copies of the background tile.
    void Tilepaper();
    // While on, the window is drawn from a kept image instead of through Paint.
    void SetPersistentDrawing(bool on);
    // The border is fixed: a size dragged by the user is put back; maximizing is left alone.
    void resizeEvent(QResizeEvent* event) override;
    class QTimer* KeepSizeTimer = nullptr;

    // --- Hints (game/Hints.cpp) ---
    // The hint for a word: its definition with every occurrence of the word blanked out by
    // underscores, ignoring case; "No hint in database for this word." for an empty definition.
    static QString HintText(const QString& word, const QString& definition);
    void HintButton_Click();
    void HintsEnabledMenu_Click();
    void WhenShownMenu_Click();

    // --- Life cycle, menus and settings (app/HangmanShell.cpp) ---
    // The window's load: connects its commands and restores the four settings. Called once by
    // whoever first shows the window (the title screen does); a window never loaded has no
    // first-activation steps and no menu commands.
    void FormLoad();
    // Writes the four settings; called by Exit and the close box.
    void SaveSettings();
    // -1 from the load until the first-activation steps have run, then 0.
    qint16 FirstActivation = 0;
    // Every activation: the first-activation steps once, then a new game when a list is set.
    void ActivationSteps();

    // A list was opened as the current list: Restart Game is enabled and the path shown.
    void ShowOpenedList(const QString& path);

    void CreateNewMenu_Click();
    void SelectDatabaseMenu_Click();
    void BeginGameMenu_Click();
    void EnableKeyboardMenu_Click();
    void ExitMenu_Click();
    void EditDatabaseMenu_Click();
    void TransferToDatabaseMenu_Click();
    void HowToPlayMenu_Click();
    void HelpTopicsMenu_Click();
    void TechSupportMenu_Click();
    void AboutHangmanMenu_Click();

protected:
    void FormActivate() override;
    void FormDeactivate() override;
    void FormKeyPress(QKeyEvent* event) override;
    void FormHelp() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildBoard();
    void BuildMenus();
};
