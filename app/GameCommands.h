// SPDX-License-Identifier: MIT
#pragma once

#include "game/Hangman.h"

// The program around the game window: its load and activations, the menu commands that reach
// beyond the game, and the settings, read at the load and written at the end. The round holds the
// hint settings and the session the list; this holds keyboard entry and the picture.
class GameCommands final : public HangmanShell {
public:
    void Loaded(Hangman& game) override;
    void Activated(Hangman& game) override;
    void CloseRequested(Hangman& game) override;
    void SaveSettings(Hangman& game) override;
    void Run(Hangman& game, Command command, bool checked) override;
    void GameEnded(Hangman& game, bool won) override;
    void ResultClosed(Hangman& game) override;

    // -1 from the load until the first-activation steps have run, then 0.
    qint16 FirstActivation = 0;

private:
    void SelectList(Hangman& game);
    // Ends the program at once. QCoreApplication::quit() would first ask every window to close,
    // running the editors' own close steps; exit() only leaves the event loops.
    void EndProgram(Hangman& game);

    bool Keyboard = true;
    BoardPicture Picture = BoardPicture::Gallows;
    // While set, an activation is only noted, to be run once it is cleared.
    bool HoldingActivation = false;
    bool ActivationHeld = false;
};

// The program's one (installed around every game window by InstallGameLifeCycle).
GameCommands& ProgramCommands();
