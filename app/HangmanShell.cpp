// SPDX-License-Identifier: MIT
#include "game/Hangman.h"

#include "app/ProgramStart.h"

#include "app/AboutForm.h"
#include "app/Welcome.h"
#include "core/DialogService.h"
#include "core/ProgramFiles.h"
#include "core/RecordFile.h"
#include "core/Settings.h"
#include "core/Steps.h"
#include "editors/CreateNewList.h"
#include "editors/CustomWordListEditor.h"
#include "editors/DatabaseEditor.h"
#include "game/LetterKey.h"
#include "platform/FormRegistry.h"
#include "wordlist/Hangman1.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace Hangman1;

namespace {

const QString FilesSection = QStringLiteral("Files");
const QString SettingsSection = QStringLiteral("Settings");

bool StoredFlag(const QString& key, bool defaultValue)
{
    const QString text = GetSetting(SettingsSection, key, BoolText(defaultValue));
    return BoolFromText(text).value_or(defaultValue);
}

qint16 StoredGuesses()
{
    return Int16FromText(GetSetting(SettingsSection, QStringLiteral("Guesses"), QStringLiteral("1")))
        .value_or(1);
}

void ConnectCommands(Hangman& game)
{
    const auto on = [&game](QAction* item, void (Hangman::*handler)()) {
        QObject::connect(item, &QAction::triggered, &game, handler, Qt::UniqueConnection);
    };
    on(game.CreateNewMenu, &Hangman::CreateNewMenu_Click);
    on(game.SelectDatabaseMenu, &Hangman::SelectDatabaseMenu_Click);
    on(game.BeginGameMenu, &Hangman::BeginGameMenu_Click);
    on(game.HintsEnabledMenu, &Hangman::HintsEnabledMenu_Click);
    on(game.WhenShownMenu, &Hangman::WhenShownMenu_Click);
    on(game.EnableKeyboardMenu, &Hangman::EnableKeyboardMenu_Click);
    on(game.ExitMenu, &Hangman::ExitMenu_Click);
    on(game.EditDatabaseMenu, &Hangman::EditDatabaseMenu_Click);
    on(game.TransferToDatabaseMenu, &Hangman::TransferToDatabaseMenu_Click);
    on(game.HowToPlayMenu, &Hangman::HowToPlayMenu_Click);
    on(game.HelpTopicsMenu, &Hangman::HelpTopicsMenu_Click);
    on(game.TechSupportMenu, &Hangman::TechSupportMenu_Click);
    on(game.AboutHangmanMenu, &Hangman::AboutHangmanMenu_Click);
    QObject::connect(game.HintButton, &QPushButton::clicked, &game, &Hangman::HintButton_Click,
                     Qt::UniqueConnection);
}

// Ends the program at once. QCoreApplication::quit() would first ask every window to close,
// running the editors' own close steps; exit() only leaves the event loops.
void EndProgram(Hangman& game)
{
    game.SaveSettings();
    TryStep([] { Lists().CloseFiles(); });
    QCoreApplication::exit(0);
}

// The game window's life cycle in the program: its activations and its close box.
class GameLifeCycle final : public HangmanShell {
public:
    void Activated(Hangman& game) override { game.ActivationSteps(); }
    void CloseRequested(Hangman& game) override { EndProgram(game); }
};

} // namespace

void InstallGameLifeCycle()
{
    static GameLifeCycle lifeCycle;
    Hangman::SetShell(&lifeCycle);
}

void Hangman::FormLoad()
{
    ConnectCommands(*this);
    setWindowTitle(QStringLiteral("Lumo Hangman"));
    Lists().WordListPath = GetSetting(FilesSection, QStringLiteral("Words"), QString());
    HintsEnabledMenu->setChecked(StoredFlag(QStringLiteral("ShowHints"), true));
    // Used as stored, also outside 0..10, until a hint command sets it anew.
    CurrentBoard().HintThreshold = StoredGuesses();
    EnableKeyboardMenu->setChecked(StoredFlag(QStringLiteral("Keyboard"), true));
    SetKeyPreview(EnableKeyboardMenu->isChecked());
    FirstActivation = -1;
}

void Hangman::ActivationSteps()
{
    SetPersistentDrawing(false);
    DatabaseLabel->setText(Lists().WordListPath);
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
    if (!Lists().WordListPath.isEmpty())
        StartNewGame();
    else
        BeginGameMenu->setEnabled(false);
}

void Hangman::ShowOpenedList(const QString& path)
{
    BeginGameMenu->setEnabled(true);
    DatabaseLabel->setText(path);
}

void Hangman::ExitMenu_Click() { EndProgram(*this); }

void Hangman::SaveSettings()
{
    SaveSetting(FilesSection, QStringLiteral("Words"), Lists().WordListPath);
    SaveSetting(SettingsSection, QStringLiteral("ShowHints"), BoolText(HintsEnabledMenu->isChecked()));
    SaveSetting(SettingsSection, QStringLiteral("Guesses"), QString::number(CurrentBoard().HintThreshold));
    SaveSetting(SettingsSection, QStringLiteral("Keyboard"), BoolText(EnableKeyboardMenu->isChecked()));
}

void Hangman::SelectDatabaseMenu_Click()
{
    // Asked while the list that was open still says whether the user has one of their own.
    const FileDialogRequest request = ListToOpenDialog();
    TryStep([] { CloseWordList(Lists().WordListPath, Lists().WordListFile); });
    Lists().WordListPath.clear();
    BeginGameMenu->setEnabled(false);
    ResetBoard();
    try {
        Lists().WordListPath = Dialogs().OpenFile(request);
    } catch (const RunError& error) {
        if (error.Number == ErrorNumber::CancelSelected) {
            DatabaseLabel->setText(Lists().WordListPath);
            return;
        }
    }
    OpenWordList();
    if (Lists().WordListPath.isEmpty())
        return;
    StartNewGame();
}

void Hangman::BeginGameMenu_Click() { StartNewGame(); }

void Hangman::EnableKeyboardMenu_Click()
{
    // The checkable item has already turned its check mark over; keyboard entry follows it.
    SetKeyPreview(EnableKeyboardMenu->isChecked());
}

void Hangman::CreateNewMenu_Click() { Form<CreateNewList>().ShowModeless(); }

void Hangman::EditDatabaseMenu_Click()
{
    ResetBoard();
    Form<DatabaseEditor>().ShowModeless();
}

void Hangman::TransferToDatabaseMenu_Click()
{
    ResetBoard();
    Form<CustomWordListEditor>().ShowModeless();
}

void Hangman::HowToPlayMenu_Click() { Dialogs().ShowHelp(HelpFileName, HelpCommand::Contents, 0); }

void Hangman::HelpTopicsMenu_Click() { Dialogs().ShowHelp(HelpFileName, HelpCommand::PartialKey, 0); }

void Hangman::TechSupportMenu_Click() { Dialogs().ShowHelp(ApplicationHelpFile(), HelpCommand::Context, 22); }

void Hangman::AboutHangmanMenu_Click() { Form<AboutForm>().ShowModeless(); }

// F1 on the board: how to play, one step further than the contents How To Play opens.
void Hangman::FormHelp() { Dialogs().ShowHelp(ApplicationHelpFile(), HelpCommand::Context, 1); }
