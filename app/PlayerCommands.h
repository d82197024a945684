// SPDX-License-Identifier: MIT
#pragma once

#include "game/Hangman.h"

// The Players menu: who plays, their records of play, and the missed words to practise.
void AddPlayer(Hangman& game);
void ShowStatistics(Hangman& game);
void ExportRecords(Hangman& game);
void PractiseMissedWords(Hangman& game);
// Keeps the game that just ended in the current player's records.
void RecordGame(Hangman& game, bool won);
