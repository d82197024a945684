// SPDX-License-Identifier: MIT
#include "editors/DatabaseEditor.h"
#include "editors/ImportPreview.h"
#include "platform/FormRegistry.h"
#include "platform/SimpleCombo.h"
#include "support/Announcements.h"
#include "support/EditorSupport.h"
#include "support/FakeDialogs.h"
#include "support/FaultyFiles.h"
#include "support/ModalDriver.h"
#include "support/WindowTestFixture.h"
#include "support/WordFiles.h"
#include "wordlist/Hangman1.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <cerrno>
#include <functional>

using namespace Hangman1;

namespace {

// Two words the list has: cat (record 1) and ant (record 2).
const QByteArray TwoWords = RecordBytes(QStringLiteral("cat"), QStringLiteral("A small pet")) +
                            RecordBytes(QStringLiteral("ant"), QStringLiteral("A tiny insect"));

// "line word: what happens" for every row of the preview.
QStringList Rows(ImportPreview& preview)
{
    QStringList rows;
    const ImportEntryModel& model = preview.Entries();
    for (int row = 0; row < model.rowCount(); ++row) {
        const auto cell = [&](int column) { return model.data(model.index(row, column)).toString(); };
        // The arguments are filled in together, so a % sign inside a word is not mistaken for a
        // placeholder. An empty word leaves "3 : ", as the expected rows spell it.
        rows << QStringLiteral("%1 %2: %3")
                    .arg(cell(ImportEntryModel::LineColumn), cell(ImportEntryModel::WordColumn),
                         cell(ImportEntryModel::OutcomeColumn));
    }
    return rows;
}

} // namespace

// The word list editor's Import and Export, driven as a user drives them, checked on the bytes
// of the files.
class ImportTest : public QObject, public WindowTestFixture {
    Q_OBJECT

    QString ListPath() const { return Work->path() + QStringLiteral("/lists/LIST.DAT"); }

    // The leading :: is needed: this member hides the free function of the same name, and an
    // unqualified call with two arguments would not compile.
    DatabaseEditor& ShowEditorOn(const QByteArray& bytes) { return ::ShowEditorOn(ListPath(), bytes); }

    // File > Import... with `drive` run on the preview once it shows.
    static void Import(const std::function<void(ImportPreview&)>& drive)
    {
        // Has to exist before the menu is triggered, since that call does not return until the
        // preview is closed. `drive` has therefore finished when Import returns, and may refer to
        // the caller's locals.
        ModalDriver<ImportPreview> driver(drive);
        Form<DatabaseEditor>().ImportMenu->trigger();
        QVERIFY(driver.Ran());
    }

    static QStringList Words()
    {
        SortedListBox* items = Form<DatabaseEditor>().DatabaseBox->Items();
        QStringList words;
        for (int i = 0; i < items->ListCount(); ++i)
            words << items->List(i).trimmed();
        // Trimmed so that padding around an item does not matter; the order stays that of the list
        // box.
        return words;
    }

private slots:
    void init() { StartTest(WindowTestFixture::Folder::Current); }
    void cleanup() { EndTest(); }

    void thePreviewSaysWhatBecomesOfEachLine_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QStringList>("rows");
        // One letter over the limit of 11, as the definition below is one character over 120, so
        // the rows test the limits at their edge.
        const QByteArray twelve = "abcdefghijkl";
        const QByteArray longDefinition = QByteArray(121, 'd');
        QTest::newRow("added, tab form")
            << QByteArray("emu\tA large bird\n") << false << QStringList{"1 emu: Added"};
        QTest::newRow("added, semicolon form")
            << QByteArray("emu;A large bird") << false << QStringList{"1 emu: Added"};
        QTest::newRow("added, plain word") << QByteArray("emu\r\n") << false << QStringList{"1 emu: Added"};
        QTest::newRow("duplicate of the list, any case")
            << QByteArray("CAT\tx\n") << false << QStringList{"1 CAT: Skipped: already in the list"};
        // The blanks around the second owl are dropped before comparing, and the message names the
        // line that came first.
        QTest::newRow("duplicate of an earlier line")
            << QByteArray("owl\ta\n owl \tb\n") << false
            << QStringList{"1 owl: Added", "2 owl: Skipped: the same word as line 1"};
        QTest::newRow("word too long")
            << twelve + "\tx" << false << QStringList{"1 abcdefghijkl: Skipped: longer than 11 letters"};
        QTest::newRow("definition too long")
            << "emu\t" + longDefinition << false
            << QStringList{"1 emu: Skipped: definition longer than 120 characters"};
        QTest::newRow("word cut") << twelve + "\tx" << true
                                  << QStringList{"1 abcdefghijkl: Added, cut to 11 letters"};
        QTest::newRow("definition cut") << "emu\t" + longDefinition << true
                                        << QStringList{"1 emu: Added, definition cut to 120 characters"};
        QTest::newRow("a character a list cannot store")
            << QByteArray("\xe4\xb8\xad\tx") << false
            << QStringList{
                   QString::fromUtf8("1 \xe4\xb8\xad: Skipped: holds a character a list cannot store: "
                                     "\"\xe4\xb8\xad\" (U+4E2D) in the word has no Windows-1252 form")};
        QTest::newRow("blank lines skipped, garbage refused")
            << QByteArray("\n  \t \n\xff\xfe\tx\nemu\n") << false
            << QStringList{"3 : Skipped: not valid UTF-8", "4 emu: Added"};
        QTest::newRow("CSV form") << QByteArray("word,definition\nemu,\"A bird, large\"\n,orphan\na,b,c\n")
                                  << false
                                  << QStringList{"2 emu: Added", "3 : Skipped: empty word",
                                                 "4 : Skipped: more than two fields"};
    }

    void thePreviewSaysWhatBecomesOfEachLine()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, cut);
        QFETCH(QStringList, rows);
        // Opens the list first, because the preview judges the words against it.
        ShowEditorOn(TwoWords);
        ImportPreview preview(ListPath());
        preview.CutBox->setChecked(cut);
        preview.ReadText(text, QStringLiteral("test"));
        QCOMPARE(Rows(preview), rows);
        // Import is offered when at least one row would be added. Rows that are cut to fit count
        // too, as their outcome also begins with "Added".
        QCOMPARE(preview.ImportButton->isEnabled(), rows.join(QString()).contains(QStringLiteral(": Added")));
        QCOMPARE(ReadFileBytes(ListPath()), TwoWords); // nothing written by a preview
    }

    // The counts a screen reader hears, and the cut option judging the lines again.
    void theCountsAreSaidAndFollowTheCutOption()
    {
        ShowEditorOn(TwoWords);
        ImportPreview preview(ListPath());
        preview.ShowModeless();
        preview.ReadText("emu\nabcdefghijkl\ncat\nemu\n", QStringLiteral("test"));
        const QString before = QStringLiteral(
            "Entries: 4. To add: 1. Already in the list: 1. Repeated in the text: 1. Too long: 1.");
        QCOMPARE(preview.CountsLabel->text(), before);
        // Said once for the whole text, not once per line.
        QCOMPARE(Announced(preview), QStringList{before});
        // Aimed near the left edge, where the box is; the middle of a wide check box can lie
        // beyond its text, where a click does not toggle it.
        QTest::mouseClick(preview.CutBox, Qt::LeftButton, {}, QPoint(5, 5));
        // The twelve-letter word moves from too long to added: 1 + 1 makes two to add, one of them
        // cut. Counts of zero are left out, so "Too long" disappears and "Cut to fit" comes in.
        QCOMPARE(
            preview.CountsLabel->text(),
            QStringLiteral("Entries: 4. To add: 2. Cut to fit: 1. Already in the list: 1. Repeated in the "
                           "text: 1."));
        QCOMPARE(preview.EntryTable->accessibleName(), QStringLiteral("Entries to import"));
        QCOMPARE(QAccessible::queryAccessibleInterface(preview.CountsLabel)->text(QAccessible::Name),
                 preview.CountsLabel->text());
    }

    // What is written is exactly what the preview showed would be added, after the list's own
    // records, and the editor then lists the new words.
    void importWritesExactlyThePreviewedRecords()
    {
        ShowEditorOn(TwoWords);
        QByteArray previewed;
        Import([&previewed](ImportPreview& preview) {
            preview.ReadText("word,definition\nemu,A large bird\ncat,again\n\"owl\",\"Hoots, at night\"\n",
                             QStringLiteral("test"));
            // Taken before the click, while the preview still holds the entries it showed.
            previewed = preview.RecordsToAdd();
            QTest::mouseClick(preview.ImportButton, Qt::LeftButton);
        });
        QCOMPARE(previewed, RecordBytes(QStringLiteral("emu"), QStringLiteral("A large bird")) +
                                RecordBytes(QStringLiteral("owl"), QStringLiteral("Hoots, at night")));
        QCOMPARE(ReadFileBytes(ListPath()), TwoWords + previewed);
        // The editor sorts by word, while the file keeps cat, ant and then the new records in the
        // order they were imported.
        QCOMPARE(Words(), (QStringList{"ant", "cat", "emu", "owl"}));
    }

    // A list another program changed after the preview is judged again as it is when written.
    void aListChangedSinceThePreviewIsJudgedAgain()
    {
        ShowEditorOn(TwoWords);
        Import([this](ImportPreview& preview) {
            preview.ReadText("emu\towl\n", QStringLiteral("test"));
            // Stands in for the other program: it stores emu after the preview has already judged
            // that word as new.
            WriteFileBytes(ListPath(), TwoWords + RecordBytes(QStringLiteral("emu"), QStringLiteral("bird")));
            QTest::mouseClick(preview.ImportButton, Qt::LeftButton);
        });
        // Holds one emu, the other program's: the import neither adds its own nor puts back the
        // bytes it had read earlier.
        QCOMPARE(ReadFileBytes(ListPath()),
                 TwoWords + RecordBytes(QStringLiteral("emu"), QStringLiteral("bird")));
    }

    void cancelWritesNothing_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("close box") << 2;
    }

    void cancelWritesNothing()
    {
        QFETCH(int, way);
        ShowEditorOn(TwoWords);
        Import([way](ImportPreview& preview) {
            preview.ReadText("emu\nowl\n", QStringLiteral("test"));
            // Escape goes to the table rather than to the dialog, so it also has to find its way
            // up from a child widget.
            if (way == 0)
                QTest::mouseClick(preview.CancelButton, Qt::LeftButton);
            else if (way == 1)
                QTest::keyClick(preview.EntryTable, Qt::Key_Escape);
            else
                preview.close();
        });
        QCOMPARE(ReadFileBytes(ListPath()), TwoWords);
        QCOMPARE(Words(), (QStringList{"ant", "cat"}));
    }

    // A list that may only be read offers no Import; the editor has said so once already.
    void aListThatMayOnlyBeReadGetsNoImport()
    {
        WriteFileBytes(ListPath(), TwoWords);
        FaultyFiles::FailOpen("/lists/LIST.DAT", EACCES); // refused for writing only
        Lists().WordListPath = ListPath();
        OpenWordList();
        DatabaseEditor& e = Form<DatabaseEditor>();
        (*Fake)->ExpectMessageBox();
        // The message box expected above comes up while the editor opens, so it had to be
        // announced before this call.
        e.ShowModeless();
        QTRY_COMPARE(ProgramWindow::ActiveProgramWindow(), &e);
        QVERIFY(!e.ImportMenu->isEnabled());
        // Exporting just reads the list, so it stays available.
        QVERIFY(e.ExportMenu->isEnabled());
        // Called directly because triggering a disabled action does nothing and would not reach
        // this method.
        e.ImportMenu_Click(); // not told twice, and no preview
        QVERIFY(!ModalDriver<ImportPreview>::Find());
        QCOMPARE(ReadFileBytes(ListPath()), TwoWords);
    }

    void theClipboardIsASource()
    {
        ShowEditorOn(TwoWords);
        QGuiApplication::clipboard()->setText(QStringLiteral("emu\tA large bird\nant\n"));
        Import([](ImportPreview& preview) {
            QTest::mouseClick(preview.ClipboardButton, Qt::LeftButton);
            QCOMPARE(preview.SourceLabel->text(), QStringLiteral("the clipboard"));
            QCOMPARE(Rows(preview), (QStringList{"1 emu: Added", "2 ant: Skipped: already in the list"}));
            // Uses the keyboard, where the other imports click the button with the mouse.
            QTest::keyClick(preview.ImportButton, Qt::Key_Return);
        });
        // ant was already record 2 of the list, so emu alone is appended.
        QCOMPARE(ReadFileBytes(ListPath()),
                 TwoWords + RecordBytes(QStringLiteral("emu"), QStringLiteral("A large bird")));
    }

    // Export writes CSV with its header row through a save dialog; importing it into an empty list
    // gives back the live records.
    void exportRoundTripsThroughImport()
    {
        // Covers what could get lost on the way: a letter outside ASCII, a comma and quotes in a
        // definition, and a deleted record between two live ones.
        const QByteArray words = RecordBytes(QStringLiteral("caf\u00e9"),
                                             QStringLiteral("Coffee, \"strong\"")) +
                                 RecordBytes(QStringLiteral("gone"), QStringLiteral("deleted"), -1) +
                                 RecordBytes(QStringLiteral("emu"), QStringLiteral("A large bird"));
        DatabaseEditor& e = ShowEditorOn(words);
        const QString csv = Work->path() + QStringLiteral("/words.csv");
        (*Fake)->ExpectOpenFile(csv);
        e.ExportMenu->trigger();
        // Copies the request of the latest dialog call, the one the export has just made, so later
        // calls cannot disturb the checks.
        const FileDialogRequest asked = (*Fake)->Calls.back().Request;
        QVERIFY(asked.Save);
        QCOMPARE(asked.DefaultSuffix, QStringLiteral("csv"));
        QCOMPARE(asked.FileName, QStringLiteral("LIST.csv"));
        // The deleted record is missing, and the accented letter is written as the two UTF-8 bytes
        // c3 a9. The definition with a comma is put in quotes and its own quotes are doubled; the
        // plain fields stay bare.
        QCOMPARE(ReadFileBytes(csv),
                 QByteArray("word,definition\ncaf\xc3\xa9,\"Coffee, \"\"strong\"\"\"\nemu,A large "
                            "bird\n"));

        // Emptied and opened again, so the import starts from no records and cannot skip the words
        // as duplicates.
        WriteFileBytes(ListPath(), {});
        OpenWordList();
        (*Fake)->ExpectOpenFile(csv);
        Import([](ImportPreview& preview) {
            QTest::mouseClick(preview.FileButton, Qt::LeftButton);
            QTest::mouseClick(preview.ImportButton, Qt::LeftButton);
        });
        // A record takes 133 bytes, so the first and last 133 of the 399 are the two live records.
        // They come back byte for byte, and the deleted one between them does not.
        QCOMPARE(ReadFileBytes(ListPath()), words.left(133) + words.right(133));
    }
};

QTEST_MAIN(ImportTest)
#include "tst_import.moc"
