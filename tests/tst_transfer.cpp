// SPDX-License-Identifier: MIT
#include "core/ListLock.h"
#include "core/RecordFile.h"
#include "core/SafeSave.h"
#include "editors/AddToDatabase.h"
#include "editors/CreateNewList.h"
#include "editors/CustomWordListEditor.h"
#include "editors/DatabaseEditor.h"
#include "game/Hangman.h"
#include "platform/FormRegistry.h"
#include "platform/SimpleCombo.h"
#include "platform/Twips.h"
#include "support/Announcements.h"
#include "support/FakeDialogs.h"
#include "support/FaultyFiles.h"
#include "support/ModalDriver.h"
#include "support/WindowTestFixture.h"
#include "support/WordFiles.h"
#include "wordlist/Hangman1.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>

using namespace Hangman1;

namespace {

// The test lists are built from whole records of 133 bytes, so an expected file is written as a
// sum of these constants and compared byte for byte. A record's place in the sum is its record
// number, which the windows keep as item data. Moving a constant in Source or Dest therefore
// changes the numbers expected throughout the tests.
const QByteArray Ant = RecordBytes(QStringLiteral("ant"), QStringLiteral("A tiny insect"));
const QByteArray Bee = RecordBytes(QStringLiteral("bee"), QStringLiteral("It makes honey"));
// The -1 marks the record as deleted. It still takes up its place in the file but is not listed,
// so the numbers shown skip it.
const QByteArray Dodo = RecordBytes(QStringLiteral("dodo"), QStringLiteral("Extinct"), -1);
const QByteArray Cat = RecordBytes(QStringLiteral("cat"), QStringLiteral("A small pet"));
const QByteArray Emu = RecordBytes(QStringLiteral("emu"), QStringLiteral("A big bird"));
const QByteArray Owl = RecordBytes(QStringLiteral("owl"), QStringLiteral("Hoots at night"));
// Stored with leading blanks and a flag other than 0 that still means live: copied as it is.
const QByteArray Zebra = RecordBytes(QStringLiteral("  zebra"), QStringLiteral("A striped horse"), 1);
// Seven records, six of them listed: ant 1, bee 2, cat 4, emu 5, owl 6, zebra 7. Dodo holds number
// 3, and a word appended later becomes 8.
const QByteArray Source = Ant + Bee + Dodo + Cat + Emu + Owl + Zebra;

const QByteArray Yak = RecordBytes(QStringLiteral("yak"), QStringLiteral("A hairy ox"));
const QByteArray Gnu = RecordBytes(QStringLiteral("gnu"), QStringLiteral("A wildebeest"));
const QByteArray Moa = RecordBytes(QStringLiteral("moa"), QStringLiteral("Also extinct"), -1);
const QByteArray Koi = RecordBytes(QStringLiteral("koi"), QStringLiteral("A pond fish"));
// Four records with Moa deleted at 3, so the sorted list reads gnu=2, koi=4, yak=1, and an
// appended word becomes 5.
const QByteArray Dest = Yak + Gnu + Moa + Koi;

CustomWordListEditor& Transfer() { return Form<CustomWordListEditor>(); }

// "text=data" for each item, in list order.
QStringList ItemsOf(const SortedListBox* list)
{
    // Text and record number are checked together, so a list that sorts correctly but links an
    // item to the wrong record still fails: "gnu=2" stands first in the list and second in the
    // file.
    QStringList items;
    for (int i = 0; i < list->ListCount(); ++i)
        items << QStringLiteral("%1=%2").arg(list->List(i)).arg(list->ItemData(i));
    return items;
}
QStringList SourceItems() { return ItemsOf(Transfer().DatabaseListBox->Items()); }
QStringList DestItems() { return ItemsOf(Transfer().CustomWordListBox); }

// Compares the exact text and gives the first match, so of two equal words the upper one is
// clicked. -1 means the word is not listed.
int Find(const SortedListBox* list, const QString& text)
{
    for (int i = 0; i < list->ListCount(); ++i)
        if (list->List(i) == text)
            return i;
    return -1;
}

// A user's click on an item of a list.
void ClickItem(SortedListBox* list, const QString& text)
{
    const int index = Find(list, text);
    // A failure here leaves this helper, not the calling test: the click is skipped, the test is
    // marked failed, and its next lines still run.
    QVERIFY2(index >= 0, qPrintable(text));
    // Scrolled into view first, since the rectangle of a row outside the viewport would put the
    // click where the list does not receive it.
    list->scrollTo(list->model()->index(index, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->ItemRect(index).center());
}

// Nothing selected in either list and both buttons waiting for the next click.
void VerifyNothingSelected()
{
    CustomWordListEditor& w = Transfer();
    QCOMPARE(w.DatabaseListBox->Items()->ListIndex(), -1);
    QCOMPARE(w.CustomWordListBox->ListIndex(), -1);
    QVERIFY(!w.AddButton->isEnabled());
    QVERIFY(!w.DeleteButton->isEnabled());
}

// Callers that expect a file name within the description use just the part before "Description: "
// and look for the path separately.
QString ErrorText(const QString& where, int number)
{
    return QStringLiteral("ERROR\r\rModule: %1\rError Number: %2\rDescription: %3\r")
        .arg(where)
        .arg(number)
        .arg(ErrorDescription(number));
}

// Makes every number open on `path` read it from disk again: a write drops what was read ahead.
void DropReadAhead(const QString& path)
{
    const int file = RecordFile::FreeFile();
    RecordFile::OpenRandom(file, path, 133);
    // Record 1 is put back exactly as it was read, so this counts as a write while the file's
    // bytes stay the same.
    RecordFile::PutRecord(file, 1, RecordFile::GetRecord(file, 1));
    RecordFile::Close(file);
}

} // namespace

// The word transfer window and its add-word dialog.
class TransferTest : public QObject, public WindowTestFixture {
    Q_OBJECT

    int Activations = 0;

    QString ListPath(const QString& name) const { return Work->path() + QStringLiteral("/lists/") + name; }
    QString SourcePath() const { return ListPath(QStringLiteral("SOURCE.DAT")); }
    QString DestPath() const { return ListPath(QStringLiteral("DEST.DAT")); }
    // The backup lies in the current directory, deliberately not the lists' folder.
    QString DestBackup() const { return Work->path() + QStringLiteral("/DESTFILE.BAK"); }

    // The window shown from the menu with the given lists, its first activation done.
    CustomWordListEditor& ShowWith(const QByteArray& source, const QByteArray& dest)
    {
        // A null array leaves that list out altogether, while an empty one that is not null would
        // write an empty file. Tests pass QByteArray() or {} to leave a side as it is.
        if (!source.isNull()) {
            WriteFileBytes(SourcePath(), source);
            // The path has to be set first, because OpenWordList takes no argument and works on
            // the path kept in Lists().
            Lists().WordListPath = SourcePath();
            OpenWordList();
        }
        if (!dest.isNull()) {
            WriteFileBytes(DestPath(), dest);
            // The destination is just named here; its words appear once the window has been
            // activated, which is why the wait below comes before the window is handed back.
            Lists().DestListPath = DestPath();
        }
        CustomWordListEditor& w = Transfer();
        w.ShowModeless();
        // The count starts at 0 in init, so this fits the first showing in a test. Tests that show
        // the window again wait for 2 themselves.
        WaitForActivation(1);
        return w;
    }

    // Waits for exactly this count, so a surplus activation fails the test as a missing one does.
    // Activation may arrive through the event loop, hence the retrying comparison.
    void WaitForActivation(int count) { QTRY_COMPARE(Activations, count); }

    // Types `text` into the source's search field with nothing selected and presses Add, which
    // shows the add-word dialog; `action` runs on it.
    void AddTyped(const QString& text, std::function<void(AddToDatabase&)> action)
    {
        CustomWordListEditor& w = Transfer();
        // Taken before the dialog opens, so the wait at the end asks for exactly one further
        // activation, however many came earlier.
        const int before = Activations;
        // With a word selected, Add would copy that word and the dialog would not appear.
        w.DatabaseListBox->Items()->SetListIndex(-1);
        w.DatabaseListBox->SetText(text);
        // The driver must exist before Add is pressed: the click handler does not return until the
        // modal dialog is gone, so the driver's action runs inside that call.
        ModalDriver<AddToDatabase> driver([&](AddToDatabase& dialog) {
            QVERIFY(dialog.IsModalShowing());
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Word Not Found"));
            action(dialog);
        });
        w.AddButton_Click();
        // If the dialog had not come up, the checks in the action would have been skipped without
        // a failure; this makes that visible.
        QVERIFY(driver.Ran());
        QVERIFY(!ModalDriver<AddToDatabase>::Find());
        // Coming back from the dialog reads both lists again.
        WaitForActivation(before + 1);
    }

    // The lists of the transfer flows, their words and their paths.
    static const QMap<QString, QByteArray>& FlowWords()
    {
        static const QMap<QString, QByteArray> words{
            {"apple", RecordBytes("apple", "A crisp fruit")},
            {"banana", RecordBytes("banana", "A long yellow fruit")},
            {"cherry", RecordBytes("cherry", "A small red fruit")},
            {"date", RecordBytes("date", "A sweet palm fruit")},
            {"elder", RecordBytes("elder", "A shrub with dark berries")},
            {"fig", RecordBytes("fig", "A soft fruit")},
            {"grape", RecordBytes("grape", "It grows in bunches")},
            {"kiwi", RecordBytes("kiwi", "A furry fruit")},
            {"lime", RecordBytes("lime", "A sour green fruit")},
            {"mango", RecordBytes("mango", "A tropical fruit")},
            {"nut", RecordBytes("nut", "A hard-shelled seed")}};
        return words;
    }
    QString FlowPath(const QString& name) const { return ListPath(name + QStringLiteral(".DAT")); }
    QMap<QString, QByteArray> FlowLists() const
    {
        QMap<QString, QByteArray> all;
        // DST and NEW do not exist when a flow starts. ReadFileBytes gives "<missing>" for them,
        // which keeps an absent list apart from an empty one.
        for (const char* name : {"A", "TWO", "FOUR", "DST", "NEW"})
            all[name] = ReadFileBytes(FlowPath(name));
        return all;
    }

    // Runs `steps` from `from` on through the real windows, as a user does; "mark" keeps every
    // list's bytes in `before`.
    void RunFlow(const QStringList& steps, qsizetype from, QMap<QString, QByteArray>& before)
    {
        Hangman& game = Form<Hangman>();
        for (qsizetype i = from; i < steps.size(); ++i) {
            // The first word is the verb and the rest its argument. "editor exit" has the verb
            // "editor", so it does not fall into the "exit" branch; the two editor steps are
            // matched by their whole text instead.
            const QString verb = steps[i].section(QLatin1Char(' '), 0, 0);
            const QString what = steps[i].section(QLatin1Char(' '), 1);
            CustomWordListEditor& w = Transfer();
            if (verb == "current") {
                // Sets the path and opens the list directly, without a dialog, as the starting
                // point of a flow.
                Lists().WordListPath = FlowPath(what);
                OpenWordList();
            } else if (verb == "transfer") {
                // Read before the click, since the click is what brings the activation; the wait
                // then asks for one more than this.
                const int activations = Activations;
                game.TransferToDatabaseMenu_Click();
                WaitForActivation(activations + 1);
            } else if (verb == "back") {
                // The user comes back to the window (after an editor it comes back by itself).
                w.activateWindow();
                QTRY_VERIFY(ProgramWindow::ActiveProgramWindow() == &w);
            } else if (verb == "dest" || verb == "source") {
                (*Fake)->ExpectOpenFile(FlowPath(what));
                (verb == "dest" ? w.OpenDestinationMenu : w.OpenSourceMenu)->trigger();
            } else if (verb == "add") {
                // Word and button are clicked with the mouse, not through their handlers, so a
                // button that the window left disabled makes the step do nothing and the
                // comparison at the end fail.
                ClickItem(w.DatabaseListBox->Items(), what);
                QTest::mouseClick(w.AddButton, Qt::LeftButton);
            } else if (verb == "delete") {
                ClickItem(w.CustomWordListBox, what);
                QTest::mouseClick(w.DeleteButton, Qt::LeftButton);
            } else if (verb == "exit") {
                w.ExitMenu->trigger();
            } else if (steps[i] == "editor") {
                Form<DatabaseEditor>().ShowModeless();
                // The flow goes on once the editor really is the active window, so that leaving it
                // later gives the transfer window a genuine activation.
                QTRY_VERIFY(ProgramWindow::ActiveProgramWindow() == &Form<DatabaseEditor>());
            } else if (steps[i] == "editor exit") {
                Form<DatabaseEditor>().ExitMenu->trigger();
            } else if (verb == "select") {
                // Chosen from the game window's menu, which the user clicks first.
                game.ShowModeless();
                game.activateWindow();
                QTRY_VERIFY(ProgramWindow::ActiveProgramWindow() == &game);
                (*Fake)->ExpectOpenFile(FlowPath(what));
                game.SelectDatabaseMenu_Click();
            } else if (verb == "newlist") {
                // The rest of the flow runs in the transfer window the dialog shows modally.
                (*Fake)->ExpectOpenFile(FlowPath(what));
                CreateNewList& dialog = Form<CreateNewList>();
                dialog.ShowModeless();
                // Option 1 is the choice that leads on to the transfer window, where the driver
                // below takes over.
                dialog.CreateOption[1]->setChecked(true);
                // Set up before OK is clicked, as that click does not return while the transfer
                // window is modal. The index is captured by value, and the remaining steps run in
                // a nested RunFlow starting at i + 1.
                ModalDriver<CustomWordListEditor> driver(
                    [&, i](CustomWordListEditor&) { RunFlow(steps, i + 1, before); }, 3000);
                QTest::mouseClick(dialog.OKCommand, Qt::LeftButton);
                QVERIFY(driver.Ran());
                // The nested call has already run the remaining steps; going on with the loop
                // would run them a second time.
                return;
            } else if (verb == "mark") {
                // Written through the caller's reference, so a mark set inside the nested run of
                // "newlist" reaches the test too.
                before = FlowLists();
            } else {
                // A misspelt step fails here and does not pass as a step that changes nothing.
                QFAIL(qPrintable(steps[i]));
            }
        }
    }

private slots:
    void init()
    {
        // DestBackup looks for the backup in the work folder, so these tests need that folder as
        // the current directory.
        StartTest(Folder::Current);
        // Reset for each test because WaitForActivation compares with a count from the start of
        // the test.
        Activations = 0;
        // Asking for the form here means the counter is connected before the test shows the
        // window, so the first activation is counted as well.
        connect(&Transfer(), &ProgramWindow::Activated, this, [this] { ++Activations; });
    }

    void cleanup() { EndTest(); }

    // The source is read once, and the game's own list takes its words from that reading: what
    // the game shows must be what reading the list itself gives, the list as it is on disk now
    // (here changed since the game opened it), equal words in record order included.
    void theSourceReadOnceFillsTheGamesListAsReadingItWould()
    {
        // The game first reads a different, two-word list, so what it holds is out of date by the
        // time the window opens.
        WriteFileBytes(SourcePath(), Ant + Bee);
        Lists().WordListPath = SourcePath();
        OpenWordList();
        const QByteArray changed = RecordBytes(QStringLiteral("Cat"), QStringLiteral("A pet")) + Dodo +
                                   RecordBytes(QStringLiteral("caf\u00e9"), QStringLiteral("Coffee")) + Cat +
                                   RecordBytes(QStringLiteral("CAT"), QStringLiteral("Loud")) + Zebra +
                                   RecordBytes(QStringLiteral("cafe"), QStringLiteral("Plain"));
        WriteFileBytes(SourcePath(), changed);
        // No source is passed, so ShowWith does not open the list again and the game's list can be
        // refreshed by the window alone.
        ShowWith({}, Dest);
        SortedListBox* game = Form<DatabaseEditor>().DatabaseBox->Items();
        // Kept as strings before OpenWordList fills the same list box again; that second reading
        // is the reference for what was shown.
        const QStringList shown = ItemsOf(game);
        const qint16 count = Lists().RecordCount;
        OpenWordList();
        QCOMPARE(shown, ItemsOf(game));
        QCOMPARE(count, Lists().RecordCount);
        QCOMPARE(SourceItems(), (QStringList{"cafe=7", "caf\u00e9=3", "Cat=1", "cat=4", "CAT=5", "zebra=6"}));
    }

    // While the file holds just the records the game's list was filled from, the source takes the
    // game's words instead of reading the list; a record changed in place since (the size the
    // same), or a game list changed since, has the list read. Either way both lists show what
    // reading the file gives now.
    void theSourceTakesTheGamesWordsOnlyWhileTheFileIsAsRead_data()
    {
        QTest::addColumn<int>("record"); // changed in place; 0 for none
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("gameListChanged");
        QTest::newRow("unchanged") << 0 << QByteArray() << false;
        // The new record takes the place of bee at number 2. With the size unchanged at 7 * 133 =
        // 931 bytes, a comparison of sizes would not notice it.
        QTest::newRow("a word changed in place")
            << 2 << RecordBytes(QStringLiteral("bet"), QStringLiteral("A wager")) << false;
        QTest::newRow("a word deleted in place")
            << 1 << RecordBytes(QStringLiteral("ant"), QStringLiteral("A tiny insect"), -1) << false;
        QTest::newRow("the game's list changed, not the file") << 0 << QByteArray() << true;
    }

    void theSourceTakesTheGamesWordsOnlyWhileTheFileIsAsRead()
    {
        QFETCH(int, record);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, gameListChanged);
        WriteFileBytes(SourcePath(), Source);
        Lists().WordListPath = SourcePath();
        OpenWordList();
        SortedListBox* game = Form<DatabaseEditor>().DatabaseBox->Items();
        // Written behind the game's back: the file changes while the game's list still holds the
        // words read before.
        if (record > 0) {
            const int file = RecordFile::FreeFile();
            RecordFile::OpenRandom(file, SourcePath(), 133);
            RecordFile::PutRecord(file, record, bytes);
            RecordFile::Close(file);
        }
        // Here the file is untouched and the game's list is one item short, so taking the words
        // from that list would lose a word.
        if (gameListChanged)
            game->RemoveItem(game->ListCount() - 1);

        ShowWith({}, Dest);
        const QStringList source = SourceItems();
        const QStringList shown = ItemsOf(game);
        OpenWordList();
        QCOMPARE(shown, ItemsOf(game));
        // The source shows trimmed words while the game's list keeps the blanks stored before
        // "zebra", so the game's items are trimmed before the two are compared.
        QStringList trimmed;
        for (int i = 0; i < game->ListCount(); ++i)
            trimmed << QStringLiteral("%1=%2").arg(TrimSpaces(game->List(i))).arg(game->ItemData(i));
        QCOMPARE(source, trimmed);
        if (record == 2)
            QVERIFY(source.contains(QStringLiteral("bet=2")));
    }

    void windowIsLaidOutAndShownByTransferWords()
    {
        Hangman& game = Form<Hangman>();
        // Asking whether a word is recent also remembers it, so three questions leave a count of 3
        // for the reset to clear.
        for (const char* word : {"one", "two", "three"})
            CurrentRound().IsRecentWord(QString::fromLatin1(word));
        QCOMPARE(CurrentRound().RecentCount(), qint16(3));
        game.TransferToDatabaseMenu_Click();
        CustomWordListEditor& w = Transfer();
        WaitForActivation(1);
        QVERIFY(w.isVisible());
        QVERIFY(!w.IsModalShowing());
        QCOMPARE(CurrentRound().RecentCount(), qint16(0)); // the board was reset
        QCOMPARE(w.windowTitle(), QStringLiteral("Word Transfer"));
        QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(w.windowFlags() & Qt::WindowSystemMenuHint));
        QCOMPARE(w.DatabaseListBox->geometry(), TwipsRect(540, 1500, 2000, 3105));
        QCOMPARE(w.CustomWordListBox->geometry(), TwipsRect(3180, 1500, 1995, 3180));
        QCOMPARE(w.AddButton->geometry(), TwipsRect(1020, 4800, 1095, 375));
        QCOMPARE(w.DeleteButton->geometry(), TwipsRect(3720, 4800, 1095, 375));
        QCOMPARE(w.Frame1->geometry(), TwipsRect(60, 120, 5895, 855));
        QCOMPARE(w.Label1->text(), QStringLiteral("Source Word List:"));
        QCOMPARE(w.Label2->text(), QStringLiteral("Destination Word List:"));
        QCOMPARE(w.Label3->text(), QStringLiteral("Source"));
        QCOMPARE(w.Label4->text(), QStringLiteral("Destination"));

        // Menus are flattened into one list, with entries of a submenu marked "> ", so a single
        // comparison covers texts, order and nesting.
        QStringList menus;
        for (QAction* item : w.MenuBar->actions()) {
            menus << item->text();
            if (item->menu())
                for (QAction* sub : item->menu()->actions())
                    menus << QStringLiteral("> ") + sub->text();
        }
        QCOMPARE(menus, (QStringList{"&File", "> Open &Source Word List", "> Open &Destination Word List",
                                     "&Help", "E&xit"}));
        w.HelpMenu->trigger();
        QCOMPARE((*Fake)->Calls.back().Kind, QStringLiteral("Help"));
        QCOMPARE((*Fake)->Calls.back().Command, 1);
        QCOMPARE((*Fake)->Calls.back().Context, 5);

        // A close asked for by the window manager is refused: Exit is the way out.
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        // The refused close must not have changed the window's state either.
        VerifyNothingSelected();
    }

    void addNeedsBothLists_data()
    {
        QTest::addColumn<bool>("withDest");
        QTest::addColumn<QString>("message");
        // With both lists absent the destination is the one asked for, so it has to be tested
        // before the source.
        QTest::newRow("neither list") << false << "You must select a destination word list.";
        QTest::newRow("only a destination") << true << "You must select a source word list.";
    }
    void addNeedsBothLists()
    {
        QFETCH(bool, withDest);
        QFETCH(QString, message);
        CustomWordListEditor& w = ShowWith(QByteArray(), withDest ? Dest : QByteArray());
        (*Fake)->ExpectMessageBox([message](const QString& text) { QCOMPARE(text, message); });
        // Typed in, because without a source list there is no item to click.
        w.DatabaseListBox->SetText(QStringLiteral("wolf"));
        w.AddButton_Click();
        // "<missing>" is what ReadFileBytes gives for a file that is not there, so this also
        // checks that a refused Add has not created one.
        QCOMPARE(ReadFileBytes(DestPath()), withDest ? Dest : QByteArray("<missing>"));
        QVERIFY(!ModalDriver<AddToDatabase>::Find());
    }

    void clicksKeepAtMostOneListSelected()
    {
        CustomWordListEditor& w = ShowWith(Source, Dest);
        QCOMPARE(SourceItems(), (QStringList{"ant=1", "bee=2", "cat=4", "emu=5", "owl=6", "zebra=7"}));
        QCOMPARE(DestItems(), (QStringList{"gnu=2", "koi=4", "yak=1"}));
        VerifyNothingSelected();

        ClickItem(w.DatabaseListBox->Items(), QStringLiteral("cat"));
        QCOMPARE(w.DatabaseListBox->Text(), QStringLiteral("cat"));
        QVERIFY(w.AddButton->isEnabled());
        QVERIFY(!w.DeleteButton->isEnabled());

        // The click selects in the destination and has to clear the source's selection, its text
        // field and the Add button with it. Otherwise both buttons would act on different words at
        // once.
        ClickItem(w.CustomWordListBox, QStringLiteral("koi"));
        QCOMPARE(w.DatabaseListBox->Items()->ListIndex(), -1);
        QVERIFY(w.DatabaseListBox->Text().isEmpty());
        QVERIFY(!w.AddButton->isEnabled());
        QVERIFY(w.DeleteButton->isEnabled());

        ClickItem(w.DatabaseListBox->Items(), QStringLiteral("owl"));
        QCOMPARE(w.CustomWordListBox->ListIndex(), -1);
        QVERIFY(w.AddButton->isEnabled());
        QVERIFY(!w.DeleteButton->isEnabled());
        // Must be back at 0 after clicks that also cleared the other list; a value left behind
        // would carry over into the next click.
        QCOMPARE(w.InListClick, qint16(0));
    }

    void addAppendsTheSourceRecordAsStored()
    {
        CustomWordListEditor& w = ShowWith(Source, Dest);
        QCOMPARE(ReadFileBytes(DestPath()).size(), 532);
        ClickItem(w.DatabaseListBox->Items(), QStringLiteral("zebra"));
        QTest::mouseClick(w.AddButton, Qt::LeftButton);
        // The whole record is compared, so the leading blanks and the flag of 1 have to arrive
        // unchanged, although the list shows the trimmed "zebra". Four records of 133 bytes are
        // 532, five are 665.
        QCOMPARE(ReadFileBytes(DestPath()), Dest + Zebra);
        QCOMPARE(ReadFileBytes(DestPath()).size(), 665);
        QCOMPARE(ReadFileBytes(SourcePath()), Source);
        QCOMPARE(DestItems(), (QStringList{"gnu=2", "koi=4", "yak=1", "zebra=5"}));
        VerifyNothingSelected();
        QVERIFY(w.DatabaseListBox->Text().isEmpty());

        // The same word again is appended again.
        ClickItem(w.DatabaseListBox->Items(), QStringLiteral("zebra"));
        QTest::mouseClick(w.AddButton, Qt::LeftButton);
        QCOMPARE(ReadFileBytes(DestPath()), Dest + Zebra + Zebra);
        // Equal words are listed in record order, the first copy as 5 and the second as 6.
        QCOMPARE(DestItems(), (QStringList{"gnu=2", "koi=4", "yak=1", "zebra=5", "zebra=6"}));
        VerifyNothingSelected();
    }

    void aTypedWordIsCopiedWhenListedElseEnteredThroughTheDialog()
    {
        CustomWordListEditor& w = ShowWith(Source, Dest);
        QLineEdit* field = w.DatabaseListBox->Edit();
        // Selecting a word by mouse enables Add, which typing alone would not do.
        ClickItem(w.DatabaseListBox->Items(), QStringLiteral("cat"));
        field->selectAll();
        // Differs from the stored word in its capital letter and the space at the end, and still
        // has to find "emu".
        QTest::keyClicks(field, QStringLiteral("Emu "));
        // Typing runs no click handling: the buttons stay, the equal word is selected.
        QCOMPARE(w.DatabaseListBox->Items()->ListIndex(),
                 Find(w.DatabaseListBox->Items(), QStringLiteral("emu")));
        QVERIFY(w.AddButton->isEnabled());
        QTest::mouseClick(w.AddButton, Qt::LeftButton);
        // What is appended is the source's record for emu, not a new one made from the typed "Emu
        // ".
        QCOMPARE(ReadFileBytes(DestPath()), Dest + Emu);
        VerifyNothingSelected();

        // The copy just made has cleared the selection and disabled both buttons, so another click
        // is needed before Add can be pressed.
        ClickItem(w.DatabaseListBox->Items(), QStringLiteral("owl"));
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("wolf"));
        QCOMPARE(w.DatabaseListBox->Items()->ListIndex(), -1);
        ModalDriver<AddToDatabase> dialog([](AddToDatabase& d) {
            // The typed word is carried into the dialog, and Cancel then leaves both files as they
            // were.
            QCOMPARE(d.WordBox->text(), QStringLiteral("wolf"));
            QTest::mouseClick(d.Command2, Qt::LeftButton);
        });
        QTest::mouseClick(w.AddButton, Qt::LeftButton);
        QVERIFY(dialog.Ran());
        // The first activation was the showing of the window, the second is the return from the
        // dialog.
        WaitForActivation(2);
        QCOMPARE(ReadFileBytes(DestPath()), Dest + Emu);
        QCOMPARE(ReadFileBytes(SourcePath()), Source);
    }

    // What a screen reader hears of each step, wherever the focus is.
    void searchCopyAndDeleteAreAnnounced()
    {
        CustomWordListEditor& w = ShowWith(Source, Dest);
        const auto heard = [&w](const char* name) { return Announced(w).contains(QLatin1String(name)); };
        ClickItem(w.DatabaseListBox->Items(), QStringLiteral("cat"));
        // Selects the old text so that the typed letters replace it; otherwise they would be added
        // to "cat".
        w.DatabaseListBox->Edit()->selectAll();
        QTest::keyClicks(w.DatabaseListBox->Edit(), QStringLiteral("wol"));
        // None of the six listed words is "wol" or begins with it.
        QVERIFY(heard("No match"));
        w.DatabaseListBox->Edit()->selectAll();
        QTest::keyClicks(w.DatabaseListBox->Edit(), QStringLiteral("zebra"));
        QVERIFY(heard("zebra"));
        QTest::mouseClick(w.AddButton, Qt::LeftButton);
        QVERIFY(heard("zebra copied to the destination list"));
        ClickItem(w.CustomWordListBox, QStringLiteral("koi"));
        QTest::mouseClick(w.DeleteButton, Qt::LeftButton);
        QVERIFY(heard("koi deleted from the destination list"));
    }

    void deleteTombstonesAndSelectsNothing_data()
    {
        QTest::addColumn<QByteArray>("dest");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QStringList>("left");
        // Differs from Ant in the flag alone, so the comparison also shows that Delete leaves word
        // and definition in the record.
        const QByteArray antGone = RecordBytes(QStringLiteral("ant"), QStringLiteral("A tiny insect"), -1);
        const QByteArray catGone = RecordBytes(QStringLiteral("cat"), QStringLiteral("A small pet"), -1);
        // The remaining words keep the numbers 2 and 3: deleting marks a record and does not move
        // those behind it.
        QTest::newRow("first of three")
            << Ant + Bee + Cat << "ant" << antGone + Bee + Cat << QStringList{"bee=2", "cat=3"};
        QTest::newRow("last of three")
            << Ant + Bee + Cat << "cat" << Ant + Bee + catGone << QStringList{"ant=1", "bee=2"};
        // The list box ends up empty while the file still holds its one record of 133 bytes, now
        // flagged.
        QTest::newRow("the only item") << Ant << "ant" << antGone << QStringList{};
    }
    void deleteTombstonesAndSelectsNothing()
    {
        QFETCH(QByteArray, dest);
        QFETCH(QString, word);
        QFETCH(QByteArray, written);
        QFETCH(QStringList, left);
        CustomWordListEditor& w = ShowWith(Source, dest);
        ClickItem(w.CustomWordListBox, word);
        QTest::mouseClick(w.DeleteButton, Qt::LeftButton);
        QCOMPARE(ReadFileBytes(DestPath()), written);
        QCOMPARE(DestItems(), left);
        VerifyNothingSelected();

        // With nothing selected Delete only beeps.
        (*Fake)->ExpectBeep();
        // Called directly, because the button is disabled by now and would ignore a mouse click.
        w.DeleteButton_Click();
        QCOMPARE(ReadFileBytes(DestPath()), written);
    }

    // A read or write that fails is told, with the file it concerns, and the lists go on showing
    // what the files hold: no empty record, live or tombstone, and no word shown that is not on disk.
    void aFailingReadOrWriteIsToldAndChangesNothing_data()
    {
        QTest::addColumn<bool>("add");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("number");
        QTest::newRow("add, source record unreadable") << true << "read" << 57;
        QTest::newRow("delete, destination record unreadable") << false << "read" << 57;
        QTest::newRow("add, disk full") << true << "write" << 61;
        QTest::newRow("delete, disk full") << false << "write" << 61;
        QTest::newRow("add, destination busy in another program") << true << "busy" << 70;
    }
    void aFailingReadOrWriteIsToldAndChangesNothing()
    {
        QFETCH(bool, add);
        QFETCH(QString, fault);
        QFETCH(int, number);
        CustomWordListEditor& w = ShowWith(Source, Dest);
        // The word is selected before a fault is armed, so that the failure falls on the button's
        // own work and not on the selection.
        ClickItem(add ? w.DatabaseListBox->Items() : w.CustomWordListBox,
                  add ? QStringLiteral("zebra") : QStringLiteral("koi"));
        // Filled just in the busy case. It lives until the test function ends, so the lock is
        // still held when the button is clicked.
        std::optional<ListLock> otherProgram;
        if (fault == "read") {
            // Without this the record could come from what was read ahead, and the faulty place on
            // disk would not be touched. The faults lie at byte 6 * 133 + 20 = 818 of the source
            // or 3 * 133 + 20 = 419 of the destination.
            DropReadAhead(add ? SourcePath() : DestPath());
            // Inside record 7 of the source, or record 4 of the destination.
            FaultyFiles::FailReadAt((add ? 6 : 3) * 133 + 20, EIO);
        } else if (fault == "write") {
            FaultyFiles::FailWrites(ENOSPC);
        } else {
            otherProgram.emplace(DestPath());
        }
        const QString where = add ? QStringLiteral("CustomWordListEditor - AddButton_Click")
                                  : QStringLiteral("CustomWordListEditor - DeleteButton.Click");
        // Reading the source is the one case that concerns the source file; the other four rows
        // have to name the destination.
        const QString file = add && fault == "read" ? SourcePath() : DestPath();
        (*Fake)->ExpectMessageBox([&](const QString& text) {
            // Module and number must match exactly. The description also carries the path, so it
            // is left out here and the path is looked for on its own.
            QVERIFY2(text.startsWith(ErrorText(where, number).section(QStringLiteral("Description: "), 0, 0)),
                     qPrintable(text));
            QVERIFY2(text.contains(file), qPrintable(text));
        });
        QTest::mouseClick(add ? w.AddButton : w.DeleteButton, Qt::LeftButton);
        // Disarmed before the files are read back, or the test's own reading could run into the
        // fault.
        FaultyFiles::Disarm();
        QCOMPARE(ReadFileBytes(DestPath()), Dest);
        QCOMPARE(DestItems(), (QStringList{"gnu=2", "koi=4", "yak=1"}));
        VerifyNothingSelected();
    }

    // The game reads records 1 to 32,767: onto a destination of that many records or more, Add and
    // the add-word dialog write nothing, neither at record 32,768 nor over the word there, and
    // say why, naming the list.
    void aFullDestinationTakesNoWord_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<int>("records");
        // 32,766 is the last size with room, as the new word becomes record 32,767. The next size
        // is exactly full, and the third is already beyond what the game reads.
        for (const bool typed : {false, true})
            for (const int records : {32766, 32767, 40000})
                QTest::addRow("%s, %d records", typed ? "add-word dialog" : "Add", records)
                    << typed << records;
    }
    void aFullDestinationTakesNoWord()
    {
        QFETCH(bool, typed);
        QFETCH(int, records);
        QByteArray dest;
        dest.reserve(qsizetype(records) * 133);
        // The first 32,767 records are koi and those after it gnu, so the file of 40,000 has a
        // different word at record 32,768 and overwriting it would show.
        for (int i = 0; i < records; ++i)
            dest += i < 32767 ? Koi : Gnu;
        CustomWordListEditor& w = ShowWith(Source, dest);
        // No message is expected when there is room, so the box is announced to the fake dialogs
        // just for the full lists.
        const bool room = records < 32767;
        if (!room)
            (*Fake)->ExpectMessageBox([this](const QString& text) {
                QVERIFY2(text.contains(QStringLiteral("Error Number: 63\r")), qPrintable(text));
                QVERIFY2(text.contains(DestPath()), qPrintable(text));
            });
        QByteArray added = Owl;
        if (typed) {
            added = RecordBytes(QStringLiteral("wolf"), QStringLiteral("A grey hunter"));
            AddTyped(QStringLiteral("wolf"), [](AddToDatabase& dialog) {
                dialog.DefinitionBox->setText(QStringLiteral("A grey hunter"));
                // The source box is cleared so that the word goes to the destination alone, and
                // the check of an unchanged source fits both ways of adding.
                dialog.AddCheckBox[0]->setChecked(false);
                QTest::mouseClick(dialog.Command1, Qt::LeftButton);
            });
        } else {
            ClickItem(w.DatabaseListBox->Items(), QStringLiteral("owl"));
            QTest::mouseClick(w.AddButton, Qt::LeftButton);
        }
        // With room the file grows by exactly one record, from 32,766 to 32,767; the two full
        // files have to stay byte for byte the same.
        QCOMPARE(ReadFileBytes(DestPath()) == (room ? dest + added : dest), true);
        const QString word = typed ? QStringLiteral("wolf") : QStringLiteral("owl");
        // 32767 is also the largest value a signed 16-bit record number can hold, and the word is
        // listed under it only if it was written.
        QCOMPARE(DestItems().contains(word + QStringLiteral("=32767")), room);
        QCOMPARE(ReadFileBytes(SourcePath()), Source);
    }

    // Another program replaces the destination (lumo-wordlist compacting it) while the window
    // shows it: Add and Delete work on the list the path names now, read afresh.
    void aDestinationReplacedByAnotherProgramIsReadAgainBeforeAChange_data()
    {
        QTest::addColumn<bool>("add");
        QTest::newRow("add") << true;
        QTest::newRow("delete") << false;
    }
    void aDestinationReplacedByAnotherProgramIsReadAgainBeforeAChange()
    {
        QFETCH(bool, add);
        CustomWordListEditor& w = ShowWith(Source, Dest);
        // The other program's compaction: the tombstone gone, every record renumbered.
        const QByteArray compacted = Yak + Gnu + Koi;
        // Written beside the list and then renamed over it. On POSIX systems a file opened earlier
        // goes on referring to the old contents, so the window has to open the path again to see
        // the new list.
        const QString replacement = ListPath(QStringLiteral(".DEST.DAT.other"));
        WriteFileBytes(replacement, compacted);
        QVERIFY(::rename(QFile::encodeName(replacement).constData(),
                         QFile::encodeName(DestPath()).constData()) == 0);

        // The window still shows koi as record 4, but in the new file it is record 3 and there is
        // no record 4. Using the remembered number would miss the word.
        ClickItem(add ? w.DatabaseListBox->Items() : w.CustomWordListBox,
                  add ? QStringLiteral("zebra") : QStringLiteral("koi"));
        QTest::mouseClick(add ? w.AddButton : w.DeleteButton, Qt::LeftButton);
        if (add) {
            QCOMPARE(ReadFileBytes(DestPath()), compacted + Zebra);
            // The new word gets number 4 because the compacted file has three records; counted
            // from the old file it would have been 5.
            QCOMPARE(DestItems(), (QStringList{"gnu=2", "koi=3", "yak=1", "zebra=4"}));
        } else {
            // Built from the live record with just the flag changed, so the other fields have to
            // be kept by the deletion.
            WordRecord tombstone = WordRecord::FromBytes(Koi);
            tombstone.Deleted = WordRecord::DeletedFlag;
            QCOMPARE(ReadFileBytes(DestPath()), Yak + Gnu + tombstone.ToBytes());
            QCOMPARE(DestItems(), (QStringList{"gnu=2", "yak=1"}));
        }
        VerifyNothingSelected();
    }

    void sourceAndDestinationMustDiffer_data()
    {
        QTest::addColumn<bool>("openSource");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("message");
        QTest::newRow("destination as source")
            << true << "DEST.DAT"
            << "Source file name must be different than destination file name.";
        QTest::newRow("source as destination")
            << false << "SOURCE.DAT"
            << "Destination file name must be different than source file name.";
        // Paths are compared with their case, so "dest.dat" counts as another file than "DEST.DAT"
        // and is accepted; the empty message marks such rows.
        QTest::newRow("destination's name in other letters as source") << true << "dest.dat"
                                                                       << "";
        QTest::newRow("source's name in other letters as destination") << false << "source.dat"
                                                                       << "";
    }
    void sourceAndDestinationMustDiffer()
    {
        QFETCH(bool, openSource);
        QFETCH(QString, chosen);
        QFETCH(QString, message);
        // These lie beside the upper-case lists, so the test needs a file system that keeps the
        // two spellings apart. Each holds one word, which shows which file was opened.
        WriteFileBytes(ListPath(QStringLiteral("dest.dat")), Ant);
        WriteFileBytes(ListPath(QStringLiteral("source.dat")), Bee);
        CustomWordListEditor& w = ShowWith(Source, Dest);
        (*Fake)->ExpectOpenFile(ListPath(chosen));
        if (!message.isEmpty())
            (*Fake)->ExpectMessageBox([message](const QString& text) { QCOMPARE(text, message); });
        // The file to choose and any expected message are set up before this point, because the
        // trigger runs the whole exchange before it returns.
        if (openSource)
            w.OpenSourceMenu->trigger();
        else
            w.OpenDestinationMenu->trigger();

        const QString& path = openSource ? Lists().WordListPath : Lists().DestListPath;
        QLabel* name = openSource ? w.SourceName : w.DestinationName;
        const QStringList items = openSource ? SourceItems() : DestItems();
        if (message.isEmpty()) {
            QCOMPARE(path, ListPath(chosen));
            QCOMPARE(name->text(), ListPath(chosen));
            QCOMPARE(items, QStringList{openSource ? "ant=1" : "bee=1"});
        } else {
            // A refused choice does not bring the earlier list back: path, name and items of that
            // side are empty afterwards.
            QVERIFY(path.isEmpty());
            QVERIFY(name->text().isEmpty());
            QVERIFY(items.isEmpty());
        }
        // The other side is untouched.
        QCOMPARE(openSource ? Lists().DestListPath : Lists().WordListPath,
                 openSource ? DestPath() : SourcePath());
    }

    void aCancelledOpenLeavesThatSideEmpty_data()
    {
        QTest::addColumn<bool>("openSource");
        QTest::newRow("source") << true;
        QTest::newRow("destination") << false;
    }
    void aCancelledOpenLeavesThatSideEmpty()
    {
        QFETCH(bool, openSource);
        CustomWordListEditor& w = ShowWith(Source, Dest);
        // The number is copied now because the menu may change what Lists() holds; the check
        // further down is about the file that was open before the dialog.
        const int file = openSource ? Lists().WordListFile : Lists().DestListFile;
        (*Fake)->ExpectOpenFile(QString()); // Cancel
        if (openSource)
            w.OpenSourceMenu->trigger();
        else
            w.OpenDestinationMenu->trigger();
        QVERIFY((openSource ? Lists().WordListPath : Lists().DestListPath).isEmpty());
        QVERIFY((openSource ? w.SourceName : w.DestinationName)->text().isEmpty());
        QVERIFY((openSource ? SourceItems() : DestItems()).isEmpty());
        QVERIFY(!RecordFile::IsOpen(file));
        QCOMPARE(openSource ? Lists().DestListPath : Lists().WordListPath,
                 openSource ? DestPath() : SourcePath());
    }

    void exitCompactsTheDestination_data()
    {
        QTest::addColumn<QByteArray>("dest");
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QByteArray>("compacted");
        QTest::addColumn<bool>("becomesCurrent");
        QTest::newRow("no destination") << QByteArray() << "" << QByteArray() << false;
        // One live word is left after compaction, too few for the destination to become the
        // current list; the next row has two and does.
        QTest::newRow("one word") << Yak + Moa << "" << Yak << false;
        QTest::newRow("two words") << Yak + Moa + Gnu << "" << Yak + Gnu << true;
        // Starts with two live words and drops to one before Exit, so the decision has to count
        // what is left at that time.
        QTest::newRow("two words, one deleted") << Yak + Moa + Gnu << "gnu" << Yak << false;
    }
    void exitCompactsTheDestination()
    {
        QFETCH(QByteArray, dest);
        QFETCH(QString, deleted);
        QFETCH(QByteArray, compacted);
        QFETCH(bool, becomesCurrent);
        const bool withDest = !dest.isNull();
        CustomWordListEditor& w = ShowWith(Source, dest);
        QByteArray before = dest;
        if (!deleted.isEmpty()) {
            ClickItem(w.CustomWordListBox, deleted);
            QTest::mouseClick(w.DeleteButton, Qt::LeftButton);
            // Read again after the deletion, as the backup has to hold the list as it stood at
            // Exit, deleted records included.
            before = ReadFileBytes(DestPath());
        }
        w.ExitMenu->trigger();
        QVERIFY(!w.isVisible());
        // The backup holds the bytes from before compaction. Without a destination, none may be
        // made.
        QCOMPARE(ReadFileBytes(DestBackup()), withDest ? before : QByteArray("<missing>"));
        if (withDest)
            QCOMPARE(ReadFileBytes(DestPath()), compacted);
        const QString current = becomesCurrent ? DestPath() : SourcePath();
        QCOMPARE(Lists().WordListPath, current);
        QCOMPARE(Form<Hangman>().DatabaseLabel->text(), current);
        QCOMPARE(Form<DatabaseEditor>().Label4->text(), current);
        // The count is one of records, not of listed words: the source gives 7 with its deleted
        // dodo, and the compacted destination 2.
        QCOMPARE(int(Lists().RecordCount), becomesCurrent ? 2 : 7);
        QVERIFY(RecordFile::IsOpen(Lists().WordListFile));
        QCOMPARE(Lists().DestListPath, withDest ? DestPath() : QString());
        QCOMPARE(ReadFileBytes(SourcePath()), Source);

        if (becomesCurrent) {
            // Shown again, the destination cannot be its own source.
            w.ShowModeless();
            WaitForActivation(2);
            QVERIFY(Lists().WordListPath.isEmpty());
            QVERIFY(w.SourceName->text().isEmpty());
            QVERIFY(SourceItems().isEmpty());
            QCOMPARE(w.DestinationName->text(), DestPath());
            // Compaction removed moa from the second place, so gnu has moved from record 3 to
            // record 2.
            QCOMPARE(DestItems(), (QStringList{"gnu=2", "yak=1"}));
        }
    }

    void shownModallyTheWindowWorksUntilExit()
    {
        // As the new-list dialog hands over: a fresh destination already open, then shown modally.
        WriteFileBytes(SourcePath(), Source);
        Lists().WordListPath = SourcePath();
        OpenWordList();
        Lists().DestListPath = DestPath();
        Lists().DestListFile.Open(Lists().DestListPath, 133);
        CustomWordListEditor& w = Transfer();
        // Created before ShowModal, which does not return until the window is left; the action
        // clicks Exit as its last step to end it.
        ModalDriver<CustomWordListEditor> transfer([&](CustomWordListEditor& window) {
            QVERIFY(window.IsModalShowing());
            // The activation comes while the modal loop is running, so it is waited for in here
            // and not after ShowModal.
            WaitForActivation(1);
            QVERIFY(DestItems().isEmpty());
            for (const char* word : {"ant", "cat"}) {
                ClickItem(window.DatabaseListBox->Items(), QLatin1String(word));
                QTest::mouseClick(window.AddButton, Qt::LeftButton);
            }
            window.ExitMenu->trigger();
        });
        w.ShowModal();
        QVERIFY(transfer.Ran());
        QVERIFY(!w.isVisible());
        QCOMPARE(ReadFileBytes(DestPath()), Ant + Cat);
        // Two words were added, so Exit makes the destination current here as it does for a window
        // shown from the menu.
        QCOMPARE(Lists().WordListPath, DestPath());
    }

    void addWordDialogAppendsToTheTickedLists_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("toSource");
        QTest::addColumn<bool>("toDest");
        QTest::addColumn<QString>("stored"); // empty: nothing written
        QTest::newRow("empty word") << "" << true << true << "";
        QTest::newRow("only spaces") << "   " << true << true << "";
        QTest::newRow("both ticked") << "wolf" << true << true << "wolf";
        QTest::newRow("both cleared") << "wolf" << false << false << "";
        QTest::newRow("leading space kept") << " wolf" << false << true << " wolf";
        QTest::newRow("12 letters cut to 11") << "encyclopedia" << true << false << "encyclopedi";
    }
    void addWordDialogAppendsToTheTickedLists()
    {
        QFETCH(QString, typed);
        QFETCH(bool, toSource);
        QFETCH(bool, toDest);
        QFETCH(QString, stored);
        ShowWith(Source, Dest);
        const QString definition = QStringLiteral("A grey hunter ");
        QStringList sourceAdded;
        QStringList destAdded;
        AddTyped(typed, [&](AddToDatabase& dialog) {
            // The word box holds 11 characters, so "encyclopedia" arrives as "encyclopedi";
            // shorter words are not changed by left(11).
            QCOMPARE(dialog.WordBox->text(), typed.left(11));
            dialog.DefinitionBox->setText(definition);
            dialog.AddCheckBox[0]->setChecked(toSource);
            dialog.AddCheckBox[1]->setChecked(toDest);
            QTest::mouseClick(dialog.Command1, Qt::LeftButton);
            QVERIFY(!dialog.isVisible());
            // Taken while the action is still running, after OK but before the transfer window is
            // activated and reads its lists again, so this is what the dialog itself added.
            sourceAdded = SourceItems();
            destAdded = DestItems();
        });
        const QByteArray record = RecordBytes(stored, definition);
        // An empty expected word stands for "nothing written"; the record built above is then not
        // used in the comparisons.
        const bool written = !stored.isEmpty();
        QCOMPARE(ReadFileBytes(SourcePath()), written && toSource ? Source + record : Source);
        QCOMPARE(ReadFileBytes(DestPath()), written && toDest ? Dest + record : Dest);
        // Listed with its filling spaces as added, then trimmed once the lists are read again.
        const QString item = stored.leftJustified(11, QLatin1Char(' '));
        QCOMPARE(sourceAdded.contains(item + QStringLiteral("=8")), written && toSource);
        QCOMPARE(destAdded.contains(item + QStringLiteral("=5")), written && toDest);
        QCOMPARE(SourceItems().contains(stored.trimmed() + QStringLiteral("=8")), written && toSource);
        QCOMPARE(DestItems().contains(stored.trimmed() + QStringLiteral("=5")), written && toDest);
        VerifyNothingSelected();
    }

    void addWordDialogKeepsItsStateUntilItsCloseBox()
    {
        ShowWith(Source, Dest);
        AddTyped(QStringLiteral("wolf"), [](AddToDatabase& dialog) {
            QCOMPARE(dialog.DefinitionBox->maxLength(), 60);
            QCOMPARE(dialog.WordBox->geometry(), TwipsRect(120, 960, 1335, 375));
            QCOMPARE(dialog.DefinitionBox->geometry(), TwipsRect(120, 1920, 5055, 615));
            QCOMPARE(dialog.Command1->text(), QStringLiteral("OK"));
            QCOMPARE(dialog.Command2->text(), QStringLiteral("Cancel"));
            QCOMPARE(dialog.AddCheckBox[0]->text(), QStringLiteral("Add to source word list"));
            QCOMPARE(dialog.AddCheckBox[1]->text(), QStringLiteral("Add to destination word list"));
            QCOMPARE(dialog.WordBox->maxLength(), 11);
            QVERIFY(dialog.AddCheckBox[0]->isChecked());
            QVERIFY(dialog.AddCheckBox[1]->isChecked());
            dialog.DefinitionBox->setText(QStringLiteral("A grey hunter"));
            dialog.AddCheckBox[0]->setChecked(false);
            // Escape works as Cancel: nothing is written, but the definition and the cleared box
            // stay for the next showing.
            QTest::keyClick(dialog.DefinitionBox, Qt::Key_Escape); // Cancel
        });
        QCOMPARE(ReadFileBytes(DestPath()), Dest);

        AddTyped(QStringLiteral("lynx"), [](AddToDatabase& dialog) {
            QCOMPARE(dialog.WordBox->text(), QStringLiteral("lynx"));
            // The definition was typed before the cancelled showing ended. As the source box is
            // still cleared too, lynx goes to the destination alone.
            QCOMPARE(dialog.DefinitionBox->text(), QStringLiteral("A grey hunter"));
            QVERIFY(!dialog.AddCheckBox[0]->isChecked());
            QTest::mouseClick(dialog.Command1, Qt::LeftButton);
        });
        QCOMPARE(ReadFileBytes(DestPath()),
                 Dest + RecordBytes(QStringLiteral("lynx"), QStringLiteral("A grey hunter")));
        QCOMPARE(ReadFileBytes(SourcePath()), Source);

        AddTyped(QStringLiteral("mink"), [](AddToDatabase& dialog) {
            // Kept after OK as well; the close box discards it.
            QCOMPARE(dialog.DefinitionBox->text(), QStringLiteral("A grey hunter"));
            QVERIFY(!dialog.AddCheckBox[0]->isChecked());
            dialog.close();
        });
        // The form may be released only once events have run, so this waits. Asking too early
        // could find the old dialog with its old contents.
        QTRY_VERIFY(!LoadedForm<AddToDatabase>());
        AddTyped(QStringLiteral("mink"), [](AddToDatabase& dialog) {
            QVERIFY(dialog.DefinitionBox->text().isEmpty());
            QVERIFY(dialog.AddCheckBox[0]->isChecked());
            QVERIFY(dialog.AddCheckBox[1]->isChecked());
            QTest::mouseClick(dialog.Command2, Qt::LeftButton);
        });
        // Five records, the four from the start and lynx: none of the cancelled or closed showings
        // has written anything.
        QCOMPARE(ReadFileBytes(DestPath()).size(), 5 * 133);
    }

    void saveDestFileFailureLeavesTheDestinationAsItWas_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("oldBackupKept");
        // The file the message names: where the failure was.
        QTest::addColumn<bool>("namesBackup");
        QTest::newRow("old backup is a folder") << "backup folder" << 75 << true << true;
        QTest::newRow("backup cannot be written") << "link refused" << 70 << true << true;
        QTest::newRow("list cannot be created again") << "list create refused" << 70 << true << false;
        QTest::newRow("record unreadable") << "read" << 57 << true << false;
        QTest::newRow("disk full") << "disk full" << 61 << true << false;
        // The one row in which the old backup may already be replaced, as the failure comes at the
        // step that puts the new list in place.
        QTest::newRow("list rename refused") << "list rename" << 74 << false << false;
    }
    void saveDestFileFailureLeavesTheDestinationAsItWas()
    {
        QFETCH(QString, fault);
        QFETCH(int, number);
        QFETCH(bool, oldBackupKept);
        QFETCH(bool, namesBackup);
        const QByteArray oldBackup = Ant + Dodo;
        // A folder with something in it stands where the backup should go, so it can be neither
        // written as a file nor removed as an empty folder.
        if (fault == QLatin1String("backup folder"))
            QDir(Work->path()).mkpath(QStringLiteral("DESTFILE.BAK/inside"));
        else
            WriteFileBytes(DestBackup(), oldBackup);
        CustomWordListEditor& w = ShowWith(Source, Dest);
        // Armed after the window has read both lists, so the fault meets the saving and not the
        // set-up.
        FaultyFiles::ArmCompactionFault(fault, "DEST.DAT", "DESTFILE.BAK");
        const QString named = QFileInfo(namesBackup ? DestBackup() : DestPath()).absoluteFilePath();
        (*Fake)->ExpectMessageBox([number, named](const QString& text) {
            // The whole text is compared here, including the absolute path in brackets after the
            // description.
            QCOMPARE(text,
                     QStringLiteral("ERROR\r\rModule: CustomWordListEditor - SaveDestFile\rError Number: %1\r"
                                    "Description: %2 (%3)\r")
                         .arg(number)
                         .arg(ErrorDescription(number), named));
        });
        w.SaveDestFile();
        FaultyFiles::Disarm();
        QCOMPARE(ReadFileBytes(DestPath()), Dest);
        // The folder row has no bytes to compare, so it is left out.
        if (oldBackupKept && fault != QLatin1String("backup folder"))
            QCOMPARE(ReadFileBytes(DestBackup()), oldBackup);
        // A backup made of the list is never the list's own file, which later edits would change.
        if (!oldBackupKept && QFileInfo::exists(DestBackup()))
            QVERIFY(!SafeSave::SameFile(DestBackup(), DestPath()));
        // Both folders are searched, since the list is replaced in one and the backup written in
        // the other.
        QCOMPARE(FaultyFiles::TemporaryFilesIn({Work->path() + QStringLiteral("/lists"), Work->path()}),
                 QStringList());
        // The current list is open again, the destination closed.
        QCOMPARE(Lists().WordListPath, SourcePath());
        QVERIFY(RecordFile::IsOpen(Lists().WordListFile));
        // All seven records of the source count, the deleted one included.
        QCOMPARE(int(Lists().RecordCount), 7);
    }

    // Whole sequences through the real windows, each ending in one Add or Delete. From the mark
    // on, exactly one list may change: the one the window shows as the destination.
    void transferFlows_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("changed");
        QTest::addColumn<QString>("change");
        // A flow is one string with its steps parted by ";". Spaces after a ";" would become part
        // of the step, so the verb would no longer be recognised.
        const auto steps = [](const char* text) { return QString::fromLatin1(text).split(QLatin1Char(';')); };
        // Exit with two words makes the destination current; the source is chosen again.
        QTest::newRow("exit with two destination words, shown again, add")
            << steps("current A;transfer;dest DST;add apple;add apple;exit;transfer;source A;mark;add cherry")
            << "DST"
            << "gains cherry";
        QTest::newRow("exit with two destination words, shown again, delete")
            << steps("current A;transfer;dest DST;add apple;add banana;exit;transfer;source A;mark;delete "
                     "banana")
            << "DST"
            << "tombstones 2";
        // With one word the destination does not become current, so A is still the source and no
        // "source" step is needed before the add.
        QTest::newRow("exit with one destination word, shown again, add")
            << steps("current A;transfer;dest DST;add apple;exit;transfer;mark;add date") << "DST"
            << "gains date";
        QTest::newRow("exit with an empty destination, shown again, add")
            << steps("current A;transfer;dest DST;exit;transfer;mark;add apple") << "DST"
            << "gains apple";
        QTest::newRow("exit with an empty destination, another destination, add")
            << steps("current A;transfer;dest DST;exit;transfer;dest FOUR;mark;add elder") << "FOUR"
            << "gains elder";
        // Exit makes FOUR the current list. When the window is shown again it is still the
        // destination and the source is empty, so a deletion is what this flow can end in. Lime is
        // its record 2.
        QTest::newRow("exit with four destination words, shown again, delete")
            << steps("current A;transfer;dest FOUR;exit;transfer;mark;delete lime") << "FOUR"
            << "tombstones 2";
        // The exit after the add ends the modal window. The list then has a single live word, so
        // compacting it does not change the bytes compared.
        QTest::newRow("new list by transferring, open source, add")
            << steps("current A;newlist NEW;source TWO;mark;add fig;exit") << "NEW"
            << "gains fig";
        QTest::newRow("the editor compacts while the window is open")
            << steps("current A;transfer;dest FOUR;editor;editor exit;back;mark;add banana") << "FOUR"
            << "gains banana";
        // Choosing TWO in the game makes it the source, which is where grape comes from; the
        // destination must still be FOUR.
        QTest::newRow("select word list while the window is open")
            << steps("current A;transfer;dest FOUR;select TWO;back;mark;add grape") << "FOUR"
            << "gains grape";
    }
    void transferFlows()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, changed);
        QFETCH(QString, change);
        const auto bytesOf = [](const char* list) {
            QByteArray bytes;
            for (const QString& word : QString::fromLatin1(list).split(QLatin1Char(' ')))
                bytes += FlowWords()[word];
            return bytes;
        };
        WriteFileBytes(FlowPath("A"), bytesOf("apple banana cherry date elder"));
        WriteFileBytes(FlowPath("TWO"), bytesOf("fig grape"));
        WriteFileBytes(FlowPath("FOUR"), bytesOf("kiwi lime mango nut"));
        QMap<QString, QByteArray> before;
        RunFlow(steps, 0, before);
        // Fails a flow whose mark was not reached, as there would be no state to compare with.
        QVERIFY(!before.isEmpty());

        QMap<QString, QByteArray> expected = before;
        // A reference into the map, so the edits below change the expected bytes of this one list
        // and leave the other four as marked.
        QByteArray& list = expected[changed];
        // A list that did not exist at the mark starts out empty, so the placeholder text must not
        // stay in front of the added record.
        if (list == "<missing>")
            list.clear();
        if (change.startsWith("gains ")) {
            list += FlowWords()[change.mid(6)];
        } else {
            // "tombstones " has 11 characters, so "tombstones 2" gives 2 and the record at byte (2
            // - 1) * 133 = 133 is the one flagged.
            const int record = change.mid(11).toInt();
            WordRecord tombstone = WordRecord::FromBytes(list.mid((record - 1) * 133, 133));
            tombstone.Deleted = WordRecord::DeletedFlag;
            list.replace((record - 1) * 133, 133, tombstone.ToBytes());
        }
        const QMap<QString, QByteArray> after = FlowLists();
        // Goes through all five lists, so a write that landed in a list other than the expected
        // one fails the flow too.
        for (const QString& name : after.keys())
            QVERIFY2(after[name] == expected[name], qPrintable(QStringLiteral("%1: %2 bytes, expected %3")
                                                                   .arg(name)
                                                                   .arg(after[name].size())
                                                                   .arg(expected[name].size())));
    }
};

QTEST_MAIN(TransferTest)
#include "tst_transfer.moc"
