// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The one order of every sorted list and of the search over it: case-insensitive, in a fixed
// locale (so LANG does not change it), with spaces at both ends ignored.
int CompareListText(const QString& a, const QString& b);

// Whether the text is made of the letters A-Z and a-z alone, spaces at both ends ignored.
bool PlainLetters(QStringView text);
// For two such texts, CompareListText's answer without the collator.
int ComparePlainLetters(QStringView a, QStringView b);

// Removes spaces (only spaces, not tabs or other blanks) at both ends.
QString TrimSpaces(const QString& text);
QStringView TrimmedSpaces(QStringView text);
class QCollatorSortKey;
QCollatorSortKey ListSortKey(const QString& text);
