// SPDX-License-Identifier: MIT
#pragma once

#include "game/Hangman.h"

// Options > Picture: shows the chosen picture on the board and returns it, to be kept in the
// settings.
BoardPicture ChoosePicture(Hangman& game, HangmanShell::Command picture);
