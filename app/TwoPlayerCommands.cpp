// SPDX-License-Identifier: MIT
#include "app/TwoPlayerCommands.h"

#include "core/DialogService.h"

void PlayTwoPlayers(Hangman&) { Dialogs().Beep(); }
void TwoPlayerResultClosed(Hangman&) {}
