// SPDX-License-Identifier: MIT
#pragma once

#include "wordlist/SheetWords.h"

#include <QCoreApplication>
#include <QString>

#include <climits>
#include <vector>

class QPagedPaintDevice;

// The documents the Print menu makes of a word list.
enum class Sheet { WordList, Worksheet, AnswerKey };

// The pages of a document to paint, counted from 1.
struct PageSpan {
    int First = 1;
    int Last = INT_MAX;
};

// A word list's printed documents, painted on any paged device (a printer, a PDF writer) in the
// page layout it has: the word list (each word with its definition), the worksheet (each
// definition a numbered clue with the word blanked out and a box for each letter to guess) and
// its answer key (the same clues and boxes, the letters filled in). No entry is split across
// pages; each page carries its number.
class WordSheet {
    Q_DECLARE_TR_FUNCTIONS(WordSheet)

public:
    // `title` heads the documents (the list's file name); `accents` is the game's rule for which
    // letters a key guesses, so that the boxes ask for what a game would.
    WordSheet(QString title, std::vector<SheetWord> words, bool accents);

    // False when nothing could be painted on the device.
    bool Paint(Sheet sheet, QPagedPaintDevice& device, PageSpan span = {}) const;
    bool PaintWordList(QPagedPaintDevice& device, PageSpan span = {}) const;
    bool PaintWorksheet(QPagedPaintDevice& device, PageSpan span = {}) const;
    bool PaintAnswerKey(QPagedPaintDevice& device, PageSpan span = {}) const;

    static QString SheetName(Sheet sheet);

private:
    bool PaintClues(QPagedPaintDevice& device, PageSpan span, bool answers) const;

    QString Title;
    std::vector<SheetWord> Words;
    bool Accents = false;
};
