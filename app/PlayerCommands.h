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

// At the load: the player stored in the settings (the login's name when none is), and the Player
// submenu filled with the players each time it opens.
void RestorePlayer(Hangman& game, const QString& stored);
// At Exit: writes the games a failed write left in memory, and says so when that fails too.
void KeepRecordsAtExit();
// Every player: the login's, those of the records file and the current one.
QStringList KnownPlayers();
// Makes `name` the current player and keeps that in the settings.
void ChoosePlayer(Hangman& game, const QString& name);
