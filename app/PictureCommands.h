// SPDX-License-Identifier: MIT
#pragma once

#include "game/Hangman.h"

// Options > Picture: the picture misses draw, kept in the settings.
void ChoosePicture(Hangman& game, HangmanShell::Command picture);
