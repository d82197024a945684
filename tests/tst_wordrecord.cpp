// SPDX-License-Identifier: MIT
#include "support/WordFiles.h"
#include "wordlist/WordRecord.h"

#include <QTest>

// The record format: the bytes on disk, counting, trimming and cutting.
class WordRecordTest : public QObject {
    Q_OBJECT

private slots:
    // Pins the layout byte by byte: an 11-byte word, a 120-byte definition and a two-byte flag.
    // The expected bytes are written out by hand, so a mistake shared by writing and reading
    // cannot hide here.
    void catRecordHasTheDocumentedBytes()
    {
        WordRecord record;
        record.SetWord(QStringLiteral("cat"));
        record.SetDefinition(QStringLiteral("A small pet"));
        // "cat" is 3 bytes, so 8 spaces fill the word field; the definition is 11 bytes and takes
        // 109.
        QByteArray expected = QByteArray::fromHex("636174") + QByteArray(8, ' ');
        expected += QByteArray::fromHex("4120736D616C6C20706574") + QByteArray(109, ' ');
        expected += QByteArray::fromHex("0000");
        QCOMPARE(record.ToBytes(), expected);
        QCOMPARE(record.ToBytes().size(), 133);
    }

    // Each word field is exactly 11 bytes long, as a shorter one would shift the definition and
    // the flag behind it.
    void readingTrimsOnlySpaces_data()
    {
        QTest::addColumn<QByteArray>("wordField");
        QTest::addColumn<QString>("word");
        QTest::newRow("two leading blanks") << QByteArray("  ice cream") << QStringLiteral("ice cream");
        QTest::newRow("trailing blanks") << QByteArray("dog        ") << QStringLiteral("dog");
        QTest::newRow("all blanks") << QByteArray(11, ' ') << QString();
        QTest::newRow("tab kept") << QByteArray("\tdog       ") << QStringLiteral("\tdog");
        // The explicit length is needed because a QByteArray made from a bare literal stops at the
        // first zero byte.
        QTest::newRow("zero byte kept") << QByteArray("dog\0       ", 11) << QStringLiteral("dog") + QChar(0);
    }
    void readingTrimsOnlySpaces()
    {
        QFETCH(QByteArray, wordField);
        QFETCH(QString, word);
        const WordRecord record = WordRecord::FromBytes(wordField + QByteArray(120, ' ') + QByteArray(2, 0));
        QCOMPARE(record.TrimmedWord(), word);
        QCOMPARE(record.TrimmedDefinition(), QString());
    }

    // "encyclopedia" has 12 letters and loses its last; 130 characters of definition become 120.
    // Going through the bytes also shows that an overlong word does not spill into the definition.
    void longTextsAreCutToTheirFields()
    {
        WordRecord record;
        record.SetWord(QStringLiteral("encyclopedia"));
        record.SetDefinition(QString(130, QLatin1Char('x')));
        const WordRecord back = WordRecord::FromBytes(record.ToBytes());
        QCOMPARE(back.TrimmedWord(), QStringLiteral("encyclopedi"));
        QCOMPARE(back.TrimmedDefinition(), QString(120, QLatin1Char('x')));
    }

    // Covers bytes equal to the character's code (é is E9), bytes that differ from it (€ is 80),
    // and characters without a byte, which become "?".
    void textIsWindows1252_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("latin-1 letters")
            << QStringLiteral("café") << QByteArray("caf\xE9") << QStringLiteral("café");
        QTest::newRow("euro and quotes")
            << QStringLiteral("€“”") << QByteArray("\x80\x93\x94") << QStringLiteral("€“”");
        QTest::newRow("outside the code page")
            << QStringLiteral("żółw") << QByteArray("?\xF3?w") << QStringLiteral("?ó?w");
        // The emoji is two QChars in the string but must give a single "?", so encoding has to go
        // by code point.
        QTest::newRow("emoji is one character")
            << QStringLiteral("a\U0001F600b") << QByteArray("a?b") << QStringLiteral("a?b");
    }
    void textIsWindows1252()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, readBack);
        QCOMPARE(ToCp1252(text), bytes);
        WordRecord record;
        record.SetWord(text);
        // Only the start of the record is compared, since spaces fill the rest of the word field.
        QCOMPARE(record.ToBytes().left(bytes.size()), bytes);
        QCOMPARE(WordRecord::FromBytes(record.ToBytes()).TrimmedWord(), readBack);
    }

    // Holds only if decoding gives each of the 256 bytes a character of its own, including the
    // byte values that Windows-1252 leaves unassigned.
    void everyByteSurvivesARoundTrip()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all += char(b);
        QCOMPARE(ToCp1252(FromCp1252(all)), all);
    }

    // Only FF in both bytes means deleted. FF 00 and FE FF each have one byte right, so a test of
    // a single byte would fail here.
    void flagsOtherThanFFFFAreLive_data()
    {
        QTest::addColumn<QByteArray>("flag");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("00 00") << QByteArray::fromHex("0000") << false;
        QTest::newRow("FF FF") << QByteArray::fromHex("FFFF") << true;
        QTest::newRow("01 00") << QByteArray::fromHex("0100") << false;
        QTest::newRow("FF 00") << QByteArray::fromHex("FF00") << false;
        QTest::newRow("FE FF") << QByteArray::fromHex("FEFF") << false;
    }
    void flagsOtherThanFFFFAreLive()
    {
        QFETCH(QByteArray, flag);
        QFETCH(bool, deleted);
        const WordRecord record = WordRecord::FromBytes(QByteArray(131, 'a') + flag);
        QCOMPARE(record.IsDeleted(), deleted);
        // An odd flag is written back unchanged, not tidied to zero.
        QCOMPARE(record.ToBytes().right(2), flag);
    }

    // 67 bytes hold the whole word and 56 characters of definition (67 - 11). With 132 bytes only
    // the first flag byte is there; the result 0x41, not 0x4100, shows that the low byte comes
    // first.
    void partialRecordsReadAsSpacesAndZero_data()
    {
        QTest::addColumn<int>("present");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("definition");
        QTest::addColumn<int>("flag");
        QTest::newRow("67 bytes") << 67 << QStringLiteral("AAAAAAAAAAA") << QString(56, QLatin1Char('A'))
                                  << 0;
        QTest::newRow("5 bytes") << 5 << QStringLiteral("AAAAA") << QString() << 0;
        QTest::newRow("132 bytes, one flag byte")
            << 132 << QStringLiteral("AAAAAAAAAAA") << QString(120, QLatin1Char('A')) << 0x41;
    }
    void partialRecordsReadAsSpacesAndZero()
    {
        QFETCH(int, present);
        QFETCH(QString, word);
        QFETCH(QString, definition);
        QFETCH(int, flag);
        const WordRecord record = WordRecord::FromBytes(QByteArray(present, 'A'));
        QCOMPARE(record.TrimmedWord(), word);
        QCOMPARE(record.TrimmedDefinition(), definition);
        QCOMPARE(int(record.Deleted), flag);
    }

    // Half a record is 66.5 bytes, so no length is a tie: 66 left over are dropped and 67 count as
    // one more record. The append position is the count plus one, even when the count has stopped
    // at its limit.
    void countRoundsToNearestAndStopsAt32767_data()
    {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("append");
        QTest::newRow("empty") << qint64(0) << 0 << 1;
        QTest::newRow("66 bytes") << qint64(66) << 0 << 1;
        QTest::newRow("67 bytes") << qint64(67) << 1 << 2;
        QTest::newRow("5 records + 66") << qint64(133 * 5 + 66) << 5 << 6;
        QTest::newRow("5 records + 67") << qint64(133 * 5 + 67) << 6 << 7;
        QTest::newRow("32767 records") << qint64(133) * 32767 << 32767 << 32768;
        QTest::newRow("40000 records") << qint64(133) * 40000 << 32767 << 32768;
        // 2^40 bytes are over 8 billion records, more than an int holds, so the limit must be
        // applied before the count is narrowed.
        QTest::newRow("huge") << (qint64(1) << 40) << 32767 << 32768;
    }
    void countRoundsToNearestAndStopsAt32767()
    {
        QFETCH(qint64, length);
        QFETCH(int, count);
        QFETCH(int, append);
        QCOMPARE(RecordCountForLength(length), count);
        QCOMPARE(AppendPositionForLength(length), append);
    }
};

QTEST_GUILESS_MAIN(WordRecordTest)
#include "tst_wordrecord.moc"
