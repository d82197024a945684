// SPDX-License-Identifier: MIT
#include "core/Random.h"
#include "game/Congrats.h"
#include "game/GallowsPicture.h"
#include "game/Hangman.h"
#include "game/LetterKey.h"
#include "game/Sorry.h"
#include "platform/FormRegistry.h"
#include "platform/RealDialogs.h"
#include "support/FakeClock.h"
#include "support/FakeDialogs.h"
#include "support/WindowTestFixture.h"
#include "support/WordFiles.h"
#include "wordlist/Hangman1.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <memory>

using namespace Hangman1;

namespace {

// Turns a letter into its index among the letter keys, upper-casing it first: 'T' and 't' both
// give 84 - 65 = 19. Nothing checks the range, so callers must pass A to Z; '5' would give 53 - 65
// = -12.
int KeyOf(QChar letter) { return letter.toUpper().unicode() - 'A'; }

// What a result dialog showed at the moment it was closed.
struct ResultSeen {
    // Stays false when no dialog was found, which tells a real result from the default values of
    // the other fields.
    bool Shown = false;
    QString Word;
    bool DefinitionCaptionShown = false;
    QString Definition;
    QString Slots;
    int Revealed = 0;
    int Misses = 0;
    int PartsVisible = 0;
};

// Closes the next result dialog of type T from a short timer, by its OK button or its close box,
// after noting what it and the board showed. Gives up after a deadline, hiding whatever modal
// window is up so that no test blocks for ever.
template <class T> class ResultCloser : public QObject {
public:
    // Build the closer before the guess that ends the game. The result dialog runs its own event
    // loop inside that click, so the timer must already be going for a tick to arrive there; the
    // click returns once the dialog is closed, and Seen can be read straight after it.
    explicit ResultCloser(bool closeBox = false) : CloseBox(closeBox)
    {
        // Measures real time, not the fake clock's ticks, and counts from construction rather than
        // from the moment a dialog appears.
        Deadline.start();
        connect(&Poll, &QTimer::timeout, this, &ResultCloser::Check);
        Poll.start(10);
    }

    ResultSeen Seen;
    bool GaveUp = false;

private:
    void Check()
    {
        T* dialog = LoadedForm<T>();
        if (dialog && dialog->isVisible() && dialog->IsModalShowing()) {
            // Stopped before anything else, so that no later tick can repeat the work while
            // closing lets events run. Note appends to Seen, and a second pass would turn "BOOK"
            // into "BOOKBOOK" and double PartsVisible.
            Poll.stop();
            // Must come before the close: closing the dialog starts the next game, which clears
            // the misses and the gallows being noted here.
            Note(*dialog);
            if (CloseBox)
                dialog->close();
            else
                QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
        } else if (Deadline.hasExpired(10000)) {
            Poll.stop();
            GaveUp = true;
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->hide();
        }
    }

    void Note(T& dialog)
    {
        Hangman& game = Form<Hangman>();
        Seen.Shown = true;
        Seen.Word = dialog.WordLabel->text();
        // Asks whether the caption would show inside the dialog, so the answer follows from what
        // was hidden within the dialog and not from the state of the dialog itself.
        Seen.DefinitionCaptionShown = dialog.DefLabel->isVisibleTo(&dialog);
        Seen.Definition = dialog.DefinitionLabel->text();
        // Letter labels past the word's length are not read. A label holding nothing but blanks
        // counts as an unrevealed position and is noted as "_".
        for (int i = 0; i < CurrentRound().WordLength(); ++i)
            Seen.Slots += game.Letter[i]->text().trimmed().isEmpty() ? QStringLiteral("_")
                                                                     : game.Letter[i]->text();
        Seen.Revealed = CurrentRound().RevealedCount();
        Seen.Misses = CurrentRound().MissCount();
        for (ShapeControl* part : game.GallowsParts)
            Seen.PartsVisible += part->isVisible() ? 1 : 0;
    }

    bool CloseBox;
    QTimer Poll;
    QElapsedTimer Deadline;
};

// Receives an event posted while the pause runs, and notes at the moment the Congrats dialog is
// shown the tick and whether that event has been delivered yet. The posted event stands for
// anything the window system might deliver meanwhile.
class PauseWatch : public QObject {
public:
    // The clock is borrowed and has to outlive the watch.
    explicit PauseWatch(FakeClock* clock) : Clock(clock) {}

    bool Delivered = false;
    // -1 means no show has been seen yet; the check for a negative value below keeps the first one
    // and ignores later shows.
    qint64 ShownAt = -1;
    bool DeliveredBeforeShow = false;

    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            Delivered = true;
        return QObject::event(e);
    }

    // Installed on the application object, this sees events bound for other objects before they
    // do, so the tick is read just as the dialog's Show event is about to be handled. The event
    // method above handles what is sent to the watch itself.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Show && ShownAt < 0 && watched->objectName() == QLatin1String("Congrats")) {
            ShownAt = Clock->Now();
            DeliveredBeforeShow = Delivered;
        }
        // False passes the event on to its receiver; true would swallow it, the dialog's own Show
        // event included.
        return false;
    }

private:
    FakeClock* Clock;
};

} // namespace

// Guessing letters on the game window, the gallows, the hint button's moment and the result
// dialogs that end a game.
class GuessingTest : public QObject, public WindowTestFixture {
    Q_OBJECT

    std::unique_ptr<ScopedFakeClock> Clock;
    // Borrowed from Clock, so it is valid from init until cleanup resets that pointer.
    FakeClock* Ticks = nullptr;
    // Must hold at least one number while the override is set, since the override reads the front
    // without checking.
    std::deque<int> Draws;

    Hangman& Game() { return Form<Hangman>(); }

    // Opens a list of `records` and shows the game window, whose activation starts a game.
    // The games draw the records numbered in `draws`, in turn; the last one then repeats.
    void Play(std::initializer_list<RecordSpec> records, std::initializer_list<int> draws = {1})
    {
        const QString path = Work->path() + QStringLiteral("/LIST.DAT");
        WriteFileBytes(path, ListBytes(records));
        Draws.assign(draws);
        const int count = int(records.size());
        SetRndOverride([this, count] {
            const int n = Draws.front();
            // Popping stops at the last number, so front() has something to read however many
            // games start: {1, 2} yields 1, 2, 2, 2.
            if (Draws.size() > 1)
                Draws.pop_front();
            // The middle of the n-th of `count` equal slices between 0 and 1. With two records, 1
            // gives 0.25 and 2 gives 0.75, far enough from the slice borders that float rounding
            // cannot tip the draw into a neighbouring record.
            return (float(n) - 0.5f) / float(count);
        });
        // OpenWordList takes no path, so the list has to be written and its path set before the
        // call.
        Lists().WordListPath = path;
        OpenWordList();
        Game().ShowModeless();
        QTRY_COMPARE(ProgramWindow::ActiveProgramWindow(), &Game());
        // Waits until the keys accept clicks; a mouse click sent to a disabled widget has no
        // effect, and the first guess would be lost.
        QTRY_VERIFY(Game().Label1[0]->isEnabled());
    }

    void Click(const QString& letters)
    {
        // The clicks are delivered directly, not queued, so letters are guessed in the order of
        // the string. An empty string clicks nothing, which some data rows rely on.
        for (const QChar letter : letters)
            QTest::mouseClick(Game().Label1[KeyOf(letter)], Qt::LeftButton);
    }

    QString Slots()
    {
        QString shown;
        for (int i = 0; i < CurrentRound().WordLength(); ++i)
            shown += Game().Letter[i]->text().trimmed().isEmpty() ? QStringLiteral("_")
                                                                  : Game().Letter[i]->text();
        return shown;
    }

    int PartsVisible()
    {
        // A part counts as visible just while the game window itself is shown, so this reads 0 for
        // a hidden window whatever has been drawn.
        int visible = 0;
        for (ShapeControl* part : Game().GallowsParts)
            visible += part->isVisible() ? 1 : 0;
        return visible;
    }

private slots:
    // Qt Test runs init and cleanup around each data row as well as around each plain test, so no
    // row inherits the round, clock or windows of the one before.
    void init()
    {
        StartTest();
        Clock = std::make_unique<ScopedFakeClock>();
        Ticks = (*Clock).operator->();
    }

    void cleanup()
    {
        // The override captures this object and reads Draws, so it is taken away first, before
        // hiding windows can set anything else going.
        SetRndOverride({});
        for (QWidget* window : QApplication::topLevelWidgets())
            window->hide();
        EndTest();
        // The fake clock goes last, so whatever EndTest runs still sees it.
        Clock.reset();
    }

    void letterRevealsEveryPositionItHolds()
    {
        Play({{QStringLiteral("letter"), {}}, {QStringLiteral("other"), {}}});
        Click(QStringLiteral("T"));
        QCOMPARE(Slots(), QStringLiteral("__TT__"));
        // Counts positions, not letters: the one guess of T fills positions 3 and 4 of the six.
        QCOMPARE(int(CurrentRound().RevealedCount()), 2);
        QCOMPARE(int(CurrentRound().MissCount()), 0);
        QCOMPARE(PartsVisible(), 0);
        QVERIFY(!Game().Label1[KeyOf(u'T')]->isEnabled());
        QVERIFY(Game().Label1[KeyOf(u'E')]->isEnabled());
    }

    void gameIsWonOnTheLastPositionRevealed()
    {
        Play({{QStringLiteral("Book"), {}}, {QStringLiteral("other"), {}}});
        ResultCloser<Congrats> closer;
        // B and K fill two of the four positions. The closer is already polling, so a win declared
        // too early would be noticed by the next check.
        Click(QStringLiteral("BK"));
        QVERIFY(!closer.Seen.Shown);
        Click(QStringLiteral("O"));
        QVERIFY(!closer.GaveUp);
        QVERIFY(closer.Seen.Shown);
        QCOMPARE(closer.Seen.Slots, QStringLiteral("BOOK"));
        QCOMPARE(closer.Seen.Revealed, 4);
        QCOMPARE(closer.Seen.Word, QStringLiteral("Book")); // as stored, not upper-cased
    }

    void tenMissesLose_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("misses");
        QTest::newRow("letters the word lacks") << "cat"
                                                << "BDEFGHIJKL";
        // Every position is shown from the start, so no guess can win it.
        QTest::newRow("a word without letters") << "1997"
                                                << "ABCDEFGHIJ";
    }
    void tenMissesLose()
    {
        QFETCH(QString, word);
        QFETCH(QString, misses);
        Play({{word, {}}, {QStringLiteral("other"), {}}});
        // Steps through the nine misses that do not yet lose. After miss i + 1, parts 0 to i must
        // show and the rest must not, so the parts also have to appear in array order.
        for (int i = 0; i < 9; ++i) {
            Click(misses.mid(i, 1));
            QCOMPARE(int(CurrentRound().MissCount()), i + 1);
            for (int part = 0; part < 10; ++part)
                QCOMPARE(Game().GallowsParts[part]->isVisible(), part <= i);
        }
        ResultCloser<Sorry> closer;
        Click(misses.right(1));
        QVERIFY(!closer.GaveUp);
        QVERIFY(closer.Seen.Shown);
        QCOMPARE(closer.Seen.PartsVisible, 10);
        // The dialog comes up with all ten parts drawn while the round still counts nine misses:
        // the losing miss is not in MissCount at that moment.
        QCOMPARE(closer.Seen.Misses, 9);
        QCOMPARE(closer.Seen.Word, word);
    }

    void hintButtonAppearsWhenThresholdGuessesRemain_data()
    {
        QTest::addColumn<int>("threshold");
        QTest::addColumn<bool>("hintsOn");
        QTest::addColumn<int>("shownAfterMiss"); // 0: never
        // Ten misses lose, so 10 - n guesses remain after miss n. Threshold 1 is met at miss 9 and
        // threshold 9 at miss 1. The nine misses made here leave 9 down to 1 guesses, so neither 0
        // nor 10 is met after a miss.
        QTest::newRow("0") << 0 << true << 0;
        QTest::newRow("1, the default") << 1 << true << 9;
        QTest::newRow("9") << 9 << true << 1;
        QTest::newRow("10 shows it at no miss") << 10 << true << 0;
        QTest::newRow("9 with hints off") << 9 << false << 0;
    }
    void hintButtonAppearsWhenThresholdGuessesRemain()
    {
        QFETCH(int, threshold);
        QFETCH(bool, hintsOn);
        QFETCH(int, shownAfterMiss);
        // Set before Play, so that the game it starts already runs with these hint settings.
        CurrentRound().RestoreHints(hintsOn, qint16(threshold));
        Play({{QStringLiteral("cat"), {}}, {QStringLiteral("other"), {}}});
        // Nine letters the word lacks, one short of losing, so no result dialog opens and no
        // closer is needed.
        const QString misses = QStringLiteral("BDEFGHIJK");
        int shownAfter = 0;
        for (int i = 0; i < misses.size() && !shownAfter; ++i) {
            Click(misses.mid(i, 1));
            if (Game().HintButton->isVisible()) {
                shownAfter = i + 1;
                // The button takes the focus as it appears. The tests that type a letter after
                // nine misses build on this.
                QCOMPARE(Game().focusWidget(), Game().HintButton);
            }
        }
        QCOMPARE(shownAfter, shownAfterMiss);
    }

    void typedLetterGuessesLikeItsKey_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<char>("typed");
        // The total after typing, the clicked letters included: with Q clicked first, typing q
        // leaves it at 1.
        QTest::addColumn<int>("misses");
        QTest::addColumn<QString>("disabled");
        QTest::newRow("q") << "" << 'q' << 1 << "Q";
        QTest::newRow("Q") << "" << 'Q' << 1 << "Q";
        QTest::newRow("a letter of the word") << "" << 'a' << 0 << "A";
        QTest::newRow("a letter already guessed") << "Q" << 'q' << 1 << "Q";
        QTest::newRow("a digit") << "" << '5' << 0 << "";
        QTest::newRow("punctuation") << "" << '-' << 0 << "";
    }
    void typedLetterGuessesLikeItsKey()
    {
        QFETCH(QString, clicked);
        QFETCH(char, typed);
        QFETCH(int, misses);
        QFETCH(QString, disabled);
        Play({{QStringLiteral("cat"), {}}, {QStringLiteral("other"), {}}});
        Game().SetKeyPreview(true);
        Click(clicked);
        QTest::keyClick(&Game(), typed);
        QCOMPARE(int(CurrentRound().MissCount()), misses);
        QString off;
        // Gathers the disabled keys of the whole board, so a key switched off by mistake fails the
        // comparison as surely as one left on.
        for (LetterKey* key : Game().Label1)
            if (!key->isEnabled())
                off += key->text();
        QCOMPARE(off, disabled);
    }

    // Escape out of an open menu leaves the menu bar holding the keyboard: a letter typed then is
    // the menu bar's (it opens the menu it names), never a guess as well.
    void aLetterTypedWhileTheMenuBarHasTheKeyboardIsNoGuess()
    {
        Play({{QStringLiteral("cat"), {}}, {QStringLiteral("other"), {}}});
        Game().SetKeyPreview(true);
        Game().ShowModeless();
        QTRY_VERIFY(Game().isActiveWindow());
        QTest::keyClick(&Game(), Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(Game().GameMenu->isVisible());
        QTest::keyClick(Game().GameMenu, Qt::Key_Escape);
        QTRY_VERIFY(!Game().GameMenu->isVisible());
        // Sent to whichever widget has the focus, not to the window, because who holds the
        // keyboard is the very thing under test.
        QTest::keyClick(QApplication::focusWidget(), 'e');
        QVERIFY(!CurrentRound().IsGuessed(KeyOf(u'E')));
        // E is not in "cat", so a guess slipping through would also show up as a miss.
        QCOMPARE(int(CurrentRound().MissCount()), 0);
        // The letter may have opened a menu; it is closed so that no popup is left over when the
        // test ends.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    // Leaving the menu bar gives the keyboard back to the window, also once a lost game has hidden
    // the hint button that held it: the bar hands it only to a widget that had it.
    void aLetterTypedOnceTheMenuBarIsLeftIsAGuess_data()
    {
        QTest::addColumn<bool>("afterLoss");
        QTest::newRow("first game") << false;
        QTest::newRow("after a loss with the hint button focused") << true;
    }
    void aLetterTypedOnceTheMenuBarIsLeftIsAGuess()
    {
        QFETCH(bool, afterLoss);
        Play({{QStringLiteral("cat"), {}}, {QStringLiteral("dog"), {}}}, {1, 2});
        Game().SetKeyPreview(true);
        Game().ShowModeless();
        QTRY_VERIFY(Game().isActiveWindow());
        if (afterLoss) {
            Click(QStringLiteral("BEFHIJKLM")); // the hint button appears, with the focus
            ResultCloser<Sorry> closer;
            Click(QStringLiteral("N"));
            QVERIFY(closer.Seen.Shown);
            // The next game starts some time after the click returns, hence the wait. Draws of {1,
            // 2} make it "dog", which tells it apart from the finished one.
            QTRY_COMPARE(CurrentRound().Word(), QStringLiteral("dog"));
            QTRY_VERIFY(Game().isActiveWindow());
        }
        QTest::keyClick(&Game(), Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(Game().GameMenu->isVisible());
        QTest::keyClick(Game().GameMenu, Qt::Key_Escape);
        QTRY_VERIFY(!Game().GameMenu->isVisible());
        // The first Escape closed the menu but left the menu bar with the keyboard; this second
        // one leaves the bar, so the letter typed next goes to the window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTest::keyClick(QApplication::focusWidget(), 'e');
        QVERIFY(CurrentRound().IsGuessed(KeyOf(u'E')));
    }

    void typedLetterEndingAGameIsNotGuessedAgainInTheNext()
    {
        Play({{QStringLiteral("cat"), {}}, {QStringLiteral("dog"), {}}}, {1, 2});
        Game().SetKeyPreview(true);
        Click(QStringLiteral("BEFHIJKLM")); // the hint button appears, with the focus
        QCOMPARE(QApplication::focusWidget(), Game().HintButton);
        ResultCloser<Sorry> closer;
        QTest::keyClick(Game().HintButton, 'n');
        QVERIFY(closer.Seen.Shown);
        QTRY_COMPARE(CurrentRound().Word(), QStringLiteral("dog"));
        // The key travels on from the hint button, which the new game has hidden, to the window:
        // the key preview must not take it for a second key.
        QCOMPARE(int(CurrentRound().MissCount()), 0);
        // N is in neither word, so handling the key twice would have disabled it in the new game.
        QVERIFY(Game().Label1[KeyOf(u'N')]->isEnabled());
    }

    void resultDialogShowsWordAndDefinition_data()
    {
        QTest::addColumn<bool>("win");
        QTest::addColumn<QString>("definition");
        QTest::newRow("won") << true << "A small furry pet that purrs.";
        QTest::newRow("won, no definition") << true << "";
        QTest::newRow("lost") << false << "A small furry pet that purrs.";
        QTest::newRow("lost, no definition") << false << "";
    }
    void resultDialogShowsWordAndDefinition()
    {
        QFETCH(bool, win);
        QFETCH(QString, definition);
        Play({{QStringLiteral("Cat"), definition}, {QStringLiteral("other"), {}}});
        ResultSeen seen;
        if (win) {
            ResultCloser<Congrats> closer;
            Click(QStringLiteral("CAT"));
            // Copied out because the closer ends with its branch, while the checks below serve
            // both outcomes.
            seen = closer.Seen;
        } else {
            ResultCloser<Sorry> closer;
            Click(QStringLiteral("BDEFGHIJKL"));
            seen = closer.Seen;
        }
        QVERIFY(seen.Shown);
        QCOMPARE(seen.Word, QStringLiteral("Cat"));
        QCOMPARE(seen.DefinitionCaptionShown, !definition.isEmpty());
        QCOMPARE(seen.Definition, definition);
    }

    void resultDialogShowsAfter2000msWithoutRunningEvents()
    {
        Play({{QStringLiteral("ox"), {}}, {QStringLiteral("other"), {}}});
        // Guessed ahead of the measurement, so that the click on X is the one that wins and
        // contains the whole pause.
        Click(QStringLiteral("O"));

        PauseWatch watch(Ticks);
        // Posts on the first idle, when the wait has certainly begun. The event queue takes
        // ownership of the event, so it must come from new.
        Ticks->OnIdle = [&] {
            if (Ticks->IdleCount == 1)
                QCoreApplication::postEvent(&watch, new QEvent(QEvent::User));
        };
        qApp->installEventFilter(&watch);

        const quint32 before = Ticks->Now();
        ResultCloser<Congrats> closer;
        Click(QStringLiteral("X"));
        // The filter and the idle callback refer to locals of this test. Both are removed before
        // the checks, because a failing check returns at once.
        qApp->removeEventFilter(&watch);
        Ticks->OnIdle = {};

        QVERIFY(closer.Seen.Shown);
        // The fake tick moves only while the wait idles, a millisecond each time.
        QCOMPARE(watch.ShownAt, qint64(before) + 2000);
        // Idles are counted from the fresh clock made in init, so exactly 2000 also shows that the
        // guess of O did not wait.
        QCOMPARE(Ticks->IdleCount, quint64(2000));
        QVERIFY(!watch.DeliveredBeforeShow);
        // Proves the event really was posted and merely held back; without this, the check above
        // would pass even if nothing had been sent.
        QTRY_VERIFY(watch.Delivered);
    }

    void nextGameStartsWhenResultDialogCloses_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("OK") << false;
        QTest::newRow("close box") << true;
    }
    void nextGameStartsWhenResultDialogCloses()
    {
        QFETCH(bool, closeBox);
        Play({{QStringLiteral("cat"), {}}, {QStringLiteral("dog"), {}}}, {1, 2});
        QCOMPARE(CurrentRound().Word(), QStringLiteral("cat"));
        // Turns null by itself when the dialog is destroyed, so it can be tested after the close
        // box has been used; a plain pointer would dangle.
        QPointer<Sorry> first;
        {
            ResultCloser<Sorry> closer(closeBox);
            Click(QStringLiteral("BEFHIJKLMN"));
            QVERIFY(closer.Seen.Shown);
            first = LoadedForm<Sorry>();
        }
        QTRY_COMPARE(CurrentRound().Word(), QStringLiteral("dog"));
        QCOMPARE(int(CurrentRound().MissCount()), 0);
        QCOMPARE(PartsVisible(), 0);
        for (LetterKey* key : Game().Label1)
            QVERIFY(key->isEnabled());
        // OK keeps the dialog for the next result; the close box destroys it.
        if (closeBox)
            QTRY_VERIFY(first.isNull());
        else
            QVERIFY(!first.isNull() && first->isHidden());
    }

    void messageBoxClosingStartsNoGame()
    {
        Play({{QStringLiteral("cat"), {}}, {QStringLiteral("dog"), {}}}, {1, 2});
        Click(QStringLiteral("B"));
        // Started before the message box opens, because that call blocks; the timer fires inside
        // the box's own event loop.
        QTimer::singleShot(50, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Ok)->click();
        });
        RealDialogs().MessageBox(QStringLiteral("A message"));
        // A game that must not start cannot be waited for, so this gives one time to appear. It
        // would show as "dog", the second draw, with the miss of B cleared.
        QTest::qWait(200);
        QCOMPARE(CurrentRound().Word(), QStringLiteral("cat"));
        QCOMPARE(int(CurrentRound().MissCount()), 1);
        QVERIFY(!Game().Label1[KeyOf(u'B')]->isEnabled());
    }

    void guessArrivingDuringAnotherWaitsItsTurn()
    {
        Play({{QStringLiteral("book"), {}}, {QStringLiteral("other"), {}}});
        QString slotsWhenZArrived;
        // Keeps -1 if the timer does not fire during the guess, which fails the check below.
        int missesWhenZArrived = -1;
        // Fires while the guess of O lets events run after its first position.
        QTimer::singleShot(0, &Game(), [&] {
            Game().Label1_Click(KeyOf(u'Z'));
            slotsWhenZArrived = Slots();
            missesWhenZArrived = CurrentRound().MissCount();
        });
        // Called directly, so by the time it returns both guesses are done: Z is taken in after O
        // has filled its second position and is counted as one miss.
        Game().Label1_Click(KeyOf(u'O'));
        QCOMPARE(slotsWhenZArrived, QStringLiteral("_O__"));
        QCOMPARE(missesWhenZArrived, 0);
        QCOMPARE(int(CurrentRound().RevealedCount()), 2);
        QCOMPARE(int(CurrentRound().MissCount()), 1);
        QVERIFY(!Game().Label1[KeyOf(u'Z')]->isEnabled());
    }
};

QTEST_MAIN(GuessingTest)
#include "tst_guessing.moc"
