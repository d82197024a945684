// SPDX-License-Identifier: MIT
#include "app/GameCommands.h"

#include "app/AboutForm.h"
#include "app/PictureCommands.h"
#include "app/PlayerCommands.h"
#include "app/PrintCommands.h"
#include "app/ProgramStart.h"
#include "app/TwoPlayerCommands.h"
#include "app/Welcome.h"
#include "core/DialogService.h"
#include "core/GameSettings.h"
#include "core/ProgramFiles.h"
#include "core/Steps.h"
#include "editors/CreateNewList.h"
#include "editors/CustomWordListEditor.h"
#include "editors/DatabaseEditor.h"
#include "platform/FormRegistry.h"
#include "wordlist/Hangman1.h"

#include <QCoreApplication>

#include <utility>

using namespace Hangman1;

// Restores the settings when the game window loads, opens the word list at the first activation,
// carries out menu commands and saves the settings on the way out. One static object does this:
// InstallGameLifeCycle hands its address to Hangman, and the work arrives through the HangmanShell
// overrides. Loaded has to come before the first Activated, which relies on the list path and the
// flag it sets.
GameCommands& ProgramCommands()
{
    static GameCommands commands;
    return commands;
}

// The address stays good for the rest of the run, because the object is a function-local static.
void InstallGameLifeCycle() { Hangman::SetShell(&ProgramCommands()); }

void GameCommands::Loaded(Hangman& game)
{
    const GameSettings settings = GameSettings::Read();
    Lists().WordListPath = settings.Words;
    CurrentRound().RestoreHints(settings.ShowHints, settings.Guesses);
    game.ShowHints(GameRound::HintButtonChange::None);
    Keyboard = settings.Keyboard;
    game.ShowKeyboard(Keyboard);
    CurrentRound().SetAccentsByPlainLetter(settings.AccentsByPlainLetter);
    game.ShowAccents(settings.AccentsByPlainLetter);
    Picture = settings.Picture;
    game.ShowPicture(Picture);
    RestorePlayer(game, settings.Player);
    FirstActivation = -1;
}

void GameCommands::SaveSettings(Hangman&)
{
    GameSettings settings;
    settings.Words = Lists().WordListPath;
    settings.ShowHints = CurrentRound().HintsEnabled();
    settings.Guesses = CurrentRound().HintThreshold();
    settings.Keyboard = Keyboard;
    settings.AccentsByPlainLetter = CurrentRound().AccentsByPlainLetter();
    settings.Picture = Picture;
    settings.Player = CurrentPlayer();
    settings.Write();
}

void GameCommands::Activated(Hangman& game)
{
    if (HoldingActivation) {
        ActivationHeld = true;
        return;
    }
    game.SetPersistentDrawing(false);
    game.ShowListPath(Lists().WordListPath);
    if (FirstActivation) {
        // Cleared first: an activation reported while the Welcome dialog closes must not run
        // these steps a second time.
        FirstActivation = 0;
        if (Lists().WordListPath.isEmpty())
            Form<Welcome>().ShowModal();
        else
            OpenWordList();
        ResetBoard();
    }
    if (StartTypedGame(game))
        return;
    if (!Lists().WordListPath.isEmpty()) {
        game.StartNewGame();
        return;
    }
    game.ShowRestartEnabled(false);
    // A game on a typed word has ended and no list gives the next: the board goes idle.
    if (!CurrentRound().InPlay())
        ResetBoard();
}

void GameCommands::CloseRequested(Hangman& game) { EndProgram(game); }

void GameCommands::EndProgram(Hangman& game)
{
    SaveSettings(game);
    KeepRecordsAtExit();
    TryStep([] { Lists().CloseFiles(); });
    QCoreApplication::exit(0);
}

// The old list is closed and its path cleared before the user is asked, so a cancelled dialog
// leaves the program with no list and restart disabled, not with the earlier list.
void GameCommands::SelectList(Hangman& game)
{
    // Asked while the list that was open still says whether the user has one of their own.
    const FileDialogRequest request = ListToOpenDialog();
    // Must come before the clear below, as closing needs the old path.
    TryStep([] { CloseWordList(Lists().WordListPath, Lists().WordListFile); });
    Lists().WordListPath.clear();
    game.ShowRestartEnabled(false);
    ResetBoard();
    try {
        // If OpenFile throws, nothing is assigned and the path stays empty.
        Lists().WordListPath = Dialogs().OpenFile(request);
    } catch (const RunError& error) {
        if (error.Number == ErrorNumber::CancelSelected) {
            game.ShowListPath(Lists().WordListPath);
            return;
        }
    }
    OpenWordList();
    if (Lists().WordListPath.isEmpty())
        return;
    game.StartNewGame();
}

void GameCommands::Run(Hangman& game, Command command, bool checked)
{
    switch (command) {
    case Command::CreateNew: Form<CreateNewList>().ShowModeless(); break;
    case Command::SelectList: SelectList(game); break;
    case Command::Keyboard:
        // The checkable item has already turned its check mark over: that is the user's choice.
        Keyboard = checked;
        game.ShowKeyboard(Keyboard);
        break;
    case Command::Exit: EndProgram(game); break;
    case Command::EditList:
        ResetBoard();
        Form<DatabaseEditor>().ShowModeless();
        break;
    case Command::Transfer:
        ResetBoard();
        Form<CustomWordListEditor>().ShowModeless();
        break;
    case Command::HowToPlay: Dialogs().ShowHelp(HelpFileName, HelpCommand::Contents, 0); break;
    case Command::HelpTopics: Dialogs().ShowHelp(HelpFileName, HelpCommand::PartialKey, 0); break;
    case Command::TechSupport: Dialogs().ShowHelp(ApplicationHelpFile(), HelpCommand::Context, 22); break;
    case Command::About: Form<AboutForm>().ShowModeless(); break;
    case Command::Accents:
        // From the next word on: the board in play keeps the rule it was set up with.
        CurrentRound().SetAccentsByPlainLetter(checked);
        break;
    case Command::PictureGallows:
    case Command::PictureSnowman:
    case Command::PictureFlower: Picture = ChoosePicture(game, command); break;
    case Command::AddPlayer: AddPlayer(game); break;
    case Command::Statistics: ShowStatistics(game); break;
    case Command::ExportRecords: ExportRecords(game); break;
    case Command::PractiseMissed: PractiseMissedWords(game); break;
    case Command::TwoPlayers: PlayTwoPlayers(game); break;
    case Command::PrintWordList: PrintSheet(game, Sheet::WordList, SheetOutput::Printer); break;
    case Command::PrintWorksheet: PrintSheet(game, Sheet::Worksheet, SheetOutput::Printer); break;
    case Command::PrintAnswerKey: PrintSheet(game, Sheet::AnswerKey, SheetOutput::Printer); break;
    case Command::PdfWordList: PrintSheet(game, Sheet::WordList, SheetOutput::Pdf); break;
    case Command::PdfWorksheet: PrintSheet(game, Sheet::Worksheet, SheetOutput::Pdf); break;
    case Command::PdfAnswerKey: PrintSheet(game, Sheet::AnswerKey, SheetOutput::Pdf); break;
    }
}

void GameCommands::GameEnded(Hangman& game, bool won) { RecordGame(game, won); }

void GameCommands::ResultClosed(Hangman& game)
{
    // The result dialog hands activation back to the game window, whose activation starts the
    // next game: that waits until what follows a result has asked its questions.
    HoldingActivation = true;
    TwoPlayerResultClosed(game);
    HoldingActivation = false;
    if (std::exchange(ActivationHeld, false))
        Activated(game);
}
