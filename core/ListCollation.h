// SPDX-License-Identifier: MIT
#pragma once

#include <QCollatorSortKey>
#include <QString>

#include <optional>

// The one order of every sorted list and of the search over it: case-insensitive, in the interface
// language's collation (English's unless the interface is translated, so an English LANG or none
// changes nothing), with spaces at both ends ignored. Accented letters sort beside their plain one.
int CompareListText(QStringView a, QStringView b);

// Whether the text is made of the letters A-Z and a-z alone, spaces at both ends ignored.
bool PlainLetters(QStringView text);
// For two such texts, CompareListText's answer without the collator.
int ComparePlainLetters(QStringView a, QStringView b);

// Removes spaces (only spaces, not tabs or other blanks) at both ends.
QString TrimSpaces(const QString& text);
QStringView TrimmedSpaces(QStringView text);
QCollatorSortKey ListSortKey(QStringView text);

// A text's place in CompareListText's order, for ordered sets of many texts: two words of plain
// letters are compared by their letters, any other pair by collator sort keys, each made when
// first needed and kept. A set of plain words thus costs no collator work at all.
class ListTextKey {
public:
    explicit ListTextKey(const QString& text);
    bool operator<(const ListTextKey& other) const { return Compare(other) < 0; }
    // Below, equal to or above 0 as CompareListText of the two texts.
    int Compare(const ListTextKey& other) const;

private:
    const QCollatorSortKey& SortKey() const;

    QString Text; // trimmed of spaces
    bool Plain = false;
    mutable std::optional<QCollatorSortKey> Key;
};
