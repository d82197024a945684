// SPDX-License-Identifier: MIT
#include "core/RecordsCsv.h"

#include <QCoreApplication>
#include <QStringList>

namespace RecordsCsv {
namespace {

// Fields are quoted one by one before the join, so the commas between them stay bare.
QString Row(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& field : fields)
        quoted << Field(field);
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

} // namespace

QString Field(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString doubled = text;
    // The inner quotes are doubled before the outer pair is added, or that pair would be doubled
    // too: say "hi" becomes "say ""hi""".
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QString TimeText(const QDateTime& time)
{
    // Game times may be held in UTC, so they are converted first; the fixed pattern does not vary
    // with the user's locale.
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QByteArray Table(const std::vector<PlayedGame>& games)
{
    // These eight headings must keep the order of the fields in the rows below. With no games, the
    // table is this row alone.
    QString table = Row({QCoreApplication::translate("RecordsCsv", "Time"),
                         QCoreApplication::translate("RecordsCsv", "Player"),
                         QCoreApplication::translate("RecordsCsv", "Word list"),
                         QCoreApplication::translate("RecordsCsv", "Word"),
                         QCoreApplication::translate("RecordsCsv", "Definition"),
                         QCoreApplication::translate("RecordsCsv", "Result"),
                         QCoreApplication::translate("RecordsCsv", "Misses"),
                         QCoreApplication::translate("RecordsCsv", "Hints")});
    for (const PlayedGame& game : games) {
        table += Row({TimeText(game.Time), game.Player, game.List, game.Word, game.Definition,
                      game.Won ? QCoreApplication::translate("RecordsCsv", "won")
                               : QCoreApplication::translate("RecordsCsv", "lost"),
                      QString::number(game.Misses), QString::number(game.Hints)});
    }
    // toUtf8 puts no byte order mark in front.
    return table.toUtf8();
}

} // namespace RecordsCsv
