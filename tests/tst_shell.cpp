// SPDX-License-Identifier: MIT
#include "app/AboutForm.h"
#include "app/GameCommands.h"
#include "app/Welcome.h"
#include "core/RecordFile.h"
#include "core/Settings.h"
#include "editors/CreateNewList.h"
#include "editors/DatabaseEditor.h"
#include "game/GallowsPicture.h"
#include "game/Hangman.h"
#include "game/LetterKey.h"
#include "platform/FormRegistry.h"
#include "support/FakeDialogs.h"
#include "support/ModalDriver.h"
#include "support/ShellSupport.h"
#include "support/WindowTestFixture.h"
#include "support/WordFiles.h"
#include "wordlist/Hangman1.h"

#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>

#include <sys/stat.h>

using namespace Hangman1;
using namespace ShellSupport;

namespace {

// A program window that counts the close steps run on it.
class CloseSpy : public ProgramWindow {
public:
    // Has to stay 0 when the program ends with this window still open.
    int Unloads = 0;

protected:
    // Does not call the base class's step; counting is all that happens here.
    void FormUnload() override { ++Unloads; }
};

// The tests use this as the sign that a game is on: without one, no letter key is enabled.
bool AnyLetterKeyEnabled(const Hangman& game)
{
    return std::any_of(game.Label1.begin(), game.Label1.end(),
                       [](const LetterKey* key) { return key->isEnabled(); });
}

// The menu bar as text: one line per item, "-" for a separator, ">" before a submenu's items,
// then [x] / [ ] for a check mark and (off) for a disabled item. "&" marks a caption's access key.
QStringList MenuLines(const QList<QAction*>& actions, const QString& indent = {})
{
    QStringList lines;
    for (QAction* action : actions) {
        // A separator is handled first and skips the rest, as it has no caption, mark or submenu
        // to show.
        if (action->isSeparator()) {
            lines << indent + QStringLiteral("-");
            continue;
        }
        QString line = indent + QLatin1Char('"') + action->text() + QLatin1Char('"');
        if (action->isCheckable())
            line += action->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
        // Added after the check mark, so a disabled checkable item would read "[x] (off)".
        if (!action->isEnabled())
            line += QStringLiteral(" (off)");
        lines << line;
        // A submenu's lines follow its own item, each level adding "> " to the indent; an item two
        // levels down starts with "> > ".
        if (action->menu())
            lines << MenuLines(action->menu()->actions(), indent + QStringLiteral("> "));
    }
    return lines;
}

// Lets a test row name its command as text. The member pointer is applied to the given window, so
// the table needs no window of its own; a name that is not in it makes at() throw.
QAction* MenuItem(Hangman& game, const QString& name)
{
    using MenuMember = QAction* Hangman::*;
    const std::map<QString, MenuMember> items{
        {QStringLiteral("AboutHangmanMenu"), &Hangman::AboutHangmanMenu},
        {QStringLiteral("EditDatabaseMenu"), &Hangman::EditDatabaseMenu},
        {QStringLiteral("CreateNewMenu"), &Hangman::CreateNewMenu},
    };
    return game.*items.at(name);
}

} // namespace

// The game window's life cycle, its menu commands and the four settings it keeps.
class ShellTest : public QObject, public WindowTestFixture {
    Q_OBJECT

    ShellSupport::TestSettingsStore Store;
    // Goes up only in tests that hand its address to LoadGame. Waiting for a value here is how a
    // test knows that the window's activation steps have run.
    int Activations = 0;

    // Worked out on each call, because Work belongs to the running test.
    QString ListPath() { return Work->filePath(QStringLiteral("ANIMALS.DAT")); }

    // The game window loaded and shown with a list remembered, its first game started.
    Hangman& GameWithList()
    {
        // The list and its setting must both be in place before LoadGame, which reads the settings
        // while it loads the window.
        WriteList(Work->path(), QStringLiteral("ANIMALS.DAT"), TwoWords());
        StoreSetting(QStringLiteral("Files"), QStringLiteral("Words"), ListPath());
        Hangman& game = LoadGame(&Activations);
        game.ShowModeless();
        // QTRY_COMPARE returns without a value when it fails, which a function returning a
        // reference cannot do; the lambda gives it a void function to leave. A failure is recorded
        // but does not stop the calling test.
        [&] { QTRY_COMPARE(Activations, 1); }();
        return game;
    }

private slots:
    // A failure here makes QTest skip the test methods, so none runs without a valid settings
    // store.
    void initTestCase() { QVERIFY(Store.IsValid()); }

    void init()
    {
        // Settings saved by the test before must be gone before a window is loaded, or they would
        // pass for remembered ones.
        Store.Clear();
        StartTest();
        Activations = 0;
    }

    void cleanup() { EndTest(); }

    void menuBarIsLaidOutAsDesigned()
    {
        // Loaded but not shown: no activation has run and no list is open, hence Restart Game is
        // off. The check marks are those of the default settings.
        Hangman& game = LoadGame();
        const QStringList expected{
            QStringLiteral("\"&Game\""),
            QStringLiteral("> \"&Create New Word List\""),
            QStringLiteral("> \"&Select Word List\""),
            QStringLiteral("> \"&Restart Game\" (off)"),
            QStringLiteral("> -"),
            QStringLiteral("> \"&Hints\""),
            QStringLiteral("> > \"&Enable Hints\" [x]"),
            QStringLiteral("> > \"&When Shown\""),
            QStringLiteral("> \"Enable &Keyboard\" [x]"),
            QStringLiteral("> -"),
            QStringLiteral("> \"E&xit\""),
            QStringLiteral("\"&Edit\""),
            QStringLiteral("> \"&Edit Word List\""),
            QStringLiteral("> \"&Transfer Words\""),
            QStringLiteral("\"&Options\""),
            QStringLiteral("> \"&Accented Letters by Plain Key\" [ ]"),
            QStringLiteral("> -"),
            QStringLiteral("> \"&Picture\""),
            QStringLiteral("> > \"&Gallows\" [x]"),
            QStringLiteral("> > \"&Snowman\" [ ]"),
            QStringLiteral("> > \"&Flower\" [ ]"),
            QStringLiteral("\"&Players\""),
            QStringLiteral("> \"&Player\""),
            QStringLiteral("> > \"&Add Player...\""),
            QStringLiteral("> \"&Statistics...\""),
            QStringLiteral("> \"&Export Records...\""),
            QStringLiteral("> \"P&ractise Missed Words\""),
            QStringLiteral("> -"),
            QStringLiteral("> \"&Two Players...\""),
            QStringLiteral("\"P&rint\""),
            QStringLiteral("> \"Print &Word List...\""),
            QStringLiteral("> \"Print Wor&ksheet...\""),
            QStringLiteral("> \"Print &Answer Key...\""),
            QStringLiteral("> -"),
            QStringLiteral("> \"Save Word List as &PDF...\""),
            QStringLiteral("> \"Save Worksheet as P&DF...\""),
            QStringLiteral("> \"Save Answer Key as PD&F...\""),
            QStringLiteral("\"&Help\""),
            QStringLiteral("> \"How To &Play\""),
            QStringLiteral("> \"Help &Topics\""),
            QStringLiteral("> -"),
            QStringLiteral("> \"Technical &Support\""),
            QStringLiteral("> -"),
            QStringLiteral("> \"&About Lumo Hangman\""),
        };
        // Compares captions, access keys, order, separators and states at once; a failure names
        // the first line that differs.
        QCOMPARE(MenuLines(game.MenuBar->actions()), expected);
        QCOMPARE(game.windowTitle(), QStringLiteral("Lumo Hangman"));
    }

    void firstRunTakesTheDefaultsAndWelcomesThePlayerOnce()
    {
        Hangman& game = LoadGame(&Activations);
        // With nothing stored the defaults are hints on from a threshold of 1, the keyboard on and
        // no word list.
        QVERIFY(game.HintsEnabledMenu->isChecked());
        QCOMPARE(CurrentRound().HintThreshold(), qint16(1));
        QVERIFY(game.EnableKeyboardMenu->isChecked());
        QVERIFY(game.KeyPreview());
        QVERIFY(Lists().WordListPath.isEmpty());

        int welcomes = 0;
        // Set up before the window is shown, since the dialog comes up during the first activation
        // and has to be answered while it is open.
        ModalDriver<Welcome> closeWelcome([&](Welcome& welcome) {
            ++welcomes;
            QVERIFY(welcome.IsModalShowing());
            QVERIFY(game.isVisible()); // the game window stays behind it
            // Closed without a choice, so the program goes on with no list and no game.
            welcome.close();
        });
        game.ShowModeless();
        QTRY_COMPARE(Activations, 1);
        QCOMPARE(welcomes, 1);
        QVERIFY(!game.BeginGameMenu->isEnabled());
        QVERIFY(!AnyLetterKeyEnabled(game)); // no game
        QVERIFY(game.DatabaseLabel->text().isEmpty());

        // Later activations start no game and never welcome again.
        Form<AboutForm>().ShowModeless();
        // The About box must really become active first; otherwise closing it would not give the
        // game window a second activation.
        QTRY_COMPARE(ProgramWindow::ActiveProgramWindow(), LoadedForm<AboutForm>());
        LoadedForm<AboutForm>()->close();
        QTRY_COMPARE(Activations, 2);
        // Leaves time for a late dialog or game start, which would show up in the checks below.
        QTest::qWait(50);
        QCOMPARE(welcomes, 1);
        QVERIFY(!game.BeginGameMenu->isEnabled());
    }

    void anActivationWhileWelcomeClosesRunsNoFirstStepsAgain()
    {
        // Written to disk but not stored as a setting, so the program still takes this for a first
        // run and opens Welcome.
        const QString list = WriteList(Work->path(), QStringLiteral("ANIMALS.DAT"), TwoWords());
        Hangman& game = LoadGame(&Activations);
        int welcomes = 0;
        (*Fake)->ExpectOpenFile(list);
        // Answers Welcome with the choice that leads to the file dialog, which the fake then fills
        // with the prepared list.
        ModalDriver<Welcome> chooseList([&](Welcome& welcome) {
            ++welcomes;
            welcome.Option2->setChecked(true);
            // The window manager reports the game window active before and while the dialog goes.
            WindowManagerActivates(&game);
            QTest::mouseClick(welcome.Command1, Qt::LeftButton);
            WindowManagerActivates(&game);
        });
        game.ShowModeless();
        QTRY_COMPARE(Activations, 1);
        // Extra activations may be queued, so the counts are read again after a pause: the real
        // one and the two reported by hand must together count as one.
        QTest::qWait(100);
        QCOMPARE(welcomes, 1);
        QCOMPARE(Activations, 1);
        QCOMPARE(Lists().WordListPath, list);
        QVERIFY(game.BeginGameMenu->isEnabled());
        QVERIFY(AnyLetterKeyEnabled(game)); // the first game is on
        // Shows that the first steps are used up, so later activations do not repeat them.
        QCOMPARE(ProgramCommands().FirstActivation, qint16(0));
    }

    void aRememberedListIsOpenedAndPlayedAtOnce()
    {
        Hangman& game = GameWithList();
        // Find gives null when no Welcome is showing: a remembered list makes the dialog needless.
        QVERIFY(!ModalDriver<Welcome>::Find());
        QCOMPARE(Lists().WordListPath, ListPath());
        QCOMPARE(Lists().RecordCount, qint16(2));
        QCOMPARE(game.DatabaseLabel->text(), ListPath());
        QVERIFY(game.BeginGameMenu->isEnabled());
        // The word is drawn from the list, so either of its two words is right.
        QVERIFY(CurrentRound().Word() == QLatin1String("cat") ||
                CurrentRound().Word() == QLatin1String("dog"));
    }

    // The first three columns are the texts as stored, the last three what the window must make of
    // them. Text that cannot be read falls back to the setting's own default, without touching the
    // other settings.
    void storedSettingsAreRestored_data()
    {
        QTest::addColumn<QString>("showHints");
        QTest::addColumn<QString>("guesses");
        QTest::addColumn<QString>("keyboard");
        QTest::addColumn<bool>("hintsOn");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<bool>("keyboardOn");
        QTest::newRow("all off") << "False"
                                 << "0"
                                 << "False" << false << 0 << false;
        QTest::newRow("all on") << "True"
                                << "10"
                                << "True" << true << 10 << true;
        // True and False are read in any letter case.
        QTest::newRow("other letter case") << "false"
                                           << "3"
                                           << "TRUE" << false << 3 << true;
        // A whole number that fits 16 bits is kept as it is, even when it lies outside 0 to 10.
        QTest::newRow("threshold above 10 kept") << "True"
                                                 << "12"
                                                 << "True" << true << 12 << true;
        QTest::newRow("negative threshold kept") << "True"
                                                 << "-3"
                                                 << "True" << true << -3 << true;
        // "maybe" and "yes" are no flags and "many" is no number, so the defaults apply: on, 1 and
        // on.
        QTest::newRow("not flags nor numbers") << "maybe"
                                               << "many"
                                               << "yes" << true << 1 << true;
        // 40000 is above 32767, the largest qint16. It must give the default 1 and not wrap round
        // to -25536.
        QTest::newRow("threshold past 16 bits") << "True"
                                                << "40000"
                                                << "True" << true << 1 << true;
    }
    void storedSettingsAreRestored()
    {
        QFETCH(QString, showHints);
        QFETCH(QString, guesses);
        QFETCH(QString, keyboard);
        StoreSetting(QStringLiteral("Settings"), QStringLiteral("ShowHints"), showHints);
        StoreSetting(QStringLiteral("Settings"), QStringLiteral("Guesses"), guesses);
        StoreSetting(QStringLiteral("Settings"), QStringLiteral("Keyboard"), keyboard);
        Hangman& game = LoadGame();
        // QTEST compares with the value of the named column in the current row.
        QTEST(game.HintsEnabledMenu->isChecked(), "hintsOn");
        QTEST(int(CurrentRound().HintThreshold()), "threshold");
        QTEST(game.EnableKeyboardMenu->isChecked(), "keyboardOn");
        // The menu's check mark and the window's key handling must agree, or typed letters would
        // not do what the menu says.
        QTEST(game.KeyPreview(), "keyboardOn");
    }

    void aHandEditedPathWithACommaIsReadWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("comma") << "ANIMALS,2.DAT";
        QTest::newRow("comma and blank") << "pets, farm/ANIMALS.DAT";
        QTest::newRow("two commas") << "a,b,c.DAT";
    }
    void aHandEditedPathWithACommaIsReadWhole()
    {
        QFETCH(QString, name);
        const QString list = Work->filePath(name);
        // One row has a folder in its name, which must exist before the list can be written into
        // it.
        QVERIFY(QDir().mkpath(QFileInfo(list).path()));
        WriteFileBytes(list, TwoWords());
        // Written as a person would, without the quotes QSettings itself puts around a comma.
        WriteFileBytes(Store.File(), "[Files]\nWords=" + list.toUtf8() + "\n");
        Hangman& game = LoadGame(&Activations);
        // QSettings takes an unquoted value with commas for a list of strings. The parts have to
        // be joined again with the comma, and with the blank after it where there was one.
        QCOMPARE(Lists().WordListPath, list);
        game.ShowModeless();
        QTRY_COMPARE(Activations, 1);
        QVERIFY(!ModalDriver<Welcome>::Find());
        QCOMPARE(Lists().RecordCount, qint16(2));
        // Saved back quoted, and read back the same.
        game.SaveSettings();
        // Saving must not lose what the joining restored, or the path would be right for one run
        // only.
        QCOMPARE(StoredSetting(QStringLiteral("Files"), QStringLiteral("Words")), list);
    }

    // QSettings would wait for ever on a FIFO's writer: a settings file that is not a regular
    // file is left alone, said once, and the game starts with the defaults.
    void aSettingsFileThatIsNotAFileIsIgnored_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "a FIFO";
        QTest::newRow("folder") << "a folder";
        QTest::newRow("link to a FIFO") << "a link to a FIFO";
    }
    void aSettingsFileThatIsNotAFileIsIgnored()
    {
        QFETCH(QString, kind);
        const QString file = Store.File();
        const QString fifo = Work->filePath(QStringLiteral("settings.fifo"));
        // Clears the odd file away even when a check fails. Two calls are needed: remove deletes a
        // FIFO or a link and rmdir a folder, and the one that does not fit does nothing.
        const auto removeIt = qScopeGuard([&] {
            QFile::remove(file);
            QDir().rmdir(file);
        });
        if (kind == QLatin1String("a folder"))
            QVERIFY(QDir().mkdir(file));
        else if (kind == QLatin1String("a FIFO"))
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        else
            QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0 && QFile::link(fifo, file));
        // Has to be announced before the window loads. QTest fails the test if this exact message
        // does not come.
        QTest::ignoreMessage(
            QtWarningMsg, qPrintable(QStringLiteral("The settings file %1 is %2, not a regular file: it is "
                                                    "ignored and the default settings are used.")
                                         .arg(file, kind)));

        Hangman& game = LoadGame();
        QVERIFY(game.HintsEnabledMenu->isChecked());
        QCOMPARE(CurrentRound().HintThreshold(), qint16(1));
        QVERIFY(game.EnableKeyboardMenu->isChecked());
        QVERIFY(Lists().WordListPath.isEmpty());
        game.SaveSettings(); // nothing written, nothing waited for
        // The save must neither delete nor replace what it found; the second check would notice a
        // regular file in its place.
        QVERIFY(QFileInfo::exists(file));
        QVERIFY(!QFileInfo(file).isFile()); // not replaced by a regular file
    }

    // A settings file larger than any the game writes is not read (QSettings would hold all of
    // it several times over): said once, the defaults used, and the file left as it is.
    void aSettingsFilePastTheLimitIsIgnored_data()
    {
        QTest::addColumn<qint64>("size");
        // The limit itself is still read; one byte more is refused.
        QTest::newRow("at the limit") << SettingsFileLimit;
        QTest::newRow("one byte over") << SettingsFileLimit + 1;
    }
    void aSettingsFilePastTheLimitIsIgnored()
    {
        QFETCH(qint64, size);
        const QByteArray head = "[Settings]\nShowHints=False\n[Files]\nWords=";
        // Fills the file to the exact size: the head takes 41 bytes and the last line feed 1, so a
        // limit of 65536 leaves a path of 65494 characters.
        const qint64 pathLength = size - head.size() - 1;
        const QByteArray bytes = head + QByteArray(pathLength, 'w') + '\n';
        WriteFileBytes(Store.File(), bytes);
        const bool ignored = size > SettingsFileLimit;
        if (ignored) {
            QTest::ignoreMessage(
                QtWarningMsg, qPrintable(QStringLiteral("The settings file %1 holds %2 bytes, more than the "
                                                        "65536 the game reads: it is ignored and the "
                                                        "default settings are used.")
                                             .arg(Store.File())
                                             .arg(size)));
        }
        Hangman& game = LoadGame();
        // The file turns hints off while the default is on, so the check mark tells which of the
        // two was used.
        QCOMPARE(game.HintsEnabledMenu->isChecked(), ignored);
        QCOMPARE(Lists().WordListPath.size(), ignored ? 0 : pathLength);
        if (ignored) {
            game.SaveSettings();
            // Saving over an ignored file would destroy settings the program never read.
            QCOMPARE(ReadFileBytes(Store.File()), bytes);
        }
    }

    void typedLettersAreGuessesOnlyWithTheKeyboardOn()
    {
        StoreSetting(QStringLiteral("Settings"), QStringLiteral("Keyboard"), QStringLiteral("False"));
        Hangman& game = GameWithList();
        QVERIFY(!game.EnableKeyboardMenu->isChecked());
        QTest::keyClick(&game, Qt::Key_Q);
        // Label1 runs from A at 0, so Q is at 16. A key that is still enabled shows that the
        // letter was not guessed.
        QVERIFY(game.Label1['Q' - 'A']->isEnabled());

        // The command works at once on the running game, with no restart.
        game.EnableKeyboardMenu->trigger();
        QVERIFY(game.EnableKeyboardMenu->isChecked());
        QTest::keyClick(&game, Qt::Key_Q);
        QVERIFY(!game.Label1['Q' - 'A']->isEnabled());

        game.EnableKeyboardMenu->trigger();
        QVERIFY(!game.EnableKeyboardMenu->isChecked());
        // A new letter is needed here: Q is already used, and its disabled key would prove
        // nothing.
        QTest::keyClick(&game, Qt::Key_Z);
        QVERIFY(game.Label1['Z' - 'A']->isEnabled());
    }

    void cancelledSelectWordListLeavesNoList()
    {
        Hangman& game = GameWithList();
        // Kept from before the command, to check afterwards that this very file was closed.
        const int oldFile = Lists().WordListFile;
        (*Fake)->ExpectOpenFile(QString());
        game.SelectDatabaseMenu->trigger();

        // The last call recorded by the fake, which holds what the game asked the file dialog for.
        const FileDialogRequest request = (*Fake)->Calls.back().Request;
        QCOMPARE(request.Filter, QStringLiteral("Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*"));
        QCOMPARE(request.FilterIndex, 1);
        QVERIFY(request.Title.isEmpty());
        // Cancelling is reported as an error, and the game must catch it and go on without a list.
        QVERIFY(request.CancelError);
        QVERIFY(request.Folder.isEmpty()); // a list of the user's own: the current folder

        QVERIFY(Lists().WordListPath.isEmpty());
        QVERIFY(game.DatabaseLabel->text().isEmpty());
        QVERIFY(!game.BeginGameMenu->isEnabled());
        // Cancelling does not go back to the former list: its file is closed, its path forgotten
        // and the board left without a game.
        QVERIFY(!RecordFile::IsOpen(oldFile));
        QVERIFY(!AnyLetterKeyEnabled(game));

        game.SaveSettings();
        // The empty path is saved as well, so the next start does not bring the old list back.
        QCOMPARE(StoredSetting(QStringLiteral("Files"), QStringLiteral("Words")), QString());
    }

    void selectWordListOpensAndPlaysTheChosenList()
    {
        Hangman& game = GameWithList();
        // Three words against the first list's two, so the record count alone shows which list is
        // open. The extension is in lower case here.
        const QString other = WriteList(Work->path(), QStringLiteral("birds.dat"),
                                        ListBytes({{QStringLiteral("owl"), QStringLiteral("Hoots")},
                                                   {QStringLiteral("wren"), QStringLiteral("Tiny")},
                                                   {QStringLiteral("kiwi"), QStringLiteral("Flightless")}}));
        (*Fake)->ExpectOpenFile(other);
        game.SelectDatabaseMenu->trigger();
        QCOMPARE(Lists().WordListPath, other);
        QCOMPARE(Lists().RecordCount, qint16(3));
        QCOMPARE(game.DatabaseLabel->text(), other);
        QVERIFY(game.BeginGameMenu->isEnabled());
        // The first game on the new list must draw from it and not keep the old word.
        QVERIFY(QStringList({"owl", "wren", "kiwi"}).contains(CurrentRound().Word()));
        QVERIFY(AnyLetterKeyEnabled(game));
    }

    void restartGameStartsAFreshGame()
    {
        Hangman& game = GameWithList();
        QTest::mouseClick(game.Label1[0], Qt::LeftButton); // "A" is in both words
        QVERIFY(!game.Label1[0]->isEnabled());
        game.BeginGameMenu->trigger();
        QVERIFY(game.Label1[0]->isEnabled());
        // The round has to start over too, not just the letter keys.
        QCOMPARE(CurrentRound().RevealedCount(), qint16(0));
    }

    // Coming back from another window of the program starts a new game; coming back from a box
    // of the platform does not.
    void returningToTheGameStartsANewGameOnlyFromProgramWindows_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::newRow("About box") << "AboutHangmanMenu"
                                   << "AboutForm";
        QTest::newRow("word list editor") << "EditDatabaseMenu"
                                          << "DatabaseEditor";
        QTest::newRow("new-list dialog") << "CreateNewMenu"
                                         << "CreateNewList";
    }
    void returningToTheGameStartsANewGameOnlyFromProgramWindows()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        Hangman& game = GameWithList();
        QTest::mouseClick(game.Label1[25], Qt::LeftButton); // a miss: "Z" is in neither word
        // This used key marks the running game: as long as it stays disabled, no new game has
        // begun.
        QVERIFY(!game.Label1[25]->isEnabled());

        // A hint box and a help call, with the window manager handing activation back after each.
        game.HintButton->show();
        (*Fake)->ExpectMessageBox();
        QTest::mouseClick(game.HintButton, Qt::LeftButton);
        WindowManagerActivates(&game);
        game.HowToPlayMenu->trigger();
        WindowManagerActivates(&game);
        QTest::qWait(50);
        // Neither the message box nor the help call counts as coming back from a window of the
        // program.
        QCOMPARE(Activations, 1);
        QVERIFY(!game.Label1[25]->isEnabled()); // the same game

        QAction* item = MenuItem(game, command);
        item->trigger();
        ProgramWindow* other = nullptr;
        // The assignment is repeated on each try until another program window is active. The last
        // test excludes null, which also differs from the game window.
        QTRY_VERIFY((other = ProgramWindow::ActiveProgramWindow()) != &game && other);
        QCOMPARE(other->objectName(), window);
        // The game window stays usable beside it, and so can be activated again when it closes.
        QVERIFY(!other->IsModalShowing());
        other->close();
        QTRY_COMPARE(Activations, 2);
        QVERIFY(game.Label1[25]->isEnabled()); // a new game
    }

    void editingTheListClearsTheBoardFirst_data()
    {
        QTest::addColumn<bool>("transfer");
        QTest::newRow("Edit Word List") << false;
        QTest::newRow("Transfer Words") << true;
    }
    void editingTheListClearsTheBoardFirst()
    {
        QFETCH(bool, transfer);
        Hangman& game = GameWithList();
        QTest::mouseClick(game.Label1[25], Qt::LeftButton);
        // The first miss shows the first part of the picture, so there is something on the board
        // to clear.
        QVERIFY(game.GallowsParts[0]->isVisible());
        (transfer ? game.TransferToDatabaseMenu : game.EditDatabaseMenu)->trigger();
        QVERIFY(!AnyLetterKeyEnabled(game));
        QVERIFY(!game.GallowsParts[0]->isVisible());
        // The words played lately are forgotten as well, since editing may change the list they
        // came from.
        QCOMPARE(CurrentRound().RecentCount(), qint16(0));
        if (!transfer)
            QVERIFY(LoadedForm<DatabaseEditor>() && LoadedForm<DatabaseEditor>()->isVisible());
    }

    // Exit and the close box: the settings are written, every file closed, the program's event
    // loops end, and no other window runs its close steps.
    void leavingSavesTheSettingsAndEndsAtOnce_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Exit") << false;
        QTest::newRow("close box") << true;
    }
    void leavingSavesTheSettingsAndEndsAtOnce()
    {
        QFETCH(bool, closeBox);
        Hangman& game = GameWithList();
        game.HintsEnabledMenu->trigger(); // off
        // Keeps the hint switch as the menu just left it and sets a threshold below 0, to show
        // that such a value is written unchanged.
        CurrentRound().RestoreHints(CurrentRound().HintsEnabled(), qint16(-3));
        game.EnableKeyboardMenu->trigger(); // off
        CloseSpy& other = Form<CloseSpy>();
        other.ShowModeless();
        // The other window must really be open and active, or its missing close steps would prove
        // nothing.
        QTRY_COMPARE(ProgramWindow::ActiveProgramWindow(), &other);
        const int file = Lists().WordListFile;
        QVERIFY(RecordFile::IsOpen(file));

        // Stands in for the program's main loop, which leaving has to end.
        QEventLoop loop;
        // Queued so that it runs inside the loop; leaving before exec would not show that a
        // running loop ends.
        QTimer::singleShot(0, &game, [&] {
            if (closeBox)
                game.close();
            else
                game.ExitMenu->trigger();
        });
        // Keeps a failed exit from hanging the test. Its code 42 differs from the 0 of a normal
        // end, so the check below tells the two apart.
        QTimer::singleShot(5000, &loop, [&] { loop.exit(42); });
        const int ended = loop.exec();
        // The request to quit outlasts the loop and would disturb the waits that follow, here and
        // in later tests.
        ClearQuitRequest();
        QCOMPARE(ended, 0);
        QTest::qWait(50); // a quit request would close the windows now

        // The program ends without unloading the other window, which stays visible with its close
        // steps not run.
        QCOMPARE(other.Unloads, 0);
        QVERIFY(other.isVisible());
        QVERIFY(!RecordFile::IsOpen(file));
        QCOMPARE(StoredSetting(QStringLiteral("Files"), QStringLiteral("Words")), ListPath());
        // Reads the file as plain text, to check the spelling on disk and not just a value that
        // reads back the same.
        QFile conf(Store.File());
        QVERIFY(conf.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(conf.readAll());
        QVERIFY2(text.contains(QLatin1String("ShowHints=False")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("Guesses=-3")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("Keyboard=False")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("[Files]")), qPrintable(text));
    }

    // Off under English unless chosen; the command's choice is the round's from the next word and
    // is kept.
    void accentedLettersByPlainKeyAreChosenAndKept()
    {
        Hangman& game = LoadGame();
        QVERIFY(!game.AccentsMenu->isChecked());
        QVERIFY(!CurrentRound().AccentsByPlainLetter());
        // No game is on here, and the round still takes the choice at once, together with the
        // menu's mark.
        game.AccentsMenu->trigger();
        QVERIFY(game.AccentsMenu->isChecked());
        QVERIFY(CurrentRound().AccentsByPlainLetter());
        // The command changes the window and the round; the stored value is checked after an
        // explicit save.
        game.SaveSettings();
        QCOMPARE(StoredSetting(QStringLiteral("Settings"), QStringLiteral("AccentsByPlainLetter")),
                 QStringLiteral("True"));
    }

    void storedAccentsByPlainKeyAreRestored()
    {
        // Stored before the window loads, and away from the default, so the marks below can come
        // only from the setting.
        StoreSetting(QStringLiteral("Settings"), QStringLiteral("AccentsByPlainLetter"),
                     QStringLiteral("True"));
        Hangman& game = LoadGame();
        QVERIFY(game.AccentsMenu->isChecked());
        QVERIFY(CurrentRound().AccentsByPlainLetter());
    }

    void theFirstRunsValuesAreWrittenAsText()
    {
        Hangman& game = LoadGame();
        // Saves the untouched defaults, so settings nobody changed are written out too.
        game.SaveSettings();
        // Comparing with a null string also accepts an empty one, so this holds whether the entry
        // is empty or absent.
        QCOMPARE(StoredSetting(QStringLiteral("Files"), QStringLiteral("Words")), QString());
        // Flags are stored as the words True and False and not as QSettings would write a bool;
        // the same spelling is read back at the next start.
        QCOMPARE(StoredSetting(QStringLiteral("Settings"), QStringLiteral("ShowHints")),
                 QStringLiteral("True"));
        QCOMPARE(StoredSetting(QStringLiteral("Settings"), QStringLiteral("Guesses")), QStringLiteral("1"));
        QCOMPARE(StoredSetting(QStringLiteral("Settings"), QStringLiteral("Keyboard")),
                 QStringLiteral("True"));
    }
};

// Starts a full widget application, which the windows, menus and simulated clicks need, and so
// wants a display or an offscreen platform.
QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
