// SPDX-License-Identifier: MIT
#include "core/Random.h"
#include "game/GallowsPicture.h"
#include "game/Hangman.h"
#include "game/LetterKey.h"
#include "game/WordSlot.h"
#include "platform/FormRegistry.h"
#include "platform/Panel3D.h"
#include "support/FakeDialogs.h"
#include "support/WindowTestFixture.h"
#include "support/WordFiles.h"
#include "wordlist/Hangman1.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Hangman1;

namespace {

// The refusal test compares this text with the message box word for word, so a change of the
// wording in the game has to be made here too.
const QString TooShort = QStringLiteral(
    "Your word list has less than 2 words. You must select a word list with at least 2 words to "
    "play the game.");

// Draws record `n` of `count` records: the middle of its share of [0, 1).
float DrawOf(int n, int count) { return (float(n) - 0.5f) / float(count); }

} // namespace

// Setting a game up: the board, the draw without recent repeats, the three reset rules.
class GameSetupTest : public QObject, public WindowTestFixture {
    Q_OBJECT

    Hangman& Game() { return Form<Hangman>(); }

    // Puts the given bytes where the game expects its list and opens it as the game does. A second
    // call in one test overwrites the same file and replaces the open list.
    void OpenList(const QByteArray& bytes)
    {
        const QString path = Work->path() + QStringLiteral("/LIST.DAT");
        WriteFileBytes(path, bytes);
        // OpenWordList takes no argument and uses the shared path, so the path must be set before
        // the call.
        Lists().WordListPath = path;
        OpenWordList();
    }

    // Writes the board as one text, a piece for each slot: "." for a label that is not visible,
    // "_" for one holding three blanks, a letter still to guess, and otherwise the label's own
    // text.
    QString Slots()
    {
        QString shown;
        // isVisibleTo asks whether the label would show if its panel did. The answer is right even
        // while the window itself is not on the screen, when isVisible would be false for all of
        // them.
        for (QLabel* slot : Game().Letter)
            shown += slot->isVisibleTo(Game().SSPanel4)
                         ? (slot->text() == QLatin1String("   ") ? QStringLiteral("_") : slot->text())
                         : QStringLiteral(".");
        return shown;
    }

private slots:
    void init() { StartTest(); }

    // Qt Test calls this after each test row, also when a check has failed and left the test
    // early. That is why the tests below need not remove their overrides themselves.
    void cleanup()
    {
        // Several overrides refer to local variables of a test that has ended by now, so the
        // override must go before anything draws again.
        SetRndOverride({});
        EndTest();
    }

    void wordIsLaidOutWithNonLettersShown_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("revealed");
        QTest::addColumn<QString>("letters"); // the round's letters: upper case within Windows-1252
        // The space's slot reads as "." just like the two unused slots at the end, yet the round
        // counts it as revealed.
        QTest::newRow("ice cream") << "ice cream"
                                   << "___._____.." << 1 << "ICE CREAM";
        QTest::newRow("x-ray") << "x-ray"
                               << "_-___......" << 1 << "X-RAY";
        QTest::newRow("café") << "café"
                              << "___É......." << 1 << "CAFÉ";
        // Digits are not guessed, so all four slots are shown and counted before the first key.
        QTest::newRow("1997") << "1997"
                              << "1997......." << 4 << "1997";
        QTest::newRow("eleven letters") << "abracadabra"
                                        << "___________" << 0 << "ABRACADABRA";
        // The blanks in front are dropped before the slots are counted: "  owl" takes three slots,
        // not five.
        QTest::newRow("stored with leading blanks") << "  owl"
                                                    << "___........" << 0 << "OWL";
        QTest::newRow("ÿ has its capital in the code page") << "ÿes"
                                                            << "Ÿ__........" << 1 << "ŸES";
        QTest::newRow("š has its capital in the code page") << "šiš"
                                                            << "Š_Š........" << 2 << "ŠIŠ";
        QTest::newRow("µ keeps its form: its capital is Greek") << "µm"
                                                                << "µ_........." << 1 << "µM";
        QTest::newRow("ƒ keeps its form: no capital in the code page") << "ƒx"
                                                                       << "ƒ_........." << 1 << "ƒX";
        QTest::newRow("ß keeps its form") << "straße"
                                          << "____ß_....." << 1 << "STRAßE";
    }
    void wordIsLaidOutWithNonLettersShown()
    {
        QFETCH(QString, word);
        QFETCH(QString, layout);
        QFETCH(int, revealed);
        WordRecord record;
        record.SetWord(word);
        // A list needs at least two records to play, so a second word is added; the fixed draw of
        // 0.25 still picks the first.
        OpenList(record.ToBytes() + RecordBytes(QStringLiteral("other"), QString()));
        SetRndOverride([] { return DrawOf(1, 2); });
        Game().StartNewGame();
        QCOMPARE(CurrentRound().Word(), word.trimmed());
        QCOMPARE(int(CurrentRound().WordLength()), word.trimmed().size());
        QCOMPARE(Slots(), layout);
        QCOMPARE(int(CurrentRound().RevealedCount()), revealed);
        QCOMPARE(int(CurrentRound().MissCount()), 0);
        QFETCH(QString, letters);
        QString shownLetters;
        for (int i = 0; i < CurrentRound().WordLength(); ++i)
            shownLetters += CurrentRound().Letter(i);
        QCOMPARE(shownLetters, letters);
        // A new game must give back all the keys, including those that an earlier game or a reset
        // had switched off.
        for (LetterKey* key : Game().Label1)
            QVERIFY(key->isEnabled());
    }

    void twoDifferentWordsTakeTurns()
    {
        // The draws are left random on purpose. With two words, skipping the recent one leaves a
        // single choice, so the result is fixed whatever the generator gives.
        OpenList(RecordBytes(QStringLiteral("alpha"), QString()) +
                 RecordBytes(QStringLiteral("beta"), QString()));
        Game().StartNewGame();
        const QString first = CurrentRound().Word();
        Game().ApplyEndOfGameRule();
        QCOMPARE(int(CurrentRound().RecentCount()), 1);
        Game().StartNewGame();
        QVERIFY(CurrentRound().Word() != first);
        Game().ApplyEndOfGameRule();
        QCOMPARE(int(CurrentRound().RecentCount()), 0); // the cap is the list's two words
        Game().StartNewGame();
        // The list of recent words was just emptied, so either word may come third. The fourth is
        // therefore compared with the third and not with the first.
        const QString third = CurrentRound().Word();
        Game().ApplyEndOfGameRule();
        Game().StartNewGame();
        QVERIFY(CurrentRound().Word() != third);
    }

    void theSameWordTwiceEndsWithin101Attempts()
    {
        OpenList(RecordBytes(QStringLiteral("same"), QString()) +
                 RecordBytes(QStringLiteral("same"), QString()));
        // The first game makes "same" a recent word. One entry is below the cap of two, so the
        // end-of-game rule keeps it and the second game finds nothing but repeats.
        Game().StartNewGame();
        Game().ApplyEndOfGameRule();
        int draws = 0;
        // The override is set after the first game, so it counts the draws of the second game
        // alone.
        SetRndOverride([&draws] {
            ++draws;
            return 0.7f;
        });
        Game().StartNewGame();
        QCOMPARE(CurrentRound().Word(), QStringLiteral("same"));
        // Without a limit on the attempts this game would draw for ever. After a hundred the
        // recent words are forgotten, and the next draw is taken although it is the same word.
        QVERIFY2(draws <= 101, qPrintable(QString::number(draws)));
        QCOMPARE(int(CurrentRound().RecentCount()), 1);
    }

    void casesAreDifferentWords()
    {
        OpenList(RecordBytes(QStringLiteral("Cat"), QString()) +
                 RecordBytes(QStringLiteral("CAT"), QString()));
        Game().StartNewGame();
        const QString first = CurrentRound().Word();
        Game().StartNewGame();
        // Recent words are compared with their case. If "Cat" and "CAT" were taken as equal, the
        // second game would pass over both until the attempts ran out and could then repeat the
        // first word.
        QVERIFY(CurrentRound().Word() != first);
    }

    void fullRecentListStillDrawsAndPlays()
    {
        // Restarts without a finished game add a word each: more than 51 must not overflow.
        QByteArray bytes;
        for (int i = 0; i < 60; ++i)
            bytes += RecordBytes(QStringLiteral("word%1").arg(i), QString());
        OpenList(bytes);
        int next = 0;
        // Draws records 1 to 60 in turn and would go back to 1 after that. The 58 games thus get
        // 58 different words, and no draw is lost to a repeat.
        SetRndOverride([&next] { return DrawOf(next++ % 60 + 1, 60); });
        for (int game = 0; game < 58; ++game) {
            Game().StartNewGame();
            // The 52nd game finds the list full at 51 and starts it again with one entry, so the
            // count stays between 1 and 51 through all the games.
            QVERIFY(CurrentRound().RecentCount() >= 1 && CurrentRound().RecentCount() <= 51);
            // The word in play is the newest entry. This also holds right after the list has
            // started again, when it is the sole entry.
            QCOMPARE(CurrentRound().RecentWord(CurrentRound().RecentCount() - 1), CurrentRound().Word());
        }
    }

    // Record numbers to draw, in order; a deleted record is drawn again as a recent word is.
    void aTombstoneIsDrawnAgain_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("definition");
        // The third value of an entry is its flag: -1 sets both bytes to 0xFF and marks the record
        // as deleted; without it the record is live.
        QTest::newRow("deleted first record")
            << ListBytes({{"gone", "", -1}, {"kept", "Stays"}}) << QList<int>{1, 2} << "kept"
            << "Stays";
        QTest::newRow("the same tombstone twice")
            << ListBytes({{"alpha", ""}, {"gone", "", -1}, {"beta", "B"}}) << QList<int>{2, 2, 3} << "beta"
            << "B";
        // After the deleted record 2 a new number is drawn, 4, and its word is taken. Simply
        // moving on to the following record would give "beta".
        QTest::newRow("the next draw is taken as it comes")
            << ListBytes({{"alpha", ""}, {"gone", "", -1}, {"beta", ""}, {"gamma", "G"}}) << QList<int>{2, 4}
            << "gamma"
            << "G";
        // Both records hold the same word, so the definition tells which one was used: "New"
        // belongs to the live record and "Old" to the deleted one.
        QTest::newRow("a deleted copy of a live word")
            << ListBytes({{"apple", "Old", -1}, {"apple", "New"}}) << QList<int>{1, 2} << "apple"
            << "New";
        QTest::newRow("two tombstones in a row")
            << ListBytes({{"gone", "", -1}, {"also gone", "", -1}, {"kept", "K"}}) << QList<int>{1, 2, 1, 3}
            << "kept"
            << "K";
    }
    void aTombstoneIsDrawnAgain()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<int>, draws);
        OpenList(bytes);
        // Deleted records are included in the count, so the draw runs over all the records of the
        // file and can land on a tombstone.
        const int count = Lists().RecordCount;
        qsizetype next = 0;
        // If the game draws more often than the row expects, the last number is repeated and the
        // index stays in range. The extra draw then shows in the check of next below.
        SetRndOverride([&] { return DrawOf(draws[std::min(next++, draws.size() - 1)], count); });
        Game().StartNewGame();
        QTEST(CurrentRound().Word(), "word");
        QTEST(CurrentRound().Definition(), "definition");
        QCOMPARE(next, draws.size());
        // A tombstone is neither a recent word nor an attempt at one.
        QCOMPARE(int(CurrentRound().RecentCount()), 1);
        QCOMPARE(CurrentRound().PickAttempts(), 1);
    }

    void aDeletedWordIsNeverPlayed()
    {
        QByteArray bytes;
        // The word at index 6 is record 7. Drawing 1 to 13 in turn for forty games comes to it
        // more than once, and each time it has to be passed over.
        for (int i = 0; i < 13; ++i)
            bytes += RecordBytes(i == 6 ? QStringLiteral("elephant") : QStringLiteral("word%1").arg(i),
                                 QString(), i == 6 ? -1 : 0);
        OpenList(bytes);
        int next = 0;
        SetRndOverride([&next] { return DrawOf(next++ % 13 + 1, 13); });
        for (int game = 0; game < 40; ++game) {
            Game().StartNewGame();
            QVERIFY(CurrentRound().Word() != QLatin1String("elephant"));
            Game().ApplyEndOfGameRule();
        }
    }

    void aDrawAtTheTopOfTheRangeNamesTheLastRecord()
    {
        OpenList(RecordBytes(QStringLiteral("first"), QString()) +
                 RecordBytes(QStringLiteral("last"), QString()));
        // This is the largest float below 1. With two records it must give record 2; rounding up
        // would ask for a third record, which does not exist.
        SetRndOverride([] { return std::nextafter(1.0f, 0.0f); });
        Game().StartNewGame();
        QCOMPARE(CurrentRound().Word(), QStringLiteral("last"));
    }

    void fewerThanTwoRecordsRefuseToPlay_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no records") << QByteArray();
        QTest::newRow("one record") << RecordBytes(QStringLiteral("lonely"), QStringLiteral("Alone"));
        // The draw would find nothing to take: it must end rather than draw for ever.
        QTest::newRow("every record deleted") << ListBytes({{"gone", "", -1}, {"also gone", "", -1}});
        // All these records are deleted, so the search for a live one has to go through the whole
        // file and not stop after its first part.
        QByteArray manyDeleted; // past the first read-ahead block
        for (int i = 0; i < 700; ++i)
            manyDeleted += RecordBytes(QStringLiteral("gone%1").arg(i), QString(), -1);
        QTest::newRow("700 records, all deleted") << manyDeleted;
    }
    void fewerThanTwoRecordsRefuseToPlay()
    {
        QFETCH(QByteArray, bytes);
        // A real game is played first, so there is a word, a laid-out board and a set of enabled
        // keys for the refused set-up to clear. Both records are alike, which makes the word
        // certain.
        OpenList(RecordBytes(QStringLiteral("previous"), QString()) +
                 RecordBytes(QStringLiteral("previous"), QString()));
        Game().StartNewGame();
        QCOMPARE(CurrentRound().Word(), QStringLiteral("previous"));
        OpenList(bytes);
        Game().HintButton->show();
        for (int attempt = 0; attempt < 2; ++attempt) { // Restart Game shows it again
            (*Fake)->ExpectMessageBox([](const QString& text) { QCOMPARE(text, TooShort); });
            Game().StartNewGame();
        }
        QVERIFY(CurrentRound().Word().isEmpty());
        QVERIFY(!Game().HintButton->isHidden()); // untouched by a refused set-up
        for (LetterKey* key : Game().Label1)
            QVERIFY(!key->isEnabled());
        // Eleven dots: no slot of the previous word is left on the board.
        QCOMPARE(Slots(), QStringLiteral("..........."));
    }

    void resetBoardGoesIdleAndForgetsRecentWords()
    {
        OpenList(RecordBytes(QStringLiteral("alpha"), QString()) +
                 RecordBytes(QStringLiteral("beta"), QString()));
        Game().StartNewGame();
        // The click takes the key's index, 25 for Z. The miss draws a part and raises the count,
        // which gives the reset something to undo.
        Game().Label1_Click('Z' - 'A'); // in neither word: a miss
        QCOMPARE(int(CurrentRound().MissCount()), 1);
        ResetBoard();
        QCOMPARE(int(CurrentRound().RecentCount()), 0);
        QCOMPARE(int(CurrentRound().MissCount()), 0);
        QCOMPARE(int(CurrentRound().RevealedCount()), 0);
        QVERIFY(!Game().GallowsParts[0]->isVisible());
        QVERIFY(!Game().Label1[0]->isEnabled());
        QCOMPARE(Slots(), QStringLiteral("..........."));
        // Here a reset differs from a refused set-up, which leaves the word empty.
        QVERIFY(!CurrentRound().Word().isEmpty()); // the word itself stays
    }

    void hintButtonAtSetUp_data()
    {
        QTest::addColumn<int>("threshold");
        QTest::addColumn<bool>("visible");
        QTest::newRow("threshold 1 hides it") << 1 << false;
        QTest::newRow("threshold 0 hides it") << 0 << false;
        QTest::newRow("threshold 10 keeps it") << 10 << true;
    }
    void hintButtonAtSetUp()
    {
        QFETCH(int, threshold);
        QFETCH(bool, visible);
        OpenList(RecordBytes(QStringLiteral("alpha"), QString()) +
                 RecordBytes(QStringLiteral("beta"), QString()));
        // The current on or off setting is passed back unchanged, so just the threshold differs
        // between the rows. It must be set before StartNewGame, which decides about the button.
        CurrentRound().RestoreHints(CurrentRound().HintsEnabled(), qint16(threshold));
        // The button is shown first, so that a hidden one afterwards is the work of the set-up and
        // not left over from before.
        Game().HintButton->show();
        Game().StartNewGame();
        // isHidden tells whether the button itself was hidden, while isVisible would also depend
        // on its window being on the screen.
        QCOMPARE(!Game().HintButton->isHidden(), visible);
    }
};

// Unlike the tests of the rules alone, these create widgets, and Qt needs an application object
// before the first of them.
QTEST_MAIN(GameSetupTest)
#include "tst_gamesetup.moc"
