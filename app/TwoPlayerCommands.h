// SPDX-License-Identifier: MIT
#pragma once

#include "game/Hangman.h"

// Players > Two Players: one player types a word, the other guesses it.
void PlayTwoPlayers(Hangman& game);
// After the result of a game: a typed word may be offered for the open list.
void TwoPlayerResultClosed(Hangman& game);
