#pragma once

#include <QString>

// The one order of every sorted list and of the search over it: case-insensitive, in a fixed
// locale (so LANG does not change it), with spaces at both ends ignored.
int CompareListText(const QString& a, const QString& b);

// Removes spaces (only spaces, not tabs or other blanks) at both ends.
QString TrimSpaces(const QString& text);
class QCollatorSortKey;
QCollatorSortKey ListSortKey(const QString& text);
