// SPDX-License-Identifier: MIT
#include "game/Hangman.h"
#include "game/LetterKey.h"
#include "platform/FormRegistry.h"
#include "support/FakeDialogs.h"
#include "support/ShellSupport.h"
#include "support/WindowTestFixture.h"
#include "support/WordFiles.h"
#include "wordlist/Hangman1.h"

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Hangman1;
using namespace ShellSupport;

namespace {

// Must equal the game's question to the letter: whenShownSetsTheThreshold compares the whole text,
// followed by "|" and the current threshold.
const QString Prompt = QStringLiteral(
    "How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always "
    "enabled)");

} // namespace

// The hint: its masking, the hint button, Enable Hints and When Shown.
class HintsTest : public QObject, public WindowTestFixture {
    Q_OBJECT

    ShellSupport::TestSettingsStore Store;

    // A loaded game window on a two-word list, its first game started.
    Hangman& Game()
    {
        // The path goes into both the program's state and the stored setting, before the window is
        // loaded.
        Lists().WordListPath = WriteList(Work->path(), QStringLiteral("PETS.DAT"), TwoWords());
        StoreSetting(QStringLiteral("Files"), QStringLiteral("Words"), Lists().WordListPath);
        Hangman& game = LoadGame();
        game.ShowModeless();
        // QTRY_VERIFY leaves its function with a plain return, which a function returning a
        // reference can't have, so it sits in a lambda. A timeout is still recorded as a failure,
        // but Game carries on and returns the window.
        [&] { QTRY_VERIFY(!CurrentRound().Word().isEmpty()); }();
        return game;
    }

    // Misses with letters in neither "cat" nor "dog" until `guessesLeft` remain.
    void MissUntil(Hangman& game, int guessesLeft)
    {
        // The alphabet without A, C, D, G, O and T, which leaves 20 letters, more than the 10
        // misses a round can need.
        const QString misses = QStringLiteral("BEFHIJKLMNPQRSUVWXYZ");
        // The loop watches MissCount and not the number of clicks. A second call starts at B
        // again, and a click that adds no miss just moves on to the next letter. For 5 guesses
        // left it stops at 5 misses.
        for (int i = 0; CurrentRound().MissCount() < 10 - guessesLeft; ++i)
            QTest::mouseClick(game.Label1[misses[i].unicode() - 'A'], Qt::LeftButton);
    }

private slots:
    void initTestCase() { QVERIFY(Store.IsValid()); }

    // Clearing the settings first keeps the word list path stored by Game in one test out of the
    // next.
    void init()
    {
        Store.Clear();
        StartTest();
    }

    void cleanup() { EndTest(); }

    void everyOccurrenceIsBlanked_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("definition");
        QTest::addColumn<QString>("hint");
        // The blanks are as long as the word, three here, and "dog" is found although the word is
        // written "Dog".
        QTest::newRow("word in the middle") << "Dog"
                                            << "A dog is a loyal pet."
                                            << "A ___ is a loyal pet.";
        // The space is blanked too: nine characters, nine underscores.
        QTest::newRow("phrase with its space") << "ice cream"
                                               << "Ice cream is cold"
                                               << "_________ is cold";
        // Matches aren't limited to whole words, so "Category" loses its first three letters.
        QTest::newRow("inside longer words") << "cat"
                                             << "A cat or a Category"
                                             << "A ___ or a ___egory";
        // The search goes on right behind each match, so "haha" gives two matches and four
        // underscores.
        QTest::newRow("back to back") << "ha"
                                      << "haha, HAHA!"
                                      << "____, ____!";
        // Ignoring case has to work beyond the plain Latin letters: É matches é.
        QTest::newRow("accented letters in any case") << "café"
                                                      << "CAFÉ au lait in a café"
                                                      << "____ au lait in a ____";
        QTest::newRow("word not in it") << "owl"
                                        << "A bird that hoots at night"
                                        << "A bird that hoots at night";
        // A fixed sentence takes the place of an empty hint.
        QTest::newRow("empty definition") << "owl"
                                          << ""
                                          << "No hint in database for this word.";
        // Each of these would be found again in its own blanks for ever.
        QTest::newRow("no word at all") << ""
                                        << "A word's old definition"
                                        << "A word's old definition";
        // The blanks equal the word here, so the search must continue behind what it has replaced
        // and not from the start.
        QTest::newRow("word of underscores") << "___"
                                             << "Fill in the ___ here"
                                             << "Fill in the ___ here";
        QTest::newRow("underscores and letters") << "a_b"
                                                 << "a_b or A_B"
                                                 << "___ or ___";
    }
    // HintText works on its two arguments alone, so these rows need neither a window nor a round.
    void everyOccurrenceIsBlanked()
    {
        QFETCH(QString, word);
        QFETCH(QString, definition);
        QTEST(GameRound::HintText(word, definition), "hint");
    }

    void theHintButtonShowsTheHintAndStays()
    {
        Hangman& game = Game();
        // The same entry twice makes the word certain whichever one is drawn, and keeps the list
        // from being refused for having one word.
        Lists().WordListPath = WriteList(
            Work->path(), QStringLiteral("DOGS.DAT"),
            ListBytes({{QStringLiteral("dog"), QStringLiteral("A dog is a loyal pet.")},
                       {QStringLiteral("dog"), QStringLiteral("A dog is a loyal pet.")}}));
        // The new path takes effect only once the list is opened, so this comes before the new
        // game.
        OpenWordList();
        game.StartNewGame();
        QCOMPARE(CurrentRound().Word(), QStringLiteral("dog"));
        game.HintButton->show();
        // The second click shows that the first neither used up the hint nor hid the button.
        for (int click = 0; click < 2; ++click) {
            (*Fake)->ExpectMessageBox([](const QString& text) {
                QCOMPARE(text, QStringLiteral("A ___ is a loyal pet."));
            });
            QTest::mouseClick(game.HintButton, Qt::LeftButton);
            QVERIFY(game.HintButton->isVisible());
        }
    }

    // A set-up refused for a one-word list empties the word but keeps the last definition, and a
    // button shown for good (threshold 10) can still be clicked.
    void aHintAfterARefusedSetUpStillEnds()
    {
        Hangman& game = Game();
        // Taken before the refused set-up, to compare with what the button shows afterwards.
        const QString definition = CurrentRound().Definition();
        // Sets only the threshold; the enabled flag is passed back as it was.
        CurrentRound().RestoreHints(CurrentRound().HintsEnabled(), qint16(10));
        game.HintButton->show();
        // One record is too few for a game, so StartNewGame shows a box and sets up no word.
        Lists().RecordCount = 1;
        (*Fake)->ExpectMessageBox(); // the list is too short
        game.StartNewGame();
        // With an empty word nothing is blanked, so the box below shows the definition as it
        // stands. This is the "no word at all" case above, reached through the window.
        QVERIFY(CurrentRound().Word().isEmpty());
        QVERIFY(game.HintButton->isVisible());
        (*Fake)->ExpectMessageBox([&](const QString& text) { QCOMPARE(text, definition); });
        QTest::mouseClick(game.HintButton, Qt::LeftButton);
    }

    void whenShownSetsTheThreshold_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("shownBefore");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<bool>("shownAfter");
        // From a threshold of 4.
        QTest::newRow("12 is always") << "12" << false << 10 << true;
        QTest::newRow("10 is always") << "10" << false << 10 << true;
        // Answers are held within 0 to 10. At 0 the button is hidden and at 10 it is shown;
        // anything between leaves it as it was.
        QTest::newRow("-3 is never") << "-3" << true << 0 << false;
        // Exact halves go to the even neighbour: 9.5 to 10, but 2.5 to 2.
        QTest::newRow("9.5 rounds to even 10") << "9.5" << false << 10 << true;
        QTest::newRow("0.5 rounds to even 0") << "0.5" << true << 0 << false;
        QTest::newRow("2.5 rounds to 2") << "2.5" << false << 2 << false;
        QTest::newRow("3.5 rounds to 4") << "3.5" << false << 4 << false;
        QTest::newRow("more than half rounds up") << "2.5000001" << false << 3 << false;
        QTest::newRow("5 leaves a hidden button") << "5" << false << 5 << false;
        QTest::newRow("5 leaves a shown button") << "5" << true << 5 << true;
        QTest::newRow("sign and blanks") << " +7 " << false << 7 << false;
        QTest::newRow("typographic minus") << "\u22122" << true << 0 << false;
        // Cancel arrives as an empty answer and, like text that is no number, keeps the threshold
        // of 4 and the button.
        QTest::newRow("Cancel") << "" << true << 4 << true;
        QTest::newRow("a word") << "five" << false << 4 << false;
        QTest::newRow("exponent is no number here") << "1e3" << false << 4 << false;
        // 40000 doesn't fit a qint16. Wrapped it would be -25536 and end as 0, never, so it has to
        // be limited to 10 before it is narrowed.
        QTest::newRow("past 16 bits up") << "40000" << false << 10 << true;
        QTest::newRow("past 16 bits down") << "-99999999999999999999" << true << 0 << false;
    }
    void whenShownSetsTheThreshold()
    {
        QFETCH(QString, answer);
        QFETCH(bool, shownBefore);
        Hangman& game = Game();
        CurrentRound().RestoreHints(CurrentRound().HintsEnabled(), qint16(4));
        game.HintButton->setVisible(shownBefore);
        (*Fake)->ExpectInputBox(answer);
        game.WhenShownMenu->trigger();
        // The part behind the bar is the box's default answer, the threshold in force before the
        // question.
        QCOMPARE((*Fake)->Calls.back().Text, Prompt + QStringLiteral("|4"));
        // The threshold is a qint16, and QTEST needs the same type as the column, hence the cast.
        QTEST(int(CurrentRound().HintThreshold()), "threshold");
        QTEST(game.HintButton->isVisible(), "shownAfter");
        // Only the change to 10 brings the button up by itself, and it then takes the keyboard
        // focus.
        if (CurrentRound().HintThreshold() == 10)
            QCOMPARE(game.focusWidget(), game.HintButton);
    }

    void enableHints_data()
    {
        QTest::addColumn<bool>("ticked");   // after the click
        QTest::addColumn<int>("threshold"); // before it
        QTest::addColumn<bool>("shownBefore");
        QTest::addColumn<int>("thresholdAfter");
        QTest::addColumn<bool>("shownAfter");
        QTest::newRow("on at 10 shows") << true << 10 << false << 10 << true;
        // A threshold outside the range is brought back to its nearer end by the click: 25 to 10
        // here, and -5 to 0 below.
        QTest::newRow("on above 10 shows at 10") << true << 25 << false << 10 << true;
        QTest::newRow("on at 4 changes nothing") << true << 4 << false << 4 << false;
        QTest::newRow("off at 0 hides") << false << 0 << true << 0 << false;
        QTest::newRow("off below 0 hides at 0") << false << -5 << true << 0 << false;
        // Switching hints off hides the button only at 0 or below; at 4 or 10 a visible button
        // stays.
        QTest::newRow("off at 4 keeps the button") << false << 4 << true << 4 << true;
        QTest::newRow("off at 10 keeps the button") << false << 10 << true << 10 << true;
    }
    void enableHints()
    {
        QFETCH(bool, ticked);
        QFETCH(int, threshold);
        QFETCH(bool, shownBefore);
        Hangman& game = Game();
        // Starts from the opposite tick, so that the trigger arrives at the wanted one. This comes
        // before the threshold and the button are set, so that nothing it causes can disturb them.
        game.HintsEnabledMenu->setChecked(!ticked);
        CurrentRound().RestoreHints(CurrentRound().HintsEnabled(), qint16(threshold));
        game.HintButton->setVisible(shownBefore);
        game.HintsEnabledMenu->trigger();
        QCOMPARE(game.HintsEnabledMenu->isChecked(), ticked);
        QTEST(int(CurrentRound().HintThreshold()), "thresholdAfter");
        QTEST(game.HintButton->isVisible(), "shownAfter");
        if (ticked && threshold >= 10)
            QCOMPARE(game.focusWidget(), game.HintButton);
    }

    // Hints switched off and on again with a threshold of 4 change nothing at once; the miss that
    // leaves 4 guesses shows the button only if hints are on at that moment.
    void theMissThatLeavesTheThresholdShowsTheButtonOnlyWithHintsOn_data()
    {
        // Hints are on when the game starts, so two toggles leave them on and one leaves them off.
        QTest::addColumn<int>("toggles");
        QTest::addColumn<bool>("shown");
        QTest::newRow("off and on again") << 2 << true;
        QTest::newRow("off") << 1 << false;
    }
    void theMissThatLeavesTheThresholdShowsTheButtonOnlyWithHintsOn()
    {
        QFETCH(int, toggles);
        Hangman& game = Game();
        CurrentRound().RestoreHints(CurrentRound().HintsEnabled(), qint16(4));
        for (int i = 0; i < toggles; ++i) {
            game.HintsEnabledMenu->trigger();
            QVERIFY(!game.HintButton->isVisible());
            QCOMPARE(CurrentRound().HintThreshold(), qint16(4));
        }
        // Five misses leave 5 guesses, one above the threshold, so the button must still be hidden
        // in both rows.
        MissUntil(game, 5);
        QVERIFY(!game.HintButton->isVisible());
        // The sixth miss leaves 4, which equals the threshold; now the enabled flag decides.
        MissUntil(game, 4);
        QTEST(game.HintButton->isVisible(), "shown");
    }
};

QTEST_MAIN(HintsTest)
#include "tst_hints.moc"
