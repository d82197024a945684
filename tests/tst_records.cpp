// SPDX-License-Identifier: MIT
#include "core/PlayStatistics.h"
#include "core/PlayerNames.h"
#include "core/RecordKeeper.h"
#include "core/RecordsCsv.h"
#include "core/RecordsFormat.h"
#include "support/FaultyFiles.h"
#include "support/WordFiles.h"
#include "wordlist/PractiseList.h"
#include "wordlist/WordRecord.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

// Drives the records code against real files in a fresh temporary folder for each test, with
// FaultyFiles making writes or renames fail on demand. Game builds finished games with rising
// times, and Keeper wraps a RecordKeeper so that the errors and set-aside texts it reports can be
// compared. What one keeper wrote is checked through another keeper opened on the same path, which
// can know the games only from the file. Table-driven tests come in pairs: the _data method fills
// the rows and the test of the same name fetches one by its column names, for which a vector of
// games must be a known metatype.
Q_DECLARE_METATYPE(std::vector<PlayedGame>)

namespace {

// Fixed in UTC, so that no test depends on the machine's time zone. The row "a time that is none"
// replaces "2027-01" in the written file, so a new date here needs a new pattern there.
const QDateTime Monday = QDateTime(QDate(2027, 1, 4), QTime(9, 0), Qt::UTC);

// The counter is shared by the whole run, so a game's exact time depends on how many were built
// before it. Tests may rely on the order of the times but not on their values. Nothing ties won to
// misses: a lost game may carry 0 misses.
PlayedGame Game(const QString& player, const QString& word, bool won, int misses = 0, int hints = 0,
                const QString& list = QStringLiteral("/lists/A.DAT"))
{
    static int minute = 0;
    // The counter goes up before it is used: the first game is at 09:01, the next at 09:02, and no
    // two share a time.
    return {Monday.addSecs(60 * ++minute),           player, list,   word,
            QStringLiteral("Definition of ") + word, won,    misses, hints};
}

// A keeper with what it tells the user kept for the test to read.
struct Keeper {
    // Both callbacks hold this object's address, so a Keeper has to stay where it was built; a
    // copy would go on reporting into the first one.
    explicit Keeper(const QString& path)
        : Records(path, {[this](const RunError& error) { Failures << error.Number; },
                         [this](const QString& text) { SetAside << text; }})
    {
    }
    // Error numbers in the order they were told: 61 for a full disk, 70 for a refused rename.
    QList<int> Failures;
    QStringList SetAside;
    // Declared last, so the two lists exist before the keeper that reports into them and outlive
    // it.
    RecordKeeper Records;
};

// Hidden files are included because a leftover temporary file may have a name that starts with a
// dot.
QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

} // namespace

// The records of play without any window: the file's format, the keeper's writes and their
// failures, the figures, the CSV, the players' names and the practise list.
class RecordsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> Work;
    // The data folder in this path is not made by init, so a first successful write also shows
    // that the folder gets created.
    QString Path;

private slots:
    void init()
    {
        // The new folder is made before the old pointer is released, and releasing it deletes the
        // previous test's folder.
        Work = std::make_unique<QTemporaryDir>();
        Path = Work->filePath(QStringLiteral("data/records.json"));
    }

    // Runs after a failed check too, so a test that returns early cannot leave its failure armed
    // for the next one.
    void cleanup() { FaultyFiles::Disarm(); }

    void theFileReadsBackWhatWasWritten()
    {
        PlayRecords records;
        records.Players = {QStringLiteral("Zoë"), QStringLiteral("Sam")};
        // Accents, quotes, a line feed and a comma: text that JSON has to escape or encode, and
        // which must come back unchanged.
        records.Games = {Game(QStringLiteral("Zoë"), QStringLiteral("ÉTÉ"), true, 3, 1),
                         Game(QStringLiteral("Sam"), QStringLiteral("cat"), false, 10, 0,
                              QStringLiteral("/lists/with \"quotes\",\ncomma.DAT"))};
        const std::optional<PlayRecords> back = RecordsFormat::FromBytes(RecordsFormat::ToBytes(records));
        // Leaves the test when nothing was read, before the optional is dereferenced below.
        QVERIFY(back);
        QCOMPARE(back->Players, records.Players);
        QVERIFY(back->Games == records.Games);
    }

    // Each row spoils one thing in a good file. The replacements match the exact text and spacing
    // that ToBytes writes; if that layout changes, a replacement finds nothing, the file stays
    // good and the row fails because it is accepted.
    void aFileThatIsNotOneTheGameWroteIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = RecordsFormat::ToBytes({{QStringLiteral("Sam")}, {Game("Sam", "cat", true)}});
        QTest::newRow("not JSON") << QByteArray("{\"format\": \"Lumo Hangman records\", ");
        QTest::newRow("cut short") << good.left(good.size() - 10);
        QTest::newRow("another format") << QByteArray(good).replace("Lumo Hangman records", "Other");
        QTest::newRow("a newer version") << QByteArray(good).replace("\"version\": 1", "\"version\": 2");
        QTest::newRow("no games") << QByteArray(good).replace("\"games\"", "\"gamez\"");
        // The line feed in the pattern limits the match to a "Sam" that ends its line; one
        // followed by a comma is left alone.
        QTest::newRow("a name that is blank") << QByteArray(good).replace("\"Sam\"\n", "\" \"\n");
        QTest::newRow("eleven misses") << QByteArray(good).replace("\"misses\": 0", "\"misses\": 11");
        // A valid JSON number that is no whole count: it has to be refused, not rounded.
        QTest::newRow("half a miss") << QByteArray(good).replace("\"misses\": 0", "\"misses\": 0.5");
        QTest::newRow("won as text") << QByteArray(good).replace("\"won\": true", "\"won\": \"yes\"");
        QTest::newRow("no word") << QByteArray(good).replace("\"word\": \"cat\"", "\"word\": \"\"");
        QTest::newRow("a time that is none") << QByteArray(good).replace("2027-01", "2027-13");
        // Blanks after the closing brace are legal JSON, so the size alone can cause this refusal.
        QTest::newRow("too large") << QByteArray(good).append(QByteArray(RecordsFormat::SizeLimit, ' '));
    }

    void aFileThatIsNotOneTheGameWroteIsRefused()
    {
        QFETCH(QByteArray, bytes);
        QString why;
        QVERIFY(!RecordsFormat::FromBytes(bytes, &why));
        // The text starts empty, so a refusal without a reason fails here.
        QVERIFY(!why.isEmpty());
    }

    void aSecondCopyOfTheProgramLosesNoGameOfTheOther()
    {
        Keeper first(Path);
        Keeper second(Path);
        QVERIFY(first.Records.Record(Game("Ann", "one", true)));
        // The second copy read the file before the first wrote; its write reads it afresh.
        QVERIFY(second.Records.Record(Game("Bob", "two", false, 10)));
        // A change to the players alone must also keep the games already in the file.
        QVERIFY(second.Records.AddPlayer(QStringLiteral("Cy")));
        // Now the first copy is the one behind: it has not seen "two" or Cy, and must not drop
        // them.
        QVERIFY(first.Records.Record(Game("Ann", "three", true)));
        Keeper reader(Path);
        reader.Records.Refresh();
        const PlayRecords records = reader.Records.Records();
        QStringList words;
        for (const PlayedGame& game : records.Games)
            words << game.Word;
        QCOMPARE(words, QStringList({"one", "two", "three"}));
        // Ann and Bob were never added by hand; recording a game is enough to enter its player.
        QCOMPARE(records.Players, QStringList({"Ann", "Bob", "Cy"}));
        QVERIFY(first.Failures.isEmpty() && second.Failures.isEmpty() && reader.SetAside.isEmpty());
        // Nothing but the records may remain, neither a temporary file nor a lock.
        QCOMPARE(FilesIn(Work->filePath(QStringLiteral("data"))), QStringList{"records.json"});
    }

    void aFullDiskIsToldOnceAndItsGamesGoWithTheNextWrite()
    {
        Keeper keeper(Path);
        QVERIFY(keeper.Records.Record(Game("Ann", "kept", true)));
        const QByteArray before = ReadFileBytes(Path);
        FaultyFiles::FailWrites(ENOSPC);
        // Both failed games stay in memory. The error is told for the first only, and the file
        // keeps its old bytes.
        QVERIFY(!keeper.Records.Record(Game("Ann", "full", false, 10)));
        QVERIFY(!keeper.Records.Record(Game("Ann", "fuller", true, 2)));
        QCOMPARE(keeper.Failures, QList<int>{61});
        QCOMPARE(ReadFileBytes(Path), before);
        QCOMPARE(keeper.Records.UnsavedGames(), 2);
        QCOMPARE(keeper.Records.Records().Games.size(), size_t(3)); // the figures still count them
        FaultyFiles::Disarm();
        // One write carries the two waiting games and the new one: 1 saved + 2 waiting + 1 new = 4
        // in the file.
        QVERIFY(keeper.Records.Record(Game("Ann", "after", true)));
        QCOMPARE(keeper.Records.UnsavedGames(), 0);
        Keeper reader(Path);
        reader.Records.Refresh();
        QCOMPARE(reader.Records.Records().Games.size(), size_t(4));
        // A failure after a success is told again.
        FaultyFiles::FailWrites(ENOSPC);
        QVERIFY(!keeper.Records.Record(Game("Ann", "again", true)));
        QCOMPARE(keeper.Failures, QList<int>({61, 61}));
        // The unfinished file of a failed write has ".lumo-" in its name and must be gone again.
        QVERIFY(
            !FilesIn(Work->filePath(QStringLiteral("data"))).join(' ').contains(QStringLiteral(".lumo-")));
    }

    void aDamagedFileIsSetAsideAndTold_data()
    {
        QTest::addColumn<QByteArray>("damaged");
        QTest::newRow("garbage") << QByteArray("\x01\x02 not records at all");
        // A file of no bytes counts as damaged, unlike a file that does not exist.
        QTest::newRow("an empty file") << QByteArray();
        // A single field of the wrong type, 1 in place of true, condemns the whole file.
        QTest::newRow("a game's entry")
            << RecordsFormat::ToBytes({{}, {Game("Ann", "x", true)}}).replace("\"won\": true", "\"won\": 1");
    }

    void aDamagedFileIsSetAsideAndTold()
    {
        QFETCH(QByteArray, damaged);
        QDir().mkpath(Work->filePath(QStringLiteral("data")));
        WriteFileBytes(Path, damaged);
        Keeper keeper(Path);
        // Reading alone is enough to set the file aside; no write has to come first.
        keeper.Records.Refresh();
        QCOMPARE(keeper.SetAside.size(), 1);
        const QStringList files = FilesIn(Work->filePath(QStringLiteral("data")));
        // One file, not two: the damaged one was renamed, not copied.
        QCOMPARE(files.size(), 1);
        QVERIFY2(files[0].startsWith(QStringLiteral("records.json.damaged-")), qPrintable(files[0]));
        // The user is told the new name and so can find the file again.
        QVERIFY(keeper.SetAside[0].contains(files[0]));
        QCOMPARE(ReadFileBytes(Work->filePath(QStringLiteral("data/")) + files[0]), damaged);
        // Nothing is written until there is something to keep; then a new file starts.
        QVERIFY(keeper.Records.Record(Game("Ann", "new", true)));
        QCOMPARE(FilesIn(Work->filePath(QStringLiteral("data"))).size(), 2);
        QCOMPARE(ReadFileBytes(Work->filePath(QStringLiteral("data/")) + files[0]), damaged);
        // Setting a file aside is reported through its own callback and is not counted as a
        // failure.
        QCOMPARE(keeper.Failures, QList<int>{});
    }

    void aFileDamagedBehindTheProgramKeepsTheGamesItHadRead()
    {
        Keeper keeper(Path);
        QVERIFY(keeper.Records.Record(Game("Ann", "one", true)));
        WriteFileBytes(Path, "damaged by someone");
        // The write itself finds the damage, as no Refresh comes between. The keeper still holds
        // "one" in memory and starts the new file with both games.
        QVERIFY(keeper.Records.Record(Game("Ann", "two", true)));
        QCOMPARE(keeper.SetAside.size(), 1);
        Keeper reader(Path);
        reader.Records.Refresh();
        QCOMPARE(reader.Records.Records().Games.size(), size_t(2));
    }

    void aDamagedFileThatCannotBeSetAsideIsNeverWrittenOver()
    {
        QDir().mkpath(Work->filePath(QStringLiteral("data")));
        WriteFileBytes(Path, "damaged");
        Keeper keeper(Path);
        // With renames refused the damaged file cannot be moved away. The keeper must then give up
        // the write, report 70 and keep the game as unsaved.
        FaultyFiles::FailRenames(EACCES);
        QVERIFY(!keeper.Records.Record(Game("Ann", "kept in memory", true)));
        QCOMPARE(keeper.Failures, QList<int>{70});
        QCOMPARE(ReadFileBytes(Path), QByteArray("damaged"));
        QCOMPARE(keeper.Records.UnsavedGames(), 1);
    }

    void theFiguresComeFromTheGames_data()
    {
        QTest::addColumn<std::vector<PlayedGame>>("games");
        QTest::addColumn<QList<int>>("counts"); // played, won, lost, current streak, best streak, hints
        QTest::addColumn<double>("averageMisses");
        QTest::addColumn<QStringList>("missed");
        // With no games the average is 0 and not a division by zero.
        QTest::newRow("none") << std::vector<PlayedGame>{} << QList<int>{0, 0, 0, 0, 0, 0} << 0.0
                              << QStringList{};
        // Three wins make the best streak 3, the loss ends it and the last win starts a run of 1.
        // The misses are 1 + 2 + 0 + 10 + 3 = 16 over 5 games, and the hints 1 + 1 = 2.
        QTest::newRow("a run broken, then a shorter one")
            << std::vector<PlayedGame>{Game("a", "w1", true, 1), Game("a", "w2", true, 2),
                                       Game("a", "w3", true, 0), Game("a", "LOST", false, 10, 1),
                                       Game("a", "w5", true, 3, 1)}
            << QList<int>{5, 4, 1, 1, 3, 2} << 16.0 / 5 << QStringList{"LOST"};
        QTest::newRow("ending on a loss")
            << std::vector<PlayedGame>{Game("a", "w1", true, 4), Game("a", "cat", false, 10)}
            << QList<int>{2, 1, 1, 0, 1, 0} << 7.0 << QStringList{"cat"};
        // Case does not make another word: "cat" and "CAT" are one entry, in its latest spelling.
        // Its last loss came after dog's, so it stands first.
        QTest::newRow("a word missed twice is listed once, the last missed first")
            << std::vector<PlayedGame>{Game("a", "cat", false, 10), Game("a", "dog", false, 10),
                                       Game("a", "CAT", false, 10)}
            << QList<int>{3, 0, 3, 0, 0, 0} << 10.0 << QStringList{"CAT", "dog"};
    }

    void theFiguresComeFromTheGames()
    {
        QFETCH(std::vector<PlayedGame>, games);
        QFETCH(QList<int>, counts);
        QFETCH(double, averageMisses);
        QFETCH(QStringList, missed);
        const PlayFigures figures = PlayStatistics::Figures(games);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((QList<int>{figures.Played, figures.Won, figures.Lost, figures.CurrentStreak,
                             figures.BestStreak, figures.HintsUsed}),
                 counts);
        QCOMPARE(figures.AverageMisses, averageMisses);
        QCOMPARE(figures.MissedWords, missed);
    }

    void aPlayersGamesAreTheirsAlone()
    {
        PlayRecords records;
        records.Games = {Game("Ann", "a1", true, 0, 0, "/A.DAT"), Game("Bob", "b1", false, 10, 0, "/A.DAT"),
                         Game("ann", "a2", false, 10, 0, "/B.DAT"), Game("Ann", "a3", true, 0, 0, "/A.DAT")};
        // "ann" and "Ann" are one player, so a2 counts with a1 and a3. Limiting the count to
        // /A.DAT leaves a1 and a3.
        QCOMPARE(PlayStatistics::GamesOf(records, "Ann").size(), size_t(3));
        QCOMPARE(PlayStatistics::GamesOf(records, "Ann", "/A.DAT").size(), size_t(2));
        QCOMPARE(PlayStatistics::ListsPlayed(records, "Ann"), QStringList({"/A.DAT", "/B.DAT"}));
        QCOMPARE(PlayStatistics::ListsPlayed(records, "Cy"), QStringList());
    }

    // A miss puts a word on the list and two wins running take it off, counted over that word's
    // own games. The losses here have 0 misses, so the won flag alone decides.
    void missedWordsArePractisedUntilWonTwiceInARow_data()
    {
        QTest::addColumn<std::vector<PlayedGame>>("games");
        QTest::addColumn<QStringList>("practised");
        QTest::newRow("missed") << std::vector<PlayedGame>{Game("a", "cat", false)} << QStringList{"cat"};
        QTest::newRow("missed, won once")
            << std::vector<PlayedGame>{Game("a", "cat", false), Game("a", "cat", true)} << QStringList{"cat"};
        QTest::newRow("missed, won twice")
            << std::vector<PlayedGame>{Game("a", "cat", false), Game("a", "cat", true),
                                       Game("a", "CAT", true)}
            << QStringList{};
        QTest::newRow("won twice, missed again")
            << std::vector<PlayedGame>{Game("a", "cat", false), Game("a", "cat", true),
                                       Game("a", "cat", true), Game("a", "cat", false)}
            << QStringList{"cat"};
        // The run of wins is kept per word: dog's loss between cat's two wins does not break it.
        QTest::newRow("other words between the two wins")
            << std::vector<PlayedGame>{Game("a", "cat", false), Game("a", "cat", true),
                                       Game("a", "dog", false), Game("a", "cat", true)}
            << QStringList{"dog"};
        QTest::newRow("won but never missed")
            << std::vector<PlayedGame>{Game("a", "cat", true)} << QStringList{};
        QTest::newRow("another player's misses")
            << std::vector<PlayedGame>{Game("b", "cat", false), Game("a", "dog", false)}
            << QStringList{"dog"};
        // Cat was missed first but also last, and the latest miss sets the order.
        QTest::newRow("the last missed first")
            << std::vector<PlayedGame>{Game("a", "cat", false), Game("a", "dog", false),
                                       Game("a", "cat", false)}
            << QStringList{"cat", "dog"};
    }

    void missedWordsArePractisedUntilWonTwiceInARow()
    {
        QFETCH(std::vector<PlayedGame>, games);
        QFETCH(QStringList, practised);
        QStringList words;
        // The records name no players here, so the player is matched against the games themselves.
        for (const PractiseWord& word : PlayStatistics::WordsToPractise({{}, games}, QStringLiteral("a")))
            words << word.Word;
        QCOMPARE(words, practised);
    }

    void csvFieldsAreQuotedOnlyWhereNeeded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "A small cat"
                               << "A small cat";
        QTest::newRow("a comma") << "cat, dog"
                                 << "\"cat, dog\"";
        // Each inner quote is doubled and the whole field is then wrapped in quotes, which leaves
        // three at the end.
        QTest::newRow("a quote") << "say \"meow\""
                                 << "\"say \"\"meow\"\"\"";
        QTest::newRow("a line end") << "one\ntwo"
                                    << "\"one\ntwo\"";
        QTest::newRow("a carriage return") << "one\rtwo"
                                           << "\"one\rtwo\"";
        QTest::newRow("empty") << ""
                               << "";
    }

    void csvFieldsAreQuotedOnlyWhereNeeded()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(RecordsCsv::Field(text), field);
    }

    void theCsvHasAHeaderAndARowAGameInUtf8()
    {
        PlayedGame game = Game("Zoë", "ÉTÉ", false, 10, 1, "/lists/Été, 2.DAT");
        game.Definition = QStringLiteral("Hot \"season\"");
        const QByteArray table = RecordsCsv::Table({game});
        // Rows end in CR LF, the last one too. The time is taken from TimeText because Game's
        // counter makes it vary; only the path with a comma and the definition with quotes are
        // quoted.
        const QByteArray expected = "Time,Player,Word list,Word,Definition,Result,Misses,Hints\r\n" +
                                    RecordsCsv::TimeText(game.Time).toUtf8() +
                                    ",Zoë,\"/lists/Été, 2.DAT\",ÉTÉ,\"Hot \"\"season\"\"\",lost,10,1\r\n";
        QCOMPARE(table, expected);
    }

    void aPlayersNameIsCheckedBeforeItIsTaken_data()
    {
        QTest::addColumn<QString>("name");
        // An empty refusal means that the name is accepted.
        QTest::addColumn<QString>("refusal");
        const QStringList players{QStringLiteral("Ann"), QStringLiteral("Zoë")};
        QTest::newRow("new") << "Bob"
                             << "";
        QTest::newRow("spaces around") << "  Bob  "
                                       << "";
        QTest::newRow("empty") << ""
                               << "A player's name cannot be empty.";
        QTest::newRow("only spaces") << "   "
                                     << "A player's name cannot be empty.";
        QTest::newRow("forty characters") << QString(40, QLatin1Char('x')) << "";
        // The limit counts characters, not bytes: these forty take 80 bytes in UTF-8.
        QTest::newRow("forty accented characters") << QString(40, QChar(0xE9)) << "";
        QTest::newRow("forty-one characters")
            << QString(41, QLatin1Char('x')) << "A player's name can have at most 40 characters.";
        // The name is trimmed before it is compared and quoted: " ANN" clashes with "Ann" and is
        // reported as ANN.
        QTest::newRow("taken in another case") << " ANN"
                                               << "There is already a player called ANN.";
        QTest::newRow("taken, accented") << "zoë"
                                         << "There is already a player called zoë.";
    }

    void aPlayersNameIsCheckedBeforeItIsTaken()
    {
        QFETCH(QString, name);
        QFETCH(QString, refusal);
        QCOMPARE(PlayerNames::Refusal(name, {QStringLiteral("Ann"), QStringLiteral("Zoë")}), refusal);
    }

    // The login differs from machine to machine, so the one thing to ask is that there is a name.
    void theFirstPlayerIsTheLogin() { QVERIFY(!PlayerNames::LoginName().isEmpty()); }

    void noPlayersNameMakesAnotherPath_data()
    {
        QTest::addColumn<QString>("player");
        QTest::newRow("a folder above") << "../../etc/passwd";
        QTest::newRow("an absolute path") << "/tmp/x";
        QTest::newRow("dots") << "..";
        QTest::newRow("a NUL and a line end") << QString::fromUtf16(u"a\u0000b\nc");
        QTest::newRow("forty letters") << QString(40, QChar(0x4E2D));
    }

    void noPlayersNameMakesAnotherPath()
    {
        QFETCH(QString, player);
        const QString name = PractiseList::FileNameFor(player);
        // The pattern leaves no room for a slash or a second dot. The readable part may be empty,
        // as for a name without Latin letters, and eight hex digits follow it.
        QVERIFY2(QRegularExpression(QStringLiteral("^Practise-[a-z0-9_]{0,24}-[0-9a-f]{8}\\.DAT$"))
                     .match(name)
                     .hasMatch(),
                 qPrintable(name));
    }

    void playersShareAPractiseListOnlyWhenTheirNamesDifferInCase()
    {
        QCOMPARE(PractiseList::FileNameFor("Ann"), PractiseList::FileNameFor("aNN"));
        // A blank or an accent cannot appear in the readable part, so names that differ in nothing
        // else must still get different file names.
        QVERIFY(PractiseList::FileNameFor("Ann B") != PractiseList::FileNameFor("Ann_B"));
        QVERIFY(PractiseList::FileNameFor("Zoë") != PractiseList::FileNameFor("Zoé"));
    }

    void thePractiseListIsAWordListReplacedWhole()
    {
        const QString path = Work->filePath(QStringLiteral("data/") + PractiseList::FileNameFor("Ann"));
        PractiseList::Write(path, {{"été", "Hot season"}, {"cat", "A small pet"}});
        // The same bytes as ListBytes builds for these words, so the game can open the file like
        // any other list.
        QCOMPARE(ReadFileBytes(path), ListBytes({{"été", "Hot season"}, {"cat", "A small pet"}}));
        const QByteArray before = ReadFileBytes(path);
        FaultyFiles::FailWrites(ENOSPC);
        try {
            PractiseList::Write(path, {{"dog", "A loyal pet"}, {"cow", "Gives milk"}});
            // Reached only if Write does not throw; the failed write must report 61 and leave the
            // former list as it was.
            QFAIL("a full disk went unnoticed");
        } catch (const RunError& error) {
            QCOMPARE(error.Number, 61);
        }
        QCOMPARE(ReadFileBytes(path), before);
    }
};

// Runs on a core application without a GUI, so these tests need no display.
QTEST_GUILESS_MAIN(RecordsTest)
#include "tst_records.moc"
