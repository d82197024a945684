// SPDX-License-Identifier: MIT
#include "app/PlayerCommands.h"

#include "core/DialogService.h"

void AddPlayer(Hangman&) { Dialogs().Beep(); }
void ShowStatistics(Hangman&) { Dialogs().Beep(); }
void ExportRecords(Hangman&) { Dialogs().Beep(); }
void PractiseMissedWords(Hangman&) { Dialogs().Beep(); }
void RecordGame(Hangman&, bool) {}
