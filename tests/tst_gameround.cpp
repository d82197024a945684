// SPDX-License-Identifier: MIT
#include "core/GameRound.h"
#include "core/Random.h"
#include "core/RecordFile.h"
#include "support/WordFiles.h"
#include "wordlist/Hangman1.h"
#include "wordlist/ListWords.h"

#include <QTemporaryDir>
#include <QTest>

#include <utility>
#include <vector>

using namespace Hangman1;

namespace {

// A list held in memory, drawn in the order the test scripts.
class TableWords final : public RoundWords {
public:
    explicit TableWords(std::vector<DrawnRecord> records) : Records(std::move(records)) {}
    int Count() const override { return int(Records.size()); }
    // Records are numbered from 1, so record 1 is the vector's element 0. A number outside 1 to
    // Count() makes at() throw instead of reading past the end.
    DrawnRecord Read(int record) override { return Records.at(size_t(record - 1)); }

private:
    std::vector<DrawnRecord> Records;
};

// The generator's value that draws record `record` of `count`.
float DrawOf(int record, int count) { return (float(record) - 0.5f) / float(count); }

// A round started on `word` (the only live word of a two-record list).
GameRound RoundOn(const QString& word, bool hintsOn = true, qint16 threshold = 1, bool accents = false)
{
    // Both records hold the same word, so the round is on `word` whichever of them is drawn.
    TableWords words({{word, QStringLiteral("a definition")}, {word, QStringLiteral("a definition")}});
    GameRound round;
    // The hint and accent settings go in before Start, because a word is played by the accent rule
    // in force when it started.
    round.RestoreHints(hintsOn, threshold);
    round.SetAccentsByPlainLetter(accents);
    // The generator is pinned for this one draw, so that setting up a round does not depend on
    // chance.
    SetRndOverride([] { return 0.0f; });
    const bool started = round.Start(words, {}, {});
    // The override is shared by the whole program. It is cleared before the result is looked at,
    // so that it is gone whichever way the function leaves.
    SetRndOverride({});
    // QVERIFY cannot be used here, since it leaves by a plain return and this function returns a
    // round. A failed set-up therefore aborts the run.
    if (!started)
        qFatal("the round did not start");
    return round;
}

// The steps of one guess in short: R<slot><letter> revealed, P<part> added, H hint due, W won,
// L lost, M matched (in the word, nothing shown yet); guesses are separated by "|".
QString StepsText(const std::vector<RoundStep>& steps)
{
    // A guess that causes no step leaves this list empty and gives an empty text. In the expected
    // strings it shows as nothing between two bars, or nothing after the last one.
    QStringList parts;
    for (const RoundStep& step : steps) {
        switch (step.What) {
        // Slots count from 0, and the letter is written as the board stores it, so guessing E on
        // "été" gives "R0É R2É".
        case RoundStep::Kind::Revealed:
            parts << QStringLiteral("R%1%2").arg(step.Position).arg(step.Letter);
            break;
        // Parts count from 0 as well: the first miss is P0 and the tenth P9.
        case RoundStep::Kind::PartAdded: parts << QStringLiteral("P%1").arg(step.Position); break;
        case RoundStep::Kind::HintDue: parts << QStringLiteral("H"); break;
        case RoundStep::Kind::Won: parts << QStringLiteral("W"); break;
        case RoundStep::Kind::Lost: parts << QStringLiteral("L"); break;
        case RoundStep::Kind::Matched: parts << QStringLiteral("M"); break;
        }
    }
    return parts.join(QLatin1Char(' '));
}

// Plays the keys in turn and joins what each one caused. The round keeps its state, so a test can
// call this again to go on with the same game.
QString Play(GameRound& round, const QString& keys)
{
    QStringList guesses;
    // Guess takes the key's place in the alphabet, from 0 for A to 25 for Z, so the keys must be
    // written as capitals. A small "a" would come out as 32.
    for (QChar key : keys)
        guesses << StepsText(round.Guess(key.unicode() - 'A'));
    return guesses.join(QLatin1Char('|'));
}

} // namespace

// The rules of a game, from tables of words and keys, with no window and no application object.
class GameRoundTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the slot of the same name without "_data" once per row added here. The column
    // names must match those the test fetches.
    void aGuessCausesItsSteps_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("steps");
        QTest::newRow("every position of a letter") << "banana"
                                                    << "A"
                                                    << "R1A R3A R5A";
        QTest::newRow("a miss adds the next part") << "cat"
                                                   << "ZQ"
                                                   << "P0|P1";
        // The second Z gives the empty text between the bars. It neither adds P1 nor stops C from
        // being found next.
        QTest::newRow("a key guessed before causes nothing") << "cat"
                                                             << "ZZC"
                                                             << "P0||R0C";
        QTest::newRow("the last position wins") << "ab"
                                                << "AB"
                                                << "R0A|R1B W";
        // B has already won, so Z adds no part: the text after the last bar is empty.
        QTest::newRow("nothing after a win") << "ab"
                                             << "ABZ"
                                             << "R0A|R1B W|";
        QTest::newRow("lower case is guessed by its key") << "Ox"
                                                          << "OX"
                                                          << "R0O|R1X W";
        // The hyphen holds slot 1 and is shown from the start, so no key is needed for it. T opens
        // slots 0 and 6, and R in slot 5 is the last one hidden, which wins.
        QTest::newRow("only letters are guessed") << "t-shirt"
                                                  << "TSHIR"
                                                  << "R0T R6T|R2S|R3H|R4I|R5R W";
        // The keys leave out A and C, so B to L are ten misses, P0 to P9. The eleventh key, M,
        // comes after the loss and causes nothing.
        QTest::newRow("the tenth miss completes the figure and loses") << "cat"
                                                                       << "BDEFGHIJKLM"
                                                                       << "P0|P1|P2|P3|P4|P5|P6|P7|P8|P9 L|";
    }
    void aGuessCausesItsSteps()
    {
        QFETCH(QString, word);
        QFETCH(QString, keys);
        // Hints are off, otherwise an H would join the steps of the ninth miss in the losing row.
        GameRound round = RoundOn(word, false);
        QTEST(Play(round, keys), "steps");
    }

    void theTenthMissLeavesNineCountedAndNoGameInPlay()
    {
        GameRound round = RoundOn(QStringLiteral("cat"), false);
        Play(round, QStringLiteral("BDEFGHIJKL"));
        // The miss that loses adds its part and ends the game but is not counted, so the count
        // stops at 9 and not at 10.
        QCOMPARE(int(round.MissCount()), 9);
        QVERIFY(!round.InPlay());
    }

    void aWordShowsWhatIsNotALetterAtOnce_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letters only") << "cat"
                                      << "CAT"
                                      << "---";
        // This word is exactly eleven characters long, so nothing is cut. The hyphen is slot 3 and
        // the space slot 9.
        QTest::newRow("a hyphen and a space") << "ice-cream x"
                                              << "ICE-CREAM X"
                                              << "---+-----+-";
        QTest::newRow("digits") << "r2d2"
                                << "R2D2"
                                << "-+-+";
        // Letters outside A to Z are never guessed; "µ" has no capital in the lists' code page.
        QTest::newRow("accented and µ") << "éµa"
                                        << "ÉµA"
                                        << "++-";
        // Thirteen letters go in and the board keeps the first eleven, so L and M are not part of
        // the game.
        QTest::newRow("cut at eleven") << "abcdefghijklm"
                                       << "ABCDEFGHIJK"
                                       << "-----------";
    }
    void aWordShowsWhatIsNotALetterAtOnce()
    {
        QFETCH(QString, word);
        // Accents are left at their default, off, which is why É counts as shown in the accented
        // row.
        const GameRound round = RoundOn(word);
        QString letters;
        QString shown;
        for (int i = 0; i < round.WordLength(); ++i) {
            letters += round.Letter(i);
            shown += round.IsShown(i) ? QLatin1Char('+') : QLatin1Char('-');
        }
        QTEST(letters, "letters");
        QTEST(shown, "shown");
        // Slots shown at the start already count as revealed. A win depends on this, since it
        // comes when the revealed count reaches the word's length.
        QCOMPARE(int(round.RevealedCount()), int(shown.count(QLatin1Char('+'))));
    }

    void accentedLettersAreGuessedByTheirPlainKey_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("accents");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("board"); // "_" for a slot not shown
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("won");
        QTest::newRow("E reveals É and shows it as stored") << "été" << true << "E"
                                                            << "É_É"
                                                            << "R0É R2É" << false;
        QTest::newRow("the word is won when every slot shows") << "été" << true << "ET"
                                                               << "ÉTÉ"
                                                               << "R0É R2É|R1T W" << true;
        // One key opens plain and accented slots together, in slot order: E gives È in slot 7,
        // then E in slot 9, and wins.
        QTest::newRow("plain and accented by one key") << "infirmière" << true << "INFRME"
                                                       << "INFIRMIÈRE"
                                                       << "R0I R3I R6I|R1N|R2F|R4R R8R|R5M|R7È R9E W" << true;
        QTest::newRow("Ñ by N") << "niño" << true << "NIO"
                                << "NIÑO"
                                << "R0N R2Ñ|R1I|R3O W" << true;
        // ß is kept as it is while the other letters become capitals. S opens both slot 0 and slot
        // 4.
        QTest::newRow("ß by S") << "straße" << true << "STRAE"
                                << "STRAßE"
                                << "R0S R4ß|R1T|R2R|R3A|R5E W" << true;
        QTest::newRow("Ç, with the space shown at once") << "ça va" << true << "CAV"
                                                         << "ÇA VA"
                                                         << "R0Ç|R1A R4A|R3V W" << true;
        // Œ fills one slot but needs two keys. O alone is a hit, so no part is added, but slot 1
        // stays hidden and the step is M.
        QTest::newRow("Œ waits for its second letter") << "cœur" << true << "CUO"
                                                       << "C_U_"
                                                       << "R0C|R2U|M" << false;
        // O gives only M, and E then completes the pair and opens slot 1. R is still hidden, so
        // the win waits for it.
        QTest::newRow("Œ shows once O and E are guessed") << "cœur" << true << "CUOER"
                                                          << "CŒUR"
                                                          << "R0C|R2U|M|R1Œ|R3R W" << true;
        // E comes before A here, so the first key is the one that only matches and the second
        // opens the slot.
        QTest::newRow("Æ from either order") << "æon" << true << "EAON"
                                             << "ÆON"
                                             << "M|R0Æ|R1O|R2N W" << true;
        // µ is already shown in slot 0, so the single guess M fills the board and wins.
        QTest::newRow("µ has no plain key: shown at once") << "µm" << true << "M"
                                                           << "µM"
                                                           << "R1M W" << true;
        QTest::newRow("a miss still draws a part") << "été" << true << "Z"
                                                   << "___"
                                                   << "P0" << false;
        // Off, as in English: accented letters are shown from the start and E finds only E.
        QTest::newRow("off: É shown at once") << "été" << false << "ET"
                                              << "ÉTÉ"
                                              << "P0|R1T W" << true;
    }
    void accentedLettersAreGuessedByTheirPlainKey()
    {
        QFETCH(QString, word);
        QFETCH(bool, accents);
        QFETCH(QString, keys);
        GameRound round = RoundOn(word, false, 1, accents);
        QTEST(Play(round, keys), "steps");
        QString board;
        for (int i = 0; i < round.WordLength(); ++i)
            board += round.IsShown(i) ? round.Letter(i) : QLatin1Char('_');
        // The board is checked as well as the steps, because a match such as M reports a hit
        // without changing what is shown.
        QTEST(board, "board");
        QFETCH(bool, won);
        // The win is read from the counts, so this also checks that the revealed count agrees with
        // the W in the steps.
        QCOMPARE(round.RevealedCount() == round.WordLength(), won);
    }

    void aRuleChangedInPlayCountsFromTheNextWord()
    {
        GameRound round = RoundOn(QStringLiteral("été"), false, 1, true);
        // The rule is switched off after the word has started. É still answers to E below, so the
        // round must keep the rule it started with.
        round.SetAccentsByPlainLetter(false);
        QCOMPARE(Play(round, QStringLiteral("E")), QStringLiteral("R0É R2É"));
        QCOMPARE(round.Hint(), QStringLiteral("a definition"));
    }

    void theHintFindsTheWordIgnoringAccents_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("definition");
        QTest::addColumn<bool>("accents");
        QTest::addColumn<QString>("hint");
        // The blank is as long as the text it replaces in the definition, which need not be the
        // length of the word itself, as the two Œ rows show.
        QTest::newRow("as written") << "été"
                                    << "En été il fait chaud." << true << "En ___ il fait chaud.";
        QTest::newRow("written plain, in capitals")
            << "été"
            << "ETE: la saison chaude." << true << "___: la saison chaude.";
        // The definition spells the word with five letters, so five underscores replace it
        // although "cœur" has four.
        QTest::newRow("Œ written as two letters") << "cœur"
                                                  << "Le coeur bat." << true << "Le _____ bat.";
        QTest::newRow("two letters written as Œ") << "coeur"
                                                  << "Le cœur bat." << true << "Le ____ bat.";
        QTest::newRow("every time") << "niño"
                                    << "Un nino, otro NIÑO." << true << "Un ____, otro ____.";
        // With the rule off, "cafe" is a different text from "café" and stays readable; only the
        // exact spelling is blanked.
        QTest::newRow("off: only as written") << "café"
                                              << "Un cafe, un café." << false << "Un cafe, un ____.";
    }
    void theHintFindsTheWordIgnoringAccents()
    {
        QFETCH(QString, word);
        QFETCH(QString, definition);
        QFETCH(bool, accents);
        // HintText needs no round: the word, the definition and the accent rule are all it works
        // from.
        QTEST(GameRound::HintText(word, definition, accents), "hint");
    }

    // The threshold is the number of misses still left when the hint falls due. A figure has ten
    // parts, so a threshold of 3 means after miss 10 - 3 = 7.
    void theHintIsDueAtTheThreshold_data()
    {
        QTest::addColumn<bool>("hintsOn");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<int>("dueAfterMiss"); // 0: never
        QTest::newRow("1 left") << true << 1 << 9;
        QTest::newRow("3 left") << true << 3 << 7;
        QTest::newRow("9 left") << true << 9 << 1;
        // At 10 the hint would be due before the first miss, so no miss brings it up and no H is
        // expected.
        QTest::newRow("10: always shown, never due") << true << 10 << 0;
        QTest::newRow("0: never") << true << 0 << 0;
        QTest::newRow("hints off") << false << 3 << 0;
        QTest::newRow("stored out of range") << true << 15 << 0;
    }
    void theHintIsDueAtTheThreshold()
    {
        QFETCH(bool, hintsOn);
        QFETCH(int, threshold);
        GameRound round = RoundOn(QStringLiteral("cat"), hintsOn, qint16(threshold));
        int dueAfter = 0;
        // Nine letters that are not in "cat", one short of the miss that loses, so the game stays
        // in play throughout the loop.
        const QString misses = QStringLiteral("BDEFGHIJK");
        // One key is played at a time to learn which miss brought the hint. The H follows the
        // part, as in "P6 H". A later H would overwrite the number, so the row also fails if the
        // hint falls due twice.
        for (int i = 0; i < misses.size(); ++i)
            if (Play(round, misses.mid(i, 1)).endsWith(QLatin1Char('H')))
                dueAfter = i + 1;
        QTEST(dueAfter, "dueAfterMiss");
    }

    // A word typed by a player plays by the rules of a drawn one, its definition the hint.
    void aGivenWordPlaysByTheRules_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("definition");
        QTest::addColumn<bool>("accents");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("hint");
        // An empty definition does not give an empty hint: the fixed sentence stands in for it.
        QTest::newRow("accents by plain key") << "été"
                                              << "" << true << "ET"
                                              << "R0É R2É|R1T W"
                                              << "No hint in database for this word.";
        // The miss is P0 although a part was already drawn in the game before, so the figure has
        // started afresh.
        QTest::newRow("accents off: É shown at once") << "été"
                                                      << "" << false << "ET"
                                                      << "P0|R1T W"
                                                      << "No hint in database for this word.";
        QTest::newRow("a space is shown at once") << "ice cream"
                                                  << "Frozen" << false << "ICERAM"
                                                  << "R0I|R1C R4C|R2E R6E|R5R|R7A|R8M W"
                                                  << "Frozen";
        // Capitals do not matter, and the word is found inside a longer one too: "OWLS" keeps only
        // its S.
        QTest::newRow("the hint is blanked") << "owl"
                                             << "An owl hoots; OWLS fly." << false << "O"
                                             << "R0O"
                                             << "An ___ hoots; ___S fly.";
    }
    void aGivenWordPlaysByTheRules()
    {
        QFETCH(QString, word);
        QFETCH(QString, definition);
        QFETCH(bool, accents);
        QFETCH(QString, keys);
        // After a drawn game with a miss, so that the given board is seen to start afresh.
        GameRound round = RoundOn(QStringLiteral("cat"), true, 1, accents);
        Play(round, QStringLiteral("Z"));
        // StartGiven takes no list and draws nothing. It plays by the accent rule that RoundOn set
        // on this round.
        round.StartGiven(word, definition);
        QVERIFY(round.WordWasGiven());
        QVERIFY(round.InPlay());
        QCOMPARE(int(round.MissCount()), 0);
        // Word() gives the text as it was typed, while the board's letters are capitals.
        QCOMPARE(round.Word(), word);
        QTEST(Play(round, keys), "steps");
        QTEST(round.Hint(), "hint");
    }

    void aGivenWordIsNotRecentAndADrawIsNotGiven()
    {
        GameRound round = RoundOn(QStringLiteral("cat"));
        QVERIFY(!round.WordWasGiven());
        // The draw itself put "cat" among the recent words, so the count is 1 before the given
        // word arrives.
        QCOMPARE(int(round.RecentCount()), 1);
        round.StartGiven(QStringLiteral("dog"), {});
        // "dog" is not added, and "cat" is not pushed out or forgotten either.
        QCOMPARE(int(round.RecentCount()), 1);
        QCOMPARE(round.RecentWord(0), QStringLiteral("cat"));
        // Still told once the game is over, until the next start draws a word.
        Play(round, QStringLiteral("DOG"));
        QVERIFY(!round.InPlay());
        QVERIFY(round.WordWasGiven());
        // The new list does not hold "cat", so the draw cannot meet a recent word and succeeds
        // with the pinned generator.
        TableWords words({{QStringLiteral("emu"), {}}, {QStringLiteral("emu"), {}}});
        SetRndOverride([] { return 0.0f; });
        QVERIFY(round.Start(words, {}, {}));
        SetRndOverride({});
        QVERIFY(!round.WordWasGiven());
    }

    void aWordHasALetterToGuessByTheRuleInForce_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("accents");
        QTest::addColumn<bool>("has");
        QTest::newRow("plain letters") << "cat" << false << true;
        QTest::newRow("digits alone") << "1997" << true << false;
        // One letter that can be guessed is enough; the digit, the hyphen and the exclamation mark
        // do not count.
        QTest::newRow("a letter among signs") << "2-b!" << false << true;
        QTest::newRow("accented only, off") << "éé" << false << false;
        QTest::newRow("accented only, on") << "éé" << true << true;
        // Even with accents on, µ answers to no key, so a word made of it alone leaves nothing to
        // guess.
        QTest::newRow("µ has no key") << "µ" << true << false;
        QTest::newRow("spaces") << "   " << true << false;
    }
    void aWordHasALetterToGuessByTheRuleInForce()
    {
        QFETCH(QString, word);
        QFETCH(bool, accents);
        QTEST(GameRound::HasLetterToGuess(word, accents), "has");
    }

    // A hundred draw attempts keep the recent words; the hundred-and-first forgets them.
    void theRecentWordsLastExactlyAHundredAttempts()
    {
        GameRound round;
        // Asking also records: a word that was not recent becomes so by this call. It is attempt
        // 1, which is why the loop starts at 2.
        QVERIFY(!round.IsRecentWord(QStringLiteral("cat")));
        for (int attempt = 2; attempt <= GameRound::MaxPickAttempts; ++attempt)
            QVERIFY2(round.IsRecentWord(QStringLiteral("cat")), qPrintable(QString::number(attempt)));
        QCOMPARE(round.PickAttempts(), 100);
        // This is the hundred-and-first attempt. The list is emptied first, so "cat" is no longer
        // found and the answer is false again.
        QVERIFY(!round.IsRecentWord(QStringLiteral("cat")));
        // The attempts restart at 0, not 1: the call that forgets the words is not counted itself.
        QCOMPARE(round.PickAttempts(), 0);
        // The same call has put "cat" back after emptying the list, so one word is recent and not
        // none.
        QCOMPARE(int(round.RecentCount()), 1);
    }

    // The cap is 50 words or the length of the list, whichever is less. Without the second limit,
    // a list of 10 could be used up and leave nothing new to draw.
    void theEndOfAGameForgetsTheRecentWordsAtTheirCap_data()
    {
        QTest::addColumn<int>("listCount");
        QTest::addColumn<int>("recent");
        QTest::addColumn<int>("recentAfter");
        QTest::newRow("49 of a long list stay") << 80 << 49 << 49;
        QTest::newRow("50 of a long list go") << 80 << 50 << 0;
        QTest::newRow("50 of a list of 50 go") << 50 << 50 << 0;
        QTest::newRow("9 of a list of 10 stay") << 10 << 9 << 9;
        QTest::newRow("10 of a list of 10 go") << 10 << 10 << 0;
    }
    void theEndOfAGameForgetsTheRecentWordsAtTheirCap()
    {
        QFETCH(int, listCount);
        QFETCH(int, recent);
        GameRound round;
        // Each name is new, so each call adds one word. At most 50 calls are made, too few for the
        // limit of a hundred attempts to clear the list.
        for (int i = 0; i < recent; ++i)
            round.IsRecentWord(QStringLiteral("word%1").arg(i));
        QCOMPARE(int(round.RecentCount()), recent);
        // EndGame is given the length of the list, since the round keeps words from draws and does
        // not hold the list itself.
        round.EndGame(listCount);
        QTEST(int(round.RecentCount()), "recentAfter");
    }

    // Set-ups without a finished game between them fill every cell and then start again.
    void aFullRecentListStartsAgain()
    {
        GameRound round;
        // The loop makes one call more than RecentCap and fills 51 cells. EndGame is left out on
        // purpose, because it would clear the list at 50.
        for (int i = 0; i < GameRound::RecentCap + 1; ++i)
            round.IsRecentWord(QStringLiteral("word%1").arg(i));
        QCOMPARE(int(round.RecentCount()), 51);
        // The fifty-second word finds no free cell, so the list is emptied and this word becomes
        // its only entry.
        QVERIFY(!round.IsRecentWord(QStringLiteral("one more")));
        QCOMPARE(int(round.RecentCount()), 1);
        QCOMPARE(round.RecentWord(0), QStringLiteral("one more"));
    }

    void theDrawSkipsRecentWordsAndTombstones()
    {
        // The third value marks a record as deleted. The other two leave it out and are live.
        TableWords words(
            {{QStringLiteral("gone"), {}, true}, {QStringLiteral("cat"), {}}, {QStringLiteral("dog"), {}}});
        GameRound round;
        QList<int> draws{2, 1, 2, 3}; // cat, then for the next game: a tombstone, cat again, dog
        qsizetype next = 0;
        int attempts = 0;
        // Each draw takes the next number in the script. DrawOf aims at the middle of a record's
        // share: record 2 of 3 gives 1.5 / 3 = 0.5, well away from rounding at the edges.
        SetRndOverride([&] { return DrawOf(draws[next++], 3); });
        // The first callback runs once per attempt, which is how the test counts them; the last
        // one is left empty.
        QVERIFY(round.Start(words, [&] { ++attempts; }, {}));
        QCOMPARE(round.Word(), QStringLiteral("cat"));
        QVERIFY(round.Start(words, [&] { ++attempts; }, {}));
        // The override refers to `draws` and `next`, which are local, so it must be cleared before
        // this function ends.
        SetRndOverride({});
        QCOMPARE(round.Word(), QStringLiteral("dog"));
        // The whole script was used, so the second game did pass over the tombstone and "cat"
        // before it took "dog".
        QCOMPARE(next, draws.size());
        QCOMPARE(attempts, 4);             // events run after every attempt, tombstones too
        // The number carries over from one game to the next: "cat", "cat" refused, then "dog" make
        // 3.
        QCOMPARE(round.PickAttempts(), 3); // a tombstone is not an attempt
    }

    void aListOfTombstonesGivesNoGame()
    {
        // No override is needed: both records are deleted, so the outcome is the same whatever the
        // generator gives.
        TableWords words({{QStringLiteral("gone"), {}, true}, {QStringLiteral("also"), {}, true}});
        GameRound round;
        // Start has to notice that there is nothing live to draw and answer false; drawing until a
        // live word turned up would never end.
        QVERIFY(!round.Start(words, {}, {}));
        QVERIFY(!round.InPlay());
        QVERIFY(round.Word().isEmpty());
    }

    // Only both flag bytes at 0xFF mark a deleted record.
    void aTombstoneIsKnownByBothFlagBytes_data()
    {
        QTest::addColumn<QByteArray>("flag");
        QTest::addColumn<bool>("deleted");
        // The length is given because some rows hold a zero byte, at which a plain C string would
        // end. "\x00\xFF" would otherwise become an empty array.
        QTest::newRow("FF FF") << QByteArray("\xFF\xFF", 2) << true;
        QTest::newRow("FF 00") << QByteArray("\xFF\x00", 2) << false;
        QTest::newRow("00 FF") << QByteArray("\x00\xFF", 2) << false;
        QTest::newRow("FE FF") << QByteArray("\xFE\xFF", 2) << false;
        QTest::newRow("00 00") << QByteArray("\x00\x00", 2) << false;
    }
    void aTombstoneIsKnownByBothFlagBytes()
    {
        QFETCH(QByteArray, flag);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("LIST.DAT"));
        // The second record is cut after 131 bytes and the flag is put in their wake, at offsets
        // 131 and 132. The first record stays whole, so the second begins where its number says.
        WriteFileBytes(path, RecordBytes(QStringLiteral("first"), {}) +
                                 RecordBytes(QStringLiteral("second"), {}).left(131) + flag);
        Lists().WordListFile.Open(path, RecordLength);
        // The count is set by hand, as this test opens the file directly. CurrentListWords is
        // built without arguments and works from these shared lists.
        Lists().RecordCount = 2;
        CurrentListWords words;
        QCOMPARE(words.Count(), 2);
        QCOMPARE(words.Read(2).Word, QStringLiteral("second"));
        QTEST(words.Read(2).Deleted, "deleted");
        // The lists outlive this test, so the file is closed here, before the next row opens
        // another one and before the temporary folder is removed. Windows will not delete a file
        // that is still open.
        Lists().CloseFiles();
    }
};

// Runs each private slot as a test, once per row where a "_data" slot goes with it. The .moc file
// is included below because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_APPLESS_MAIN(GameRoundTest)
#include "tst_gameround.moc"
