// SPDX-License-Identifier: MIT
#include "game/Hangman.h"

#include "core/DialogService.h"
#include "core/ProgramFiles.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace {
// Passes the game window's menu choices and events to one HangmanShell, held in a pointer that all
// Hangman windows share. FormLoad connects the menu actions, some to named slots that call Run and
// others to a lambda that calls the shell directly. The shell pointer is tested at each call, so
// without a shell a command is dropped, while closing falls back to the ordinary window behaviour.
// The Show methods at the end work the other way and write given state into the menus and the list
// label.
HangmanShell* Shell = nullptr;
} // namespace

// Stores the pointer without taking ownership; a shell set before is not deleted. The handlers
// read it when they run, so a new shell or null takes effect without reconnecting anything.
void Hangman::SetShell(HangmanShell* shell) { Shell = shell; }

void Hangman::ConnectCommands()
{
    const auto on = [this](QAction* item, void (Hangman::*handler)()) {
        // A member function can be compared with earlier connections, so a second load adds no
        // duplicate and one click still runs the handler once.
        connect(item, &QAction::triggered, this, handler, Qt::UniqueConnection);
    };
    on(CreateNewMenu, &Hangman::CreateNewMenu_Click);
    on(SelectDatabaseMenu, &Hangman::SelectDatabaseMenu_Click);
    on(BeginGameMenu, &Hangman::BeginGameMenu_Click);
    on(HintsEnabledMenu, &Hangman::HintsEnabledMenu_Click);
    on(WhenShownMenu, &Hangman::WhenShownMenu_Click);
    on(EnableKeyboardMenu, &Hangman::EnableKeyboardMenu_Click);
    on(AccentsMenu, &Hangman::AccentsMenu_Click);
    on(ExitMenu, &Hangman::ExitMenu_Click);
    on(EditDatabaseMenu, &Hangman::EditDatabaseMenu_Click);
    on(TransferToDatabaseMenu, &Hangman::TransferToDatabaseMenu_Click);
    on(HowToPlayMenu, &Hangman::HowToPlayMenu_Click);
    on(HelpTopicsMenu, &Hangman::HelpTopicsMenu_Click);
    on(TechSupportMenu, &Hangman::TechSupportMenu_Click);
    on(AboutHangmanMenu, &Hangman::AboutHangmanMenu_Click);
    const auto command = [this](QAction* item, HangmanShell::Command what) {
        // Qt makes no unique connection to a lambda (it refuses the connection): a second load
        // replaces the one made before instead.
        disconnect(item, &QAction::triggered, this, nullptr);
        // With this window as context object, the disconnect above can find the connection, and Qt
        // drops it when the window is destroyed.
        connect(item, &QAction::triggered, this, [this, what](bool checked) {
            if (Shell)
                Shell->Run(*this, what, checked);
        });
    };
    using C = HangmanShell::Command;
    // An action belongs in only one of the two lists: command() first removes every triggered
    // connection from the action to this window, which would include one made by on().
    command(GallowsPictureMenu, C::PictureGallows);
    command(SnowmanPictureMenu, C::PictureSnowman);
    command(FlowerPictureMenu, C::PictureFlower);
    command(AddPlayerMenu, C::AddPlayer);
    command(StatisticsMenu, C::Statistics);
    command(ExportRecordsMenu, C::ExportRecords);
    command(PractiseMenu, C::PractiseMissed);
    command(TwoPlayersMenu, C::TwoPlayers);
    command(PrintWordListMenu, C::PrintWordList);
    command(PrintWorksheetMenu, C::PrintWorksheet);
    command(PrintAnswerKeyMenu, C::PrintAnswerKey);
    command(PdfWordListMenu, C::PdfWordList);
    command(PdfWorksheetMenu, C::PdfWorksheet);
    command(PdfAnswerKeyMenu, C::PdfAnswerKey);
    connect(HintButton, &QPushButton::clicked, this, &Hangman::HintButton_Click, Qt::UniqueConnection);
}

void Hangman::FormLoad()
{
    // The actions are connected before the shell hears of the load, so they already work while
    // Loaded runs.
    ConnectCommands();
    if (Shell)
        Shell->Loaded(*this);
}

void Hangman::GameEnded(bool won)
{
    if (Shell)
        Shell->GameEnded(*this, won);
}

void Hangman::ResultClosed()
{
    if (Shell)
        Shell->ResultClosed(*this);
}

void Hangman::SaveSettings()
{
    if (Shell)
        Shell->SaveSettings(*this);
}

void Hangman::FormActivate()
{
    if (Shell)
        Shell->Activated(*this);
}

void Hangman::closeEvent(QCloseEvent* event)
{
    // With no shell to ask, the base class decides about the close.
    if (!Shell) {
        ProgramWindow::closeEvent(event);
        return;
    }
    // The window stays as it is until the program has ended; nothing may run in between.
    event->ignore();
    Shell->CloseRequested(*this);
}

namespace {

// The default for checked serves commands without a check mark; the checkable ones pass their
// state themselves.
void Run(Hangman& game, HangmanShell::Command command, bool checked = false)
{
    if (Shell)
        Shell->Run(game, command, checked);
}

} // namespace

void Hangman::CreateNewMenu_Click() { Run(*this, HangmanShell::Command::CreateNew); }
void Hangman::SelectDatabaseMenu_Click() { Run(*this, HangmanShell::Command::SelectList); }
// Starts the game in the window itself, so this command works without a shell.
void Hangman::BeginGameMenu_Click() { StartNewGame(); }
void Hangman::EnableKeyboardMenu_Click()
{
    // The slot takes no argument, so the state is read back from the action, which Qt has already
    // toggled before it emits triggered.
    Run(*this, HangmanShell::Command::Keyboard, EnableKeyboardMenu->isChecked());
}
void Hangman::AccentsMenu_Click() { Run(*this, HangmanShell::Command::Accents, AccentsMenu->isChecked()); }
void Hangman::ExitMenu_Click() { Run(*this, HangmanShell::Command::Exit); }
void Hangman::EditDatabaseMenu_Click() { Run(*this, HangmanShell::Command::EditList); }
void Hangman::TransferToDatabaseMenu_Click() { Run(*this, HangmanShell::Command::Transfer); }
void Hangman::HowToPlayMenu_Click() { Run(*this, HangmanShell::Command::HowToPlay); }
void Hangman::HelpTopicsMenu_Click() { Run(*this, HangmanShell::Command::HelpTopics); }
void Hangman::TechSupportMenu_Click() { Run(*this, HangmanShell::Command::TechSupport); }
void Hangman::AboutHangmanMenu_Click() { Run(*this, HangmanShell::Command::About); }

// F1 on the board: how to play, one step further than the contents How To Play opens.
void Hangman::FormHelp() { Dialogs().ShowHelp(ApplicationHelpFile(), HelpCommand::Context, 1); }

// Opening a list also makes the begin command available; ShowListPath changes the label alone.
void Hangman::ShowOpenedList(const QString& path)
{
    BeginGameMenu->setEnabled(true);
    DatabaseLabel->setText(path);
}

void Hangman::ShowListPath(const QString& path) { DatabaseLabel->setText(path); }

void Hangman::ShowRestartEnabled(bool enabled) { BeginGameMenu->setEnabled(enabled); }

// setChecked does not emit triggered, so showing the state here does not send the Accents command
// back to the shell.
void Hangman::ShowAccents(bool on) { AccentsMenu->setChecked(on); }

// Sets the check mark and the key preview together, so that the menu agrees with what the window
// does with keys.
void Hangman::ShowKeyboard(bool on)
{
    EnableKeyboardMenu->setChecked(on);
    SetKeyPreview(on);
}
