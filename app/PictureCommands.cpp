// SPDX-License-Identifier: MIT
#include "app/PictureCommands.h"

#include "core/DialogService.h"

void ChoosePicture(Hangman&, HangmanShell::Command) { Dialogs().Beep(); }
