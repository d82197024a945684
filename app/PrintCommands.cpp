// SPDX-License-Identifier: MIT
#include "app/PrintCommands.h"

#include "core/DialogService.h"

void PrintSheet(Hangman&, Sheet, SheetOutput) { Dialogs().Beep(); }
