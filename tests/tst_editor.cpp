// SPDX-License-Identifier: MIT
#include "core/RecordFile.h"
#include "editors/DatabaseEditor.h"
#include "game/Hangman.h"
#include "platform/FormRegistry.h"
#include "platform/SimpleCombo.h"
#include "platform/Twips.h"
#include "support/Announcements.h"
#include "support/EditorSupport.h"
#include "support/FakeDialogs.h"
#include "support/FaultyFiles.h"
#include "support/WindowTestFixture.h"
#include "support/WordFiles.h"
#include "wordlist/Hangman1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <memory>

using namespace Hangman1;

namespace {

// The definitions have names of their own because the tests compare them twice: inside the record
// bytes and as text in the definition box.
const QString Pet = QStringLiteral("A small pet");
const QString Insect = QStringLiteral("A tiny insect");
const QString Bird = QStringLiteral("A large bird");

// A record's number is its place in the file, counted from 1, so the order in which these
// constants are joined decides the numbers the tests expect.
const QByteArray Cat = RecordBytes(QStringLiteral("cat"), Pet);
const QByteArray Ant = RecordBytes(QStringLiteral("ant"), Insect);
const QByteArray Emu = RecordBytes(QStringLiteral("emu"), Bird);
// The third argument -1 marks the record as deleted. Its word and definition stay in the bytes and
// it keeps its number, but the list box leaves it out.
const QByteArray Dodo = RecordBytes(QStringLiteral("dodo"), QStringLiteral("Extinct"), -1);
const QByteArray Moa = RecordBytes(QStringLiteral("moa"), QStringLiteral("Also extinct"), -1);

// Five records, two of them tombstones; listed as ant=2, cat=1, emu=4.
const QByteArray FiveRecords = Cat + Ant + Dodo + Emu + Moa;

// Browse shows Add, Edit and Delete and leaves the search field usable. Pending begins with Add or
// Edit and shows OK and Cancel instead. It ends with Cancel or with an OK that is carried through;
// an OK whose write fails stays in Pending.
enum class Mode { Browse, Pending };

} // namespace

// The word list editor driven as a user drives it, checked on the bytes of the list file.
class EditorTest : public QObject, public WindowTestFixture {
    Q_OBJECT

    QString ListPath(const QString& name = QStringLiteral("LIST.DAT")) const
    {
        // The lists lie one folder below the work folder. The tests compare this text with the
        // path label and the message boxes, so it has to be built the same way everywhere.
        return Work->path() + QStringLiteral("/lists/") + name;
    }
    // The backup is expected in the work folder itself, not beside the list in its subfolder.
    QString Backup() const { return Work->path() + QStringLiteral("/DATABASE.BAK"); }

    // Opens `bytes` as the current list and shows the editor, as Edit Word List does.
    DatabaseEditor& ShowEditorOn(const QByteArray& bytes) { return ::ShowEditorOn(ListPath(), bytes); }

    // The form is asked for at each use, so the static helpers need no pointer handed to them and
    // work on the same instance the tests hold by reference.
    static DatabaseEditor& Editor() { return Form<DatabaseEditor>(); }
    static SortedListBox* List() { return Editor().DatabaseBox->Items(); }

    // "word=record" for every item, the words trimmed.
    static QStringList Items()
    {
        // The item data is the record number, so one comparison checks both the sorted order and
        // the link to the file: "emu=4" is the third item but the fourth record.
        QStringList items;
        for (int i = 0; i < List()->ListCount(); ++i)
            items << QStringLiteral("%1=%2").arg(List()->List(i).trimmed()).arg(List()->ItemData(i));
        return items;
    }

    // Needs a selected item. Where the list may be empty, the caller checks ListIndex() for -1
    // first.
    static QString Selected() { return List()->List(List()->ListIndex()).trimmed(); }

    static void Search(const QString& text)
    {
        // The old text is cleared first, so what is found depends on the new text alone. The text
        // arrives key by key, and the search answers to every beginning of it before the whole. An
        // empty text just leaves the field cleared.
        QLineEdit* field = Editor().DatabaseBox->Edit();
        field->clear();
        QTest::keyClicks(field, text);
    }

    static void Click(QPushButton* button)
    {
        // A failed check returns from this helper, not from the test that called it: the failure
        // is recorded, the click is left out and the test runs on. The same holds for the checks
        // in VerifyMode and VerifyBoxes.
        QVERIFY(button->isVisible() && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }

    static void Type(QWidget* box, const QString& text, bool replace = true)
    {
        // Ctrl+A selects the old text and the first key typed then replaces it. With an empty
        // `text` nothing is typed, so the old text would stay, merely selected. Without `replace`
        // the keys go in at the cursor.
        if (replace)
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }

    static void VerifyMode(Mode mode)
    {
        // The editor has to be on screen: in a hidden window isVisible() is false for the buttons
        // of both modes, and neither mode would match.
        DatabaseEditor& e = Editor();
        const bool pending = mode == Mode::Pending;
        QCOMPARE(e.OKButton->isVisible(), pending);
        QCOMPARE(e.CancelButton->isVisible(), pending);
        QCOMPARE(e.AddButton->isVisible(), !pending);
        QCOMPARE(e.EditButton->isVisible(), !pending);
        QCOMPARE(e.DeleteButton->isVisible(), !pending);
        QCOMPARE(e.DatabaseBox->isEnabled(), !pending);
        // Outside a change the two boxes are grey (192, 192, 192) to show that they take no
        // typing. During one they have the application's normal field colour.
        const QColor box = pending ? QApplication::palette().color(QPalette::Base) : QColor(192, 192, 192);
        QCOMPARE(e.WordBox->palette().color(QPalette::Base), box);
        QCOMPARE(e.DefinitionBox->palette().color(QPalette::Base), box);
    }

    static void VerifyBoxes(const QString& word, const QString& definition)
    {
        QCOMPARE(Editor().WordBox->text(), word);
        QCOMPARE(Editor().DefinitionBox->toPlainText(), definition);
    }

private slots:
    // Qt Test runs init and cleanup around each data row too, so a list changed by one row does
    // not reach the next.
    void init() { StartTest(Folder::Current); }

    void cleanup() { EndTest(); }

    void layoutIsAsGiven()
    {
        // OK lies exactly over Add, and Cancel exactly over Edit: the rectangles are equal, which
        // works because the two sets are not visible at the same time. A button moved in one set
        // needs its partner moved in the other.
        DatabaseEditor& e = ShowEditorOn(FiveRecords);
        QCOMPARE(e.windowTitle(), QStringLiteral("Word List Editor"));
        const std::vector<std::pair<QWidget*, QRect>> controls{
            {e.DatabaseBox, TwipsRect(240, 120, 1815, 3495)},
            {e.Label3, TwipsRect(2340, 60, 975, 255)},
            {e.Label4, TwipsRect(3360, 60, 2895, 795)},
            {e.Label1, TwipsRect(2400, 960, 1455, 255)},
            {e.WordBox, TwipsRect(2400, 1200, 1455, 375)},
            {e.Label2, TwipsRect(2400, 1800, 1575, 255)},
            {e.DefinitionBox, TwipsRect(2400, 2040, 3855, 855)},
            {e.AddButton, TwipsRect(2400, 3120, 1095, 375)},
            {e.EditButton, TwipsRect(3840, 3120, 1095, 375)},
            {e.DeleteButton, TwipsRect(5160, 3120, 1095, 375)},
            {e.OKButton, TwipsRect(2400, 3120, 1095, 375)},
            {e.CancelButton, TwipsRect(3840, 3120, 1095, 375)},
        };
        for (const auto& [control, rect] : controls) {
            // Children inherit the window's font in Qt, and the window's own font is bold, as
            // checked below. The controls therefore need a plain font set for them, or they would
            // turn bold as well.
            QCOMPARE(control->geometry(), rect);
            QVERIFY(!control->font().bold());
        }
        QVERIFY(e.font().bold());
        QCOMPARE(e.Label4->text(), ListPath());
        QCOMPARE(Items(), (QStringList{"ant=2", "cat=1", "emu=4"}));
        VerifyMode(Mode::Browse);
        VerifyBoxes(QStringLiteral("ant"), Insect);

        // The fake dialogs record the calls made to them, and the last entry is the one this menu
        // command caused.
        e.HelpMenu->trigger();
        QCOMPARE((*Fake)->Calls.back().Kind, QStringLiteral("Help"));
        QCOMPARE((*Fake)->Calls.back().Command, 1);
        QCOMPARE((*Fake)->Calls.back().Context, 4);
    }

    void findInSortedListProbesHalfToEven_data()
    {
        // With first index 0 and last index n - 1 the midpoint is (n - 1) / 2, and a half goes to
        // the even neighbour: 2 items give 0.5 and probe 0, 4 give 1.5 and probe 2, 8 give 3.5 and
        // probe 4. Rounding halves up would fail the first row, cutting them off the third.
        QTest::addColumn<int>("equalItems");
        QTest::addColumn<int>("found");
        // Among equal items the first probe is the one found: it shows the halving's midpoints.
        QTest::newRow("2 items: first probe 0") << 2 << 0;
        QTest::newRow("3 items: first probe 1") << 3 << 1;
        QTest::newRow("4 items: first probe 2") << 4 << 2;
        QTest::newRow("8 items: first probe 4") << 8 << 4;
    }
    void findInSortedListProbesHalfToEven()
    {
        QFETCH(int, equalItems);
        QFETCH(int, found);
        // The items differ in case and in a trailing space, and the text sought has leading
        // spaces. The comparison has to ignore all of this, or the items would not be equal and
        // the first probe would not end the search.
        SortedListBox list;
        for (int i = 0; i < equalItems; ++i)
            list.AddItem(i % 2 ? QStringLiteral("Apple") : QStringLiteral("apple "), i);
        QCOMPARE(FindInSortedList(QStringLiteral("  APPLE"), &list), found);
        // The search also selects what it finds, so the return value and the list's selection have
        // to agree.
        QCOMPARE(list.ListIndex(), found);
    }

    void typingInTheSearchFieldSelectsOnlyAnEqualItem_data()
    {
        // `selected` is the item expected to be selected, -1 for none, and `shown` the one
        // expected to be in view. A text that equals no item selects nothing but still scrolls to
        // where it would belong: "word25" brings word250 into view, and "zebra", which sorts after
        // everything, the last item, 499.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("shown");
        QTest::newRow("equal") << "word250" << 250 << 250;
        QTest::newRow("equal but for case and spaces") << " WORD250  " << 250 << 250;
        QTest::newRow("a beginning") << "word25" << -1 << 250;
        QTest::newRow("past the last") << "zebra" << -1 << 499;
        QTest::newRow("before the first") << "a" << -1 << 0;
    }
    void typingInTheSearchFieldSelectsOnlyAnEqualItem()
    {
        QFETCH(QString, typed);
        QFETCH(int, selected);
        QFETCH(int, shown);
        SimpleCombo combo;
        // At 200 pixels high the box cannot show 500 items at once, so an item in view tells where
        // the list has scrolled to.
        combo.resize(120, 200);
        std::vector<ListItem> items;
        // The numbers are padded to three digits, word000 to word499, so that the order of the
        // texts is the order of the numbers and an item's index equals its data.
        items.reserve(500);
        for (int i = 0; i < 500; ++i)
            items.push_back({QStringLiteral("word%1").arg(i, 3, 10, QLatin1Char('0')), i});
        combo.Items()->AddItems(items);
        combo.show();
        // The item rectangles and the viewport mean something only once the window has been laid
        // out on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        // An item is selected before the field is emptied, so the rows that expect -1 do not pass
        // merely because the list never had a selection.
        combo.Items()->SetListIndex(100);
        combo.SetText(QString());
        int clicks = 0;
        // Connected after the set-up, so that the counter sees nothing but what the typing and the
        // mouse click below cause.
        connect(&combo, &SimpleCombo::Click, this, [&clicks] { ++clicks; });

        QTest::keyClicks(combo.Edit(), typed);
        // Typing may move the selection but must not raise Click, and it must not touch the text
        // either: " WORD250  " stays as typed although word250 is selected.
        QCOMPARE(clicks, 0);
        QCOMPARE(combo.Text(), typed);
        QCOMPARE(combo.Items()->ListIndex(), selected);
        QVERIFY(combo.Items()->ItemRect(shown).intersects(combo.Items()->viewport()->rect()));

        // Clicking the item typing chose is still the user's choice.
        QTest::mouseClick(combo.Items()->viewport(), Qt::LeftButton, {},
                          combo.Items()->ItemRect(shown).center());
        // In the two rows where typing had already selected the item, the click does not change
        // the selection, so Click has to come from the mouse press and not from a change of index.
        QCOMPARE(clicks, 1);
        QCOMPARE(combo.Items()->ListIndex(), shown);
        // Unlike typing, a click does replace the text: " WORD250  " becomes "word250".
        QCOMPARE(combo.Text(), combo.Items()->List(shown));
    }

    void addAppendsAfterTheLastRecord_data()
    {
        // `search` goes into the search field before Add, `wordAfterAdd` is what Add puts in the
        // Word box, `typed` is added to that, and `stored` is the word in the file. In the first
        // row a second "cat" is stored beside the first: equal words are allowed.
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("wordAfterAdd");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("search text found: the word starts empty") << "CAT"
                                                                  << ""
                                                                  << "cat"
                                                                  << "cat";
        QTest::newRow("search text not found: taken as typed") << "  bee"
                                                               << "  bee"
                                                               << ""
                                                               << "  bee";
        QTest::newRow("12-letter search text cut to 11") << "encyclopedia"
                                                         << "encyclopedi"
                                                         << ""
                                                         << "encyclopedi";
        QTest::newRow("12 letters typed: 11 taken") << ""
                                                    << ""
                                                    << "encyclopedia"
                                                    << "encyclopedi";
    }
    void addAppendsAfterTheLastRecord()
    {
        QFETCH(QString, search);
        QFETCH(QString, wordAfterAdd);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        DatabaseEditor& e = ShowEditorOn(FiveRecords);
        // What Add does with the search text depends on whether it was found: a found word is in
        // the list already and leaves the Word box empty, any other text becomes the start of the
        // new word.
        Search(search);
        Click(e.AddButton);
        VerifyMode(Mode::Pending);
        VerifyBoxes(wordAfterAdd, QString());
        QCOMPARE(QApplication::focusWidget(), e.WordBox);
        // Not replaced: the text Add put in the box is part of the word to be stored, and
        // replacing it would hide a wrong start.
        Type(e.WordBox, typed, false);
        Type(e.DefinitionBox, QStringLiteral("New here"), false);
        Click(e.OKButton);

        VerifyMode(Mode::Browse);
        const QByteArray added = RecordBytes(stored, QStringLiteral("New here"));
        QCOMPARE(ReadFileBytes(ListPath()), FiveRecords + added); // record 6, tombstones or not
        // The new word is selected after OK. Its number counts the tombstones: five records in the
        // file, three of them listed, so the next is 6 and not 4.
        QCOMPARE(List()->ItemData(List()->ListIndex()), 6);
        QCOMPARE(List()->List(List()->ListIndex()), stored);
        VerifyBoxes(stored, QStringLiteral("New here"));

        e.ExitMenu->trigger();
        QVERIFY(!e.isVisible());
        // Exit writes the live records in their old order and drops the two tombstones.
        QCOMPARE(ReadFileBytes(ListPath()), Cat + Ant + Emu + added);
        // The backup holds the list as it was just before the compaction, with the new record and
        // the tombstones.
        QCOMPARE(ReadFileBytes(Backup()), FiveRecords + added);
        // Records 3 and 5 are gone, so the new word moves from 6 to 4. The form is hidden but
        // still loaded, so its list can be read.
        QCOMPARE(List()->ItemData(List()->NewIndex()), 4); // renumbered by the compaction
    }

    void okWithABlankWordWritesNothing_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::newRow("adding") << false;
        QTest::newRow("editing") << true;
    }
    void okWithABlankWordWritesNothing()
    {
        // Both ways into Pending are tried, since an Edit that wrote would overwrite record 1 and
        // an Add that wrote would make record 6.
        QFETCH(bool, editing);
        DatabaseEditor& e = ShowEditorOn(FiveRecords);
        Search(QStringLiteral("cat"));
        Click(editing ? e.EditButton : e.AddButton);
        // Three spaces count as no word. For Edit they have to replace "cat", which the box holds
        // at this point.
        Type(e.WordBox, QStringLiteral("   "));
        Type(e.DefinitionBox, QStringLiteral("Kept as typed"));
        Click(e.OKButton);
        // A blank word is no error: OK ends the change without a message. This differs from a
        // failed write, after which the editor stays in Pending.
        VerifyMode(Mode::Browse);
        // The boxes keep the typed text, so in Browse mode they can show something that is in no
        // record.
        VerifyBoxes(QStringLiteral("   "), QStringLiteral("Kept as typed"));
        QCOMPARE(ReadFileBytes(ListPath()), FiveRecords);
        QCOMPARE(Items(), (QStringList{"ant=2", "cat=1", "emu=4"}));
    }

    // Add and Edit both put the keyboard in the Word box: the search field they leave is disabled.
    void addAndEditTypeIntoTheWordBox_data() { okWithABlankWordWritesNothing_data(); }
    void addAndEditTypeIntoTheWordBox()
    {
        QFETCH(bool, editing);
        DatabaseEditor& e = ShowEditorOn(FiveRecords);
        Search(QStringLiteral("cat"));
        Click(editing ? e.EditButton : e.AddButton);
        QCOMPARE(QApplication::focusWidget(), e.WordBox);
    }

    void aDeletedWordIsAnnounced()
    {
        DatabaseEditor& e = ShowEditorOn(FiveRecords);
        Search(QStringLiteral("cat"));
        Click(e.DeleteButton);
        // The check asks whether the sentence is among those announced, so others may come before
        // or after it. On failure the message lists what was said instead.
        const QStringList said = Announced(e);
        QVERIFY2(said.contains(QStringLiteral("cat deleted")), qPrintable(said.join(QLatin1Char('|'))));
    }

    void changingAWordKeepsItsRecordNumber()
    {
        // An edit overwrites the record where it stands. "cat" is record 1 and so is "dog" after
        // it, which means no other record moves and the numbers held by the other items stay
        // right.
        DatabaseEditor& e = ShowEditorOn(FiveRecords);
        Search(QStringLiteral("cat"));
        Click(e.EditButton);
        VerifyMode(Mode::Pending);
        VerifyBoxes(QStringLiteral("cat"), Pet);
        Type(e.WordBox, QStringLiteral("dog"));
        Click(e.OKButton);

        const QByteArray dog = RecordBytes(QStringLiteral("dog"), Pet);
        QCOMPARE(ReadFileBytes(ListPath()), dog + Ant + Dodo + Emu + Moa);
        QCOMPARE(Items(), (QStringList{"ant=2", "dog=1", "emu=4"}));
        // A changed word may sort to another place, so the selection has to follow the word and
        // not the old index.
        QCOMPARE(Selected(), QStringLiteral("dog"));
        VerifyBoxes(QStringLiteral("dog"), Pet);

        // Cancel drops what was typed and shows the record again.
        Click(e.EditButton);
        // "wolf" must not reach the file. The bytes compared after Exit, which still begin with
        // "dog", show this.
        Type(e.WordBox, QStringLiteral("wolf"));
        Click(e.CancelButton);
        VerifyMode(Mode::Browse);
        VerifyBoxes(QStringLiteral("dog"), Pet);

        // Compaction takes out records 3 and 5 and leaves the edited record in first place.
        e.ExitMenu->trigger();
        QCOMPARE(ReadFileBytes(ListPath()), dog + Ant + Emu);
    }

    void deleteSelectsTheNeighbour_data()
    {
        // `tombstoned` is the file right after Delete, `compacted` the file after the window is
        // closed, and `shown` the word left in the Word box.
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QByteArray>("tombstoned");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("compacted");
        const QByteArray owl = RecordBytes(QStringLiteral("owl"), QStringLiteral("Hoots"));
        QTest::newRow("the first: the new first is selected")
            << FiveRecords << "ant" << Cat + RecordBytes("ant", Insect, -1) + Dodo + Emu + Moa
            << QStringList{"cat=1", "emu=4"} << "cat" << Cat + Emu;
        QTest::newRow("a middle one: the one before is selected")
            << FiveRecords << "cat" << RecordBytes("cat", Pet, -1) + Ant + Dodo + Emu + Moa
            << QStringList{"ant=2", "emu=4"} << "ant" << Ant + Emu;
        // With nothing left to select, the Word box still shows the deleted word. The closed list
        // is a file of no bytes.
        QTest::newRow("the only one: the boxes keep it")
            << owl << " OWL " << RecordBytes("owl", "Hoots", -1) << QStringList{} << "owl" << QByteArray();
    }
    void deleteSelectsTheNeighbour()
    {
        QFETCH(QByteArray, list);
        QFETCH(QString, search);
        QFETCH(QByteArray, tombstoned);
        QFETCH(QStringList, items);
        QFETCH(QString, shown);
        QFETCH(QByteArray, compacted);
        DatabaseEditor& e = ShowEditorOn(list);
        Search(search);
        Click(e.DeleteButton);
        QCOMPARE(ReadFileBytes(ListPath()), tombstoned); // the tombstone keeps word and definition
        QCOMPARE(Items(), items);
        // Selected() may be asked only while something is selected. For the emptied list both
        // sides become an empty string, which also checks that no selection is left behind.
        QCOMPARE(List()->ListIndex() >= 0 ? Selected() : QString(), items.isEmpty() ? QString() : shown);
        QCOMPARE(e.WordBox->text(), shown);

        // Closing the window has to do what the Exit command does, including the compaction.
        e.close(); // the close box

        QVERIFY(!e.isVisible());
        QCOMPARE(ReadFileBytes(ListPath()), compacted);
    }

    // Of two equal words, the one clicked is the one changed or deleted. The search for "apple"
    // lands on the second of them in a list of three items and on the first in a list of four,
    // so each row clicks the other one.
    void editOrDeleteActsOnTheClickedOfEqualWords_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("others");
        QTest::addColumn<int>("clicked");
        // With pear alone there are three items, and the first probe, index 1, is the second
        // apple. With plum added there are four: the first probe is index 2, pear, which leaves
        // indexes 0 and 1, and their midpoint 0.5 rounds to the first apple.
        const QByteArray pear = RecordBytes(QStringLiteral("pear"), QStringLiteral("Yellow"));
        const QByteArray plum = RecordBytes(QStringLiteral("plum"), QStringLiteral("Purple"));
        QTest::newRow("Edit, the first apple") << "EditButton" << pear << 0;
        QTest::newRow("Edit, the second apple") << "EditButton" << pear + plum << 1;
        QTest::newRow("Delete, the first apple") << "DeleteButton" << pear << 0;
        QTest::newRow("Delete, the second apple") << "DeleteButton" << pear + plum << 1;
    }
    void editOrDeleteActsOnTheClickedOfEqualWords()
    {
        QFETCH(QString, button);
        QFETCH(QByteArray, others);
        QFETCH(int, clicked);
        const QStringList definitions{QStringLiteral("Red"), QStringLiteral("Green")};
        // The index here is also the item's index in the list, because apple sorts before pear and
        // plum. The record number is the index plus 1.
        QByteArray apples[2] = {RecordBytes(QStringLiteral("apple"), definitions[0]),
                                RecordBytes(QStringLiteral("apple"), definitions[1])};
        DatabaseEditor& e = ShowEditorOn(apples[0] + apples[1] + others);
        QCOMPARE(List()->ItemData(clicked), clicked + 1); // equal words keep their record order

        // Another item first: the first apple is selected already, with the search field empty.
        for (const int item : {List()->ListCount() - 1, clicked})
            QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->ItemRect(item).center());
        QCOMPARE(List()->ListIndex(), clicked);
        QCOMPARE(e.DatabaseBox->Text().trimmed(), QStringLiteral("apple"));
        // The words are equal, so the definition alone tells which of the two was taken.
        VerifyBoxes(QStringLiteral("apple"), definitions[clicked]);
        // The button is found by its object name, so the editor has to keep "EditButton" and
        // "DeleteButton" as names of these objects.
        Click(e.findChild<QPushButton*>(button));
        if (button == QLatin1String("EditButton")) {
            VerifyBoxes(QStringLiteral("apple"), definitions[clicked]);
            Type(e.DefinitionBox, QStringLiteral("Changed"));
            Click(e.OKButton);
            apples[clicked] = RecordBytes(QStringLiteral("apple"), QStringLiteral("Changed"));
        } else {
            apples[clicked] = RecordBytes(QStringLiteral("apple"), definitions[clicked], -1);
            // The other apple's record number is 2 - clicked: 2 when the first was clicked, 1 when
            // the second was.
            QCOMPARE(Items().count(QStringLiteral("apple=%1").arg(2 - clicked)), 1); // the other stays
            QCOMPARE(Items().count(QStringLiteral("apple=%1").arg(clicked + 1)), 0);
        }
        // The whole file is compared, so a change that hit the wrong apple, or both, is seen even
        // if the list looks right.
        QCOMPARE(ReadFileBytes(ListPath()), apples[0] + apples[1] + others);
    }

    void editOrDeleteWithoutAFoundWordBeeps_data()
    {
        // Edit and Delete need a selected item. Neither a text that was not found nor an empty
        // list gives them one, and in both cases the buttons can still be clicked.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("list");
        QTest::newRow("Edit, a typed new word") << "EditButton" << FiveRecords;
        QTest::newRow("Delete, a typed new word") << "DeleteButton" << FiveRecords;
        QTest::newRow("Edit, an empty list") << "EditButton" << QByteArray();
        QTest::newRow("Delete, an empty list") << "DeleteButton" << QByteArray();
    }
    void editOrDeleteWithoutAFoundWordBeeps()
    {
        QFETCH(QString, button);
        QFETCH(QByteArray, list);
        DatabaseEditor& e = ShowEditorOn(list);
        Search(QStringLiteral("cow"));
        QCOMPARE(List()->ListIndex(), -1);
        (*Fake)->ExpectBeep();
        Click(e.findChild<QPushButton*>(button));
        VerifyMode(Mode::Browse);
        QCOMPARE(ReadFileBytes(ListPath()), list);
        // The search text is left as it was, so the user can go on to add the word.
        QCOMPARE(e.DatabaseBox->Text(), QStringLiteral("cow"));
    }

    void browseModeKeysOutsideTheSearchFieldBeep_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::newRow("a letter in the word") << "WordBox" << int(Qt::Key_X);
        QTest::newRow("Backspace in the word") << "WordBox" << int(Qt::Key_Backspace);
        QTest::newRow("Enter in the definition") << "DefinitionBox" << int(Qt::Key_Return);
        QTest::newRow("a letter in the definition") << "DefinitionBox" << int(Qt::Key_X);
    }
    void browseModeKeysOutsideTheSearchFieldBeep()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        DatabaseEditor& e = ShowEditorOn(FiveRecords);
        QWidget* target = e.findChild<QWidget*>(control);
        target->setFocus();
        // End puts the cursor behind the last letter. With the cursor at the start, Backspace
        // would have nothing to delete and its row would pass even if the box took the key. Moving
        // the cursor is allowed in Browse mode, so no beep is expected yet.
        QTest::keyClick(e.WordBox, Qt::Key_End);
        (*Fake)->ExpectBeep();
        QTest::keyClick(target, Qt::Key(key));
        VerifyBoxes(QStringLiteral("ant"), Insect);
        VerifyMode(Mode::Browse);
        QCOMPARE(ReadFileBytes(ListPath()), FiveRecords);

        // Pasting with a key that types no character is no way round it.
        QApplication::clipboard()->setText(QStringLiteral("pasted"));
        // Shift+Insert is a paste key that brings no text of its own, so a check on the typed
        // character would let it through.
        QTest::keyClick(e.WordBox, Qt::Key_Insert, Qt::ShiftModifier);
        QTest::keyClick(e.DefinitionBox, Qt::Key_Insert, Qt::ShiftModifier);
        VerifyBoxes(QStringLiteral("ant"), Insect);

        // The search field takes every key, and so do the boxes while a word is being changed.
        QTest::keyClicks(e.DatabaseBox->Edit(), QStringLiteral("antx"));
        // "antx" matches nothing, which would leave Edit without a word. Taking the x away finds
        // "ant" again, so the click on Edit below has a record to change.
        QTest::keyClick(e.DatabaseBox->Edit(), Qt::Key_Backspace);
        QCOMPARE(e.DatabaseBox->Text(), QStringLiteral("ant"));
        Click(e.EditButton);
        // The cursor is put at the end first, so that Backspace takes the t: "ant" becomes "an",
        // and "ts" makes it "ants".
        QTest::keyClick(e.WordBox, Qt::Key_End);
        QTest::keyClick(e.WordBox, Qt::Key_Backspace);
        QTest::keyClicks(e.WordBox, QStringLiteral("ts"));
        QCOMPARE(e.WordBox->text(), QStringLiteral("ants"));
    }

    // Line breaks and tabs pasted into the definition are stored as spaces: the record holds one
    // line, and a control character in it is one the tool's check rejects.
    void aPastedLineBreakIsStoredAsASpace()
    {
        DatabaseEditor& e = ShowEditorOn(FiveRecords);
        Click(e.AddButton);
        Type(e.WordBox, QStringLiteral("yak"));
        // Inserting the text directly goes past the key handling, as pasted text does. The line
        // break and the tab each turn into one space, so the length stays the same.
        e.DefinitionBox->insertPlainText(QStringLiteral("A shaggy ox\nof the\tmountains."));
        Click(e.OKButton);
        // A record is 133 bytes, so the five there before take 665 and the new one starts at that
        // offset.
        QCOMPARE(ReadFileBytes(ListPath()).mid(5 * 133),
                 RecordBytes(QStringLiteral("yak"), QStringLiteral("A shaggy ox of the mountains.")));
    }

    void theDefinitionTakesAtMost120Characters()
    {
        DatabaseEditor& e = ShowEditorOn(FiveRecords);
        Click(e.AddButton);
        Type(e.WordBox, QStringLiteral("yak"));
        // Two characters short of the limit, so the typing that follows crosses it: x and y fit, z
        // is refused.
        e.DefinitionBox->insertPlainText(QString(118, QLatin1Char('d')));
        QTest::keyClicks(e.DefinitionBox, QStringLiteral("xyz"));
        QCOMPARE(e.DefinitionBox->toPlainText(), QString(118, QLatin1Char('d')) + QStringLiteral("xy"));
        // A full box has to refuse text at its start as well. The record compared at the end still
        // begins with d and ends in "xy", so "more" was turned away and did not push the end out.
        e.DefinitionBox->moveCursor(QTextCursor::Start);
        e.DefinitionBox->insertPlainText(QStringLiteral("more"));
        QCOMPARE(e.DefinitionBox->toPlainText().size(), 120);
        Click(e.OKButton);
        QCOMPARE(ReadFileBytes(ListPath()).mid(5 * 133),
                 RecordBytes(QStringLiteral("yak"), QString(118, QLatin1Char('d')) + QStringLiteral("xy")));
    }

    void aReopenedListDropsThePendingChange_data()
    {
        // An edit remembers a record number and an add remembers none, so both are tried. Either
        // kind of reopening has to end them.
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("compacted"); // else another list is opened
        QTest::newRow("editing, then a compaction renumbers") << true << true;
        QTest::newRow("adding, then a compaction renumbers") << false << true;
        QTest::newRow("editing, then another list is opened") << true << false;
    }
    void aReopenedListDropsThePendingChange()
    {
        QFETCH(bool, editing);
        QFETCH(bool, compacted);
        DatabaseEditor& e = ShowEditorOn(FiveRecords);
        Search(QStringLiteral("emu")); // record 4, record 3 after compaction
        Click(editing ? e.EditButton : e.AddButton);
        Type(e.WordBox, QStringLiteral("yak"));

        // In this list too emu is record 4, so a number remembered from the first list would fit
        // here and a late OK could overwrite a record without anything seeming wrong.
        const QByteArray other = RecordBytes(QStringLiteral("owl"), QStringLiteral("Hoots")) + Cat + Ant +
                                 Emu;
        if (compacted) {
            // Saving compacts the list and renumbers it while the change is still pending, without
            // going through the editor's own buttons.
            SaveDatabase();
        } else {
            WriteFileBytes(ListPath(QStringLiteral("OTHER.DAT")), other);
            // The path has to be set before OpenWordList is called, because that is where it takes
            // the list from.
            Lists().WordListPath = ListPath(QStringLiteral("OTHER.DAT"));
            OpenWordList();
        }
        // The pending OK would have written record 4 or named a record of the other list.
        VerifyMode(Mode::Browse);
        // Zero means that no record is being edited. A number left here would make the next OK an
        // edit of that record.
        QCOMPARE(Editor().Editing, qint16(0));
        VerifyBoxes(QStringLiteral("ant"), Insect); // the first word of the list as reopened
        // Opening another list does not compact the first one, so its two tombstones are still
        // there.
        QCOMPARE(ReadFileBytes(ListPath()), compacted ? Cat + Ant + Emu : FiveRecords);
        if (!compacted)
            QCOMPARE(ReadFileBytes(ListPath(QStringLiteral("OTHER.DAT"))), other);
        // After the compaction emu is record 3. In the other list owl stands first in the file but
        // last in the sorted items.
        QCOMPARE(Items(), compacted ? (QStringList{"ant=2", "cat=1", "emu=3"})
                                    : (QStringList{"ant=3", "cat=2", "emu=4", "owl=1"}));
    }

    void openChangesTheProgramsList_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("a list chosen") << false;
        QTest::newRow("the dialog cancelled") << true;
    }
    void openChangesTheProgramsList()
    {
        QFETCH(bool, cancelled);
        DatabaseEditor& e = ShowEditorOn(FiveRecords);
        // The deletion adds a tombstone of this session, so a compaction while the list is being
        // closed would show in the bytes compared below.
        Search(QStringLiteral("cat"));
        Click(e.DeleteButton);
        const QString other = ListPath(QStringLiteral("OTHER.DAT"));
        // Stored in the reverse of the sorted order, so the items have to read "cat=2" and
        // "emu=1".
        WriteFileBytes(other, Emu + Cat);
        (*Fake)->ExpectOpenFile(cancelled ? QString() : other);
        e.OpenMenu->trigger();

        const FileDialogRequest asked = (*Fake)->Calls.back().Request;
        // The filter is made of pairs, a label and its pattern, and the index counts the pairs
        // from 1, so the dialog starts with the *.DAT files.
        QCOMPARE(asked.Filter, QStringLiteral("Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*"));
        QCOMPARE(asked.FilterIndex, 1);
        QCOMPARE(asked.Title, QString());
        // The list in use is closed as it is: no compaction.
        QCOMPARE(ReadFileBytes(ListPath()), RecordBytes("cat", Pet, -1) + Ant + Dodo + Emu + Moa);
        // Cancelling does not go back to the list used before: that list is closed already, the
        // path becomes empty and the editor has nothing to show.
        QCOMPARE(Lists().WordListPath, cancelled ? QString() : other);
        QCOMPARE(e.Label4->text(), Lists().WordListPath);
        QCOMPARE(Items(), cancelled ? QStringList{} : (QStringList{"cat=2", "emu=1"}));
        VerifyBoxes(cancelled ? QString() : QStringLiteral("cat"), cancelled ? QString() : Pet);
        // Without a list there is no file to write to, so the three commands are turned off.
        for (QPushButton* button : {e.AddButton, e.EditButton, e.DeleteButton})
            QCOMPARE(button->isEnabled(), !cancelled);
        if (cancelled) {
            QVERIFY(!RecordFile::IsOpen(Lists().WordListFile));
            // Nothing is open for the game either: going back to it starts no game.
            Form<Hangman>().ShowModeless();
            // A window becomes active through the event loop, so the test waits for it. What
            // Hangman shows is compared after that.
            QTRY_COMPARE(ProgramWindow::ActiveProgramWindow(), &Form<Hangman>());
            QVERIFY(!Form<Hangman>().BeginGameMenu->isEnabled());
            QCOMPARE(Form<Hangman>().DatabaseLabel->text(), QString());
        } else {
            // The game's label has the new path although its window was not brought to the front
            // here, so opening the list has to update both windows.
            QCOMPARE(Form<Hangman>().DatabaseLabel->text(), other);
        }
    }

    void activationFollowsTheOpenList_data()
    {
        QTest::addColumn<bool>("listOpen");
        QTest::newRow("a list open") << true;
        QTest::newRow("no list") << false;
    }
    void activationFollowsTheOpenList()
    {
        QFETCH(bool, listOpen);
        DatabaseEditor& e = ShowEditorOn(FiveRecords);
        // A leftover search text that matches nothing in full. Showing the editor again has to
        // clear it and select the first word.
        Search(QStringLiteral("em"));
        e.HideForm();
        if (!listOpen)
            Lists().WordListPath.clear();
        // With no list, the path alone is emptied, so activation has to go by the path and leave
        // the list and the boxes empty.
        e.ShowModeless();
        QTRY_COMPARE(ProgramWindow::ActiveProgramWindow(), &e);
        QCOMPARE(e.DatabaseBox->Text(), QString());
        QCOMPARE(List()->ListCount(), listOpen ? 3 : 0);
        QCOMPARE(e.AddButton->isEnabled(), listOpen);
        QCOMPARE(e.Label4->text(), Lists().WordListPath);
        VerifyBoxes(listOpen ? QStringLiteral("ant") : QString(), listOpen ? Insect : QString());
    }

    void closingCompactsAndStartsAgainBrowsing_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<bool>("modal");
        QTest::newRow("Exit, modeless") << false << false;
        QTest::newRow("Exit, modal") << false << true;
        QTest::newRow("close box, modeless") << true << false;
        QTest::newRow("close box, modal") << true << true;
    }
    void closingCompactsAndStartsAgainBrowsing()
    {
        QFETCH(bool, closeBox);
        QFETCH(bool, modal);
        // The list is opened by hand here, because ShowEditorOn would show the window before the
        // test can choose between modal and modeless.
        WriteFileBytes(ListPath(), FiveRecords);
        Lists().WordListPath = ListPath();
        OpenWordList();
        DatabaseEditor& e = Editor();
        bool closed = false;
        // ShowModal does not return until the window is hidden, so the user's steps are queued
        // beforehand and run inside its event loop. In the modeless case the wait below runs them.
        // The lambda uses local variables by reference, which holds because the test does not go
        // on until it has finished.
        QTimer::singleShot(0, &e, [&] {
            QTRY_COMPARE(ProgramWindow::ActiveProgramWindow(), &e);
            Search(QStringLiteral("cat"));
            Click(e.EditButton);
            Type(e.WordBox, QStringLiteral("cow"));
            if (closeBox)
                e.close();
            else
                e.ExitMenu->trigger();
            closed = true;
        });
        if (modal) {
            e.ShowModal(); // returns when the window is hidden
        } else {
            e.ShowModeless();
            // ShowModeless returns at once, so without this wait the checks would run before the
            // queued steps.
            QTRY_VERIFY(closed);
        }
        QVERIFY(closed);
        QVERIFY(!e.isVisible());
        // Closing drops the pending change: "cow" is not in the file and "cat" is unchanged. The
        // compaction still takes place.
        QCOMPARE(ReadFileBytes(ListPath()), Cat + Ant + Emu);
        // Closing hides the form and keeps it loaded, so `e` remains valid and the same object is
        // shown again below.
        QCOMPARE(LoadedForm<DatabaseEditor>(), &e);

        e.ShowModeless();
        QTRY_COMPARE(ProgramWindow::ActiveProgramWindow(), &e);
        // The form was hidden in Pending mode. Since it is the same object, the mode has to be put
        // back, or it would reappear with OK and Cancel.
        VerifyMode(Mode::Browse);
        QCOMPARE(Items(), (QStringList{"ant=2", "cat=1", "emu=3"}));
        VerifyBoxes(QStringLiteral("ant"), Insect);
    }

    void aListCannotGrowPastRecord32767()
    {
        // One live word and 32,766 tombstones. Tombstones take up numbers too, so the list is full
        // although it shows a single item. The editor keeps record numbers in 16 signed bits,
        // whose largest value is 32,767.
        QByteArray full;
        full.reserve(32767 * 133);
        for (int i = 0; i < 32767; ++i)
            full += i == 0 ? Cat : Dodo;
        DatabaseEditor& e = ShowEditorOn(full);
        // Add takes the unfound search text as the word, so nothing has to be typed into the Word
        // box.
        Search(QStringLiteral("yak"));
        Click(e.AddButton);
        (*Fake)->ExpectBeep();
        Click(e.OKButton);
        VerifyMode(Mode::Pending); // the word stays in the box, for Cancel
        QCOMPARE(e.WordBox->text(), QStringLiteral("yak"));
        // The size is still 4,358,011 bytes, so not even part of a record was added.
        QCOMPARE(QFileInfo(ListPath()).size(), qint64(32767) * 133);
        QCOMPARE(Items(), QStringList{"cat=1"});
    }

    // Next to a full list, one short of it takes its last word at record 32,767, and one of more
    // records than the game reads takes none: its record 32,768 is a word of its own.
    void aWordGoesInOnlyWithinTheRecordsTheGameReads_data()
    {
        QTest::addColumn<int>("records");
        QTest::newRow("32766 records") << 32766;
        QTest::newRow("40000 records") << 40000;
    }
    void aWordGoesInOnlyWithinTheRecordsTheGameReads()
    {
        QFETCH(int, records);
        QByteArray list;
        list.reserve(qsizetype(records) * 133);
        // Index 0 is cat, indexes 1 to 32,766 are tombstones, and emu fills what lies beyond,
        // records 32,768 to 40,000. The emus are live words, so if the list were read too far they
        // would appear among the items.
        for (int i = 0; i < records; ++i)
            list += i == 0 ? Cat : i < 32767 ? Dodo : Emu;
        DatabaseEditor& e = ShowEditorOn(list);
        Search(QStringLiteral("yak"));
        Click(e.AddButton);
        // Room is judged by the record number the new word would get: 32,766 records leave number
        // 32,767, the last one allowed.
        const bool room = records < 32767;
        if (!room)
            (*Fake)->ExpectBeep();
        Click(e.OKButton);
        // No definition was typed, so the record is written with an empty one.
        QCOMPARE(ReadFileBytes(ListPath()) == (room ? list + RecordBytes("yak", {}) : list), true);
        QCOMPARE(Items(), room ? (QStringList{"cat=1", "yak=32767"}) : QStringList{"cat=1"});
        VerifyMode(room ? Mode::Browse : Mode::Pending);
    }

    // A write that fails is told, naming the list, and changes nothing shown: the list and the
    // file agree, and a word not written stays in the boxes.
    void aFailingWriteIsToldAndChangesNothing_data()
    {
        // `err` is the system error the write is made to fail with, and `number` the one the
        // message has to show for it: a full disk becomes 61, a device error 57.
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("err");
        QTest::addColumn<int>("number");
        QTest::newRow("add, disk full") << "add" << ENOSPC << 61;
        QTest::newRow("edit, disk full") << "edit" << ENOSPC << 61;
        QTest::newRow("delete, device error") << "delete" << EIO << 57;
    }
    void aFailingWriteIsToldAndChangesNothing()
    {
        QFETCH(QString, command);
        QFETCH(int, err);
        QFETCH(int, number);
        DatabaseEditor& e = ShowEditorOn(FiveRecords);
        const QStringList before = Items();
        Search(QStringLiteral("cat"));
        // Delete writes as soon as it is clicked, so the fault is set before that. For the other
        // two it is set after the typing, right before the OK that writes.
        if (command == "delete") {
            FaultyFiles::FailWrites(err);
        } else {
            Click(command == "add" ? e.AddButton : e.EditButton);
            Type(e.WordBox, QStringLiteral("yak"));
            FaultyFiles::FailWrites(err);
        }
        // The message names the handler in which the write failed: OK for add and edit, since Add
        // and Edit themselves write nothing.
        const QString where = command == "delete" ? QStringLiteral("DatabaseEditor - DeleteButton_Click")
                                                  : QStringLiteral("DatabaseEditor - OKButton_Click");
        (*Fake)->ExpectMessageBox([&](const QString& text) {
            QVERIFY2(text.contains(QStringLiteral("Module: %1\rError Number: %2\r").arg(where).arg(number)),
                     qPrintable(text));
            QVERIFY2(text.contains(ListPath()), qPrintable(text));
        });
        Click(command == "delete" ? e.DeleteButton : e.OKButton);
        // The fault is lifted before the file is read back, so the comparison does not depend on
        // it.
        FaultyFiles::Disarm();
        QCOMPARE(ReadFileBytes(ListPath()), FiveRecords);
        // The items are changed after the write has succeeded and not before, or the list would
        // show a word the file does not have.
        QCOMPARE(Items(), before);
        if (command != "delete")
            QCOMPARE(e.WordBox->text(), QStringLiteral("yak"));
    }

    // A write cut short by a full disk leaves no torn record past the list's end: the word not
    // added does not come back at the next opening, and the retry once there is room stores it once.
    void aWriteCutShortLeavesNoTornRecord_data()
    {
        // An `err` of 0 is a write that reports no error but stores fewer bytes than asked. The
        // editor has to compare the counts to notice it.
        QTest::addColumn<int>("err");
        QTest::newRow("disk full part way") << ENOSPC;
        QTest::newRow("a write that stops short") << 0;
    }
    void aWriteCutShortLeavesNoTornRecord()
    {
        QFETCH(int, err);
        DatabaseEditor& e = ShowEditorOn(FiveRecords);
        Search(QStringLiteral("yak"));
        Click(e.AddButton);
        Type(e.DefinitionBox, QStringLiteral("A hairy ox"));
        // More than the 67 bytes from which a partial record counts as one.
        FaultyFiles::ShortWrites(100, err);
        (*Fake)->ExpectMessageBox([this](const QString& text) {
            // The number is 61 in both rows: a short write without an error code is told as a full
            // disk.
            QVERIFY2(
                text.contains(QStringLiteral("Module: DatabaseEditor - OKButton_Click\rError Number: 61\r")),
                qPrintable(text));
            QVERIFY2(text.contains(ListPath()), qPrintable(text));
        });
        Click(e.OKButton);
        FaultyFiles::Disarm();
        // The 100 bytes written have to be cut off again. Left in place they would make the file
        // 765 bytes, which is 5.75 records and would count as 6.
        QCOMPARE(ReadFileBytes(ListPath()), FiveRecords);
        // The editor stays in Pending with the word in its box, so the second click on OK is the
        // retry and needs no new typing.
        VerifyMode(Mode::Pending);
        Click(e.OKButton);
        QCOMPARE(ReadFileBytes(ListPath()), FiveRecords + RecordBytes("yak", "A hairy ox"));
        // The retry gets number 6, the one the failed attempt was after, and the word is listed
        // once.
        QCOMPARE(Items(), (QStringList{"ant=2", "cat=1", "emu=4", "yak=6"}));
    }

    // Another program deletes the word being edited and compacts the list: OK says the word is
    // gone, and what was typed stays in the boxes, to be added again.
    void anEditOfAWordAnotherProgramRemovedKeepsWhatWasTyped()
    {
        DatabaseEditor& e = ShowEditorOn(FiveRecords);
        Search(QStringLiteral("emu"));
        Click(e.EditButton);
        Type(e.DefinitionBox, QStringLiteral("Runs fast"));
        // The other program's compaction after its delete: emu gone, the file replaced.
        const QString other = ListPath(QStringLiteral(".LIST.DAT.other"));
        WriteFileBytes(other, Cat + Ant);
        // std::rename is used because QFile::rename refuses a target that exists. On POSIX systems
        // the new file takes the name in one step, while a program that has the old file open
        // still holds the old one.
        QCOMPARE(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(ListPath()).constData()),
                 0);
        (*Fake)->ExpectMessageBox([this](const QString& text) {
            QVERIFY2(text.contains(QStringLiteral("\"emu\" is no longer in %1").arg(ListPath())),
                     qPrintable(text));
        });
        Click(e.OKButton);
        // The first OK writes nothing. It reads the list again, finds no emu and shows the two
        // words that are left, while the boxes keep the typed text.
        QCOMPARE(ReadFileBytes(ListPath()), Cat + Ant);
        QCOMPARE(Items(), (QStringList{"ant=2", "cat=1"}));
        VerifyMode(Mode::Pending);
        VerifyBoxes(QStringLiteral("emu"), QStringLiteral("Runs fast"));
        // The record to change is gone, so the same button now adds: emu goes to the end as record
        // 3 with the new definition.
        Click(e.OKButton);
        QCOMPARE(ReadFileBytes(ListPath()), Cat + Ant + RecordBytes("emu", "Runs fast"));
        QCOMPARE(Items(), (QStringList{"ant=2", "cat=1", "emu=3"}));
        VerifyMode(Mode::Browse);
    }

    // lumo-wordlist compacts the list while the editor shows it: a word added, changed or deleted
    // lands in the list the path names now, found again by its word.
    void aListReplacedByAnotherProgramIsReadAgainBeforeAChange_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QStringList>("items");
        // Delete changes the flag and nothing else, so the expected record is made from emu's own
        // bytes.
        WordRecord dead = WordRecord::FromBytes(Emu);
        dead.Deleted = WordRecord::DeletedFlag;
        // In the compacted list emu is record 3: an added word becomes 4, an edit overwrites 3 and
        // a delete marks 3. Writing to record 4, the number emu had when it was searched for,
        // would leave the old emu in place and put a record behind it.
        QTest::newRow("add") << "add" << Cat + Ant + Emu + RecordBytes("yak", "A hairy ox")
                             << QStringList{"ant=2", "cat=1", "emu=3", "yak=4"};
        QTest::newRow("edit") << "edit" << Cat + Ant + RecordBytes("yak", "A hairy ox")
                              << QStringList{"ant=2", "cat=1", "yak=3"};
        QTest::newRow("delete") << "delete" << Cat + Ant + dead.ToBytes() << QStringList{"ant=2", "cat=1"};
    }
    void aListReplacedByAnotherProgramIsReadAgainBeforeAChange()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, expected);
        QFETCH(QStringList, items);
        DatabaseEditor& e = ShowEditorOn(FiveRecords);
        Search(QStringLiteral("emu"));
        if (command != "delete") {
            Click(command == "add" ? e.AddButton : e.EditButton);
            Type(e.WordBox, QStringLiteral("yak"));
            Type(e.DefinitionBox, QStringLiteral("A hairy ox"));
        }
        // The other program's compaction: the tombstones gone, emu now record 3 instead of 4.
        const QString other = ListPath(QStringLiteral(".LIST.DAT.other"));
        WriteFileBytes(other, Cat + Ant + Emu);
        // The old list is moved aside, not removed, so the test can look into it afterwards. It
        // also has to go first, since QFile::rename does not replace an existing file.
        QVERIFY(QFile::rename(ListPath(), ListPath(QStringLiteral("OLD.DAT"))));
        QVERIFY(QFile::rename(other, ListPath()));
        Click(command == "delete" ? e.DeleteButton : e.OKButton);
        QCOMPARE(ReadFileBytes(ListPath()), expected);
        QCOMPARE(Items(), items);
        // A file that was open before the rename goes on under its new name, so a change made
        // without opening the list again would have landed here.
        QCOMPARE(ReadFileBytes(ListPath(QStringLiteral("OLD.DAT"))), FiveRecords);
    }

    // A list the user may not change: the editor says so once, offers no change, and its close
    // leaves the file alone.
    void aListThatMayOnlyBeReadIsShownButNotChanged()
    {
        WriteFileBytes(ListPath(), FiveRecords);
        // Set before the list is opened, so that the attempt to open it for writing is refused and
        // it is opened for reading alone.
        FaultyFiles::FailOpen("/lists/LIST.DAT", EACCES); // refused for writing only
        Lists().WordListPath = ListPath();
        OpenWordList();
        DatabaseEditor& e = Editor();
        (*Fake)->ExpectMessageBox([this](const QString& text) {
            QCOMPARE(text,
                     ListPath() + QStringLiteral(" may only be read: you can play it, but words cannot be "
                                                 "added to it, changed or deleted."));
        });
        // The message comes when the editor is shown, not when the list is opened: a user who just
        // plays does not need it.
        e.ShowModeless();
        QTRY_COMPARE(ProgramWindow::ActiveProgramWindow(), &e);
        // The list is shown in full and can be searched. The restriction is on the three commands
        // that write.
        QCOMPARE(Items(), (QStringList{"ant=2", "cat=1", "emu=4"}));
        QVERIFY(!e.AddButton->isEnabled());
        QVERIFY(!e.EditButton->isEnabled());
        QVERIFY(!e.DeleteButton->isEnabled());
        // Shown again: not told again.
        e.HideForm();
        // No message is expected this time, so the editor has to remember that it has told the
        // user about this list.
        e.ShowModeless();
        QTRY_COMPARE(ProgramWindow::ActiveProgramWindow(), &e);
        QVERIFY(!e.AddButton->isEnabled());
    }
};

// The macro supplies main() with a QApplication, which the widgets need. The .moc include after it
// is needed because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(EditorTest)
#include "tst_editor.moc"
