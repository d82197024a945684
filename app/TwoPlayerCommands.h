// SPDX-License-Identifier: MIT
#pragma once

#include "game/Hangman.h"

// Players > Two Players: one player types a word, the other guesses it. The game starts once the
// window that took the word hands activation back to the game window.
void PlayTwoPlayers(Hangman& game);
// The game window's activation: starts the two-player game typed before it, if there is one, and
// says whether it did.
bool StartTypedGame(Hangman& game);
// After the result of a game on a typed word: the word is offered for the open list, when that
// may be written and lacks it.
void TwoPlayerResultClosed(Hangman& game);
