// SPDX-License-Identifier: MIT
#include "app/Welcome.h"
#include "core/Random.h"
#include "core/RecordKeeper.h"
#include "game/Congrats.h"
#include "game/Hangman.h"
#include "game/LetterKey.h"
#include "game/Sorry.h"
#include "game/TwoPlayerWord.h"
#include "platform/FormRegistry.h"
#include "platform/HiddenTextBox.h"
#include "support/Announcements.h"
#include "support/FakeClock.h"
#include "support/FakeDialogs.h"
#include "support/FaultyFiles.h"
#include "support/ModalDriver.h"
#include "support/ShellSupport.h"
#include "support/WindowTestFixture.h"
#include "support/WordFiles.h"
#include "wordlist/Hangman1.h"
#include "wordlist/WordRecord.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <memory>

using namespace Hangman1;
using namespace ShellSupport;

namespace {

int KeyOf(QChar letter) { return letter.toUpper().unicode() - 'A'; }

// Pastes `text` into `box`, as a player may put a word there.
void Paste(QWidget* box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

// Players > Two Players: the window where one player types the word, and the game the other plays
// on it, to its result and the offer to keep the word in the open list.
class TwoPlayerTest : public QObject, public WindowTestFixture {
    Q_OBJECT

    TestSettingsStore Store;
    std::unique_ptr<ScopedFakeClock> Clock;
    int Activations = 0;

    QString ListPath() { return Work->filePath(QStringLiteral("ANIMALS.DAT")); }
    Hangman& Game() { return Form<Hangman>(); }

    // The game window shown with `list` remembered and open, its first game started.
    void ShowGameWithList(const QByteArray& list, bool readOnly = false)
    {
        WriteList(Work->path(), QStringLiteral("ANIMALS.DAT"), list);
        StoreSetting(QStringLiteral("Files"), QStringLiteral("Words"), ListPath());
        if (readOnly)
            FaultyFiles::FailOpen("/ANIMALS.DAT", EACCES); // refused for writing only
        ShowGame();
    }

    void ShowGame()
    {
        LoadGame(&Activations).ShowModeless();
        QTRY_COMPARE(Activations, 1);
    }

    // Two Players from the menu, the word and hint typed and OK pressed; true once the game on
    // it is in play.
    bool TypeWord(const QString& word, const QString& hint)
    {
        ModalDriver<TwoPlayerWord> type([&](TwoPlayerWord& window) {
            QTest::keyClicks(window.WordBox, word);
            QTest::keyClicks(window.HintBox, hint);
            QTest::keyClick(&window, Qt::Key_Return);
        });
        Game().TwoPlayersMenu->trigger();
        if (!type.Ran())
            return false;
        return QTest::qWaitFor([] { return CurrentRound().WordWasGiven() && CurrentRound().InPlay(); });
    }

    // Clicks the letter keys; a result dialog is closed by its OK button as it shows.
    void Guess(const QString& letters)
    {
        ModalDriver<Congrats> won([](Congrats& dialog) {
            QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
        });
        ModalDriver<Sorry> lost([](Sorry& dialog) { QTest::mouseClick(dialog.OKButton, Qt::LeftButton); });
        for (const QChar letter : letters)
            QTest::mouseClick(Game().Label1[KeyOf(letter)], Qt::LeftButton);
    }

    // After a result: the next game on the open list is in play.
    static bool NextListGameStarts()
    {
        return QTest::qWaitFor([] { return !CurrentRound().WordWasGiven() && CurrentRound().InPlay(); });
    }

private slots:
    void initTestCase() { QVERIFY(Store.IsValid()); }

    void init()
    {
        Store.Clear();
        StartTest();
        Clock = std::make_unique<ScopedFakeClock>();
        Activations = 0;
    }

    void cleanup()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->hide();
        EndTest();
        Clock.reset();
    }

    void aRefusedWordIsSaidWhyAndKept_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("accents");
        QTest::addColumn<QString>("why");
        QTest::newRow("nothing typed") << "   "
                                       << "" << false << "Type a word for the other player to guess.";
        QTest::newRow("12 characters")
            << "abcdefghijkl"
            << "" << false << "The word is too long: a word may have at most 11 characters.";
        QTest::newRow("no Windows-1252 form")
            << "日本"
            << "" << false << "The word has a character that a word list cannot store.";
        QTest::newRow("a tab") << "a\tb"
                               << "" << false << "The word has a character that a word list cannot store.";
        QTest::newRow("no letter") << "1997"
                                   << "" << false << "The word must have at least one letter to guess.";
        QTest::newRow("accents alone, off")
            << "éé"
            << "" << false << "The word must have at least one letter to guess.";
        QTest::newRow("the hint unstorable")
            << "cat"
            << "meow ☺" << false << "The hint has a character that a word list cannot store.";
    }
    void aRefusedWordIsSaidWhyAndKept()
    {
        QFETCH(QString, word);
        QFETCH(QString, hint);
        QFETCH(bool, accents);
        QFETCH(QString, why);
        QCOMPARE(TwoPlayerWord::Refusal(word, hint, accents), why);

        TwoPlayerWord& window = Form<TwoPlayerWord>();
        bool taken = true;
        ModalDriver<TwoPlayerWord> press([&](TwoPlayerWord& w) {
            Paste(w.WordBox, word);
            Paste(w.HintBox, hint);
            (*Fake)->ExpectMessageBox([&](const QString& text) { QCOMPARE(text, why); });
            QTest::mouseClick(w.OKButton, Qt::LeftButton);
            QVERIFY(w.isVisible());
            QCOMPARE(w.WordBox->Text(), word);
            QCOMPARE(w.HintBox->text(), hint);
            QTest::keyClick(&w, Qt::Key_Escape);
        });
        taken = window.AskWord(accents);
        QVERIFY(press.Ran());
        QVERIFY(!taken);
    }

    void aWordIsTakenTrimmed_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("accents");
        QTest::newRow("11 characters with spaces around") << "  abcdefghijk " << false;
        QTest::newRow("two words") << "ice cream" << false;
        QTest::newRow("accents alone, on") << "éé" << true;
        QTest::newRow("Œ and €, held by the code page") << "cœur€" << false;
    }
    void aWordIsTakenTrimmed()
    {
        QFETCH(QString, word);
        QFETCH(bool, accents);
        TwoPlayerWord& window = Form<TwoPlayerWord>();
        ModalDriver<TwoPlayerWord> press([&](TwoPlayerWord& w) {
            Paste(w.WordBox, word);
            Paste(w.HintBox, QStringLiteral(" a hint  "));
            QTest::keyClick(w.WordBox, Qt::Key_Return);
        });
        QVERIFY(window.AskWord(accents));
        QCOMPARE(window.Word(), word.trimmed());
        QCOMPARE(window.Hint(), QStringLiteral("a hint"));
    }

    void theHintHoldsWhatARecordHolds()
    {
        TwoPlayerWord window;
        window.HintBox->setText(QString(130, QLatin1Char('h')));
        QCOMPARE(window.HintBox->text().size(), 120);
    }

    // A fresh showing has empty boxes and the word hidden; Escape takes nothing, F1 is its help.
    void eachShowingStartsEmptyWithTheWordHidden()
    {
        TwoPlayerWord& window = Form<TwoPlayerWord>();
        Paste(window.WordBox, QStringLiteral("old"));
        Paste(window.HintBox, QStringLiteral("old hint"));
        window.ShowWordBox->setChecked(true);
        ModalDriver<TwoPlayerWord> look([&](TwoPlayerWord& w) {
            QCOMPARE(w.WordBox->Text(), QString());
            QCOMPARE(w.HintBox->text(), QString());
            QCOMPARE(w.WordBox->echoMode(), QLineEdit::Password);
            QTRY_COMPARE(QApplication::focusWidget(), w.WordBox);
            QTest::keyClick(w.WordBox, Qt::Key_F1);
            QTest::keyClick(w.WordBox, Qt::Key_Escape);
        });
        QVERIFY(!window.AskWord(false));
        QVERIFY(look.Ran());
        QCOMPARE((*Fake)->Calls.size(), size_t(1));
        QCOMPARE((*Fake)->Calls[0].Kind, QStringLiteral("Help"));
        QCOMPARE((*Fake)->Calls[0].Context, 12);
    }

    // Tab visits every control once, each named for a screen reader.
    void everyControlIsReachedByTabAndNamed()
    {
        TwoPlayerWord window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.WordBox->setFocus();
        QList<QWidget*> visited;
        for (int i = 0; i < 5; ++i) {
            visited << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        const QList<QWidget*> expected{window.WordBox, window.ShowWordBox, window.HintBox, window.OKButton,
                                       window.CancelButton};
        QCOMPARE(visited, expected);
        QCOMPARE(QApplication::focusWidget(), window.WordBox);
        for (QWidget* control : expected)
            QVERIFY(!QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty());
    }

    // Nothing of the typed word reaches a screen reader through the field: not its value, its
    // text or the text around the caret. Its letters are in no name or caption of the window, so
    // any of them told came from the word. Show the Word shows it to sight alone as well.
    void theTypedWordIsNotExposedToScreenReaders()
    {
        TwoPlayerWord window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.WordBox->setFocus();
        QTest::keyClicks(window.WordBox, QStringLiteral("zqxjk"));
        QTest::keyClick(window.WordBox, Qt::Key_Backspace);
        QCOMPARE(window.WordBox->Text(), QStringLiteral("zqxj"));
        // What the line edit holds is all anything reading it can tell.
        QCOMPARE(window.WordBox->text(), QStringLiteral("****"));
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(window.WordBox);
        QVERIFY(field);
        QVERIFY(field->state().passwordEdit);
        QStringList exposed{field->text(QAccessible::Name), field->text(QAccessible::Value),
                            field->text(QAccessible::Description)};
        QAccessibleTextInterface* text = field->textInterface();
        QVERIFY(text);
        int start = 0;
        int end = 0;
        exposed << text->text(0, text->characterCount())
                << text->textAtOffset(0, QAccessible::WordBoundary, &start, &end)
                << text->textAtOffset(1, QAccessible::CharBoundary, &start, &end)
                << text->textBeforeOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
        for (const QString& said : exposed)
            QVERIFY2(!said.contains(QRegularExpression(QStringLiteral("[zqxjk]"),
                                                       QRegularExpression::CaseInsensitiveOption)),
                     qPrintable(said));
        window.ShowWordBox->setChecked(true);
        QCOMPARE(window.WordBox->displayText(), QStringLiteral("zqxj"));
        window.ShowWordBox->setChecked(false);
        QCOMPARE(window.WordBox->text(), QStringLiteral("****"));
        QCOMPARE(window.WordBox->Text(), QStringLiteral("zqxj"));
    }

    // The whole round on a typed word, its result, and the offer: Yes appends the word and its hint
    // to the open list on disk, No leaves the list alone; the next game then comes from the list.
    void aTypedWordIsPlayedAndOfferedToTheList_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("guesses");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("question");
        QTest::newRow("won, Yes") << "Owl"
                                  << "It hoots"
                                  << "OWL" << true
                                  << "Add \"Owl\" and its hint to the word list ANIMALS.DAT?";
        QTest::newRow("lost, Yes, no hint")
            << "yak"
            << ""
            << "BCDEFGHIJL" << true << "Add \"yak\" to the word list ANIMALS.DAT?";
        QTest::newRow("won, No") << "ice cream"
                                 << "Cold"
                                 << "ICERAM" << false
                                 << "Add \"ice cream\" and its hint to the word list ANIMALS.DAT?";
    }
    void aTypedWordIsPlayedAndOfferedToTheList()
    {
        QFETCH(QString, word);
        QFETCH(QString, hint);
        QFETCH(QString, guesses);
        QFETCH(bool, yes);
        QFETCH(QString, question);
        ShowGameWithList(TwoWords());
        QVERIFY(TypeWord(word, hint));
        QCOMPARE(CurrentRound().Word(), word);
        QVERIFY(Announced(Game()).join(QLatin1Char(' ')).startsWith(QStringLiteral("New game, ")));
        (*Fake)->ExpectQuestion(yes, [&](const QString& text) {
            QCOMPARE(text, question);
            // Asked before the next game, with the typed one's board still shown.
            QVERIFY(CurrentRound().WordWasGiven());
        });
        Guess(guesses);
        QVERIFY(NextListGameStarts());
        const QByteArray added = yes ? RecordBytes(word, hint) : QByteArray();
        QCOMPARE(ReadFileBytes(ListPath()), TwoWords() + added);
        // The list is read afresh, so that the next games may draw the word.
        QCOMPARE(int(Lists().RecordCount), yes ? 3 : 2);
        // The records are the lists' games: a typed word is none.
        QVERIFY(Records().Records().Games.empty());
    }

    // Yes on a list that is full, or on a disk that takes no more, is reported as the editor's add
    // reports it, and the list is left as it was.
    void aWordThatCannotBeAddedIsReported_data()
    {
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("told");
        QTest::newRow("a full list") << true << "The word list is full";
        QTest::newRow("a full disk") << false << "Error Number: 61\r";
    }
    void aWordThatCannotBeAddedIsReported()
    {
        QFETCH(bool, full);
        QFETCH(QString, told);
        QByteArray list = TwoWords();
        if (full) {
            for (int i = 2; i < WordRecord::MaxRecords; ++i)
                list += RecordBytes(QStringLiteral("gnu"), {});
        }
        SetRndOverride([] { return 0.0f; }); // the list's games draw its first word
        ShowGameWithList(list);
        QVERIFY(TypeWord(QStringLiteral("owl"), {}));
        (*Fake)->ExpectQuestion(true, [full](const QString&) {
            if (!full)
                FaultyFiles::FailWrites(ENOSPC);
        });
        (*Fake)->ExpectMessageBox([&](const QString& text) {
            QVERIFY2(text.contains(told), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("Module: TwoPlayerWord - AddToList")), qPrintable(text));
            FaultyFiles::Disarm();
        });
        Guess(QStringLiteral("OWL"));
        QVERIFY(NextListGameStarts());
        QCOMPARE(ReadFileBytes(ListPath()), list);
    }

    // The hint button comes at its threshold and shows the typed hint, blanked like a definition.
    void theTypedHintIsTheHint_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("shown");
        QTest::newRow("blanked") << "An owl hoots"
                                 << "An ___ hoots";
        QTest::newRow("none") << ""
                              << "No hint in database for this word.";
    }
    void theTypedHintIsTheHint()
    {
        QFETCH(QString, hint);
        QFETCH(QString, shown);
        ShowGameWithList(TwoWords());
        QVERIFY(TypeWord(QStringLiteral("owl"), hint));
        Guess(QStringLiteral("BCDEFGHI"));
        QVERIFY(Game().HintButton->isHidden());
        Guess(QStringLiteral("J"));
        QVERIFY(!Game().HintButton->isHidden());
        (*Fake)->ExpectMessageBox([&](const QString& text) { QCOMPARE(text, shown); });
        QTest::mouseClick(Game().HintButton, Qt::LeftButton);
    }

    // No offer where the list may only be read, already has the word (as its search finds it), or
    // where no list is open at all: the game is played all the same.
    void noOfferWhereTheListCannotTakeTheWord_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("word");
        QTest::newRow("may only be read") << "read-only"
                                          << "owl";
        QTest::newRow("has the word, in other capitals") << "writable"
                                                         << "CAT";
        QTest::newRow("no list open") << "none"
                                      << "owl";
    }
    void noOfferWhereTheListCannotTakeTheWord()
    {
        QFETCH(QString, list);
        QFETCH(QString, word);
        if (list == QLatin1String("none")) {
            ModalDriver<Welcome> closeWelcome([](Welcome& welcome) { welcome.close(); });
            ShowGame();
        } else {
            ShowGameWithList(TwoWords(), list == QLatin1String("read-only"));
        }
        QVERIFY(TypeWord(word, QStringLiteral("a hint")));
        Guess(word);
        if (list == QLatin1String("none")) {
            // Nothing follows the result but the idle board.
            QTRY_VERIFY(std::none_of(Game().Label1.begin(), Game().Label1.end(),
                                     [](const LetterKey* key) { return key->isEnabled(); }));
            QVERIFY(!CurrentRound().InPlay());
            QVERIFY(Lists().WordListPath.isEmpty());
        } else {
            QVERIFY(NextListGameStarts());
            QCOMPARE(ReadFileBytes(ListPath()), TwoWords());
        }
    }

    // Chosen from the menus by keyboard, the menu bar would keep the keyboard: the typed game takes
    // it back, so that typed letters are guesses rather than menus opened.
    void typedLettersGuessAfterTwoPlayersChosenByKeyboard()
    {
        ShowGameWithList(TwoWords());
        QTRY_VERIFY(Game().isActiveWindow());
        QTest::keyClick(&Game(), Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(Game().PlayersMenu->isVisible());
        ModalDriver<TwoPlayerWord> type([](TwoPlayerWord& window) {
            QTest::keyClicks(window.WordBox, QStringLiteral("owl"));
            QTest::keyClick(window.WordBox, Qt::Key_Return);
        });
        QTest::keyClick(Game().PlayersMenu, Qt::Key_T);
        QTRY_VERIFY(type.Ran());
        QTRY_VERIFY(CurrentRound().WordWasGiven() && CurrentRound().InPlay());
        QTRY_VERIFY(Game().isActiveWindow());
        QTest::keyClick(QApplication::focusWidget(), 'w');
        QVERIFY(CurrentRound().IsGuessed(KeyOf(u'W')));
        QVERIFY(!QApplication::activePopupWidget());
    }

    // Cancel starts no typed game: the game window's return starts one from the list.
    void cancelTakesNoWord()
    {
        ShowGameWithList(TwoWords());
        ModalDriver<TwoPlayerWord> cancel([](TwoPlayerWord& window) {
            QTest::keyClicks(window.WordBox, QStringLiteral("owl"));
            QTest::mouseClick(window.CancelButton, Qt::LeftButton);
        });
        Game().TwoPlayersMenu->trigger();
        QVERIFY(cancel.Ran());
        QTRY_COMPARE(Activations, 2);
        QVERIFY(!CurrentRound().WordWasGiven());
        QVERIFY(CurrentRound().InPlay());
    }
};

QTEST_MAIN(TwoPlayerTest)
#include "tst_twoplayer.moc"
