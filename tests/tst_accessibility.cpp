// SPDX-License-Identifier: MIT
#include "app/AboutForm.h"
#include "app/HelpViewer.h"
#include "app/ProgramStart.h"
#include "app/Welcome.h"
#include "core/ProgramFiles.h"
#include "core/Random.h"
#include "editors/AddToDatabase.h"
#include "editors/CreateNewList.h"
#include "editors/CustomWordListEditor.h"
#include "editors/DatabaseEditor.h"
#include "game/Congrats.h"
#include "game/GallowsPicture.h"
#include "game/Hangman.h"
#include "game/LetterKey.h"
#include "game/Sorry.h"
#include "game/WordSlot.h"
#include "platform/FormRegistry.h"
#include "platform/SimpleCombo.h"
#include "support/FakeClock.h"
#include "support/ModalDriver.h"
#include "support/WindowTestFixture.h"
#include "support/WordFiles.h"
#include "wordlist/Hangman1.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>
#include <memory>

using namespace Hangman1;

namespace {

// Shows the program's windows on small fixture word lists, sends them keys, clicks and accessible
// actions, and compares what the accessibility interfaces and the windows then report with
// expected texts. Before each data row init() prepares the temporary folder, the scripted dialogs
// and the fake clock. The helpers then write a list, open it and show a window, and cleanup()
// tears everything down. Windows come from Form<>(), which hands out the same instance each time,
// so within a test a later step sees what an earlier one left. The three words here are in
// alphabetical order, so list indexes 0, 1 and 2 mean ant, emu and moa.
const QByteArray Words = ListBytes({{QStringLiteral("ant"), QStringLiteral("A small insect.")},
                                    {QStringLiteral("emu"), QStringLiteral("A large bird.")},
                                    {QStringLiteral("moa"), QStringLiteral("An extinct bird.")}});

// Turns the window name of a data row into the window itself. An unknown name gives nullptr, which
// Prepare() dereferences, so a new window needs a branch here before a row can name it. The help
// viewer has no branch because it is reached through HelpViewer::Shared().
ProgramWindow* WindowNamed(const QString& name)
{
    if (name == QLatin1String("Hangman"))
        return &Form<Hangman>();
    if (name == QLatin1String("DatabaseEditor"))
        return &Form<DatabaseEditor>();
    if (name == QLatin1String("CustomWordListEditor"))
        return &Form<CustomWordListEditor>();
    if (name == QLatin1String("AddToDatabase"))
        return &Form<AddToDatabase>();
    if (name == QLatin1String("CreateNewList"))
        return &Form<CreateNewList>();
    if (name == QLatin1String("Welcome"))
        return &Form<Welcome>();
    if (name == QLatin1String("AboutForm"))
        return &Form<AboutForm>();
    if (name == QLatin1String("Congrats"))
        return &Form<Congrats>();
    if (name == QLatin1String("Sorry"))
        return &Form<Sorry>();
    return nullptr;
}

// A control by its object name, the window itself for an empty name; a search field and its list
// by the combo box's name and ".Edit" or ".Items".
QObject* ControlNamed(QWidget* window, const QString& name)
{
    if (name.isEmpty())
        return window;
    // "DatabaseBox.Edit" splits into the combo box's name and the half wanted; a name without a
    // dot stays one part and finds the control directly.
    const QStringList parts = name.split(QLatin1Char('.'));
    auto* control = window->findChild<QWidget*>(parts.first());
    // Both conditions matter: a combo box named without a suffix is returned as itself, and a
    // dotted name on another kind of control falls through to that control. Any suffix but "Edit"
    // gives the list.
    if (auto* combo = qobject_cast<SimpleCombo*>(control); combo && parts.size() == 2)
        return parts.last() == QLatin1String("Edit") ? static_cast<QObject*>(combo->Edit())
                                                     : static_cast<QObject*>(combo->Items());
    // Null when no child has that name; callers that may meet this must check before asking for an
    // interface.
    return control;
}

// The interface belongs to Qt's own cache, so it is used and not deleted. The object must be
// non-null and have an interface, as the result is not checked. QApplication has one too, which
// lets a test pass qApp.
QString Name(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

// Reads the second text a reader can speak after the name. The same preconditions hold as for
// Name().
QString Description(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}

// Every item of `menus` and their submenus as readers name them, "-" for separators.
QStringList SpokenMenu(QWidget* menuBar)
{
    // Goes one level below the bar: whatever hangs under an entry of a menu is not listed.
    QStringList names;
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(menuBar);
    for (int i = 0; i < bar->childCount(); ++i) {
        QAccessibleInterface* item = bar->child(i);
        names << item->text(QAccessible::Name);
        // A title with a menu has that menu as its one accessible child, and the entries are the
        // menu's children. The count is tested first in the condition, so child(0) is not touched
        // for a title without a menu, such as "Exit" in the transfer window.
        for (int j = 0; item->childCount() == 1 && j < item->child(0)->childCount(); ++j) {
            QAccessibleInterface* sub = item->child(0)->child(j);
            // Separators are recognised by role, so the expected lists can also pin down where the
            // groups are divided.
            names << QStringLiteral("> ") + (sub->role() == QAccessible::Separator
                                                 ? QStringLiteral("-")
                                                 : sub->text(QAccessible::Name));
        }
    }
    return names;
}

} // namespace

// What keyboard users and screen readers get from every window: the accessible tree's roles,
// names and descriptions, and what each key does.
class AccessibilityTest : public QObject, public WindowTestFixture {
    Q_OBJECT

    std::unique_ptr<ScopedFakeClock> Clock;

    Hangman& Game() { return Form<Hangman>(); }

    QString ListPath() const { return Work->path() + QStringLiteral("/LIST.DAT"); }
    QString DestPath() const { return Work->path() + QStringLiteral("/DEST.DAT"); }

    template <class Window> Window& Show(Window& window)
    {
        // Keyboard focus depends on the active window, and activation arrives through the event
        // loop after the window is shown, so the next step waits for it.
        window.ShowModeless();
        // On failure QTRY_COMPARE runs a bare return, which would not compile in a function that
        // returns a reference; the lambda gives it a void function to leave. A failure is
        // therefore recorded, but Show() still returns the window and its caller goes on.
        [&] { QTRY_COMPARE(ProgramWindow::ActiveProgramWindow(), &window); }();
        return window;
    }

    // A game of `word` on the shown game window (the list's other word is never drawn).
    void PlayWord(const QString& word, const QString& definition = QStringLiteral("Something."))
    {
        // The empty braces give the second word a null definition, which RecordBytes() pads to 120
        // blanks like any short text.
        WriteFileBytes(ListPath(), ListBytes({{word, definition}, {QStringLiteral("zzz"), {}}}));
        // A constant in place of random numbers makes the draw the same on every run. The override
        // is global, so cleanup() takes it off again.
        SetRndOverride([] { return 0.1f; });
        // OpenWordList() takes no argument, so the file must be written and its path stored here
        // before the call.
        Lists().WordListPath = ListPath();
        OpenWordList();
        Show(Game());
        // An active window does not yet mean a running game; key A becoming enabled shows that the
        // board takes guesses. If the wait fails, the macro leaves this helper alone and the
        // calling test still continues.
        QTRY_VERIFY(Game().Label1[0]->isEnabled());
    }

    // The letter must be a capital from A to Z: 'G' is 71, less 65 for 'A', giving index 6. A
    // small 'a' would give 32, past the last key, Z, at 25.
    LetterKey* Key(QChar letter) { return Game().Label1[letter.unicode() - 'A']; }

    // Presses through the accessible action, as assistive software does, instead of a simulated
    // click. The letter must be a capital, and a key already used ignores the press.
    void PressKey(QChar letter)
    {
        QAccessibleInterface* key = QAccessible::queryAccessibleInterface(Key(letter));
        key->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

    // Leaves the editor browsing the three fixture words with the first one shown. The counts in
    // the key rows start from that 3.
    void ShowEditor()
    {
        WriteFileBytes(ListPath(), Words);
        Lists().WordListPath = ListPath();
        OpenWordList();
        Show(Form<DatabaseEditor>());
    }

    // The transfer window with the source's words and a destination holding ant and emu.
    CustomWordListEditor& ShowTransfer()
    {
        WriteFileBytes(ListPath(), Words);
        // Both destination words are also in the source, so moving ant across tests a word the
        // destination already has.
        WriteFileBytes(DestPath(), ListBytes({{QStringLiteral("ant"), {}}, {QStringLiteral("emu"), {}}}));
        Lists().WordListPath = ListPath();
        OpenWordList();
        // Nothing here opens the destination explicitly; that happens when the window is shown, so
        // its path has to be stored before Show().
        Lists().DestListPath = DestPath();
        return Show(Form<CustomWordListEditor>());
    }

    // Brings `window` into the state a row names, focuses `control` and returns the window.
    ProgramWindow* Prepare(const QString& state, const QString& window, const QString& control)
    {
        // Only the states compared below change anything. Others, such as "browsing", "playing"
        // and "shown", just make the row's name readable.
        ProgramWindow* w = nullptr;
        if (window == QLatin1String("Hangman")) {
            PlayWord(QStringLiteral("gnu"));
            Game().SetKeyPreview(true); // keyboard entry, on from the program's first start
            w = &Game();
        } else if (window == QLatin1String("DatabaseEditor")) {
            ShowEditor();
            w = &Form<DatabaseEditor>();
            // "yak" is in none of the fixture records, so taking it makes 4 words and dropping it
            // leaves 3. The definition stays empty, and the rows expect the word to be taken all
            // the same.
            if (state == QLatin1String("adding")) {
                Form<DatabaseEditor>().AddButton->click();
                QTest::keyClicks(Form<DatabaseEditor>().WordBox, QStringLiteral("yak"));
            }
        } else if (window == QLatin1String("CustomWordListEditor")) {
            CustomWordListEditor& transfer = ShowTransfer();
            w = &transfer;
            // Choosing an entry is what enables the matching button, Add for the source and Delete
            // for the destination.
            if (state == QLatin1String("source chosen"))
                transfer.DatabaseListBox->Items()->SetListIndex(0);
            if (state == QLatin1String("destination chosen"))
                transfer.CustomWordListBox->SetListIndex(0);
        } else {
            // The name must be one WindowNamed() knows, since its result is dereferenced at once.
            w = &Show(*WindowNamed(window));
            if (state == QLatin1String("second option"))
                Form<Welcome>().Option2->setChecked(true);
        }
        // Focus comes last because a disabled button cannot take it: Add and Delete in the
        // transfer window need their list choice first. An empty control name focuses the window
        // itself.
        auto* focus = qobject_cast<QWidget*>(ControlNamed(w, control));
        focus->setFocus();
        return w;
    }

    // What the key did, as the user sees it.
    QString WhatHappened(ProgramWindow* window, const QString& windowName)
    {
        // The checks run from the most specific effect to the least, and the first match wins.
        // Each returned text is one that the "happened" column can hold, so both must change
        // together.
        const auto& calls = (*Fake)->Calls;
        // Help is tested first because the window stays open after F1 and would otherwise be
        // described by its unchanged contents. Only the latest recorded call counts.
        if (!calls.empty() && calls.back().Kind == QLatin1String("Help"))
            return QStringLiteral("help %1").arg(calls.back().Context);
        // The pointer is null when the key destroyed the window; a window that is merely hidden
        // counts as closed too.
        if (!window || !window->isVisible())
            return QStringLiteral("closed");
        // Searches all calls, not just the last, because the Welcome dialog follows a cancelled
        // file dialog with a message box. As the check for a closed window comes earlier, "file
        // dialog" also states that cancelling left the window open.
        if (std::any_of(calls.begin(), calls.end(),
                        [](const auto& call) { return call.Kind == QLatin1String("OpenFile"); }))
            return QStringLiteral("file dialog");
        if (windowName == QLatin1String("DatabaseEditor")) {
            DatabaseEditor& e = Form<DatabaseEditor>();
            // The OK button is visible while a word is being added or edited, and the Editing flag
            // tells the two apart.
            if (e.OKButton->isVisible())
                return e.Editing ? QStringLiteral("editing") : QStringLiteral("adding");
            return QStringLiteral("browsing %1 words").arg(e.DatabaseBox->Items()->ListCount());
        }
        if (windowName == QLatin1String("CustomWordListEditor"))
            return QStringLiteral("destination %1 words")
                .arg(Form<CustomWordListEditor>().CustomWordListBox->ListCount());
        if (windowName == QLatin1String("Hangman")) {
            QString guessed;
            // A used key is a disabled one, so the board itself is the record of guesses. Letters
            // are collected in key order, not in the order they were guessed.
            for (LetterKey* key : Game().Label1)
                if (!key->isEnabled())
                    guessed += key->text();
            return guessed.isEmpty() ? QStringLiteral("no guess") : QStringLiteral("guessed ") + guessed;
        }
        // The window is still open and none of the effects known here took place.
        return QStringLiteral("nothing");
    }

private slots:
    void init()
    {
        StartTest();
        Clock = std::make_unique<ScopedFakeClock>();
    }

    void cleanup()
    {
        SetRndOverride({});
        // Covers popup menus and dialogs as well as the forms, so nothing is left on screen when
        // destruction starts. topLevelWidgets() returns its own list, which hiding does not
        // disturb.
        for (QWidget* window : QApplication::topLevelWidgets())
            window->hide();
        // Runs after every test, whether or not the viewer was made, and again after
        // escapeClosesTheHelpViewer() has destroyed it.
        HelpViewer::DestroyShared();
        EndTest();
        // Goes last, so the windows are destroyed while the fake clock is still in place.
        Clock.reset();
    }

    void controlsHaveTheirRolesAndNames_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        // Builds the row's name from window and control, putting "window" where the control is
        // empty, so that a failure reads "Welcome window" and not a name with a gap.
        const auto row = [](const char* window, const char* control, QAccessible::Role role,
                            const char* name) {
            QTest::addRow("%s %s", window, *control ? control : "window")
                << window << control << int(role) << QString::fromUtf8(name);
        };
        // Windows the user works in have the role Window, while those that ask or tell something
        // have the role Dialog.
        row("Hangman", "", QAccessible::Window, "Lumo Hangman");
        // The first and last letter keys stand for the whole row: index 0 is A and index 25 is Z.
        row("Hangman", "Label1_0", QAccessible::Button, "A");
        row("Hangman", "Label1_25", QAccessible::Button, "Z");
        row("Hangman", "Picture1", QAccessible::Graphic, "Gallows");
        row("Hangman", "HintButton", QAccessible::Button, "Show Hint");
        row("DatabaseEditor", "", QAccessible::Window, "Word List Editor");
        // The search field and the list of one combo box are separate accessible objects, and each
        // needs a name of its own.
        row("DatabaseEditor", "DatabaseBox.Edit", QAccessible::EditableText, "Search");
        row("DatabaseEditor", "DatabaseBox.Items", QAccessible::List, "Word list");
        row("DatabaseEditor", "WordBox", QAccessible::EditableText, "Word");
        row("DatabaseEditor", "DefinitionBox", QAccessible::EditableText, "Definition");
        row("DatabaseEditor", "AddButton", QAccessible::Button, "Add");
        row("CustomWordListEditor", "", QAccessible::Window, "Word Transfer");
        row("CustomWordListEditor", "DatabaseListBox.Edit", QAccessible::EditableText, "Search source");
        row("CustomWordListEditor", "DatabaseListBox.Items", QAccessible::List, "Source");
        row("CustomWordListEditor", "CustomWordListBox", QAccessible::List, "Destination");
        row("AddToDatabase", "", QAccessible::Dialog, "Word Not Found");
        row("AddToDatabase", "WordBox", QAccessible::EditableText, "Word");
        row("AddToDatabase", "DefinitionBox", QAccessible::EditableText, "Definition");
        row("CreateNewList", "", QAccessible::Dialog, "Create a New Word List");
        row("Welcome", "", QAccessible::Dialog, "Welcome to Lumo Hangman");
        row("Welcome", "Option1", QAccessible::RadioButton, "Open the sample word list, WORDS.DAT");
        row("AboutForm", "", QAccessible::Dialog, "About Lumo Hangman");
        row("AboutForm", "OKButton", QAccessible::Button, "OK");
        // This is the name without a finished game. Once a game has ended, the same dialogs are
        // named "You won" or "You lost", as resultDialogsSayTheOutcomeTheWordAndItsDefinition()
        // checks.
        row("Congrats", "", QAccessible::Dialog, "Hangman");
        row("Sorry", "", QAccessible::Dialog, "Hangman");
        row("HelpViewer", "", QAccessible::Window, "Lumo Hangman Help");
    }
    void controlsHaveTheirRolesAndNames()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        // The cast gives both arms of the conditional a common pointer type. The window is created
        // but not shown, so its roles and names have to be right before its first appearance.
        QWidget* shown = window == QLatin1String("HelpViewer") ? static_cast<QWidget*>(&HelpViewer::Shared())
                                                               : WindowNamed(window);
        QObject* object = ControlNamed(shown, control);
        // A misspelt control name ends the row here, before the interface of a null object is
        // queried.
        QVERIFY(object);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
        QCOMPARE(int(face->role()), role);
        QCOMPARE(face->text(QAccessible::Name), name);
    }

    void menusAreSpokenWithoutAccessKeyMarksOrTrailingBlanks()
    {
        // Lines beginning with "> " are entries of the title above them. The order counts, so
        // moving, adding or renaming a menu entry means changing this list.
        const QStringList game{"Game",
                               "> Create New Word List",
                               "> Select Word List",
                               "> Restart Game",
                               "> -",
                               "> Hints",
                               "> Enable Keyboard",
                               "> -",
                               "> Exit",
                               "Edit",
                               "> Edit Word List",
                               "> Transfer Words",
                               "Options",
                               "> Accented Letters by Plain Key",
                               "> -",
                               "> Picture",
                               "Players",
                               "> Player",
                               "> Statistics...",
                               "> Export Records...",
                               "> Practise Missed Words",
                               "> -",
                               "> Two Players...",
                               "Print",
                               "> Print Word List...",
                               "> Print Worksheet...",
                               "> Print Answer Key...",
                               "> -",
                               "> Save Word List as PDF...",
                               "> Save Worksheet as PDF...",
                               "> Save Answer Key as PDF...",
                               "Help",
                               "> How To Play",
                               "> Help Topics",
                               "> -",
                               "> Technical Support",
                               "> -",
                               "> About Lumo Hangman"};
        QCOMPARE(SpokenMenu(Game().MenuBar), game);
        // The extra parentheses around the expected list keep the commas inside its braces from
        // splitting the macro's arguments. A title followed by no "> " line, like Help here, is an
        // item on the bar without a menu.
        QCOMPARE(SpokenMenu(Form<DatabaseEditor>().MenuBar),
                 (QStringList{"File", "> Open", "> Exit", "> -", "> Import...", "> Export...", "Help"}));
        QCOMPARE(SpokenMenu(Form<CustomWordListEditor>().MenuBar),
                 (QStringList{"File", "> Open Source Word List", "> Open Destination Word List", "Help",
                              "Exit"}));
    }

    void theProgramAnnouncesItselfByItsName()
    {
        // The application object comes from QTEST_MAIN and not from the program's own start, so
        // the name has to be given here.
        NameProgram();
        QCOMPARE(Name(qApp), QStringLiteral("Lumo Hangman"));
    }

    // The board as a reader speaks it, before and after guesses.
    void theBoardIsSpokenAsThePatternOfTheWord_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("guesses");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("left");
        // Seven blanks for seven letters, with the full ten guesses.
        QTest::newRow("new game") << "trumpet"
                                  << ""
                                  << "blank blank blank blank blank blank blank, 7 letters"
                                  << "10 guesses left";
        // T opens the first and last letters at once, R, U and E one each: five of seven places
        // are shown. Hits cost nothing, so ten guesses remain.
        QTest::newRow("hits") << "trumpet"
                              << "TRUE"
                              << "T R U blank blank E T, 7 letters"
                              << "10 guesses left";
        // X, Z and Q miss and T and R hit, so 10 - 3 leaves 7 guesses.
        QTest::newRow("hits and misses") << "trumpet"
                                         << "TXZRQ"
                                         << "T R blank blank blank blank T, 7 letters"
                                         << "7 guesses left";
        // The gap between the words is spoken as "space" but not counted: nine characters, 8
        // letters. The one guess C opens the second place and the first letter after the gap.
        QTest::newRow("two words") << "ice cream"
                                   << "C"
                                   << "blank C blank space C blank blank blank blank, 8 letters"
                                   << "10 guesses left";
        // The hyphen is spoken from the start and, unlike a space, is included in the count: x, -,
        // r, a and y make 5.
        QTest::newRow("shown from the start") << "x-ray"
                                              << ""
                                              << "blank - blank blank blank, 5 letters"
                                              << "10 guesses left";
    }
    void theBoardIsSpokenAsThePatternOfTheWord()
    {
        QFETCH(QString, word);
        QFETCH(QString, guesses);
        QFETCH(QString, pattern);
        QFETCH(QString, left);
        PlayWord(word);
        for (QChar letter : guesses)
            PressKey(letter);
        QCOMPARE(Name(Game().SSPanel4), pattern);
        QCOMPARE(Description(Game().SSPanel4), left);
        // The picture carries the same count as the board, so a reader that lands on either hears
        // how many guesses are left.
        QCOMPARE(Description(Game().Picture1), left);
        // One text: the slots are not read again one by one.
        QCOMPARE(QAccessible::queryAccessibleInterface(Game().SSPanel4)->childCount(), 0);
    }

    void letterKeysSayWhetherTheirLetterIsInTheWord()
    {
        PlayWord(QStringLiteral("gnu"));
        // The interfaces are fetched once and kept, because the key widgets outlive each new game
        // and reset in this test.
        QAccessibleInterface* g = QAccessible::queryAccessibleInterface(Key(u'G'));
        QAccessibleInterface* x = QAccessible::queryAccessibleInterface(Key(u'X'));
        QCOMPARE(g->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        QVERIFY(!g->state().disabled);
        // No description before the guess: a text here would give away whether the letter is in
        // the word.
        QCOMPARE(g->text(QAccessible::Description), QString());

        PressKey(u'G');
        PressKey(u'X');
        QCOMPARE(g->text(QAccessible::Description), QStringLiteral("in the word"));
        QCOMPARE(x->text(QAccessible::Description), QStringLiteral("not in the word"));
        QVERIFY(g->state().disabled);
        QCOMPARE(g->text(QAccessible::Name), QStringLiteral("G"));
        // A used key offers no press, and pressing it anyway guesses nothing.
        QVERIFY(g->actionInterface()->actionNames().isEmpty());
        PressKey(u'X');
        // G was a hit and the second X did not count, which leaves the single miss of the first X.
        // The cast gives both sides of the macro the same type.
        QCOMPARE(int(CurrentRound().MissCount()), 1);

        // The next game starts every key afresh; an idle board has no word to speak.
        Game().StartNewGame();
        QCOMPARE(g->text(QAccessible::Description), QString());
        QVERIFY(!g->state().disabled);
        // X is used once more so that there is a mark for ResetBoard() to clear; the new game had
        // already removed the earlier one.
        PressKey(u'X');
        ResetBoard();
        QCOMPARE(x->text(QAccessible::Description), QString());
        QCOMPARE(Name(Game().SSPanel4), QStringLiteral("No word"));
        QCOMPARE(Description(Game().Picture1), QString());
    }

    // What a screen reader speaks after each key: a notification shown anew, whatever has the focus.
    void eachGuessIsAnnounced_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("heard");
        // "secret" has E in second and fifth place. A hit is followed by the new pattern and the
        // guesses left.
        QTest::newRow("a letter in the word")
            << "E"
            << "E, in the word. blank E blank blank E blank, 10 guesses left";
        // After a miss the pattern is left out, since it has not changed.
        QTest::newRow("a letter not in the word") << "Q"
                                                  << "Q, not in the word. 9 guesses left";
        // The second Q costs nothing and is answered without a count.
        QTest::newRow("a letter guessed before") << "QQ"
                                                 << "Q, already guessed";
        // None of these nine letters is in "secret", so 10 - 9 leaves 1, and the text switches to
        // the singular "guess". A tenth miss would end the game and bring up the result dialog.
        QTest::newRow("the last guess but one") << "QWXYZABDF"
                                                << "F, not in the word. 1 guess left";
        // What is compared is the text after the last key, so T's own announcement is gone and
        // shows up only as the T in the pattern.
        QTest::newRow("two hits") << "TR"
                                  << "R, in the word. blank blank blank R blank T, 10 guesses left";
    }
    void eachGuessIsAnnounced()
    {
        QFETCH(QString, keys);
        PlayWord(QStringLiteral("secret"));
        // Turns on keyboard entry, which lets the window itself receive letters whatever has the
        // focus.
        Game().SetKeyPreview(true);
        auto* announcer = Game().findChild<QLabel*>(QStringLiteral("Announcer"));
        QVERIFY(announcer);
        // The start of the game is announced as well; checking it here proves that the later text
        // replaced it.
        QCOMPARE(announcer->text(), QStringLiteral("New game, 6 letters"));
        for (QChar key : keys)
            QTest::keyClick(&Game(), key.toLower().toLatin1());
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(announcer);
        QCOMPARE(face->role(), QAccessible::Notification);
        // Readers pass over invisible objects, so the label must count as visible to be spoken.
        QVERIFY(!face->state().invisible);
        // QTEST fetches the "heard" column itself, which is why it has no QFETCH above.
        QTEST(face->text(QAccessible::Name), "heard");
    }

    void resultDialogsSayTheOutcomeTheWordAndItsDefinition_data()
    {
        QTest::addColumn<QString>("guesses");
        QTest::addColumn<QString>("spoken");
        // The dialog's name and description; the definition is a label of its own, read once.
        QTest::newRow("won") << "GNU"
                             << "You won|The word was gnu.|A large antelope.";
        // Ten letters with G left out, none of them in "gnu": exactly the ten misses that lose the
        // game.
        QTest::newRow("lost") << "ABCDEFHIJK"
                              << "You lost|The word was gnu.|A large antelope.";
    }
    void resultDialogsSayTheOutcomeTheWordAndItsDefinition()
    {
        QFETCH(QString, guesses);
        QFETCH(QString, spoken);
        PlayWord(QStringLiteral("gnu"), QStringLiteral("A large antelope."));
        QString heard;
        // Runs while the dialog is open, so the texts are gathered before Escape closes it and
        // lets the guess that opened it finish.
        const auto note = [&heard](ProgramWindow& dialog) {
            heard = Name(&dialog) + QLatin1Char('|') + Description(&dialog) + QLatin1Char('|') +
                    dialog.findChild<QLabel*>(QStringLiteral("DefinitionLabel"))->text();
            // Escape leaves it as its close box does.
            QTest::keyClick(&dialog, Qt::Key_Escape);
        };
        // Both drivers are set up before the first guess, because the last guess is what opens the
        // dialog.
        ModalDriver<Congrats> won(note);
        ModalDriver<Sorry> lost(note);
        for (QChar letter : guesses)
            PressKey(letter);
        // Either dialog will do here; the "You won" or "You lost" in the text compared next tells
        // which one it was.
        QVERIFY(won.Ran() || lost.Ran());
        QCOMPARE(heard, spoken);
    }

    // Each key as a keyboard user presses it, on the control that has the focus.
    void keysDoWhatTheUserExpects_data()
    {
        // The texts in "happened" are those WhatHappened() returns, and "state" is read by
        // Prepare().
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("happened");
        const auto row = [](const char* window, const char* state, const char* control, Qt::Key key,
                            const char* keyName, const char* happened) {
            QTest::addRow("%s %s %s %s", window, state, control, keyName)
                << window << state << control << int(key) << happened;
        };
        // Buttons take Space and Return; the editor's key filter leaves them alone.
        row("DatabaseEditor", "browsing", "AddButton", Qt::Key_Space, "Space", "adding");
        row("DatabaseEditor", "browsing", "AddButton", Qt::Key_Return, "Return", "adding");
        row("DatabaseEditor", "browsing", "EditButton", Qt::Key_Space, "Space", "editing");
        // Deleting the shown word takes the list from 3 to 2. The space bar row below expects the
        // same.
        row("DatabaseEditor", "browsing", "DeleteButton", Qt::Key_Return, "Return", "browsing 2 words");
        row("DatabaseEditor", "browsing", "DeleteButton", Qt::Key_Space, "Space", "browsing 2 words");
        // In the search field neither Return nor Escape may change the list or close the editor,
        // so the count stays at 3.
        row("DatabaseEditor", "browsing", "DatabaseBox.Edit", Qt::Key_Return, "Return", "browsing 3 words");
        row("DatabaseEditor", "browsing", "DatabaseBox.Edit", Qt::Key_Escape, "Escape", "browsing 3 words");
        // While adding, Return takes the word and Escape drops it.
        row("DatabaseEditor", "adding", "WordBox", Qt::Key_Return, "Return", "browsing 4 words");
        row("DatabaseEditor", "adding", "WordBox", Qt::Key_Escape, "Escape", "browsing 3 words");
        row("DatabaseEditor", "adding", "DefinitionBox", Qt::Key_Return, "Return", "browsing 4 words");
        row("DatabaseEditor", "adding", "DefinitionBox", Qt::Key_Enter, "Enter", "browsing 4 words");
        // The number after "help" is the context recorded by the scripted dialogs.
        row("DatabaseEditor", "browsing", "DatabaseBox.Items", Qt::Key_F1, "F1", "help 4");
        // The destination starts with two words, so one deletion leaves 1.
        row("CustomWordListEditor", "destination chosen", "DeleteButton", Qt::Key_Space, "Space",
            "destination 1 words");
        row("CustomWordListEditor", "destination chosen", "DeleteButton", Qt::Key_Return, "Return",
            "destination 1 words");
        // Index 0 of the source is ant, which the destination already holds; it is added all the
        // same, so 2 becomes 3.
        row("CustomWordListEditor", "source chosen", "AddButton", Qt::Key_Return, "Return",
            "destination 3 words");
        row("CustomWordListEditor", "source chosen", "AddButton", Qt::Key_Space, "Space",
            "destination 3 words");
        row("CustomWordListEditor", "browsing", "CustomWordListBox", Qt::Key_F1, "F1", "help 5");
        row("Welcome", "second option", "Option2", Qt::Key_Return, "Return", "file dialog");
        row("Welcome", "shown", "Option1", Qt::Key_Escape, "Escape", "closed");
        row("Welcome", "shown", "Option1", Qt::Key_F1, "F1", "help 3");
        row("CreateNewList", "shown", "CreateOption_0", Qt::Key_Return, "Return", "file dialog");
        row("CreateNewList", "shown", "CreateOption_0", Qt::Key_Escape, "Escape", "closed");
        row("CreateNewList", "shown", "CreateOption_1", Qt::Key_F1, "F1", "help 3");
        row("AddToDatabase", "shown", "WordBox", Qt::Key_Escape, "Escape", "closed");
        row("AddToDatabase", "shown", "DefinitionBox", Qt::Key_F1, "F1", "help 5");
        row("AboutForm", "shown", "OKButton", Qt::Key_Space, "Space", "closed");
        row("AboutForm", "shown", "OKButton", Qt::Key_Return, "Return", "closed");
        row("AboutForm", "shown", "OKButton", Qt::Key_Escape, "Escape", "closed");
        row("AboutForm", "shown", "OKButton", Qt::Key_F1, "F1", "help 0");
        row("Congrats", "shown", "OKButton", Qt::Key_Return, "Return", "closed");
        row("Sorry", "shown", "OKButton", Qt::Key_Escape, "Escape", "closed");
        row("Sorry", "shown", "OKButton", Qt::Key_F1, "F1", "help 1");
        // The empty control name puts the focus on the window itself.
        row("Hangman", "playing", "", Qt::Key_F1, "F1", "help 1");
        row("Hangman", "playing", "", Qt::Key_G, "G", "guessed G");
        // Escape on the board is no close box: it would end the program.
        row("Hangman", "playing", "", Qt::Key_Escape, "Escape", "no guess");
    }
    void keysDoWhatTheUserExpects()
    {
        QFETCH(QString, window);
        QFETCH(QString, state);
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(QString, happened);
        ProgramWindow* w = Prepare(state, window, control);
        // The dialog opens while the key is being handled, so its answer must be scripted before
        // keyClick().
        if (happened == QLatin1String("file dialog"))
            (*Fake)->ExpectOpenFile(QString()); // and cancelled
        if (window == QLatin1String("Welcome") && happened == QLatin1String("file dialog"))
            (*Fake)->ExpectMessageBox(); // the Welcome dialog's report of the cancel
        // Closing may destroy the window, and a plain pointer would then dangle; QPointer turns
        // null, which WhatHappened() reads as closed.
        QPointer<ProgramWindow> watched(w);
        // The key goes where a real one would, to the widget that has the focus, and to the window
        // when nothing has it.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w;
        QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(WhatHappened(watched, window), happened);
    }

    void menusOpenWithAltAndTheirLetterWhichIsNoGuess()
    {
        PlayWord(QStringLiteral("gnu"));
        QTest::keyClick(&Game(), Qt::Key_G, Qt::AltModifier);
        // The menu may open only after further events, so the test waits for it. G is a letter of
        // "gnu" and a guess of it would have disabled its key, which the next line rules out.
        QTRY_VERIFY(Game().GameMenu->isVisible());
        QVERIFY(Key(u'G')->isEnabled());
        // The open menu would take the next key, so it is closed before Ctrl+G is tried.
        QTest::keyClick(Game().GameMenu, Qt::Key_Escape);
        QTest::keyClick(&Game(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(Key(u'G')->isEnabled());
    }

    // A word chosen with the mouse in the source is one Tab from Add; Tab into the destination
    // chooses nothing there, and the arrow keys choose as a click does.
    void tabReachesEachListsButtonAndArrowKeysChoose()
    {
        CustomWordListEditor& w = ShowTransfer();
        SortedListBox* source = w.DatabaseListBox->Items();
        // Item views receive the mouse on their viewport, so the click is sent there, at the
        // middle of the second item, emu.
        QTest::mouseClick(source->viewport(), Qt::LeftButton, {}, source->ItemRect(1).center());
        QVERIFY(w.AddButton->isEnabled());
        QCOMPARE(QApplication::focusWidget(), source);
        QTest::keyClick(source, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.AddButton);
        QTest::keyClick(w.AddButton, Qt::Key_Tab);
        // Delete is passed over at this point because it is disabled while nothing is chosen in
        // the destination.
        QCOMPARE(QApplication::focusWidget(), w.CustomWordListBox);
        QVERIFY(w.AddButton->isEnabled());
        // An index of -1 means no choice. If gaining the focus chose an item, the source's choice
        // would be dropped and Add would be disabled before it could be used.
        QCOMPARE(w.CustomWordListBox->ListIndex(), -1);

        QTest::keyClick(w.CustomWordListBox, Qt::Key_Down);
        QCOMPARE(w.CustomWordListBox->ListIndex(), 0);
        QVERIFY(w.DeleteButton->isEnabled());
        QVERIFY(!w.AddButton->isEnabled());
        // A choice in one list clears the other's, so Add and Delete are not enabled together
        // here.
        QCOMPARE(source->ListIndex(), -1);
        QTest::keyClick(w.CustomWordListBox, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.DeleteButton);
    }

    void arrowKeysInTheEditorsListShowTheChosenWord()
    {
        ShowEditor();
        DatabaseEditor& e = Form<DatabaseEditor>();
        QCOMPARE(e.WordBox->text(), QStringLiteral("ant"));
        // Down works from the search field too, moving the choice without leaving the text; the
        // next step continues from there in the list itself.
        QTest::keyClick(e.DatabaseBox->Edit(), Qt::Key_Down);
        QCOMPARE(e.WordBox->text(), QStringLiteral("emu"));
        e.DatabaseBox->Items()->setFocus();
        QTest::keyClick(e.DatabaseBox->Items(), Qt::Key_Down);
        QCOMPARE(e.WordBox->text(), QStringLiteral("moa"));
        QCOMPARE(e.DefinitionBox->toPlainText(), QStringLiteral("An extinct bird."));
        // The field holds the word with its padding, so it is trimmed before comparing.
        QCOMPARE(e.DatabaseBox->Text().trimmed(), QStringLiteral("moa"));
        // The list's items are spoken without the spaces the words are stored with.
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(e.DatabaseBox->Items());
        QCOMPARE(list->child(2)->text(QAccessible::Name), QStringLiteral("moa"));
    }

    // The editor follows the open list while nobody sees it; a selection made then in its search
    // field would be read out by a screen reader at the start of a game ("acorn, selected").
    void aHiddenSearchFieldSelectsItsTextOnlyWhenShown()
    {
        WriteFileBytes(ListPath(), Words);
        Lists().WordListPath = ListPath();
        OpenWordList();
        DatabaseEditor& editor = Form<DatabaseEditor>();
        QVERIFY(!editor.isVisible());
        // The hidden editor already follows the list and holds its first word, so the missing
        // selection checked next is not due to an empty field.
        QCOMPARE(editor.DatabaseBox->Text().trimmed(), QStringLiteral("ant"));
        QVERIFY(!editor.DatabaseBox->Edit()->hasSelectedText());

        Show(editor);
        // The whole text is selected, padding included, so the two are compared untrimmed.
        QCOMPARE(editor.DatabaseBox->Edit()->selectedText(), editor.DatabaseBox->Text());
        // Once shown, a choice selects at once, so that typing starts a new search.
        editor.DatabaseBox->SetListIndex(1);
        QCOMPARE(editor.DatabaseBox->Edit()->selectedText().trimmed(), QStringLiteral("emu"));
    }

    void escapeClosesTheHelpViewer()
    {
        HelpViewer& viewer = HelpViewer::Shared();
        viewer.Run(QFINDTESTDATA("../assets/help/HANGMAN.HLP"), 3, 0);
        // The viewer must be active before the key is sent, or the result would depend on the
        // window system's timing.
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        // Sent to the text view and not to the viewer's frame, to show that the view does not keep
        // Escape for itself.
        QTest::keyClick(viewer.TopicView, Qt::Key_Escape);
        QVERIFY(!viewer.isVisible());
        HelpViewer::DestroyShared();
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
