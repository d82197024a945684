/*
 * Comparison and sort keys both trim the text and use one shared collator, so sorting by either
 * gives the same order.
 */
#include "platform/ListCollation.h"

#include <QCollator>
#include <QLocale>

namespace {
const QCollator& Collator()
{
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::English, QLocale::UnitedStates));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}
} // namespace

QString TrimSpaces(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    // For "  ab " begin is 2 and end is 4, giving "ab"; for spaces alone they meet and the result
    // is empty.
    return begin == 0 && end == text.size() ? text : text.mid(begin, end - begin);
}

int CompareListText(const QString& a, const QString& b)
{
    return Collator().compare(TrimSpaces(a), TrimSpaces(b));
}

QCollatorSortKey ListSortKey(const QString& text) { return Collator().sortKey(TrimSpaces(text)); }
