// SPDX-License-Identifier: MIT
#include "app/Welcome.h"
#include "core/RecordFile.h"
#include "editors/CreateNewList.h"
#include "editors/CustomWordListEditor.h"
#include "editors/DatabaseEditor.h"
#include "game/Hangman.h"
#include "platform/FormRegistry.h"
#include "platform/SimpleCombo.h"
#include "platform/SortedListBox.h"
#include "support/FakeDialogs.h"
#include "support/ModalDriver.h"
#include "support/ShellSupport.h"
#include "support/WindowTestFixture.h"
#include "support/WordFiles.h"
#include "wordlist/Hangman1.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Hangman1;
using namespace ShellSupport;

namespace {

// Clicks through the new-list dialog and checks the list paths, record files and windows it leaves
// behind. A test usually opens a two-word current list, queues the fake file dialog's answer,
// picks an option and clicks OK. OK can show a modal window, and the click then returns after that
// window is gone, so a ModalDriver is set up before the click to inspect and hide it. Tests and
// program share the state behind Lists() and the forms that Form<>() hands out. StartTest and
// EndTest frame each test.
const QString Exists = QStringLiteral(" already exists. Opening existing file.");
const QString NoName = QStringLiteral("You must enter the name for the new file.");

// Stored as pear, apple, while the windows are expected to show apple, pear, so comparing names
// checks the sorting too. The record given -1 is expected in no window, yet it is part of the
// bytes.
const QByteArray Fruit = ListBytes({{QStringLiteral("pear"), QStringLiteral("A sweet fruit")},
                                    {QStringLiteral("apple"), QStringLiteral("A crisp fruit")},
                                    {QStringLiteral("fig"), QStringLiteral("Gone"), -1}});

// What the editor showed when it came up modally.
struct EditorSeen {
    bool Modal = false;
    QStringList Items;
    QString Word;
    QString Definition;
    QString Label4;
    // Stays -1 when no file stood at the list's path or the editor was never inspected; an empty
    // file gives 0, so a created list can be told from a missing one.
    qint64 FileSize = -1;
    bool ListOpen = false;
};

// Trims each entry so that expected words can be written without the spaces that may fill them up
// in the list.
QStringList ItemTexts(SimpleCombo* box)
{
    QStringList texts;
    for (int i = 0; i < box->Items()->ListCount(); ++i)
        texts << box->Items()->List(i).trimmed();
    return texts;
}

} // namespace

// The new-list dialog: both ways of starting a list, the name it asks for and what it leaves open.
class NewListTest : public QObject, public WindowTestFixture {
    Q_OBJECT

    ShellSupport::TestSettingsStore Store;

    // Builds a name in the work directory and creates nothing, so a test can offer the dialog a
    // file that does not exist yet.
    QString Path(const QString& name) const { return Work->filePath(name); }

    // The game's current list before the dialog is used.
    void OpenCurrentList()
    {
        // The path goes into the shared state first because OpenWordList takes no argument and
        // works from there.
        Lists().WordListPath = WriteList(Work->path(), QStringLiteral("ANIMALS.DAT"), TwoWords());
        OpenWordList();
        // A failed QCOMPARE by default returns from this helper and not from the test that called
        // it; the test is marked failed but runs on.
        QCOMPARE(Lists().RecordCount, qint16(2));
    }

    // Shown modelessly, so control comes back to the test and it can click the buttons itself. The
    // option indexes CreateOption: 0 is for entering words in the editor, 1 for transferring them
    // from the current list.
    CreateNewList& ShownDialog(int option)
    {
        CreateNewList& dialog = Form<CreateNewList>();
        dialog.ShowModeless();
        dialog.CreateOption[size_t(option)]->setChecked(true);
        return dialog;
    }

    // Clicks OK; the editor, if it comes up modally, is looked at and hidden again.
    EditorSeen ClickOKThroughEditor(CreateNewList& dialog, bool* editorShown = nullptr)
    {
        // Declared before the driver because the callback writes to it by reference; locals are
        // destroyed in reverse order, so it outlives the driver.
        EditorSeen seen;
        ModalDriver<DatabaseEditor> driver(
            [&seen](DatabaseEditor& editor) {
                seen.Modal = editor.IsModalShowing();
                seen.Items = ItemTexts(editor.DatabaseBox);
                seen.Word = editor.WordBox->text();
                seen.Definition = editor.DefinitionBox->toPlainText();
                seen.Label4 = editor.Label4->text();
                seen.FileSize = QFileInfo(Lists().WordListPath).exists()
                                    ? QFileInfo(Lists().WordListPath).size()
                                    : -1;
                seen.ListOpen = RecordFile::IsOpen(Lists().WordListFile);
                // Hidden and not closed: closing would compact and reopen the list, and the
                // callers check the state before that happens.
                editor.HideForm();
            },
            2000);
        // If the editor comes up modally, this returns after the callback has hidden it, so the
        // record is complete on the next line. Without an editor the record keeps its defaults.
        QTest::mouseClick(dialog.OKCommand, Qt::LeftButton);
        // An empty new list and an editor that never appeared both leave the word and definition
        // empty; this flag tells them apart.
        if (editorShown)
            *editorShown = driver.Ran();
        return seen;
    }

private slots:
    // A failure here keeps Qt Test from running the test functions, so none of them works without
    // a valid settings store.
    void initTestCase() { QVERIFY(Store.IsValid()); }

    // Qt Test calls init and cleanup around each data row as well, so rows of one test do not
    // inherit each other's lists or forms.
    void init() { StartTest(Folder::Current); }

    void cleanup() { EndTest(); }

    void aNewNameIsCreatedEmptyAndEditedModally()
    {
        OpenCurrentList();
        const QString oldList = Lists().WordListPath;
        // Nothing is written under this name, which makes the dialog take the way for a new file.
        const QString list = Path(QStringLiteral("NEW.DAT"));
        (*Fake)->ExpectOpenFile(list);
        CreateNewList& dialog = ShownDialog(0);
        bool shown = false;
        const EditorSeen seen = ClickOKThroughEditor(dialog, &shown);

        QVERIFY(shown);
        QVERIFY(seen.Modal);
        // Zero and not -1: the file was already on disk, still empty, when the editor came up.
        QCOMPARE(seen.FileSize, qint64(0));
        QVERIFY(seen.ListOpen);
        QVERIFY(seen.Items.isEmpty());
        QCOMPARE(seen.Word, QString());
        QCOMPARE(seen.Definition, QString());
        QCOMPARE(seen.Label4, list);
        QCOMPARE(Lists().WordListPath, list);
        // No message; the game still names the list it had until the editor has compacted the new one.
        QVERIFY((*Fake)->Messages().isEmpty());
        QCOMPARE(Form<Hangman>().DatabaseLabel->text(), oldList);
        QVERIFY(!dialog.isVisible());

        // Looked at after the click, since the request is recorded when the command asks for a
        // name.
        const FileDialogRequest request = (*Fake)->Calls.front().Request;
        QCOMPARE(request.Title, QStringLiteral("Enter a name for the new file"));
        QCOMPARE(request.Filter, QStringLiteral("Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*"));
        QCOMPARE(request.FilterIndex, 1);
        QVERIFY(request.CancelError);
    }

    // Words the editor writes after a new file was made go to records 1, 2, ...; the file handle
    // the dialog opened is the one the editor writes through.
    void theNewFileIsTheOneTheEditorWrites()
    {
        const QString list = Path(QStringLiteral("NEW.DAT"));
        (*Fake)->ExpectOpenFile(list);
        CreateNewList& dialog = ShownDialog(0);
        ModalDriver<DatabaseEditor> driver(
            [](DatabaseEditor& editor) {
                // Writes through the shared handle and does not open the file by name, so the
                // bytes read back show which file that handle belonged to.
                RecordFile::PutRecord(Lists().WordListFile, 1,
                                      RecordBytes(QStringLiteral("owl"), QStringLiteral("A night bird")));
                editor.HideForm();
            },
            2000);
        QTest::mouseClick(dialog.OKCommand, Qt::LeftButton);
        QVERIFY(driver.Ran());
        // The files are closed before reading from disk, so the result does not depend on when an
        // open handle writes its data out.
        RecordFile::CloseAll();
        // Record 1 starts the file: the content must be this one record, with nothing before or
        // after it.
        QCOMPARE(ReadFileBytes(list), RecordBytes(QStringLiteral("owl"), QStringLiteral("A night bird")));
    }

    // From the first run's Welcome dialog: the dialog shown modally, the editor modally above it,
    // and when the editor closes the new list is the program's list.
    void theWelcomeDialogsNewListIsMadeThroughBothModalWindows()
    {
        const QString list = Path(QStringLiteral("FIRST.DAT"));
        (*Fake)->ExpectOpenFile(list);
        bool dialogModal = false;
        bool editorModal = false;
        // All three drivers must exist before Welcome is shown, because that one call blocks until
        // the whole chain is over. Welcome's button opens the dialog, the dialog's OK opens the
        // editor, and each callback is still on the stack while the next window runs.
        ModalDriver<DatabaseEditor> closeEditor([&](DatabaseEditor& editor) {
            editorModal = editor.IsModalShowing();
            editor.close(); // the close box compacts and reopens the list
        });
        ModalDriver<CreateNewList> useDialog([&](CreateNewList& dialog) {
            dialogModal = dialog.IsModalShowing();
            QTest::mouseClick(dialog.OKCommand, Qt::LeftButton);
        });
        ModalDriver<Welcome> chooseNew([](Welcome& welcome) {
            welcome.Option3->setChecked(true);
            QTest::mouseClick(welcome.Command1, Qt::LeftButton);
        });
        Form<Welcome>().ShowModal();

        // Reached after the nested loops have unwound from the editor outwards. A driver that did
        // not run means the chain broke at its window.
        QVERIFY(chooseNew.Ran() && useDialog.Ran() && closeEditor.Ran());
        QVERIFY(dialogModal);
        QVERIFY(editorModal);
        QCOMPARE(Lists().WordListPath, list);
        QCOMPARE(QFileInfo(list).size(), qint64(0));
        // Where the editor is merely hidden, the game still names the old list at this point;
        // closing it is what moves the game to the new one.
        QCOMPARE(Form<Hangman>().DatabaseLabel->text(), list);
        // LoadedForm gives null for a form that is not loaded, where Form would load one, so these
        // lines need both windows to be hidden but still loaded.
        QVERIFY(!LoadedForm<CreateNewList>()->isVisible());
        QVERIFY(!LoadedForm<Welcome>()->isVisible());
    }

    void anExistingNameIsOpenedWithItsWords_data()
    {
        QTest::addColumn<bool>("theOpenList");
        QTest::newRow("another list") << false;
        // Here the chosen name is the file the program already has open, so the command must open
        // it again without losing or changing its words.
        QTest::newRow("the open list itself") << true;
    }
    void anExistingNameIsOpenedWithItsWords()
    {
        QFETCH(bool, theOpenList);
        OpenCurrentList();
        const QString list = theOpenList ? Lists().WordListPath
                                         : WriteList(Work->path(), QStringLiteral("FRUIT.DAT"), Fruit);
        // Taken before the click to show that opening an existing list does not rewrite it. For
        // Fruit this includes the record given -1, which stays in the file although no window
        // lists it.
        const QByteArray before = ReadFileBytes(list);
        (*Fake)->ExpectOpenFile(list);
        (*Fake)->ExpectMessageBox([list](const QString& text) { QCOMPARE(text, list + Exists); });
        CreateNewList& dialog = ShownDialog(0);
        bool shown = false;
        const EditorSeen seen = ClickOKThroughEditor(dialog, &shown);

        QVERIFY(shown);
        // The expected words are in list order: the first is "cat" for the open list and "apple"
        // for Fruit, and the editor must have that one selected.
        const QStringList words = theOpenList ? QStringList{"cat", "dog"} : QStringList{"apple", "pear"};
        QCOMPARE(seen.Items, words);
        QCOMPARE(seen.Word, words.front()); // the first word selected and shown
        QCOMPARE(seen.Label4, list);
        QVERIFY(seen.ListOpen);
        QCOMPARE(Lists().WordListPath, list);
        // Unlike a new, empty list, an existing one is named by the game although the editor was
        // hidden and not closed.
        QCOMPARE(Form<Hangman>().DatabaseLabel->text(), list);
        QCOMPARE(ReadFileBytes(list), before);
        QVERIFY(!dialog.isVisible());
    }

    void noNameEndsTheCommandAndTheDialogStays_data()
    {
        // The two columns are independent, so four rows cover both options with both ways of
        // giving no name.
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("entering, dialog cancelled") << 0 << true;
        QTest::newRow("entering, empty name") << 0 << false;
        QTest::newRow("transferring, dialog cancelled") << 1 << true;
        QTest::newRow("transferring, empty name") << 1 << false;
    }
    void noNameEndsTheCommandAndTheDialogStays()
    {
        QFETCH(int, option);
        QFETCH(bool, cancelled);
        OpenCurrentList();
        const QString current = Lists().WordListPath;
        // An empty answer stands for a cancelled dialog and brings no message. Accepting without a
        // name does bring one, so the message is expected in that branch alone.
        if (cancelled) {
            (*Fake)->ExpectOpenFile(QString());
        } else {
            (*Fake)->ExpectOpenFileWithoutName();
            (*Fake)->ExpectMessageBox([](const QString& text) { QCOMPARE(text, NoName); });
        }
        CreateNewList& dialog = ShownDialog(option);
        bool shown = false;
        // No editor is expected, but the driver is still useful: one that came up by mistake would
        // be hidden, and the test would fail on the flag below and not hang in a modal loop.
        ClickOKThroughEditor(dialog, &shown);

        QVERIFY(!shown);
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.CreateOption[size_t(option)]->isChecked());
        QVERIFY(Lists().DestListPath.isEmpty());
        if (option == 0) {
            // The list in use was closed before the name was asked for.
            QVERIFY(Lists().WordListPath.isEmpty());
            QVERIFY(!RecordFile::IsOpen(Lists().WordListFile));
        } else {
            // A transfer reads from the current list, so a refused name must leave that list open,
            // whereas entering words has already closed it.
            QCOMPARE(Lists().WordListPath, current);
            QVERIFY(RecordFile::IsOpen(Lists().WordListFile));
        }
        // The list written at the start is the sole file left, so a refused name created nothing
        // on disk.
        QCOMPARE(QDir(Work->path()).entryList(QDir::Files), QStringList{"ANIMALS.DAT"});
    }

    void cancelHidesAndKeepsTheOptionTheCloseBoxForgetsIt()
    {
        OpenCurrentList();
        const QString current = Lists().WordListPath;
        // Option 1 is used because a fresh dialog starts with option 0; a choice that was kept can
        // then be told from a default.
        CreateNewList& dialog = ShownDialog(1);
        QTest::mouseClick(dialog.CancelCommand, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(Lists().WordListPath, current);
        QVERIFY(RecordFile::IsOpen(Lists().WordListFile));

        Form<CreateNewList>().ShowModeless();
        // The same address shows that Cancel hid the dialog without unloading it, which is why the
        // option is still set.
        QCOMPARE(&Form<CreateNewList>(), &dialog);
        QVERIFY(dialog.CreateOption[1]->isChecked());

        dialog.close();
        // The closed form may be destroyed in a later pass of the event loop, hence the retry. The
        // reference to the dialog must not be used after this.
        QTRY_VERIFY(!LoadedForm<CreateNewList>());
        // Form loads a new dialog here, which starts from the default option.
        QVERIFY(Form<CreateNewList>().CreateOption[0]->isChecked());
        QCOMPARE(Form<CreateNewList>().windowTitle(), QStringLiteral("Create a New Word List"));
    }

    // "animals" would be hidden by the dialog's "*.DAT" filter next time: a new name without an
    // extension gets ".DAT", either way; a file the user chose by its exact name keeps it.
    void aNewNameWithoutExtensionGetsDAT_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("exists");
        // The file the command should end up with. In the last row it equals the typed name, since
        // "animals" is already on disk and so gets no extension.
        QTest::addColumn<QString>("made");
        QTest::newRow("entering, new name") << 0 << "animals" << false << "animals.DAT";
        QTest::newRow("transferring, new name") << 1 << "animals" << false << "animals.DAT";
        QTest::newRow("entering, other extension") << 0 << "animals.lst" << false << "animals.lst";
        QTest::newRow("transferring, existing file") << 1 << "animals" << true << "animals";
    }
    void aNewNameWithoutExtensionGetsDAT()
    {
        QFETCH(int, option);
        QFETCH(QString, typed);
        QFETCH(bool, exists);
        QFETCH(QString, made);
        OpenCurrentList();
        if (exists)
            WriteFileBytes(Path(typed), Fruit);
        (*Fake)->ExpectOpenFile(Path(typed));
        // An existing file brings a message in both options. Its text is checked in other tests,
        // so this one accepts whatever it says.
        if (exists)
            (*Fake)->ExpectMessageBox([](const QString&) {});
        CreateNewList& dialog = ShownDialog(option);
        if (option == 0) {
            ClickOKThroughEditor(dialog);
            QCOMPARE(Lists().WordListPath, Path(made));
        } else {
            ModalDriver<CustomWordListEditor> driver(
                [](CustomWordListEditor& transfer) { transfer.HideForm(); }, 2000);
            QTest::mouseClick(dialog.OKCommand, Qt::LeftButton);
            QVERIFY(driver.Ran());
            QCOMPARE(Lists().DestListPath, Path(made));
        }
        QVERIFY(QFileInfo::exists(Path(made)));
        // For a new "animals" both parts are false, so no file of that bare name may lie beside
        // animals.DAT. For "animals.lst" typed equals made, and in the last row exists is true, so
        // there the typed file must be present.
        QCOMPARE(QFileInfo::exists(Path(typed)), exists || typed == made);
    }

    void transferringCreatesTheDestinationAndShowsTheTransferWindow_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("new name") << false;
        QTest::newRow("existing name") << true;
    }
    void transferringCreatesTheDestinationAndShowsTheTransferWindow()
    {
        QFETCH(bool, exists);
        OpenCurrentList();
        const QString source = Lists().WordListPath;
        const QString destination = Path(QStringLiteral("DEST.DAT"));
        if (exists)
            WriteFileBytes(destination, Fruit);
        (*Fake)->ExpectOpenFile(destination);
        if (exists)
            (*Fake)->ExpectMessageBox([destination](const QString& text) {
                QCOMPARE(text, destination + Exists);
            });
        CreateNewList& dialog = ShownDialog(1);
        // Filled while the transfer window is up and compared after the click has returned, so a
        // failed check cannot leave the modal window standing.
        struct {
            bool Modal = false;
            QString Source, Destination;
            QByteArray Bytes;
            QStringList DestinationWords;
            int EditorItems = -1;
        } seen;
        ModalDriver<CustomWordListEditor> driver(
            [&](CustomWordListEditor& transfer) {
                seen.Modal = transfer.IsModalShowing();
                seen.Source = transfer.SourceName->text();
                seen.Destination = transfer.DestinationName->text();
                seen.Bytes = ReadFileBytes(destination);
                for (int i = 0; i < transfer.CustomWordListBox->ListCount(); ++i)
                    seen.DestinationWords << transfer.CustomWordListBox->List(i).trimmed();
                transfer.HideForm();
            },
            2000);
        QTest::mouseClick(dialog.OKCommand, Qt::LeftButton);

        QVERIFY(driver.Ran());
        QVERIFY(seen.Modal);
        QCOMPARE(seen.Source, source); // the list that was open is the source
        QCOMPARE(seen.Destination, destination);
        QCOMPARE(seen.Bytes, exists ? Fruit : QByteArray()); // created empty before the window showed
        // The extra parentheses keep the comma between the braces from splitting the macro's
        // arguments.
        QCOMPARE(seen.DestinationWords, (exists ? QStringList{"apple", "pear"} : QStringList{}));
        // A transfer keeps two lists at once: the new one as destination and the old one still
        // current. The destination does not take over until the window's Exit.
        QCOMPARE(Lists().DestListPath, destination);
        QCOMPARE(Lists().WordListPath, source);
        QVERIFY(!dialog.isVisible());
    }

    // The whole transfer way: words added in the transfer window, and on its Exit the new list
    // is compacted and, holding more than one word, becomes the list the game plays.
    void aListMadeByTransferBecomesTheCurrentList()
    {
        OpenCurrentList();
        const QString destination = Path(QStringLiteral("PETS.DAT"));
        (*Fake)->ExpectOpenFile(destination);
        CreateNewList& dialog = ShownDialog(1);
        ModalDriver<CustomWordListEditor> driver(
            [](CustomWordListEditor& transfer) {
                // Selects each of the two source words in turn and adds it. Both are needed, as a
                // list of one word would not become the current one.
                for (int i = 0; i < 2; ++i) {
                    transfer.DatabaseListBox->Items()->SetListIndex(i);
                    QTest::mouseClick(transfer.AddButton, Qt::LeftButton);
                }
                // Uses the menu action and not HideForm, because the exit handling is what
                // compacts the new list and hands it to the game.
                transfer.ExitMenu->trigger();
            },
            2000);
        QTest::mouseClick(dialog.OKCommand, Qt::LeftButton);

        QVERIFY(driver.Ran());
        // Comparing bytes covers the words, their definitions, their order and the absence of any
        // left-over record after compacting.
        QCOMPARE(ReadFileBytes(destination), TwoWords());
        QCOMPARE(Lists().WordListPath, destination);
        QCOMPARE(Lists().RecordCount, qint16(2));
        QVERIFY(!dialog.isVisible());
    }

    // A transfer window already open from the Edit menu works on the new destination from its
    // next activation; the command goes on and hides the dialog.
    void aTransferWindowAlreadyOpenGetsTheNewDestination()
    {
        OpenCurrentList();
        CustomWordListEditor& transfer = Form<CustomWordListEditor>();
        transfer.ShowModeless();
        // Activation arrives through the event loop. The window must have been active and then
        // lost that to the dialog, or its next activation below would prove nothing.
        QTRY_VERIFY(ProgramWindow::ActiveProgramWindow() == &transfer);
        const QString destination = Path(QStringLiteral("DEST.DAT"));
        (*Fake)->ExpectOpenFile(destination);
        CreateNewList& dialog = ShownDialog(1);
        QTRY_VERIFY(ProgramWindow::ActiveProgramWindow() == &dialog);
        // No driver is needed: the transfer window is already up modelessly, so the click must
        // return without entering a modal loop.
        QTest::mouseClick(dialog.OKCommand, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QVERIFY(transfer.isVisible());
        QVERIFY(!transfer.IsModalShowing());
        QCOMPARE(Lists().DestListPath, destination);
        QVERIFY(RecordFile::IsOpen(Lists().DestListFile));
        QTRY_VERIFY(ProgramWindow::ActiveProgramWindow() == &transfer);
        // The path in Lists() is set when the click returns, but the window takes it over on
        // activation, so its label is retried and the path is not.
        QTRY_COMPARE(transfer.DestinationName->text(), destination);
    }

    // An editor already open from the Edit menu cannot be shown modally: the command goes on,
    // hides the dialog, and that editor and the game work on the new list.
    void anEditorAlreadyOpenIsLeftToWorkOnTheNewList()
    {
        OpenCurrentList();
        Form<DatabaseEditor>().ShowModeless();
        // Waits until the editor is really up and active, so that the command meets an open window
        // and not one still being shown.
        QTRY_VERIFY(ProgramWindow::ActiveProgramWindow() == &Form<DatabaseEditor>());
        const QString list = Path(QStringLiteral("NEW.DAT"));
        (*Fake)->ExpectOpenFile(list);
        CreateNewList& dialog = ShownDialog(0);
        QTest::mouseClick(dialog.OKCommand, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        DatabaseEditor& editor = Form<DatabaseEditor>();
        QVERIFY(editor.isVisible());
        QVERIFY(!editor.IsModalShowing());
        // Compared without a retry: the open editor must already show the new list when the click
        // returns.
        QCOMPARE(editor.Label4->text(), list);
        QVERIFY(ItemTexts(editor.DatabaseBox).isEmpty());
        QCOMPARE(Lists().WordListPath, list);
        QCOMPARE(QFileInfo(list).size(), qint64(0));
        // The game counts the new list too: back at the game, one message says it is too short,
        // where a count left from the old list drew past the end of the new one, box after box.
        QCOMPARE(Lists().RecordCount, qint16(0));
        QCOMPARE(Form<Hangman>().DatabaseLabel->text(), list);
        (*Fake)->ExpectMessageBox([](const QString& text) {
            QVERIFY(text.contains(QLatin1String("less than 2 words")));
        });
        // With a count of 0 the list is below the two-word minimum, so starting a game should end
        // in the one message queued above.
        Form<Hangman>().StartNewGame();
    }
};

// Provides the QApplication the windows need and runs the private slots as tests. The moc include
// after it is required because a Q_OBJECT class is defined in a source file.
QTEST_MAIN(NewListTest)
#include "tst_newlist.moc"
