// SPDX-License-Identifier: MIT
#include "WordListTool.h"

#include "core/RecordFile.h"
#include "support/FaultyFiles.h"
#include "support/WordFiles.h"
#include "wordlist/Hangman1.h"
#include "wordlist/WordListText.h"
#include "wordlist/WordRecord.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using WordListTool::ExitCode::Rejected;
using WordListTool::ExitCode::Success;
using WordListTool::ExitCode::Trouble;

namespace {

// Records made from raw Windows-1252 bytes, for texts Latin-1 cannot spell.
QByteArray RawRecord(const QByteArray& word, const QByteArray& definition, qint16 deleted = 0)
{
    // Both texts are padded with blanks and cut to their widths, 11 and 120, so with the two flag
    // bytes a record is 133 bytes whatever is passed in. Were one text longer or shorter, every
    // record after it in a list would be read from the wrong place.
    QByteArray bytes = word.leftJustified(11, ' ', true) + definition.leftJustified(120, ' ', true);
    // The flag is stored low byte first. The cast to quint16 turns -1 into 0xFFFF, which gives the
    // bytes FF FF that mark a tombstone, and a flag of 1 gives 01 00.
    bytes += char(quint16(deleted) & 0xFF);
    bytes += char(quint16(deleted) >> 8);
    return bytes;
}

// The list as the game reads it: its editor items ("word=record") and every record's bytes.
struct GameView {
    // One "word=record" text for each live record, with the word trimmed and the record number
    // counted from 1, so "cat=1" is the first record of the file.
    QStringList Items;
    // The full bytes of the same records, joined in the order of Items, to compare with
    // LiveRecordsOf.
    QByteArray LiveBytes;
};

// Reads through the game's own record functions rather than through the tool, so a list that the
// tool writes and reads back with the same mistake still fails a test.
GameView ReadAsTheGame(const QString& path)
{
    GameView view;
    // The count is worked out from the file's length and handed to the reader, so a tail that is
    // not a whole record is counted or ignored by the game's own rule and not by one of this test.
    const int count = RecordCountForLength(RecordFile::FileLength(path));
    const int file = RecordFile::FreeFile();
    RecordFile::OpenRandom(file, path, WordRecord::Size);
    for (const ListItem& item : Hangman1::ReadLiveItems(file, count)) {
        // Data holds the record number of the item, which is also what GetRecord needs to fetch
        // its bytes.
        view.Items << QStringLiteral("%1=%2").arg(item.Text().trimmed()).arg(item.Data);
        view.LiveBytes += RecordFile::GetRecord(file, item.Data);
    }
    // The file number must be given back before the tool or a later call opens the list again. The
    // cleanup slot closes whatever is left open when a test ends early.
    RecordFile::Close(file);
    return view;
}

// The expected side of the comparisons: it walks raw bytes in steps of a record and knows nothing
// of the reader under test. A tail shorter than a record is dropped: with 300 bytes the loop takes
// the records at 0 and 133 and stops at 266, because 266 + 133 is past the end.
QByteArray LiveRecordsOf(const QByteArray& bytes)
{
    QByteArray live;
    for (qsizetype at = 0; at + WordRecord::Size <= bytes.size(); at += WordRecord::Size) {
        const QByteArray record = bytes.mid(at, WordRecord::Size);
        // A record is dropped for the flag FF FF alone. Any other value, such as 1, counts as
        // live, which is how the game treats it. The flag is the last two bytes, so a 0xFF inside
        // a text is not mistaken for it.
        if (!record.endsWith("\xFF\xFF"))
            live += record;
    }
    return live;
}

// Runs a command inside the test process, without a shell or a second program. The result carries
// the exit status and what would go to standard output and standard error.
WordListTool::Result Tool(const QStringList& arguments) { return WordListTool::Run(arguments); }

// A list of `count` distinct live words, "w0" on.
QByteArray NumberedList(int count, const QString& prefix = QStringLiteral("w"))
{
    QByteArray bytes;
    // Names count from 0 and records from 1, so record n holds the word n - 1: NumberedList(5000)
    // ends with w4999 in record 5000. Tests that name a word by its position depend on this.
    for (int i = 0; i < count; ++i)
        bytes += RawRecord((prefix + QString::number(i)).toLatin1(), "A word");
    return bytes;
}

// Makes a file that reads as `size` zero bytes but takes next to no disk space, on a file system
// that supports holes.
void MakeSparseFile(const QString& path, qint64 size)
{
    // The file has to exist first, because truncate changes the length of a file but does not
    // create one.
    WriteFileBytes(path, {});
    QVERIFY(::truncate(QFile::encodeName(path).constData(), size) == 0);
}

// Runs the tool in a child process and gives its peak memory above what it started with, in
// KiB, or -1 when it did not end normally. The child may use at most 1 GiB more address space,
// so a regression fails fast instead of taking the machine's memory.
long PeakKiBOfRun(const QStringList& arguments)
{
    // Carries one number, the growth in KiB, from the child back to the parent.
    int channel[2];
    if (::pipe(channel) != 0)
        return -1;
    // The peak that getrusage reports is a high-water mark and does not fall again. Measured in
    // the test process itself, one hungry test would hide the growth of those that follow, so each
    // run gets a process of its own.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
#if !defined(__SANITIZE_ADDRESS__)
        // The limit has to allow for what the process already has mapped, the test program and its
        // libraries. The first number in statm is that total size in pages.
        rlimit limit{};
        long pages = 0;
        if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(statm);
        }
        // With 50,000 pages of 4,096 bytes in use, the limit is 204,800,000 + 1,073,741,824 bytes.
        // Both the soft and the hard limit are set, so the child cannot raise it again.
        limit.rlim_cur = limit.rlim_max = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + (rlim_t(1) << 30);
        // When the size could not be read, pages is 0 and the sum would be a bare 1 GiB, which may
        // be less than is mapped already. The run then goes on without a limit.
        if (pages > 0)
            ::setrlimit(RLIMIT_AS, &limit);
#endif
        // Taken after the setup above, so that reading statm is not charged to the tool.
        rusage before{};
        ::getrusage(RUSAGE_SELF, &before);
        // The status is dropped here, as the pipe carries only the memory figure. The test that
        // calls this runs the command once more in its own process to check the status.
        WordListTool::Run(arguments);
        rusage after{};
        ::getrusage(RUSAGE_SELF, &after);
        // Linux gives ru_maxrss in KiB. The child then leaves by _exit, which runs none of the
        // exit handlers and flushes none of the output buffers it copied from the parent at the
        // fork.
        const long grown = after.ru_maxrss - before.ru_maxrss;
        (void)!::write(channel[1], &grown, sizeof grown);
        ::_exit(0);
    }
    ::close(channel[1]);
    // The parent has closed its own writing end by now. While that end was open, a child that died
    // without writing would leave the read below waiting for ever instead of meeting the end of
    // the pipe.
    long grown = -1;
    // A failed fork, an early end of the child and a short read all become -1 here.
    if (child < 0 || ::read(channel[0], &grown, sizeof grown) != sizeof grown)
        grown = -1;
    ::close(channel[0]);
    int status = 0;
    // The guard matters after a failed fork: waitpid with -1 would wait for any child at all.
    if (child > 0)
        ::waitpid(child, &status, 0);
    // After a failed fork status is still 0, which reads as a normal end, but grown was set to -1
    // above, so the caller is told of the failure either way.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? grown : -1;
}

// What the text reader made of a text: "line [word] [definition]" per entry, then "number: text"
// per problem.
QStringList ParsedLines(const WordListText::ParsedText& parsed)
{
    QStringList lines;
    // The three texts go to one call of arg, which fills the markers in a single pass, so a word
    // that itself holds a marker such as %2 is shown as it is.
    for (const WordListText::Entry& entry : parsed.Entries)
        lines
            << QStringLiteral("%1 [%2] [%3]").arg(QString::number(entry.Line), entry.Word, entry.Definition);
    for (const WordListText::Problem& problem : parsed.Problems)
        lines << QString::number(problem.Number) + QStringLiteral(": ") + problem.Text;
    return lines;
}

} // namespace

// lumo-wordlist: text import and export, the checks, and the commands on real files, read back
// through the game's own reader.
class WordListToolTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> Work;
    // The directory to go back to in cleanup, as the one the test worked in is deleted there.
    QString OldCurrent;

    // Plain joining of text, not a check of a file. Some tests pass it a whole message,
    // "words.txt:2: empty word" for one, to get the message as the tool prints it with the full
    // path in front.
    QString Path(const QString& name) const { return Work->path() + QLatin1Char('/') + name; }
    // Writes an import text and gives its path, so that it can stand directly in a list of
    // arguments. The default name is the one the expected messages begin with.
    QString Source(const QByteArray& text, const QString& name = QStringLiteral("words.txt")) const
    {
        WriteFileBytes(Path(name), text);
        return Path(name);
    }

private slots:
    void init()
    {
        // Qt Test calls init before each row of a data table, so every row starts in an empty
        // directory and lists left by an earlier row cannot make its words duplicates.
        Work = std::make_unique<QTemporaryDir>();
        OldCurrent = QDir::currentPath();
        QDir::setCurrent(Work->path()); // where compaction leaves its backup
    }

    void cleanup()
    {
        // This runs after a failed test too, and the order counts. Faults are switched off first
        // so that they cannot hit the clean-up itself, open record files are closed next, and the
        // directory is left before it is removed.
        FaultyFiles::Disarm();
        RecordFile::CloseAll();
        QDir::setCurrent(OldCurrent);
        Work.reset();
    }

    void importWritesWhatTheGameReads_data()
    {
        // The text to import, the options that go before the paths, and the exact bytes that must
        // be appended to the list.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("records");

        const QByteArray cat = RecordBytes(QStringLiteral("cat"), QStringLiteral("A small pet"));
        const QByteArray ant = RecordBytes(QStringLiteral("ant"), QStringLiteral("A tiny insect"));
        QTest::newRow("tab") << QByteArray("cat\tA small pet\nant\tA tiny insect\n") << QStringList()
                             << cat + ant;
        // The semicolon separates only where a line has no tab. The last line has no line end and
        // must count all the same.
        QTest::newRow("semicolon, no final newline")
            << QByteArray("cat;A small pet\nant;A tiny insect") << QStringList() << cat + ant;
        // A line without a separator is a word with an empty definition, stored as 120 blanks.
        QTest::newRow("word alone") << QByteArray("cat\n") << QStringList()
                                    << RecordBytes(QStringLiteral("cat"), {});
        QTest::newRow("a tab line splits at the tab, not the semicolon")
            << QByteArray("a;b\tc;d\n") << QStringList()
            << RecordBytes(QStringLiteral("a;b"), QStringLiteral("c;d"));
        // The mark is not part of the first word and the carriage return is not part of a
        // definition. The literal is split after the mark because C++ would read the "ca" of cat
        // as more digits of the last hex escape.
        QTest::newRow("byte order mark and CRLF") << QByteArray("\xEF\xBB\xBF"
                                                                "cat\tA small pet\r\nant\tA tiny insect\r\n")
                                                  << QStringList() << cat + ant;
        // The line splits at its first tab and the second is trimmed away with the blanks around
        // the definition. A line whose two fields are both empty is skipped, unlike one with a
        // definition alone, which is refused as an empty word.
        QTest::newRow("blank lines and padding skipped")
            << QByteArray("\n  cat \t\t A small pet  \n \t \n") << QStringList() << cat;
        // Characters of several UTF-8 bytes become one byte each: é is stored as E9, the euro sign
        // as 80, the long dash as 97 and œ as 9C. The widths of 11 and 120 therefore count
        // characters.
        QTest::newRow("UTF-8 to Windows-1252") << QByteArray("caf\xC3\xA9\tCr\xC3\xA8me \xE2\x82\xAC"
                                                             "5 \xE2\x80\x94 \xC5\x93uf\n")
                                               << QStringList()
                                               << RawRecord("caf\xE9", "Cr\xE8me \x80"
                                                                       "5 \x97 \x9C"
                                                                       "uf");
        // The header is recognised whatever its capitals and with a blank after the comma, and is
        // not imported. A comma inside quotes belongs to the word, a doubled quote stands for one,
        // and a record of empty fields is skipped.
        QTest::newRow("CSV with quotes")
            << QByteArray(
                   "Word, Definition\r\n\"a,b\",\"He said \"\"hi\"\", then left\"\ncat,A small pet\n,\n")
            << QStringList()
            << RecordBytes(QStringLiteral("a,b"), QStringLiteral("He said \"hi\", then left")) + cat;
        // Spreadsheets often write empty columns at the end of a row. These are accepted while
        // they are empty, and a third field with text is refused in the rejection table below.
        QTest::newRow("CSV empty trailing columns")
            << QByteArray("word,definition\ncat,A small pet,,\nant\n") << QStringList()
            << cat + RecordBytes(QStringLiteral("ant"), {});
        // Each text is cut to its width instead of being refused: "encyclopedia" loses its twelfth
        // letter, the definition goes from 125 to 120 characters, and "ice cream cone" keeps its
        // first 11 characters, "ice cream c".
        QTest::newRow("--cut") << QByteArray("encyclopedia\t") + QByteArray(125, 'x') + "\nice cream cone\n"
                               << QStringList{QStringLiteral("--cut")}
                               << RecordBytes(QStringLiteral("encyclopedi"), QString(120, QLatin1Char('x'))) +
                                      RecordBytes(QStringLiteral("ice cream c"), {});
        QTest::newRow("--allow-duplicates")
            << QByteArray("cat\nCAT\n") << QStringList{QStringLiteral("--allow-duplicates")}
            << RecordBytes(QStringLiteral("cat"), {}) + RecordBytes(QStringLiteral("CAT"), {});
        // The accepted side of both limits, 11 and 120. The refused side, 12 and 121, is in the
        // rejection table.
        QTest::newRow("longest texts fit")
            << QByteArray("abcdefghijk\t") + QByteArray(120, 'd') + "\n"
            << QStringList() << RecordBytes(QStringLiteral("abcdefghijk"), QString(120, QLatin1Char('d')));
    }

    void importWritesWhatTheGameReads()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, options);
        QFETCH(QByteArray, records);
        // Appended after what the list holds, a tombstone included.
        const QByteArray before = ListBytes({{QStringLiteral("bee"), QStringLiteral("It makes honey")},
                                             {QStringLiteral("dodo"), QStringLiteral("Extinct"), -1}});
        WriteFileBytes(Path(QStringLiteral("LIST.DAT")), before);

        // Options stand between the command and the paths, the list first and the text second.
        const auto result = Tool(QStringList{QStringLiteral("import")} + options +
                                 QStringList{Path(QStringLiteral("LIST.DAT")), Source(text)});
        // Looked at before the status, so that a failure shows what the tool said and not just a
        // number.
        QVERIFY2(result.Err.isEmpty(), result.Err.constData());
        QCOMPARE(result.Status, Success);
        QCOMPARE(ReadFileBytes(Path(QStringLiteral("LIST.DAT"))), before + records);
        const GameView view = ReadAsTheGame(Path(QStringLiteral("LIST.DAT")));
        // One item for bee and one for each new record. The tombstone of dodo takes up record 2
        // but is not an item, so the first imported word becomes record 3.
        QCOMPARE(view.Items.size(), 1 + records.size() / WordRecord::Size);
        QCOMPARE(view.Items.front(), QStringLiteral("bee=1"));
        QCOMPARE(view.LiveBytes, LiveRecordsOf(before + records));
    }

    // Each message begins with the name of the text and the line at fault. The test puts the
    // directory in front, so the path as well as the line number is checked.
    void importRejectsAndWritesNothing_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");

        QTest::newRow("word too long") << QByteArray("ant\nencyclopedia\tx\n")
                                       << "words.txt:2: word \"encyclopedia\" is 12 characters, more than 11";
        QTest::newRow("definition too long") << QByteArray("ant\t") + QByteArray(121, 'd')
                                             << "words.txt:1: definition is 121 characters, more than 120";
        // The message shows the character itself and its code point, as the letter alone may be
        // hard to tell from a plain s.
        QTest::newRow("no Windows-1252 form")
            << QByteArray("ant\n\xC5\x9D"
                          "elo\tEsperanto\n")
            << "words.txt:2: \"\xC5\x9D\" (U+015D) in the word has no Windows-1252 form";
        QTest::newRow("control character")
            << QByteArray("ant\tone\x01two\n") << "words.txt:1: control character U+0001 in the definition";
        // In CSV a tab does not separate fields, so it reaches the definition as a character and
        // is refused there, since a stored definition may not hold a control character.
        QTest::newRow("tab inside a quoted CSV field")
            << QByteArray("word,definition\nant,\"a\tb\"\n")
            << "words.txt:2: control character U+0009 in the definition";
        QTest::newRow("empty word") << QByteArray("ant\n\tOnly a definition\n") << "words.txt:2: empty word";
        // The blanks are trimmed and capitals ignored before the comparison, so this meets the bee
        // that the test puts in record 1. The message echoes the word as typed in the text.
        QTest::newRow("duplicate in the list")
            << QByteArray("BEE  \n") << "words.txt:1: \"BEE\" is already in the list (record 1)";
        // A word is compared with earlier lines of the same text too, and the message then names a
        // line instead of a record.
        QTest::newRow("duplicate in the text")
            << QByteArray("ant\nfly\nAnt;again\n") << "words.txt:3: \"Ant\" is already in the list (line 1)";
        QTest::newRow("not UTF-8") << QByteArray("ant\nfl\xFFy\n") << "words.txt:2: not valid UTF-8";
        QTest::newRow("unclosed quote") << QByteArray("word,definition\nant,\"open\nfly,x\n")
                                        << "words.txt:2: a quoted field is not closed";
        QTest::newRow("extra CSV field")
            << QByteArray("word,definition\nant,x,y\n") << "words.txt:2: more than two fields";
        // The word is 6 + 1 + 4 + 1 + 4 = 16 characters. Its markers would be replaced if the
        // message were built by filling in one value after another, so this row holds that
        // construction in check.
        QTest::newRow("word holding %1 too long")
            << QByteArray("%1%2%3 long word\n")
            << "words.txt:1: word \"%1%2%3 long word\" is 16 characters, more than 11";
        // The echo stops after 40 characters and an ellipsis, while the length given is still that
        // of the whole word.
        QTest::newRow("long word echoed cut") << QByteArray("ant\n") + QByteArray(5000, 'w') + "\tx\n"
                                              << "words.txt:2: word \"" + QString(40, QLatin1Char('w')) +
                                                     QChar(0x2026) + "\" is 5000 characters, more than 11";
        // The length counts the bytes before the line feed: 100,000 letters, a tab, "def" and the
        // carriage return make 100,005. It must be right although so long a line is not kept
        // whole.
        QTest::newRow("line past the longest read, even in pieces")
            << QByteArray("ant\n") + QByteArray(100000, 'z') + "\tdef\r\n"
            << "words.txt:2: the line is 100005 bytes long, more than 65536: \"" +
                   QString(40, QLatin1Char('z')) + QChar(0x2026) + "\"";
    }

    void importRejectsAndWritesNothing()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        // Record 1 holds bee, which the row "duplicate in the list" relies on.
        const QByteArray before = RecordBytes(QStringLiteral("bee"), QStringLiteral("It makes honey"));
        WriteFileBytes(Path(QStringLiteral("LIST.DAT")), before);

        const auto result = Tool({QStringLiteral("import"), Path(QStringLiteral("LIST.DAT")), Source(text)});
        QCOMPARE(result.Status, Rejected);
        const QString err = QString::fromUtf8(result.Err);
        QVERIFY2(err.contains(Path(message)), qPrintable(err));
        QVERIFY2(err.contains(QStringLiteral("nothing written")), qPrintable(err));
        // A text is named, never repeated at length.
        for (const QString& line : err.split(QLatin1Char('\n')))
            QVERIFY2(line.size() < 300, qPrintable(line.left(300)));
        // The rows with "ant" on their first line show that one bad line holds back the good ones
        // before it too.
        QCOMPARE(ReadFileBytes(Path(QStringLiteral("LIST.DAT"))), before);

        // BEE is refused because of the list's own record. In a new, empty list it would be
        // accepted, so the second half does not apply to that row.
        if (message.contains(QStringLiteral("(record")))
            return;
        // A new list is not even made.
        const auto fresh = Tool({QStringLiteral("import"), Path(QStringLiteral("NEW.DAT")), Source(text)});
        QCOMPARE(fresh.Status, Rejected);
        QVERIFY(!QFile::exists(Path(QStringLiteral("NEW.DAT"))));
    }

    void keepGoingWritesTheAcceptedWords()
    {
        const auto result = Tool({QStringLiteral("import"), QStringLiteral("--keep-going"),
                                  Path(QStringLiteral("LIST.DAT")),
                                  Source("ant\n\nencyclopedia\nfly\tx\nant\n")});
        // The status still tells of the refused lines although words were written, so a script
        // cannot take a partial import for a complete one.
        QCOMPARE(result.Status, Rejected);
        QCOMPARE(QString::fromUtf8(result.Err).count(QStringLiteral("words.txt:")), 2);
        // Refused lines leave no gap: fly follows ant directly as record 2.
        QCOMPARE(ReadAsTheGame(Path(QStringLiteral("LIST.DAT"))).Items,
                 (QStringList{QStringLiteral("ant=1"), QStringLiteral("fly=2")}));
    }

    void importStopsAtTheLastRecordTheGameReads()
    {
        QByteArray full;
        // Every record is a tombstone, so the list shows no word at all and still has room for
        // just one more. What counts is records, not live words.
        for (int i = 0; i < 32766; ++i)
            full += RecordBytes(QStringLiteral("w%1").arg(i), {}, -1);
        WriteFileBytes(Path(QStringLiteral("LIST.DAT")), full);
        const auto result = Tool({QStringLiteral("import"), Path(QStringLiteral("LIST.DAT")),
                                  Source("ant\nfly\n")});
        QCOMPARE(result.Status, Rejected);
        // ant would become record 32,767 and still fits. fly would be record 32,768 and is
        // refused, and without --keep-going ant is then not written either.
        QVERIFY(result.Err.contains("words.txt:2: the list is full (32767 records)"));
        QCOMPARE(ReadFileBytes(Path(QStringLiteral("LIST.DAT"))).size(), full.size());
    }

    // The game reads records 1 to 32,767: add fills the last of them and goes no further, also
    // on a list that already holds more.
    void addStopsAtTheLastRecordTheGameReads_data()
    {
        QTest::addColumn<int>("records");
        QTest::newRow("32766 records") << 32766;
        QTest::newRow("32767 records") << 32767;
        QTest::newRow("40000 records") << 40000;
    }
    void addStopsAtTheLastRecordTheGameReads()
    {
        QFETCH(int, records);
        QByteArray list;
        // A record is 133 bytes, so the largest row needs 5,320,000 of them. Reserving them once
        // avoids copying the list again and again as it grows.
        list.reserve(qsizetype(records) * 133);
        for (int i = 0; i < records; ++i)
            list += RecordBytes(QStringLiteral("w%1").arg(i), {}, -1);
        const QString path = Path(QStringLiteral("LIST.DAT"));
        WriteFileBytes(path, list);
        const auto result = Tool({QStringLiteral("add"), path, QStringLiteral("owl")});
        // Just the first row has room: owl becomes record 32,767 there.
        const bool room = records < 32767;
        QCOMPARE(result.Status, room ? Success : Rejected);
        // In the two full rows the file must keep all its bytes, the records past 32,767 included:
        // add may not shorten a list that is already too long.
        QCOMPARE(ReadFileBytes(path) == (room ? list + RecordBytes(QStringLiteral("owl"), {}) : list), true);
    }

    void addAndImportLeaveAPartialRecordAlone()
    {
        // One whole record and 70 bytes, 203 in all. A record appended at byte 203 would lie
        // across two record places and neither would read as a word, so the tool refuses and
        // changes nothing.
        const QByteArray bytes = RecordBytes(QStringLiteral("bee"), {}) + QByteArray(70, 'x');
        WriteFileBytes(Path(QStringLiteral("LIST.DAT")), bytes);
        const auto added = Tool({QStringLiteral("add"), Path(QStringLiteral("LIST.DAT")),
                                 QStringLiteral("ant")});
        QCOMPARE(added.Status, Rejected);
        QVERIFY(added.Err.contains("partial record"));
        QCOMPARE(ReadFileBytes(Path(QStringLiteral("LIST.DAT"))), bytes);
    }

    void addWritesOneWordAsTheEditorDoes()
    {
        const QString list = Path(QStringLiteral("LIST.DAT"));
        // There is no list yet: add makes it, and the blanks around the word are trimmed before it
        // is stored.
        QCOMPARE(Tool({QStringLiteral("add"), list, QStringLiteral(" cat "), QStringLiteral("A small pet")})
                     .Status,
                 Success);
        QCOMPARE(Tool({QStringLiteral("add"), list, QStringLiteral("ant")}).Status, Success);
        const auto duplicate = Tool({QStringLiteral("add"), list, QStringLiteral("Cat"),
                                     QStringLiteral("again")});
        QCOMPARE(duplicate.Status, Rejected);
        // The whole of standard error is compared, so nothing else may be printed. The word keeps
        // the capitals it was given with.
        QCOMPARE(duplicate.Err, QByteArray("lumo-wordlist: \"Cat\" is already in the list (record 1)\n"));
        const auto longWord = Tool({QStringLiteral("add"), QStringLiteral("--cut"), list,
                                    QStringLiteral("encyclopedia")});
        QCOMPARE(longWord.Status, Success);
        // The refused Cat left no record between ant and the cut word.
        QCOMPARE(ReadFileBytes(list), RecordBytes(QStringLiteral("cat"), QStringLiteral("A small pet")) +
                                          RecordBytes(QStringLiteral("ant"), {}) +
                                          RecordBytes(QStringLiteral("encyclopedi"), {}));
    }

    // Words of plain letters are checked for duplicates without the collator; every other pair
    // through it. Whichever way, a word is a duplicate exactly when the collator finds the two
    // equal, and the first of equal words is the one named.
    void duplicatesAreThoseTheCollatorFindsEqual_data()
    {
        // No column gives the expected answer. The test asks the collator, because which of these
        // pairs are equal depends on its rules and not on this table.
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("imported");
        QTest::newRow("plain, case differs") << "Cat"
                                             << "cAT";
        // Equal up to the end of the shorter word. A comparison that stopped there would call cats
        // a duplicate.
        QTest::newRow("plain, a prefix") << "cat"
                                         << "cats";
        // From here to the accented pair one word is plain and the other is not. Such a pair can
        // be equal to the collator though its characters and even its length differ, so it may not
        // be decided letter by letter.
        QTest::newRow("plain and accented") << "cafe"
                                            << "caf\u00e9";
        QTest::newRow("plain and a ligature") << "aegir"
                                              << "\u00e6gir";
        QTest::newRow("plain and sharp s") << "strasse"
                                           << "stra\u00dfe";
        QTest::newRow("plain and ordinal a") << "ab"
                                             << "\u00aab";
        QTest::newRow("plain and trade mark") << "tm"
                                              << "\u2122";
        QTest::newRow("plain and a soft hyphen") << "cat"
                                                 << "ca\u00adt";
        QTest::newRow("plain and a hyphen") << "xray"
                                            << "x-ray";
        QTest::newRow("plain and inner space") << "icecream"
                                               << "ice cream";
        QTest::newRow("accented, case differs") << "\u00e9lan"
                                                << "\u00c9LAN";
        // The same characters on both sides, but no letters, so this equal pair has to be found
        // without the short way for plain words.
        QTest::newRow("digits") << "1997"
                                << "1997";
    }
    void duplicatesAreThoseTheCollatorFindsEqual()
    {
        QFETCH(QString, listed);
        QFETCH(QString, imported);
        // The reference: American English rules with capitals ignored. The check in PrepareRecords
        // has to agree with it for every pair.
        QCollator collator(QLocale(QLocale::English, QLocale::UnitedStates));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        const bool equal = collator.compare(listed, imported) == 0;
        const WordListText::ImportOptions options;
        // Four cases for each pair: the first word in the list or on an earlier line, and each of
        // the two words first. The order matters because the short way might be taken for one word
        // of the pair and not the other.
        for (const bool inList : {true, false}) {
            // Against a word of the list, and against an earlier line of the text, both ways round.
            for (const auto& [first, second] : {std::pair{listed, imported}, std::pair{imported, listed}}) {
                std::vector<WordListText::ExistingWord> existing;
                std::vector<WordListText::Entry> entries;
                if (inList)
                    existing.push_back({4, first});
                else
                    entries.push_back({1, first, QStringLiteral("x")});
                // The definitions x and y differ on purpose: a duplicate is decided by the word
                // alone.
                entries.push_back({2, second, QStringLiteral("y")});
                const auto prepared = WordListText::PrepareRecords(entries, existing, 100, options);
                // An equal pair costs one record. With the first word in the list, one entry gives
                // none; with both in the text, two entries give one.
                QCOMPARE(prepared.Records.size(), size_t(equal ? entries.size() - 1 : entries.size()));
                // The problem must name the second word and the place of the first. The numbers 4
                // and 1 are those given above, not positions in the vectors.
                if (equal)
                    QCOMPARE(prepared.Problems.at(0).Text,
                             QStringLiteral("\"%1\" is already in the list (%2)")
                                 .arg(second,
                                      inList ? QStringLiteral("record 4") : QStringLiteral("line 1")));
            }
        }
    }

    // Many words of both kinds: what is kept is the first of each set of words the collator
    // finds equal, whatever mixture of the two ways decided it.
    void duplicateCheckKeepsTheFirstOfEqualWords()
    {
        QCollator collator(QLocale(QLocale::English, QLocale::UnitedStates));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        // Words with something other than plain letters stand beside plain ones they may be equal
        // to, so that a set of equal words can hold both kinds.
        const QStringList odd = {"caf\u00e9", "Cafe", "x-ray",     "\u00e6gir", "aegir",
                                 "\u00aab",   "ab",   "AB",        "ss",        "\u00df",
                                 "\u2122",    "TM",   "ca\u00adt", "1997",      "na\u00efve"};
        // Few letters on purpose: apart from capitals, words of one to three letters drawn from a,
        // b, t and m have 4 + 16 + 64 = 84 forms. With so many draws they repeat often, and can
        // also meet ab and TM from the odd words.
        const QString letters = QStringLiteral("aAbBtTmM");
        // A fixed seed, and a generator whose numbers the C++ standard lays down, so a failure
        // comes back on the next run with the same words.
        std::mt19937 random(11);
        std::vector<WordListText::ExistingWord> existing;
        std::vector<WordListText::Entry> entries;
        QStringList all;
        for (int i = 0; i < 1500; ++i) {
            QString word;
            // About one word in three comes from the odd list, and the others are random plain
            // letters.
            if (random() % 3 == 0) {
                word = odd[int(random() % odd.size())];
            } else {
                for (int n = 1 + int(random() % 3); n > 0; --n)
                    word += letters[int(random() % letters.size())];
            }
            all << word;
            // The first 20 words play the list, as records 1 to 20, and may repeat among
            // themselves. The other 1,480 are the lines to import.
            if (i < 20)
                existing.push_back({i + 1, word});
            else
                entries.push_back({i + 1, word, QString()});
        }
        // The expected result is found by the slow, plain way: each word's key is compared with
        // those of all the different words before it.
        std::vector<QCollatorSortKey> seen;
        QStringList expected;
        for (int i = 0; i < all.size(); ++i) {
            const QCollatorSortKey key = collator.sortKey(all[i]);
            const bool repeated = std::any_of(seen.begin(), seen.end(), [&key](const QCollatorSortKey& k) {
                return k.compare(key) == 0;
            });
            if (!repeated)
                seen.push_back(key);
            // Words of the list take part in the comparison but are not expected back, as
            // PrepareRecords returns new records alone.
            if (!repeated && i >= 20)
                expected << all[i];
        }
        const auto prepared = WordListText::PrepareRecords(entries, existing, 10000, {});
        QStringList kept;
        for (const QByteArray& record : prepared.Records)
            kept << WordRecord::FromBytes(record).TrimmedWord();
        // Compares the order and the spelling, not just the number: of Cat and cAT the one that
        // came first must be kept.
        QCOMPARE(kept, expected);
    }

    void exportThenImportGivesTheSameRecords_data()
    {
        QTest::addColumn<bool>("csv");
        QTest::newRow("tsv") << false;
        QTest::newRow("csv") << true;
    }

    void exportThenImportGivesTheSameRecords()
    {
        QFETCH(bool, csv);
        // The first line of the TSV export looks like a CSV header once its tab is taken as a blank.
        const QByteArray list = RawRecord("word", ",definition") + RawRecord("cat", "A small pet") +
                                RawRecord("dodo", "Extinct", -1) +
                                RawRecord("a;b", "semi;colons, commas, \"quotes\"") + RawRecord("\"q\"", "") +
                                RawRecord("caf\xE9", "\x80 \x97 \xA0nbsp \xFF") +
                                RawRecord("x,y", "tab-free\\path") +
                                RawRecord("ant", "Flag one counts as live", 1).left(131) +
                                QByteArray("\0\0", 2) + RawRecord("abcdefghijk", QByteArray(120, 'z'));
        // The copy is compared byte for byte, so every live record here has the flag 0. The one
        // made with flag 1 is cut after its 131 bytes of text and given two zero bytes instead.
        WriteFileBytes(Path(QStringLiteral("LIST.DAT")), list);
        const QStringList exportArgs = csv ? QStringList{QStringLiteral("export"), QStringLiteral("--csv")}
                                           : QStringList{QStringLiteral("export")};
        const auto exported = Tool(exportArgs + QStringList{Path(QStringLiteral("LIST.DAT"))});
        QCOMPARE(exported.Status, Success);
        QVERIFY(exported.Err.isEmpty());
        // Holds both ways: the CSV export must begin with this header and the other must not. Its
        // first line has a tab before the comma, which is all that sets it apart from the header.
        QCOMPARE(exported.Out.startsWith("word,definition\n"), csv);

        // The exported text goes back as it came out. No option tells import which form it is, so
        // it has to see that from the text itself.
        const auto imported = Tool({QStringLiteral("import"), Path(QStringLiteral("COPY.DAT")),
                                    Source(exported.Out)});
        QVERIFY2(imported.Err.isEmpty(), imported.Err.constData());
        // Only dodo may be missing: a tombstone is not exported, and the copy closes the gap it
        // leaves.
        QCOMPARE(ReadFileBytes(Path(QStringLiteral("COPY.DAT"))), LiveRecordsOf(list));
        QCOMPARE(ReadAsTheGame(Path(QStringLiteral("COPY.DAT"))).LiveBytes, LiveRecordsOf(list));
    }

    void exportLeavesOutWhatImportCouldNotReadBack()
    {
        // One record that exports, one without a word and one with a line break, which would split
        // its line in two.
        WriteFileBytes(Path(QStringLiteral("LIST.DAT")),
                       RawRecord("cat", "ok") + RawRecord("", "no word") + RawRecord("ant", "line\nbreak"));
        const auto result = Tool({QStringLiteral("export"), Path(QStringLiteral("LIST.DAT"))});
        // The exit status warns that the export is not complete, while standard output holds just
        // the lines that can be imported again. The reasons go to standard error, so they do not
        // mix with a redirected export.
        QCOMPARE(result.Status, Rejected);
        QCOMPARE(result.Out, QByteArray("cat\tok\n"));
        QVERIFY(result.Err.contains("record 2: empty word, not exported"));
        QVERIFY(result.Err.contains("record 3: control character U+000A in the definition, not exported"));
    }

    void checkReportsEachProblem_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("findings");

        const QByteArray cat = RawRecord("cat", "A small pet");
        // A tombstone is not examined, so its empty word and its control byte are no finding. The
        // bytes 80, 9F, A0 and FF in the live word's definition are all printable in Windows-1252.
        QTest::newRow("clean, tombstones included")
            << cat + RawRecord("", "\x01", -1) + RawRecord("caf\xE9", "\x80\x9F\xA0\xFF") << QStringList();
        QTest::newRow("empty file") << QByteArray() << QStringList();
        // This row and the next mark the edge. A tail of 67 bytes is more than half of 133 and is
        // read as one more record, as 200 / 133 rounds to 2.
        QTest::newRow("partial record read as a record")
            << cat + QByteArray("fly") + QByteArray(64, ' ')
            << QStringList{QStringLiteral("the file ends in a partial record of 67 bytes, read as record 2")};
        // One byte less: 199 / 133 rounds to 1, so the tail is ignored by the game. It is reported
        // all the same.
        QTest::newRow("stray bytes") << cat + QByteArray(66, ' ')
                                     << QStringList{QStringLiteral(
                                            "the file ends in 66 stray bytes, which the game ignores")};
        QTest::newRow("odd flag")
            << cat + RawRecord("ant", "", 1)
            << QStringList{QStringLiteral(
                   "record 2: deleted flag 1 is neither 0 nor -1 (the record counts as live)")};
        QTest::newRow("empty word") << RawRecord("   ", "A definition")
                                    << QStringList{QStringLiteral("record 1: empty word")};
        // Digits, signs and the accented letter give the player nothing to guess, as the check
        // counts only A to Z.
        QTest::newRow("nothing to guess")
            << RawRecord("1-2 \xE9", "")
            << QStringList{QStringLiteral("record 1: word \"1-2 \u00e9\" has no letter A to Z to guess")};
        // 0x81 has no character in Windows-1252. Findings come in record order and the word before
        // the definition. The length 4 is given because the text would otherwise end at its zero
        // byte.
        QTest::newRow("not printable")
            << RawRecord("c\x81t", "tab\there") + RawRecord("ant", QByteArray("nul\0", 4))
            << QStringList{
                   QStringLiteral(
                       "record 1: byte 0x81 in the word is not a printable Windows-1252 character"),
                   QStringLiteral(
                       "record 1: byte 0x09 in the definition is not a printable Windows-1252 character"),
                   QStringLiteral(
                       "record 2: byte 0x00 in the definition is not a printable Windows-1252 character")};
    }

    void checkReportsEachProblem()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, findings);
        WriteFileBytes(Path(QStringLiteral("LIST.DAT")), bytes);
        const auto result = Tool({QStringLiteral("check"), Path(QStringLiteral("LIST.DAT"))});
        QStringList expected;
        for (const QString& finding : findings)
            expected << Path(QStringLiteral("LIST.DAT: ")) + finding;
        // The complete output is compared, so a finding that was not expected fails the test as
        // surely as a missing one.
        QCOMPARE(QString::fromUtf8(result.Out).split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
        QCOMPARE(result.Status, findings.isEmpty() ? Success : Rejected);
    }

    void checkFindsRecordsBeyondTheGamesReach()
    {
        QByteArray bytes;
        // The same word in each of the records: check is expected to say nothing about repeated
        // words, only about the one record too many.
        for (int i = 0; i < 32768; ++i)
            bytes += RawRecord("word", "");
        WriteFileBytes(Path(QStringLiteral("LIST.DAT")), bytes);
        const auto result = Tool({QStringLiteral("check"), Path(QStringLiteral("LIST.DAT"))});
        QCOMPARE(result.Status, Rejected);
        // One record past the limit is still given as a range, with both ends the same.
        QCOMPARE(result.Out,
                 (Path(QStringLiteral("LIST.DAT")) +
                  QStringLiteral(": records 32768 to 32768 lie beyond the 32767 the game reads\n"))
                     .toUtf8());
    }

    void listShowsLiveWordsAndMarksTombstones()
    {
        // Leading blanks, a tombstone, a tab and texts with markers, each of which would spoil a
        // line if it were printed or filled in carelessly.
        WriteFileBytes(Path(QStringLiteral("LIST.DAT")),
                       RawRecord("  cat", "A small pet") + RawRecord("dodo", "Extinct", -1) +
                           RawRecord("caf\xE9", "tab\there") + RawRecord("50%1", "half %2 of it"));
        const auto live = Tool({QStringLiteral("list"), Path(QStringLiteral("LIST.DAT"))});
        QCOMPARE(live.Status, Success);
        // Numbers are those of the file, so the word after the tombstone is 3 and not 2, and they
        // can be used to find the record. The word column counts characters, not UTF-8 bytes, or
        // the accented word would move its definition. A tab is written out as \x09.
        QCOMPARE(QString::fromUtf8(live.Out), QStringLiteral("    1  cat          A small pet\n"
                                                             "    3  caf\u00e9         tab\\x09here\n"
                                                             "    4  50%1         half %2 of it\n"));
        const auto all = Tool({QStringLiteral("list"), QStringLiteral("--all"),
                               Path(QStringLiteral("LIST.DAT"))});
        // With --all the tombstone appears under its own number, with a star in the place that is
        // blank for live words.
        QVERIFY(all.Out.contains("    2* dodo         Extinct\n"));
    }

    void deleteTombstonesEveryLiveRecordOfTheWord()
    {
        // Two records match once trimmed, at 1 and 3. Cat does not: delete tells capitals apart,
        // though add would call Cat a duplicate of cat.
        const QByteArray bytes = RawRecord("cat", "one") + RawRecord("ant", "") + RawRecord(" cat", "two") +
                                 RawRecord("Cat", "");
        WriteFileBytes(Path(QStringLiteral("LIST.DAT")), bytes);
        QCOMPARE(
            Tool({QStringLiteral("delete"), Path(QStringLiteral("LIST.DAT")), QStringLiteral("cat")}).Status,
            Success);
        const QByteArray after = ReadFileBytes(Path(QStringLiteral("LIST.DAT")));
        // Only the flags change. The texts stay, and so do the places of the other records, which
        // is why ant and Cat are still 2 and 4 below.
        QCOMPARE(after, RawRecord("cat", "one", -1) + RawRecord("ant", "") + RawRecord(" cat", "two", -1) +
                            RawRecord("Cat", ""));
        QCOMPARE(ReadAsTheGame(Path(QStringLiteral("LIST.DAT"))).Items,
                 (QStringList{QStringLiteral("ant=2"), QStringLiteral("Cat=4")}));

        const auto again = Tool({QStringLiteral("delete"), Path(QStringLiteral("LIST.DAT")),
                                 QStringLiteral("cat")});
        // The tombstones still hold the word cat but no longer count as matches, so there is
        // nothing to delete and the file is left as it is.
        QCOMPARE(again.Status, Rejected);
        QCOMPARE(ReadFileBytes(Path(QStringLiteral("LIST.DAT"))), after);
    }

    void readingCommandsNeverCreateAList_data()
    {
        QTest::addColumn<QString>("command");
        // One row for each command that needs a list to exist. add and import are not among them,
        // as they make a new list.
        for (const char* command : {"list", "export", "check", "compact"})
            QTest::newRow(command) << QString::fromLatin1(command);
    }

    void readingCommandsNeverCreateAList()
    {
        QFETCH(QString, command);
        const auto result = Tool({command, Path(QStringLiteral("MISSING.DAT"))});
        // A missing file is trouble with the file system, a different status from that of a list
        // or a word that was refused.
        QCOMPARE(result.Status, Trouble);
        QVERIFY2(result.Err.contains("MISSING.DAT: File not found (error 53)"), result.Err.constData());
        QVERIFY(!QFile::exists(Path(QStringLiteral("MISSING.DAT"))));
    }

    void compactUsesTheProgramsCompaction()
    {
        // The list lies in a folder of its own so that it shows where the backup goes: to the
        // current directory, not beside the list.
        QDir(Work->path()).mkdir(QStringLiteral("lists"));
        const QString list = Path(QStringLiteral("lists/LIST.DAT"));
        const QByteArray bytes = RawRecord("cat", "") + RawRecord("dodo", "", -1) + RawRecord("ant", "", 1) +
                                 RawRecord("moa", "", -1) + RawRecord("bee", "");
        WriteFileBytes(list, bytes);
        const auto result = Tool({QStringLiteral("compact"), list});
        QVERIFY2(result.Err.isEmpty(), result.Err.constData());
        QCOMPARE(result.Status, Success);
        // The record with flag 1 is live and is kept with its flag as it was.
        QCOMPARE(ReadFileBytes(list), LiveRecordsOf(bytes));
        // The backup is the list as it was before, tombstones included, so a deleted word can
        // still be recovered from it.
        QCOMPARE(ReadFileBytes(Path(QStringLiteral("DATABASE.BAK"))), bytes);
        // Closing the gaps gives new numbers: ant goes from 3 to 2 and bee from 5 to 3. Numbers
        // noted before a compaction are no longer valid after it.
        QCOMPARE(ReadAsTheGame(list).Items,
                 (QStringList{QStringLiteral("cat=1"), QStringLiteral("ant=2"), QStringLiteral("bee=3")}));
    }

    void compactReportsFailuresOnStandardError()
    {
        const QString list = Path(QStringLiteral("LIST.DAT"));
        const QByteArray bytes = RawRecord("cat", "") + RawRecord("dodo", "", -1);
        WriteFileBytes(list, bytes);
        // Switched on after the list is written, as the fault is meant for the tool and not for
        // the setup.
        FaultyFiles::FailWrites(ENOSPC);
        const auto result = Tool({QStringLiteral("compact"), list});
        FaultyFiles::Disarm();
        QCOMPARE(result.Status, Trouble);
        const QString err = QString::fromUtf8(result.Err);
        // Each line of the report carries the program's name, and the report keeps the form of
        // module and error number that the game uses.
        QVERIFY2(err.contains(QStringLiteral("lumo-wordlist: Module: lumo-wordlist - compact\n")),
                 qPrintable(err));
        QVERIFY2(err.contains(QStringLiteral("lumo-wordlist: Error Number: 61\n")), qPrintable(err));
        // The words are still there to be read, under the list's name or in the backup.
        QVERIFY(ReadFileBytes(list) == bytes || ReadFileBytes(Path(QStringLiteral("DATABASE.BAK"))) == bytes);
    }

    void compactingTheBackupItselfKeepsItsWords()
    {
        // The current directory is the test's own, so this name is both the list to compact and
        // the place where its backup would go. Copying one over the other carelessly would lose
        // the words.
        const QByteArray cat = RawRecord("cat", "");
        WriteFileBytes(Path(QStringLiteral("DATABASE.BAK")), cat + RawRecord("dodo", "", -1));
        const auto result = Tool({QStringLiteral("compact"), QStringLiteral("DATABASE.BAK")});
        QCOMPARE(result.Status, Success);
        QCOMPARE(ReadFileBytes(Path(QStringLiteral("DATABASE.BAK"))), cat);
    }

    void failedWritesLeaveTheListAsItWas_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");

        // The list is large enough to be written in several blocks, so a failure can come
        // between them.
        const struct {
            // Shown in the row's name and also compared in the test to choose the fault. A name
            // changed here must be changed there too, or the row falls through to the last branch,
            // the read fault.
            const char* Name;
            const char* Message;
        } faults[] = {
            {"disk full at the first write", "Disk full (error 61); no words %1, the list is as it was"},
            {"disk full at the third write", "Disk full (error 61); no words %1, the list is as it was"},
            {"I/O error at the second write",
             "Device I/O error (error 57); no words %1, the list is as it was"},
            {"flush to disk refused", "Device I/O error (error 57); no words %1, the list is as it was"},
            {"close fails", "Device I/O error (error 57); no words %1, the list is as it was"},
            {"rename refused", "Permission denied (error 70); no words %1, the list is as it was"},
            {"new file refused", "Permission denied (error 70); no words %1, the list is as it was"},
            {"list unreadable", "LIST.DAT: Device I/O error (error 57)"},
        };
        // Three commands with eight faults each. The %1 in a message becomes "deleted" for delete
        // and "written" for the other two; the message of an unreadable list has none.
        for (const char* command : {"add", "import", "delete"})
            for (const auto& fault : faults)
                QTest::addRow("%s, %s", command, fault.Name)
                    << QString::fromLatin1(command) << QString::fromLatin1(fault.Name)
                    << QString::fromLatin1(fault.Message)
                           .replace(QLatin1String("%1"),
                                    QLatin1String(QLatin1String(command) == QLatin1String("delete")
                                                      ? "deleted"
                                                      : "written"));
    }

    void failedWritesLeaveTheListAsItWas()
    {
        QFETCH(QString, command);
        QFETCH(QString, fault);
        QFETCH(QString, message);
        const QString list = Path(QStringLiteral("LIST.DAT"));
        // 5,000 records are 665,000 bytes.
        const QByteArray before = NumberedList(5000);
        WriteFileBytes(list, before);
        QByteArray text;
        // None of these words is in the list, whose words begin with w, so nothing but the fault
        // can make the import fail.
        for (int i = 0; i < 3000; ++i)
            text += "new" + QByteArray::number(i) + "\tA new word\n";
        const QString source = Source(text);
        // The word to delete is in the last record, so the whole list has to be read before it is
        // found.
        const QStringList arguments = command == QLatin1String("add")
                                          ? QStringList{command, list, QStringLiteral("owl"),
                                                        QStringLiteral("Hoots")}
                                      : command == QLatin1String("import")
                                          ? QStringList{command, list, source}
                                          : QStringList{command, list, QStringLiteral("w4999")};

        // The second argument of FailWrites lets that many writes succeed first, so 2 fails the
        // third. The last branch refuses the read at byte 133 * 4321 + 7 = 574,700, inside the
        // word of record 4,322, well past the first blocks.
        if (fault == QLatin1String("disk full at the first write"))
            FaultyFiles::FailWrites(ENOSPC);
        else if (fault == QLatin1String("disk full at the third write"))
            FaultyFiles::FailWrites(ENOSPC, 2);
        else if (fault == QLatin1String("I/O error at the second write"))
            FaultyFiles::FailWrites(EIO, 1);
        else if (fault == QLatin1String("flush to disk refused"))
            FaultyFiles::FailSyncs(EIO);
        else if (fault == QLatin1String("close fails")) {
            // Refusing files without a name as not supported makes the tool fall back to a named
            // temporary file. The row "new file refused" uses EACCES instead, and that refusal is
            // reported.
            FaultyFiles::FailUnnamed(EOPNOTSUPP); // a named file, whose close the fault can find
            // The start of the temporary file's name, beside the list. If the tool names its files
            // differently, this has to follow, or the fault will not find the file.
            FaultyFiles::FailCloseOf("/.LIST.DAT.lumo-", EIO);
        } else if (fault == QLatin1String("rename refused"))
            FaultyFiles::FailRenames(EACCES);
        else if (fault == QLatin1String("new file refused"))
            FaultyFiles::FailUnnamed(EACCES);
        else
            FaultyFiles::FailReadAt(133 * 4321 + 7, EIO);
        const auto result = Tool(arguments);
        // Off before the checks, which read the same files.
        FaultyFiles::Disarm();

        QCOMPARE(result.Status, Trouble);
        QVERIFY2(QString::fromUtf8(result.Err).contains(message), result.Err.constData());
        QVERIFY(ReadFileBytes(list) == before);
        // The contents being right is not enough: no half-written temporary file may stay behind
        // in the directory.
        QCOMPARE(FaultyFiles::TemporaryFilesIn({Work->path()}), QStringList());
        // Nothing was half done, so the same command now succeeds.
        const auto again = Tool(arguments);
        QVERIFY2(again.Err.isEmpty(), again.Err.constData());
        QCOMPARE(again.Status, Success);
    }

    void aFailedImportMakesNoNewList()
    {
        FaultyFiles::FailWrites(ENOSPC);
        const auto result = Tool({QStringLiteral("import"), Path(QStringLiteral("NEW.DAT")),
                                  Source("ant\nbee\n")});
        FaultyFiles::Disarm();
        QCOMPARE(result.Status, Trouble);
        // A list that was not there before must not appear empty or in part, as the game would
        // then open it as a list.
        QVERIFY(!QFile::exists(Path(QStringLiteral("NEW.DAT"))));
        QCOMPARE(FaultyFiles::TemporaryFilesIn({Work->path()}), QStringList());
    }

    void readOnlyListIsNotReplaced()
    {
        // Permissions do not hold root back, so the refusal could not be seen there.
        if (::geteuid() == 0)
            QSKIP("root writes read-only files");
        const QString list = Path(QStringLiteral("LIST.DAT"));
        const QByteArray before = NumberedList(3);
        WriteFileBytes(list, before);
        // The directory can still be written to, and in such a directory a rename would replace
        // even a read-only file. So the tool has to look at the list's own permission, and this
        // shows that it does.
        QFile::setPermissions(list, QFileDevice::ReadOwner);
        for (const QStringList& arguments :
             {QStringList{QStringLiteral("add"), list, QStringLiteral("owl")},
              QStringList{QStringLiteral("delete"), list, QStringLiteral("w1")}}) {
            const auto result = Tool(arguments);
            QCOMPARE(result.Status, Trouble);
            QVERIFY2(result.Err.contains("Permission denied (error 70)"), result.Err.constData());
        }
        QVERIFY(ReadFileBytes(list) == before);
    }

    void filesThatAreNoListsAreRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");

        // Both kinds would hang a careless reader: a FIFO at its opening, and /dev/zero by giving
        // bytes without end.
        for (const char* kind : {"FIFO", "device"}) {
            // The FIFO's name is relative and is found in the current directory, which init sets
            // to the test's own.
            const QString file = QLatin1String(kind) == QLatin1String("FIFO") ? QStringLiteral("FIFO")
                                                                              : QStringLiteral("/dev/zero");
            const QString said = file + (QLatin1String(kind) == QLatin1String("FIFO")
                                             ? QStringLiteral(": a FIFO, not a plain file (error 75)")
                                             : QStringLiteral(": a device, not a plain file (error 75)"));
            const QString words = QStringLiteral("words.txt");
            // The last entry turns import round: there the odd file is the text and LIST.DAT the
            // list, so both paths of import are covered.
            for (const QStringList& arguments :
                 {QStringList{QStringLiteral("list"), file}, QStringList{QStringLiteral("export"), file},
                  QStringList{QStringLiteral("check"), file}, QStringList{QStringLiteral("compact"), file},
                  QStringList{QStringLiteral("add"), file, QStringLiteral("owl")},
                  QStringList{QStringLiteral("delete"), file, QStringLiteral("owl")},
                  QStringList{QStringLiteral("import"), file, words},
                  QStringList{QStringLiteral("import"), QStringLiteral("LIST.DAT"), file}})
                QTest::addRow("%s %s", kind, qPrintable(arguments.join(QLatin1Char(' '))))
                    << QString::fromLatin1(kind) << arguments << said;
        }
    }

    void filesThatAreNoListsAreRefusedAtOnce()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // A FIFO with no writer: opening it to read in the usual way waits for ever.
        QVERIFY(::mkfifo(QFile::encodeName(Path(QStringLiteral("FIFO"))).constData(), 0600) == 0);
        // Makes the words.txt that the import rows name. The path it returns is not needed, as
        // they use the relative name.
        Source("owl\n");
        const auto result = Tool(arguments);
        QCOMPARE(result.Status, Trouble);
        QVERIFY2(QString::fromUtf8(result.Err).contains(message), result.Err.constData());
        // The rows that import from the odd file name this list. The text must be refused before a
        // list is made for it.
        QVERIFY(!QFile::exists(Path(QStringLiteral("LIST.DAT"))));
    }

    void bigFilesCostBoundedMemory_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");

        const QString huge = QStringLiteral("HUGE.DAT");
        // 1 GiB holds 8,073,246 whole records, far more than the game reads, and the zero bytes in
        // them are not printable.
        QTest::newRow("check") << QStringList{QStringLiteral("check"), huge} << int(Rejected);
        // Records past the reach are only mentioned by list, so its status is success, while
        // export counts them as left out and check as a finding.
        QTest::newRow("list") << QStringList{QStringLiteral("list"), huge} << int(Success);
        QTest::newRow("export") << QStringList{QStringLiteral("export"), huge} << int(Rejected);
        QTest::newRow("add") << QStringList{QStringLiteral("add"), huge, QStringLiteral("owl")}
                             << int(Rejected);
        // No record holds owl, so the search goes on to the end of the file without a match to
        // stop at.
        QTest::newRow("delete, every record looked at")
            << QStringList{QStringLiteral("delete"), huge, QStringLiteral("owl")} << int(Rejected);
        // The file has no line feed, so the text is one line of 1,073,741,824 bytes. It has to be
        // passed over without being collected.
        QTest::newRow("import of one line of 1 GiB")
            << QStringList{QStringLiteral("import"), QStringLiteral("LIST.DAT"), huge} << int(Rejected);
        // Each of the 33,554,432 lines is skipped. Nothing is wrong with the text, so the status
        // is success although it gives no word.
        QTest::newRow("import of 32 MiB of blank lines")
            << QStringList{QStringLiteral("import"), QStringLiteral("LIST.DAT"), QStringLiteral("blank.txt")}
            << int(Success);
    }

    void bigFilesCostBoundedMemory()
    {
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizer's own shadow and quarantine memory make a peak meaningless, and its
        // slowness makes a gigabyte take minutes: this is measured in the plain build.
        QSKIP("peak memory is not measured under AddressSanitizer");
#endif
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        // 1 GiB of zero bytes, on disk as nothing: records with empty words, or one long line.
        MakeSparseFile(Path(QStringLiteral("HUGE.DAT")), qint64(1) << 30);
        // 32 MiB of real data, unlike the sparse file, so it is written for the one row that reads
        // it.
        if (arguments.contains(QStringLiteral("blank.txt")))
            WriteFileBytes(Path(QStringLiteral("blank.txt")), QByteArray(32 << 20, '\n'));
        const long grownKiB = PeakKiBOfRun(arguments);
        QVERIFY2(grownKiB >= 0, "the run did not end normally");
        // The limit is 64 MiB, a sixteenth of the large file, so a command that loads that file
        // whole goes far past it.
        QVERIFY2(grownKiB < 64 * 1024, qPrintable(QStringLiteral("%1 KiB more at the peak").arg(grownKiB)));
        // A second run, in this process, because the first one passes back its memory and not its
        // status.
        QCOMPARE(Tool(arguments).Status, status);
    }

    void recordsBeyondTheGamesReachAreNamedNotRead_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("said");

        // The same three records are left out by both commands, but for list that is a note and
        // for export a loss, which is why the statuses differ.
        QTest::newRow("list")
            << QStringLiteral("list") << int(Success)
            << QByteArray("records 32768 to 32770 lie beyond the 32767 the game reads, not listed");
        QTest::newRow("export")
            << QStringLiteral("export") << int(Rejected)
            << QByteArray("records 32768 to 32770 lie beyond the 32767 the game reads, not exported");
    }

    void recordsBeyondTheGamesReachAreNamedNotRead()
    {
        QFETCH(QString, command);
        QFETCH(int, status);
        QFETCH(QByteArray, said);
        // Record 32769 has no word: past the reach, nothing to report or show.
        WriteFileBytes(Path(QStringLiteral("LIST.DAT")),
                       NumberedList(32768) + RawRecord("", "no word") + RawRecord("last", ""));
        const auto result = Tool({command, Path(QStringLiteral("LIST.DAT"))});
        QCOMPARE(result.Status, status);
        QVERIFY2(result.Err.contains(said), result.Err.constData());
        // One line for each record the game reads. It also shows that the notes went to standard
        // error and not in between.
        QCOMPARE(result.Out.count('\n'), qsizetype(32767));
        // Words count from 0, so w32766 is record 32,767, the last one shown, and w32767 is record
        // 32,768, the first one left out.
        QVERIFY(result.Out.contains("w32766"));
        QVERIFY(!result.Out.contains("w32767"));

        const auto checked = Tool({QStringLiteral("check"), Path(QStringLiteral("LIST.DAT"))});
        // A single line: the empty word of record 32,769 is not reported by itself, as the game
        // does not get that far.
        QCOMPARE(checked.Out,
                 (Path(QStringLiteral("LIST.DAT")) +
                  QStringLiteral(": records 32768 to 32770 lie beyond the 32767 the game reads\n"))
                     .toUtf8());
    }

    void longTextsAreEchoedCut()
    {
        // 10 letters 100,000 times, a million characters.
        const QString word = QStringLiteral("abcdefghij").repeated(100000);
        const auto added = Tool({QStringLiteral("add"), Path(QStringLiteral("LIST.DAT")), word});
        QCOMPARE(added.Status, Rejected);
        // The first 40 characters and an ellipsis, written here as its three UTF-8 bytes, with the
        // full length after them.
        QCOMPARE(added.Err,
                 QByteArray("lumo-wordlist: word \"abcdefghijabcdefghijabcdefghijabcdefghij\xE2\x80\xA6\" "
                            "is 1000000 characters, more than 11\n"));
        const auto deleted = Tool({QStringLiteral("delete"), Path(QStringLiteral("LIST.DAT")), word});
        // Whatever delete has to say about the word, it must shorten it as well.
        QVERIFY(deleted.Err.size() < 200);
    }

    void readerGivesTheSameEntriesWhateverTheBlocks_data()
    {
        QTest::addColumn<QByteArray>("text");
        // Each part can be cut in two by a block: the three bytes of the mark, a carriage return
        // and its line feed, and the bad byte's line. The last line has no line end.
        QTest::newRow("lines, byte order mark, CRLF")
            << QByteArray("\xEF\xBB\xBF"
                          "cat\tA small pet\r\nant;A tiny insect\r\n\r\nfl\xFFy\nlast");
        // Covers a line break and doubled quotes inside a field, blanks before an opening quote
        // and after a closing one, and a word that consists of a quoted text with its quotes.
        QTest::newRow("CSV over several lines")
            << QByteArray("word,definition\r\n\"a,b\",\"one\r\ntwo \"\"three\"\"\"\nx, \"y\"\" "
                          "z\"\n\"\"\"q\"\"\",\"\"\n  \"c\" ,d\r\n");
        // After the first quote of a doubled pair the reader cannot yet tell whether the field is
        // closed. With blocks of one byte it has to remember that until the next byte comes.
        QTest::newRow("CSV with a quote doubled at a line's end")
            << QByteArray("word,definition\nw,\"a\"\"\nb\"\nz,1\n");
        QTest::newRow("CSV quote not closed") << QByteArray("word,definition\nant,ok\nbee,\"open\nand on\n");
        // C3 starts a character of two bytes, but a line feed follows. A reader that waits for the
        // missing byte must not lose the line feed or the count of lines.
        QTest::newRow("CSV bad UTF-8 inside a quoted field")
            << QByteArray("word,definition\nant,\"a\xC3\nb\"\nbee,x\n");
        // The first line would be a header if its quote were closed. As it is not, the text has to
        // be read again as plain lines, though part of it was already taken for CSV.
        QTest::newRow("header with a quote left open is no header") << QByteArray("word,\"definition\nant\n");
        // The second long line is all blanks and ends without a line feed, so its length is known
        // only when Finish is called.
        QTest::newRow("overlong lines")
            << QByteArray("ant\n") + QByteArray(70000, 'x') + "\nbee\n" + QByteArray(70000, ' ');
        // Each of the two lines is below 65,536 bytes, but the quoted field joins them into one
        // record that is above it.
        QTest::newRow("CSV overlong record") << QByteArray("word,definition\nant,\"") +
                                                    QByteArray(40000, 'x') + "\n" + QByteArray(40000, 'y') +
                                                    "\"\nbee,ok\n";
    }

    void readerGivesTheSameEntriesWhateverTheBlocks()
    {
        QFETCH(QByteArray, text);
        // The reference is the same text parsed in one call. What the result should be is checked
        // elsewhere; here it is only that cutting the text changes nothing.
        const WordListText::ParsedText whole = WordListText::ParseText(text);
        const auto shown = ParsedLines;
        // Blocks of one byte cut at every possible place, 2, 3 and 7 at shifting ones, and 4,096
        // leaves most of these texts whole but still cuts the long lines.
        for (const qsizetype block : {1, 2, 3, 7, 4096}) {
            WordListText::ParsedText pieces;
            WordListText::TextReader reader(
                [&pieces](const WordListText::Entry& entry) { pieces.Entries.push_back(entry); },
                [&pieces](const WordListText::Problem& problem) { pieces.Problems.push_back(problem); });
            // The last block is shortened to what is left, because sliced may not reach past the
            // end of the text.
            for (qsizetype at = 0; at < text.size(); at += block)
                reader.Feed(QByteArrayView(text).sliced(at, std::min(block, text.size() - at)));
            // Without this call a last line that has no line end, or a quote still open, would not
            // be reported.
            reader.Finish();
            pieces.Csv = reader.Csv();
            QCOMPARE(pieces.Csv, whole.Csv);
            QCOMPARE(shown(pieces), shown(whole));
        }
    }

    void readerReadsCsvAsItDid_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("read");
        QTest::newRow("quoted field over lines")
            << QByteArray("word,definition\r\n\"a,b\",\"one\r\ntwo \"\"three\"\"\"\nx,y\n")
            << QStringList{QStringLiteral("2 [a,b] [one\ntwo \"three\"]"), QStringLiteral("4 [x] [y]")};
        // The first two quotes after the a are one character, so the field goes on over the line
        // end and closes after the b.
        QTest::newRow("quote doubled at a line's end")
            << QByteArray("word,definition\nw,\"a\"\"\nb\"\nz,1\n")
            << QStringList{QStringLiteral("2 [w] [a\"\nb]"), QStringLiteral("4 [z] [1]")};
        // A quote opens a quoted field only at the field's start, so here it is kept as part of
        // the word.
        QTest::newRow("quote after text is a character")
            << QByteArray("word,definition\na\"b,c\n") << QStringList{QStringLiteral("2 [a\"b] [c]")};
        QTest::newRow("quote not closed")
            << QByteArray("word,definition\nant,ok\nbee,\"open\nand on\n")
            << QStringList{QStringLiteral("2 [ant] [ok]"), QStringLiteral("3: a quoted field is not closed")};
        QTest::newRow("record too long")
            << QByteArray("word,definition\nant,\"") + QByteArray(40000, 'x') + "\n" +
                   QByteArray(40000, 'y') + "\"\nbee,ok\n"
            << QStringList{QStringLiteral("4 [bee] [ok]"),
                           QStringLiteral("2: the record is 80007 bytes long, more than 65536: \"ant,\"") +
                               QString(35, QLatin1Char('x')) + QChar(0x2026) + QLatin1Char('"')};
    }

    void readerReadsCsvAsItDid()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, read);
        const WordListText::ParsedText parsed = WordListText::ParseText(text);
        // Checked first: were the header not recognised, the text would be read as plain lines and
        // the comparison below would fail without saying why.
        QVERIFY(parsed.Csv);
        QCOMPARE(ParsedLines(parsed), read);
    }
};

// Runs with a core application alone, so these tests need no display.
QTEST_GUILESS_MAIN(WordListToolTest)
#include "tst_wordlisttool.moc"
