// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// What both benchmark programs measure against: the largest list and the yardstick for opening it.
namespace BenchLists {

constexpr int Records = 32767;

// A list of 32,767 records of random words, the same every run; with `tombstones`, every other
// record is deleted.
QByteArray ListBytes(bool tombstones);

// `lines` lines of UTF-8 text for lumo-wordlist import: a word, a tab and a definition, no two
// words equal as the list compares them, the same every run.
QByteArray ImportText(int lines);

// The yardstick for opening a list: read the whole file at once and sort its words in list
// order. Returns the number of words sorted, or -1 when the file cannot be read.
int ReadAndSortWords(const QString& path);

} // namespace BenchLists
