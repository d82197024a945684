// SPDX-License-Identifier: MIT
#include "core/RecordsCsv.h"

#include <QCoreApplication>
#include <QStringList>

namespace RecordsCsv {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("RecordsCsv", text); }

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
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QString TimeText(const QDateTime& time)
{
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QByteArray Table(const std::vector<PlayedGame>& games)
{
    QString table = Row({Tr("Time"), Tr("Player"), Tr("Word list"), Tr("Word"), Tr("Definition"),
                         Tr("Result"), Tr("Misses"), Tr("Hints")});
    for (const PlayedGame& game : games) {
        table += Row({TimeText(game.Time), game.Player, game.List, game.Word, game.Definition,
                      game.Won ? Tr("won") : Tr("lost"), QString::number(game.Misses),
                      QString::number(game.Hints)});
    }
    return table.toUtf8();
}

} // namespace RecordsCsv
