// SPDX-License-Identifier: MIT
#include "core/ListCollation.h"

#include "core/InterfaceLanguage.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace {
const QCollator& Collator()
{
    // Made again only when the interface language changes (the tests play in several).
    static int madeFor = -1;
    static QCollator collator;
    const int generation = InterfaceLanguageGeneration();
    if (madeFor != generation) {
        madeFor = generation;
        // The interface language's order (Spanish puts ñ after n); English's, as ever, otherwise.
        const QString language = InterfaceLanguage();
        collator = QCollator(language.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                : QLocale(language));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
    }
    return collator;
}
} // namespace

QStringView TrimmedSpaces(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.sliced(begin, end - begin);
}

QString TrimSpaces(const QString& text)
{
    const QStringView trimmed = TrimmedSpaces(text);
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

bool PlainLetters(QStringView text)
{
    text = TrimmedSpaces(text);
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    });
}

namespace {

// ComparePlainLetters for texts already trimmed.
int CompareTrimmedPlainLetters(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const int x = a[i].unicode() | 0x20;
        const int y = b[i].unicode() | 0x20;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

int ComparePlainLetters(QStringView a, QStringView b)
{
    // Case is not compared, and these letters have no accents: the collator's first level alone
    // decides, where they stand in alphabetical order. One pass, the hot path of sorting a list:
    // past the leading spaces, the first space is where a word of plain letters ends.
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && a[i] == QLatin1Char(' '))
        ++i;
    while (j < b.size() && b[j] == QLatin1Char(' '))
        ++j;
    for (;; ++i, ++j) {
        const int x = i < a.size() && a[i] != QLatin1Char(' ') ? a[i].unicode() | 0x20 : 0;
        const int y = j < b.size() && b[j] != QLatin1Char(' ') ? b[j].unicode() | 0x20 : 0;
        if (x != y)
            return x < y ? -1 : 1;
        if (x == 0)
            return 0;
    }
}

int CompareListText(QStringView a, QStringView b)
{
    if (PlainLetters(a) && PlainLetters(b))
        return ComparePlainLetters(a, b);
    return Collator().compare(TrimmedSpaces(a), TrimmedSpaces(b));
}

QCollatorSortKey ListSortKey(QStringView text) { return Collator().sortKey(TrimmedSpaces(text).toString()); }

ListTextKey::ListTextKey(const QString& text) : Text(TrimSpaces(text)), Plain(PlainLetters(Text)) {}

const QCollatorSortKey& ListTextKey::SortKey() const
{
    if (!Key)
        Key = Collator().sortKey(Text);
    return *Key;
}

int ListTextKey::Compare(const ListTextKey& other) const
{
    if (Plain && other.Plain)
        return CompareTrimmedPlainLetters(Text, other.Text);
    return SortKey().compare(other.SortKey());
}
