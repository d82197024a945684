// SPDX-License-Identifier: MIT
#pragma once

#include "game/Hangman.h"

// The Print menu: the open list as a word list, a worksheet or its answer key, on paper or as PDF.
enum class Sheet { WordList, Worksheet, AnswerKey };
enum class SheetOutput { Printer, Pdf };
void PrintSheet(Hangman& game, Sheet sheet, SheetOutput output);
