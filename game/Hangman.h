// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ProgramWindow.h"

#include "core/GameRound.h"
#include "core/GameSettings.h"

#include <QList>
#include <QString>

#include <array>

class GallowsPicture;
class LetterKey;
class Announcer;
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

// What the program around the game window does: its activations (the first run's list, the next
// game), its close box (the program's end), its load and its menu commands, with the settings they
// change. The application installs it; the window forwards to it and shows what it is told.
class HangmanShell {
public:
    virtual ~HangmanShell() = default;
    virtual void Loaded(Hangman& game) = 0;
    virtual void Activated(Hangman& game) = 0;
    virtual void CloseRequested(Hangman& game) = 0;
    virtual void SaveSettings(Hangman& game) = 0;
    // The menu commands that reach beyond the game: lists, windows, help, keyboard entry and Exit.
    enum class Command {
        CreateNew,
        SelectList,
        Keyboard,
        Exit,
        EditList,
        Transfer,
        HowToPlay,
        HelpTopics,
        TechSupport,
        About,
        Accents,
        PictureGallows,
        PictureSnowman,
        PictureFlower,
        AddPlayer,
        Statistics,
        ExportRecords,
        PractiseMissed,
        TwoPlayers,
        PrintWordList,
        PrintWorksheet,
        PrintAnswerKey,
        PdfWordList,
        PdfWorksheet,
        PdfAnswerKey
    };
    // `checked` is a checkable item's mark as the user just set it.
    virtual void Run(Hangman& game, Command command, bool checked) = 0;
    // A game was won or lost; called before its result dialog shows, while the round still holds
    // the game.
    virtual void GameEnded(Hangman& game, bool won) = 0;
    // The result dialog of a game has closed, before the next game starts.
    virtual void ResultClosed(Hangman& game) = 0;
};

// The game window: the board (letter keys, word slots, gallows), its menu bar and its life cycle.
// A view: the round holds the rules of the game and the shell the program's commands; the window
// shows what they say and plays the steps of each guess.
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
    QMenu* OptionsMenu = nullptr;
    QAction* AccentsMenu = nullptr;
    QMenu* PictureMenu = nullptr;
    QAction* GallowsPictureMenu = nullptr;
    QAction* SnowmanPictureMenu = nullptr;
    QAction* FlowerPictureMenu = nullptr;
    QMenu* PlayersMenu = nullptr;
    QMenu* PlayerMenu = nullptr; // the players' names, then Add Player
    QAction* AddPlayerMenu = nullptr;
    QAction* StatisticsMenu = nullptr;
    QAction* ExportRecordsMenu = nullptr;
    QAction* PractiseMenu = nullptr;
    QAction* TwoPlayersMenu = nullptr;
    QMenu* PrintMenu = nullptr;
    QAction* PrintWordListMenu = nullptr;
    QAction* PrintWorksheetMenu = nullptr;
    QAction* PrintAnswerKeyMenu = nullptr;
    QAction* PdfWordListMenu = nullptr;
    QAction* PdfWorksheetMenu = nullptr;
    QAction* PdfAnswerKeyMenu = nullptr;
    QAction* ExitMenu = nullptr;
    QMenu* EditMenu = nullptr;
    QAction* EditDatabaseMenu = nullptr;
    QAction* TransferToDatabaseMenu = nullptr;
    QMenu* HelpMenu = nullptr;
    QAction* HowToPlayMenu = nullptr;
    QAction* HelpTopicsMenu = nullptr;
    QAction* TechSupportMenu = nullptr;
    QAction* AboutHangmanMenu = nullptr;

    // --- Handlers: each forwards to the round or to the program around the window ---
    // Starts a game on the current list, or refuses a list of fewer than two live words.
    void StartNewGame();
    // Starts a game on a word a player typed, with its hint: no list is needed, and the word is
    // not drawn again as a recent one would be.
    void StartGivenGame(const QString& word, const QString& hint);
    // Guesses letter key `index` (0 = A .. 25 = Z). A guess that arrives while another one lets
    // events run is played after it, unless that one ended the game.
    void Label1_Click(int index);
    void HintButton_Click();
    void CreateNewMenu_Click();
    void SelectDatabaseMenu_Click();
    void BeginGameMenu_Click();
    void HintsEnabledMenu_Click();
    void WhenShownMenu_Click();
    void EnableKeyboardMenu_Click();
    void AccentsMenu_Click();
    void ExitMenu_Click();
    void EditDatabaseMenu_Click();
    void TransferToDatabaseMenu_Click();
    void HowToPlayMenu_Click();
    void HelpTopicsMenu_Click();
    void TechSupportMenu_Click();
    void AboutHangmanMenu_Click();

    // --- Life cycle, forwarded to the program around the window ---
    // The window's load: connects its commands and has the settings restored. Called once by
    // whoever first shows the window (the title screen does).
    void FormLoad();
    // Writes the settings; called by Exit and the close box.
    void SaveSettings();
    // The end of a game, told to the program around the window: before the result dialog shows,
    // and once it has closed.
    void GameEnded(bool won);
    void ResultClosed();

    // --- What the window shows ---
    // The idle board: no gallows, the letter keys disabled, the word slots empty.
    void ShowIdleBoard();
    // A list was opened as the current list: Restart Game is enabled and the path shown.
    void ShowOpenedList(const QString& path);
    // The current list's path in the status field.
    void ShowListPath(const QString& path);
    void ShowRestartEnabled(bool enabled);
    // The hint settings' check mark and the hint button as the round has them after a command.
    void ShowHints(GameRound::HintButtonChange change);
    // Keyboard entry on or off, and its check mark.
    void ShowKeyboard(bool on);
    // The check mark of accented letters by their plain key.
    void ShowAccents(bool on);
    // The picture misses draw, at once with the misses so far, and its check mark.
    void ShowPicture(BoardPicture picture);
    // While on (the window inactive), the window is drawn from a kept image instead of through Paint.
    void SetPersistentDrawing(bool on);
    // The end-of-game rule for the recent words, as the next game starts after a result.
    void ApplyEndOfGameRule();

protected:
    void FormActivate() override;
    void FormDeactivate() override;
    void FormKeyPress(QKeyEvent* event) override;
    void FormHelp() override;
    void closeEvent(QCloseEvent* event) override;
    // The border is fixed: a size dragged by the user is put back; maximizing is left alone.
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildBoard();
    void BuildMenus();
    void ConnectCommands();
    void HideGallows();
    void SetLetterKeysEnabled(bool enabled);
    void ClearWordSlots();
    // Tells screen readers that the word's pattern or the guesses left have changed.
    void DescribeBoard();
    // The board for a new game before its word is drawn, and after.
    void PrepareBoard();
    void ShowNewWord();
    void RefuseGame();
    // Plays the steps of one guess with events between them; true when the game ended.
    bool PlayGuess(int index);
    // Fills the client area with copies of the background tile.
    void Tilepaper();

    // "1 guess left", "7 guesses left".
    static QString GuessesLeftText(int left);
    // Says a guess, a new game or the hint button to a screen reader.
    void Announce(const QString& text);
    QString AnnouncedGuess(int index, const std::vector<RoundStep>& steps) const;

    Announcer* Speech = nullptr;
    class QTimer* KeepSizeTimer = nullptr;
    bool GuessRunning = false;
    QList<int> PendingGuesses;
};
