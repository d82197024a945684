// SPDX-License-Identifier: MIT
#pragma once

#include "app/WordSheet.h"
#include "game/Hangman.h"

#include <functional>

class QPrinter;

// The Print menu: the open list as a word list, a worksheet or its answer key, on paper or as PDF.
// With no list open, or none of its words live, it beeps.
enum class SheetOutput { Printer, Pdf };
void PrintSheet(Hangman& game, Sheet sheet, SheetOutput output);

// Where the user sets up `printer` and says whether to print: Qt's print dialog, unless tests
// install their own. Returns the one it replaces.
using PrintDialog = std::function<bool(QPrinter& printer)>;
PrintDialog InstallPrintDialog(PrintDialog dialog);
