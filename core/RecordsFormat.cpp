// SPDX-License-Identifier: MIT
#include "core/RecordsFormat.h"

#include "core/GameRound.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace RecordsFormat {
namespace {

// Compared exactly on reading: if this text changes, files written before are refused and
// RecordKeeper sets them aside.
const QString FormatName = QStringLiteral("Lumo Hangman records");
// The most hints a game could be counted: far above what one game shows.
constexpr int HintLimit = 1000;

// The texts are marked with QT_TRANSLATE_NOOP where they are used and looked up here, so both
// places must name the same context.
QString Reason(const char* text) { return QCoreApplication::translate("RecordsFormat", text); }

// The keys and value types must match those GameFrom asks for, or the program would refuse its own
// file.
QJsonObject GameObject(const PlayedGame& game)
{
    // Stored in UTC with milliseconds, so the moment does not depend on the time zone of the
    // machine that reads it.
    return {{QStringLiteral("time"), game.Time.toUTC().toString(Qt::ISODateWithMs)},
            {QStringLiteral("player"), game.Player},
            {QStringLiteral("list"), game.List},
            {QStringLiteral("word"), game.Word},
            {QStringLiteral("definition"), game.Definition},
            {QStringLiteral("won"), game.Won},
            {QStringLiteral("misses"), game.Misses},
            {QStringLiteral("hints"), game.Hints}};
}

// JSON has a single number type, so wholeness is tested by a round trip: 2.5 becomes 2 and
// differs, while 3.0 passes as 3. Both bounds are included.
bool IsWholeNumberIn(const QJsonValue& value, int low, int high)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    return number == double(qint64(number)) && number >= low && number <= high;
}

std::optional<PlayedGame> GameFrom(const QJsonValue& value)
{
    // A value that is not an object gives an empty one here, and a missing key gives an undefined
    // value; the type tests below turn both away.
    const QJsonObject object = value.toObject();
    const QJsonValue time = object.value(QStringLiteral("time"));
    const QJsonValue player = object.value(QStringLiteral("player"));
    const QJsonValue list = object.value(QStringLiteral("list"));
    const QJsonValue word = object.value(QStringLiteral("word"));
    const QJsonValue definition = object.value(QStringLiteral("definition"));
    const QJsonValue won = object.value(QStringLiteral("won"));
    const QJsonValue misses = object.value(QStringLiteral("misses"));
    const QJsonValue hints = object.value(QStringLiteral("hints"));
    // Without these tests the conversions below would put defaults, such as 0 or an empty text, in
    // place of damaged values. An empty list name or definition is accepted.
    if (!value.isObject() || !time.isString() || !player.isString() || !list.isString() || !word.isString() ||
        !definition.isString() || !won.isBool() || !IsWholeNumberIn(misses, 0, GameRound::Parts) ||
        !IsWholeNumberIn(hints, 0, HintLimit))
        return std::nullopt;
    PlayedGame game{QDateTime::fromString(time.toString(), Qt::ISODateWithMs),
                    player.toString(),
                    list.toString(),
                    word.toString(),
                    definition.toString(),
                    won.toBool(),
                    misses.toInt(),
                    hints.toInt()};
    // Text that is not a date parses to an invalid time, which the type test above cannot notice.
    if (!game.Time.isValid() || game.Player.trimmed().isEmpty() || game.Word.isEmpty())
        return std::nullopt;
    // A time edited by hand may carry an offset: 14:00+02:00 becomes 12:00 UTC.
    game.Time = game.Time.toUTC();
    return game;
}

} // namespace

QByteArray ToBytes(const PlayRecords& records)
{
    QJsonArray games;
    for (const PlayedGame& game : records.Games)
        games.append(GameObject(game));
    const QJsonObject root{{QStringLiteral("format"), FormatName},
                           {QStringLiteral("version"), Version},
                           {QStringLiteral("players"), QJsonArray::fromStringList(records.Players)},
                           {QStringLiteral("games"), games}};
    // One game a line: the file stays readable, and a change shows as the lines it changed.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// All or nothing: one bad entry refuses the whole file. Skipping it instead would let the next
// save write the file without that entry, whereas a refusal makes RecordKeeper keep the damaged
// file.
std::optional<PlayRecords> FromBytes(const QByteArray& bytes, QString* why)
{
    const auto refuse = [why](const char* reason) -> std::optional<PlayRecords> {
        if (why)
            *why = Reason(reason);
        return std::nullopt;
    };
    // Checked before parsing, so an oversized file costs no parse.
    if (bytes.size() > SizeLimit)
        return refuse(QT_TRANSLATE_NOOP("RecordsFormat", "it is too large to be a records file"));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject root = document.object();
    if (error.error != QJsonParseError::NoError || !document.isObject() ||
        root.value(QStringLiteral("format")).toString() != FormatName)
        return refuse(QT_TRANSLATE_NOOP("RecordsFormat", "it is not a records file"));
    // Compared as JSON values, so a missing version or the text "1" is refused as well as another
    // number.
    if (root.value(QStringLiteral("version")) != QJsonValue(Version))
        return refuse(QT_TRANSLATE_NOOP("RecordsFormat", "it is of a version this program does not know"));
    const QJsonValue players = root.value(QStringLiteral("players"));
    const QJsonValue games = root.value(QStringLiteral("games"));
    if (!players.isArray() || !games.isArray())
        return refuse(QT_TRANSLATE_NOOP("RecordsFormat", "its players or games are missing"));
    PlayRecords records;
    for (const QJsonValue player : players.toArray()) {
        if (!player.isString() || player.toString().trimmed().isEmpty())
            return refuse(QT_TRANSLATE_NOOP("RecordsFormat", "a player's name is damaged"));
        // A repeated name is dropped quietly and does not make the file damaged.
        if (!records.HasPlayer(player.toString()))
            records.Players << player.toString();
    }
    for (const QJsonValue value : games.toArray()) {
        std::optional<PlayedGame> game = GameFrom(value);
        if (!game)
            return refuse(QT_TRANSLATE_NOOP("RecordsFormat", "a game's entry is damaged"));
        // A game's player is a player, also in a file whose list of players missed one.
        if (!records.HasPlayer(game->Player))
            records.Players << game->Player;
        // Moved last, since the lines above still read the player's name from it.
        records.Games.push_back(std::move(*game));
    }
    return records;
}

} // namespace RecordsFormat
