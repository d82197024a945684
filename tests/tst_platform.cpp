// SPDX-License-Identifier: MIT
#include "core/DialogService.h"
#include "core/ListCollation.h"
#include "platform/FormLook.h"
#include "platform/FormRegistry.h"
#include "platform/HiddenTextBox.h"
#include "platform/ProgramWindow.h"
#include "platform/RealDialogs.h"
#include "platform/SimpleCombo.h"
#include "platform/SortedListBox.h"
#include "support/FakeClock.h"
#include "support/ModalDriver.h"
#include "wordlist/Hangman1.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QCollator>
#include <QDialog>
#include <QDir>
#include <QImageReader>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {

// Types `script` into `box`: its characters, and keys named in angle brackets (<BS>, <Del>,
// <Left>, <Home>, <End>, <ShiftLeft>, <SelectAll>, <WordBS>, <Paste>, <Undo>).
void TypeScript(QWidget* box, const QString& script)
{
    static const std::map<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys{
        {QStringLiteral("BS"), {Qt::Key_Backspace, Qt::NoModifier}},
        {QStringLiteral("Del"), {Qt::Key_Delete, Qt::NoModifier}},
        {QStringLiteral("Left"), {Qt::Key_Left, Qt::NoModifier}},
        {QStringLiteral("Home"), {Qt::Key_Home, Qt::NoModifier}},
        {QStringLiteral("End"), {Qt::Key_End, Qt::NoModifier}},
        {QStringLiteral("ShiftLeft"), {Qt::Key_Left, Qt::ShiftModifier}},
        {QStringLiteral("SelectAll"), {Qt::Key_A, Qt::ControlModifier}},
        {QStringLiteral("WordBS"), {Qt::Key_Backspace, Qt::ControlModifier}},
        {QStringLiteral("Paste"), {Qt::Key_V, Qt::ControlModifier}},
        {QStringLiteral("Undo"), {Qt::Key_Z, Qt::ControlModifier}},
    };
    for (qsizetype i = 0; i < script.size(); ++i) {
        if (script[i] != QLatin1Char('<')) {
            // Any character, as a keyboard layout types it (keyClicks knows ASCII alone).
            QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, script.mid(i, 1), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, box, Qt::Key_unknown, script.mid(i, 1), Qt::NoModifier);
            continue;
        }
        const qsizetype end = script.indexOf(QLatin1Char('>'), i);
        const auto& [key, modifiers] = keys.at(script.mid(i + 1, end - i - 1));
        QTest::keyClick(box, key, modifiers);
        i = end;
    }
}

// Checks the layer the program's windows stand on: pictures, activation and ownership, modal
// loops, key preview, sorted lists, waiting and file filters. The probe window counts its hooks
// and collects previewed keys, and its OnActivate callback lets a test show a modal window from
// inside an activation. Activation travels through the event loop, so tests retry until a counter
// or ActiveProgramWindow has the expected value, and use a fixed wait where nothing should happen.
// Between tests, cleanup closes the windows left and empties the form registry.
class ProbeWindow : public ProgramWindow {
public:
    int Activations = 0;
    int Deactivations = 0;
    int Unloads = 0;
    QString Keys;
    // A child of the window, which therefore deletes it.
    QLineEdit* Field = new QLineEdit(this);
    // Runs after the count has gone up, so code in it already sees the current activation. If it
    // shows a modal window, FormActivate stays on the stack until that window is hidden.
    std::function<void()> OnActivate;

protected:
    void FormActivate() override
    {
        ++Activations;
        if (OnActivate)
            OnActivate();
    }
    void FormDeactivate() override { ++Deactivations; }
    void FormUnload() override { ++Unloads; }
    // Records the text and leaves the event as it is; the key preview test relies on the focused
    // field still getting the key.
    void FormKeyPress(QKeyEvent* event) override { Keys += event->text(); }
};

// Leaves spaces in place, so an entry such as "  banana" must come back with its leading ones.
QStringList Texts(const SortedListBox& list)
{
    QStringList texts;
    for (int i = 0; i < list.ListCount(); ++i)
        texts << list.List(i);
    return texts;
}

} // namespace

// The stand-ins for the desktop platform: window activation, key preview, list controls.
class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    // The program decodes its pictures itself, or has them built in as pixels: each of the
    // pictures it is made from must come out as Qt's own PNG reader gives it, pixel for pixel,
    // with alpha exactly where the picture has some, and at its size.
    void picturesDecodeAsQtsReaderDoes_data()
    {
        QTest::addColumn<QString>("name");
        const QStringList names =
            QDir(QStringLiteral(LUMO_PICTURES_DIR)).entryList({QStringLiteral("*.png")});
        // Without this a wrong or empty directory would give no rows to compare, and missing
        // pictures would go unnoticed.
        QVERIFY(names.size() >= 6);
        // The picture name is the file name without its last extension, which is also how the
        // resource is asked for below.
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << QFileInfo(name).completeBaseName();
    }

    void picturesDecodeAsQtsReaderDoes()
    {
        QFETCH(QString, name);
        QImageReader reader(QStringLiteral(LUMO_PICTURES_DIR "/%1.png").arg(name), "png");
        const QImage expected = reader.read();
        QVERIFY(!expected.isNull());
        const QImage image = FormLook::PictureImage(name);
        // Compared before any conversion, because ARGB32 has an alpha channel in both images and
        // would hide a difference.
        QCOMPARE(image.hasAlphaChannel(), expected.hasAlphaChannel());
        // Both sides go to one format, so a different way of storing equal pixels does not count
        // as a failure.
        QCOMPARE(image.convertToFormat(QImage::Format_ARGB32),
                 expected.convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(FormLook::PictureSize(name), expected.size());
        // A pixmap holds its pixels premultiplied.
        QCOMPARE(FormLook::Picture(name).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        // Its memory given back, a built-in picture reads the same from the program file again;
        // a painter on it paints on a copy of its own.
        FormLook::ReleasePicture(name);
        QImage painted = FormLook::PictureImage(name);
        QCOMPARE(painted.convertToFormat(QImage::Format_ARGB32),
                 expected.convertToFormat(QImage::Format_ARGB32));
        // The temporary painter ends with this statement, so the red fill is finished before the
        // picture is fetched again. If it had reached shared pixels, the next comparison would
        // find red.
        QPainter(&painted).fillRect(painted.rect(), Qt::red);
        QCOMPARE(FormLook::PictureImage(name).convertToFormat(QImage::Format_ARGB32),
                 expected.convertToFormat(QImage::Format_ARGB32));
    }

    void aMissingPictureIsNull()
    {
        QVERIFY(FormLook::PictureImage(QStringLiteral("no such picture")).isNull());
        // A QSize of 0 by 0 counts as valid, so a missing picture has to report a default size and
        // not an empty one.
        QVERIFY(!FormLook::PictureSize(QStringLiteral("no such picture")).isValid());
    }

    void theProgramIconHasItsFourSizes()
    {
        const QIcon icon = FormLook::ProgramIcon();
        // Each size is compared with its own file, so an icon scaled from a neighbouring size
        // would fail.
        for (int size : {16, 24, 32, 48}) {
            QImageReader reader(QStringLiteral(":/icons/%1/lumo-hangman.png").arg(size), "png");
            const QImage expected = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     expected);
        }
    }

    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        FormRegistry::DestroyAll();
        // Waits for the active window to be gone or hidden, so that a late change of activation
        // does not reach the counters of the next test.
        QTRY_VERIFY(!ProgramWindow::ActiveProgramWindow() ||
                    !ProgramWindow::ActiveProgramWindow()->isVisible());
    }

    // The hidden box ends with the text a password line edit would hold after the same keys, while
    // the line edit inside it holds only as many masks.
    void aHiddenBoxEditsAsALineEdit_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("typing") << "Été à l'œil";
        QTest::newRow("backspace") << "abc<BS>";
        QTest::newRow("delete inside") << "abcd<Left><Left><Del>";
        QTest::newRow("typed at the start") << "bc<Home>a";
        QTest::newRow("a selection typed over") << "abcd<ShiftLeft><ShiftLeft>x";
        QTest::newRow("a selection deleted") << "abcd<ShiftLeft><ShiftLeft><BS>";
        QTest::newRow("all typed over") << "abc<SelectAll>z";
        QTest::newRow("a word deleted") << "ab cd<WordBS>e";
        QTest::newRow("pasted, line break and all") << "a<Home><Paste><End>b";
        QTest::newRow("backspace at the start") << "ab<Home><BS>";
    }
    void aHiddenBoxEditsAsALineEdit()
    {
        QFETCH(QString, script);
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted\nsecond line"));
        HiddenTextBox box;
        QLineEdit reference;
        reference.setEchoMode(QLineEdit::Password);
        TypeScript(&box, script);
        TypeScript(&reference, script);
        QCOMPARE(box.Text(), reference.text());
        QCOMPARE(box.text(), QString(reference.text().size(), QLatin1Char('*')));
        QCOMPARE(box.cursorPosition(), reference.cursorPosition());
    }

    // Shown, the text is the line edit's own and edits as in any; hidden again, it is kept apart.
    // Undo is not offered while hidden: it would bring back masks the kept text no longer has.
    void aHiddenBoxShowsAndHidesItsText()
    {
        HiddenTextBox box;
        TypeScript(&box, QStringLiteral("owl<Undo>"));
        QCOMPARE(box.Text(), QStringLiteral("owl"));
        box.SetShown(true);
        QCOMPARE(box.text(), QStringLiteral("owl"));
        QCOMPARE(box.echoMode(), QLineEdit::Normal);
        TypeScript(&box, QStringLiteral("s"));
        box.SetShown(false);
        QCOMPARE(box.text(), QStringLiteral("****"));
        QCOMPARE(box.echoMode(), QLineEdit::Password);
        QCOMPARE(box.Text(), QStringLiteral("owls"));
        box.Clear();
        QCOMPARE(box.Text(), QString());
        QCOMPARE(box.text(), QString());
    }

    void firstShowingActivatesOnce()
    {
        ProbeWindow main;
        main.ShowModeless();
        QTRY_COMPARE(main.Activations, 1);
        // The window system reporting the same activation again changes nothing.
        main.activateWindow();
        // Sent by hand as well, because asking an already active window to activate need not
        // produce an event.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&main, &activate);
        // Gives a second activation time to arrive; without the wait the count would be read too
        // early to prove its absence.
        QTest::qWait(50);
        QCOMPARE(main.Activations, 1);
    }

    void closingAModalWindowHandsActivationBackAfterItsLoopReturns()
    {
        ProbeWindow main;
        main.ShowModeless();
        QTRY_COMPARE(main.Activations, 1);
        ProbeWindow dialog;
        int activationsSeenAfterReturn = -1;
        // Queued before ShowModal, which blocks until the dialog is hidden; the timer fires inside
        // its loop.
        QTimer::singleShot(50, &dialog, [&] { dialog.HideForm(); });
        dialog.ShowModal();
        // Read before any further events run. The count is still 1 here and becomes 2 when the
        // retry below lets the event loop go on.
        activationsSeenAfterReturn = main.Activations;
        QCOMPARE(activationsSeenAfterReturn, 1); // the modal loop returns first
        QCOMPARE(main.Deactivations, 1);
        QTRY_COMPARE(main.Activations, 2);
        QCOMPARE(ProgramWindow::ActiveProgramWindow(), &main);
    }

    void aPlatformWindowNeverCausesActivation()
    {
        ProbeWindow main;
        main.ShowModeless();
        QTRY_COMPARE(main.Activations, 1);
        QWidget box; // stands for a message box or file dialog
        box.show();
        box.activateWindow();
        // Gives the change of focus time to be handled. The same wait follows the way back, so
        // both directions are covered.
        QTest::qWait(50);
        box.hide();
        main.activateWindow();
        QTest::qWait(50);
        // The plain widget took the focus and gave it back, but it is no program window, so main
        // counts neither a loss nor a second activation.
        QCOMPARE(main.Activations, 1);
        QCOMPARE(main.Deactivations, 0);
    }

    void aModalShownFromActivationDoesNotRestartIt()
    {
        ProbeWindow main;
        ProbeWindow welcome;
        bool shown = false;
        main.OnActivate = [&] {
            if (shown)
                return;
            // Set before the modal call, so an activation that came again would return at once and
            // not show the window twice.
            shown = true;
            QTimer::singleShot(50, &welcome, [&] { welcome.HideForm(); });
            welcome.ShowModal();
        };
        main.ShowModeless();
        QTRY_COMPARE(welcome.Activations, 1);
        QTest::qWait(100);
        // When a modal window is shown after activation has finished, its owner is activated a
        // second time. Here it was shown from inside the activation, which simply continues, so
        // the count stays at 1.
        QCOMPARE(main.Activations, 1);
        QCOMPARE(ProgramWindow::ActiveProgramWindow(), &main);
    }

    // Welcome over the game window, the new-list dialog over Welcome, the editor over that: each
    // modal window is owned by the window it was shown from, and a later modeless showing of the
    // same window leaves it without an owner.
    void aModalWindowIsOwnedByTheWindowItIsShownFrom_data()
    {
        QTest::addColumn<int>("depth");
        QTest::newRow("one modal window") << 1;
        QTest::newRow("a modal window shown from a modal one") << 2;
        QTest::newRow("three deep") << 3;
    }

    void aModalWindowIsOwnedByTheWindowItIsShownFrom()
    {
        QFETCH(int, depth);
        std::vector<std::unique_ptr<ProbeWindow>> windows;
        // One window more than the depth: index 0 is the bottom window, so depth 3 makes four
        // windows, 0 to 3.
        for (int i = 0; i <= depth; ++i)
            windows.push_back(std::make_unique<ProbeWindow>());
        std::vector<QWindow*> owners(depth + 1, nullptr);
        // Each window, once active, notes its owner, shows the next one modally and hides when
        // that has returned; the first stays.
        for (int i = 0; i <= depth; ++i) {
            ProbeWindow* window = windows[i].get();
            // The index and the window pointer are captured by value because both change with each
            // pass; the vectors are captured by reference and must outlive the callbacks.
            window->OnActivate = [&windows, &owners, depth, i, window] {
                // Read during activation because a widget may have no window handle before it has
                // been shown.
                owners[i] = window->windowHandle()->transientParent();
                if (i < depth)
                    windows[i + 1]->ShowModal();
                // Posted and not called directly, so the window hides after its own activation has
                // returned. An outer window gets here when the inner ShowModal is over: for depth
                // 2, window 2 hides first, then window 1, and window 0 stays.
                if (i > 0)
                    QTimer::singleShot(0, window, &ProgramWindow::HideForm);
            };
        }
        windows[0]->ShowModeless();
        // Window 1 is the last to hide, so the two conditions together say that the whole stack
        // was up and has come down again.
        QTRY_VERIFY(windows[depth]->Activations == 1 && windows[1]->isHidden());
        QTRY_COMPARE(ProgramWindow::ActiveProgramWindow(), windows[0].get());
        QCOMPARE(owners[0], nullptr);
        for (int i = 1; i <= depth; ++i)
            QCOMPARE(owners[i], windows[i - 1]->windowHandle());

        ProbeWindow& last = *windows[depth];
        // Otherwise the next activation would run the old callback and hide the window again.
        last.OnActivate = nullptr;
        last.ShowModeless();
        QCOMPARE(last.windowHandle()->transientParent(), nullptr);
        QTRY_COMPARE(ProgramWindow::ActiveProgramWindow(), &last);
        QVERIFY(!last.isModal());
    }

    // The platform's boxes belong to the active program window, also when Qt knows of no active
    // window (on Wayland, until the compositor reports one), and in the moment after a modal
    // window hid, before activation has come back to the window below it.
    void aBoxIsOwnedByTheActiveProgramWindow_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("afterAModalWindow");
        for (const char* box : {"message box", "input box", "file dialog"})
            QTest::addRow("%s", box) << QString::fromLatin1(box) << false;
        // This row asks for the box in the short gap in which no program window is active at all.
        QTest::newRow("message box before activation returns") << QStringLiteral("message box") << true;
    }

    void aBoxIsOwnedByTheActiveProgramWindow()
    {
        QFETCH(QString, box);
        QFETCH(bool, afterAModalWindow);
        ProbeWindow main;
        ProbeWindow other; // active before main: the owner is the window active now
        main.ShowModeless();
        // Shown second, so it is the active one until main is activated again. A box that went by
        // the order of showing would pick the wrong owner.
        other.ShowModeless();
        QTRY_COMPARE(ProgramWindow::ActiveProgramWindow(), &other);
        main.activateWindow();
        QTRY_COMPARE(ProgramWindow::ActiveProgramWindow(), &main);
        if (afterAModalWindow) {
            ProbeWindow dialog;
            // The hide is posted from the activation, so it runs in the modal loop that the next
            // line enters.
            dialog.OnActivate = [&dialog] { QTimer::singleShot(0, &dialog, &ProgramWindow::HideForm); };
            dialog.ShowModal();
            // No events have run since the modal loop returned, so activation has not come back
            // yet; the box must belong to main all the same.
            QVERIFY(!ProgramWindow::ActiveProgramWindow());
        }
        // Takes away Qt's own notion of the active window, so the owner has to come from what the
        // program windows keep themselves.
        QApplication::setActiveWindow(nullptr);
        QVERIFY(!QApplication::activeWindow());

        QPointer<QWidget> parent;
        QWindow* transientParent = nullptr;
        // The calls below block in the box's own loop. The driver reads the owner there and
        // rejects the box, which lets the call return.
        ModalDriver<QDialog> driver([&](QDialog& dialog) {
            parent = dialog.parentWidget();
            transientParent = dialog.windowHandle()->transientParent();
            dialog.done(QDialog::Rejected);
        });
        RealDialogs dialogs;
        if (box == QStringLiteral("message box"))
            dialogs.MessageBox(QStringLiteral("A message"));
        else if (box == QStringLiteral("input box"))
            dialogs.InputBox(QStringLiteral("A prompt"), {});
        else
            dialogs.OpenFile({QStringLiteral("All Files (*.*)|*.*"), 1, QStringLiteral("Open"), false, {}});
        QVERIFY(driver.Ran());
        // Both levels are checked: the widget parent, and the transient parent that the window
        // system goes by.
        QCOMPARE(parent.data(), &main);
        QCOMPARE(transientParent, main.windowHandle());
    }

    void closeBoxUnloadsAndDestroys()
    {
        // Allocated on the heap because the close box destroys the window; one on the stack would
        // be destroyed a second time. The QPointer turns null when the window is gone, so it can
        // be tested safely.
        QPointer<ProbeWindow> window = new ProbeWindow;
        window->ShowModeless();
        QTRY_COMPARE(window->Activations, 1);
        int unloads = 0;
        connect(window, &QObject::destroyed, this, [&] { ++unloads; });
        window->close();
        // Retried because the destruction may come after close has returned.
        QTRY_VERIFY(window.isNull());
        QCOMPARE(unloads, 1);
    }

    void keyPreviewSeesKeysWithoutTakingThem()
    {
        ProbeWindow main;
        main.ShowModeless();
        QTRY_COMPARE(main.Activations, 1);
        main.Field->setFocus();
        main.SetKeyPreview(true);
        QTest::keyClicks(main.Field, QStringLiteral("ab"));
        QCOMPARE(main.Keys, QStringLiteral("ab"));
        QCOMPARE(main.Field->text(), QStringLiteral("ab")); // the focused control still gets them
        main.SetKeyPreview(false);
        QTest::keyClicks(main.Field, QStringLiteral("c"));
        // With preview off, "c" goes to the field alone, so the collected keys are still "ab".
        QCOMPARE(main.Keys, QStringLiteral("ab"));
    }

    // Qt's model tester checks every change the lists make against the item model rules the views
    // rely on (row counts, signals before and after, indexes).
    void listKeepsCaseInsensitiveOrderAndItemData()
    {
        SortedListBox list;
        // Attached before the first item so that it sees each change, and declared after the list
        // so that it is destroyed first.
        QAbstractItemModelTester listModel(list.model(),
                                           QAbstractItemModelTester::FailureReportingMode::QtTest);
        list.AddItem(QStringLiteral("pear"), 1);
        list.AddItem(QStringLiteral("Apple"), 2);
        list.AddItem(QStringLiteral("  banana"), 3);
        list.AddItem(QStringLiteral("apple"), 4);
        QCOMPARE(list.NewIndex(), 1); // after the equal "Apple"
        QCOMPARE(Texts(list), (QStringList{"Apple", "apple", "  banana", "pear"}));
        // Leading spaces are kept in the text but not compared, so "  banana" stands between
        // "apple" and "pear", and its number 3 has moved with it.
        QCOMPARE(list.ItemData(2), 3);
        list.RemoveItem(0);
        // Removing "Apple" moves "apple" to index 0, together with its number 4.
        QCOMPARE(list.ItemData(0), 4);

        SortedListBox batch;
        QAbstractItemModelTester batchModel(batch.model(),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The same four items in one call must end in the same order as one by one, including
        // "Apple" before the equal "apple" given later.
        batch.AddItems({{"pear", 1}, {"Apple", 2}, {"  banana", 3}, {"apple", 4}});
        QCOMPARE(Texts(batch), (QStringList{"Apple", "apple", "  banana", "pear"}));
        QCOMPARE(batch.ItemData(1), 4);
        // After a batch the new index belongs to the item given last, not to the one sorted last:
        // "apple" is at 1.
        QCOMPARE(batch.NewIndex(), 1);
        batch.AddItems({{"cherry", 5}, {"zucchini", 6}, {"aardvark", 7}}); // merged into the items
        QCOMPARE(Texts(batch),
                 (QStringList{"aardvark", "Apple", "apple", "  banana", "cherry", "pear", "zucchini"}));
        // Takes out the four items and the three merged in, and leaves the list empty.
        QCOMPARE(batch.TakeItems().size(), size_t(7));
        QCOMPARE(batch.ListCount(), 0);
    }

    // Words of plain letters are compared and sorted without the collator, and the other words
    // merged in: the order must still be the collator's, equal words in the order given.
    void aFillKeepsTheCollatorsOrder()
    {
        // The locale is fixed, so the expected order does not change with the settings of the
        // machine.
        QCollator collator(QLocale(QLocale::English, QLocale::UnitedStates));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        // Trims both sides, because neither the fill at the end nor spaces in front may affect the
        // order.
        const auto oracle = [&collator](const QString& a, const QString& b) {
            return collator.compare(TrimSpaces(a), TrimSpaces(b));
        };
        const QStringList odd = {"ice cream", "x-ray",    "caf\u00e9", "Cafe",      "1997",
                                 "o'clock",   "zo\u00eb", "\u00c6gir", "\u00e9lan", "a b",
                                 "a-b",       "",         "ss",        "\u00dfa",   "na\u00efve",
                                 "\u00ff",    "~",        "a1",        "AB",        "b\u00c4"};
        // The fixed seed gives the same words in each run, so a failure can be repeated.
        std::mt19937 random(7);
        const QString letters = QStringLiteral("aAbBzZ");
        std::vector<ListItem> items;
        for (int i = 0; i < 3000; ++i) {
            QString word;
            if (random() % 4 == 0) {
                word = odd[int(random() % odd.size())];
            } else {
                // Lengths run from 0 to 4 over three letters in two cases, so empty and equal
                // words come up often, which is what tests the order of equals.
                for (int n = int(random() % 5); n > 0; --n)
                    word += letters[int(random() % letters.size())];
            }
            if (random() % 3 == 0)
                word = word.leftJustified(11, QLatin1Char(' ')); // as the lists fill words
            if (random() % 7 == 0)
                word.prepend(QStringLiteral("  "));
            // The number is the position at which the item was given; it tells equal words apart
            // after sorting.
            items.push_back({word, i});
        }
        for (size_t i = 0; i + 1 < items.size(); ++i) {
            const QString a = items[i].Text().toString();
            const QString b = items[i + 1].Text().toString();
            const int got = CompareListText(a, b);
            const int want = oracle(a, b);
            // Reduces each result to -1, 0 or 1, since only the sign has a meaning: 5 gives 1 - 0
            // = 1, and -5 gives 0 - 1 = -1.
            QVERIFY2((got > 0) - (got < 0) == (want > 0) - (want < 0),
                     qPrintable(a + QStringLiteral(" | ") + b));
        }
        std::vector<ListItem> expected = items;
        // A stable sort keeps equal words in the order given, and the list must do the same.
        std::stable_sort(expected.begin(), expected.end(), [&oracle](const ListItem& a, const ListItem& b) {
            return oracle(a.Text().toString(), b.Text().toString()) < 0;
        });
        SortedListBox list;
        list.AddItems(items);
        QCOMPARE(list.ListCount(), int(expected.size()));
        // Compares numbers and not texts, as two equal words in the wrong order would look right
        // by their text.
        for (int i = 0; i < list.ListCount(); ++i)
            QCOMPARE(list.ItemData(i), expected[size_t(i)].Data);
        // The last of the 3000 items has number 2999, and its place in the expected order must be
        // the list's new index.
        QCOMPARE(list.NewIndex(), int(std::find_if(expected.begin(), expected.end(),
                                                   [](const ListItem& item) { return item.Data == 2999; }) -
                                      expected.begin()));
    }

    void onlyCodeSelectionRunsTheClickHandling()
    {
        SimpleCombo combo;
        combo.resize(120, 200);
        SortedListBox* list = combo.Items();
        QAbstractItemModelTester model(list->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        std::vector<ListItem> items;
        items.reserve(500);
        // Three digits with leading zeros, as in word007, make alphabetical and numerical order
        // agree, so index 400 holds word400.
        for (int i = 0; i < 500; ++i)
            items.push_back({QStringLiteral("word%1").arg(i, 3, 10, QLatin1Char('0')), i});
        list->AddItems(items);
        combo.show();
        int clicks = 0;
        connect(&combo, &SimpleCombo::Click, this, [&clicks] { ++clicks; });
        list->SetListIndex(400);
        QCOMPARE(clicks, 1);
        QCOMPARE(combo.Text(), QStringLiteral("word400"));
        // The combo is far too low for 500 rows, so row 400 is in view only if selecting it
        // scrolled the list.
        QVERIFY(list->ItemRect(400).intersects(list->viewport()->rect()));
        // Removes the selected item and then the rest. Both take the selection away, and neither
        // may count as a click.
        list->RemoveItem(400);
        list->Clear();
        QCOMPARE(clicks, 1);
    }

    void waitSinceMarkWaitsOnTheTickAndRunsNoEvents_data()
    {
        QTest::addColumn<quint32>("start");
        QTest::newRow("ordinary") << quint32(5000);
        // The tick starts at 4294966595 and passes zero after 701 steps, so 2000 later it reads
        // 1299. The unsigned difference is still 2000, where comparing the two times directly
        // would go wrong.
        QTest::newRow("tick wraps around") << quint32(0xFFFFFFFFu - 700);
    }
    void waitSinceMarkWaitsOnTheTickAndRunsNoEvents()
    {
        QFETCH(quint32, start);
        ScopedFakeClock clock;
        clock->Time = start;
        bool eventRan = false;
        // Due at once, so it would fire if the wait ran the event loop even for one pass.
        QTimer::singleShot(0, this, [&eventRan] { eventRan = true; });
        Hangman1::MarkTime();
        clock->Advance(300); // time spent before the wait counts
        // 300 of the 2000 have already passed since the mark, so this waits 1700 more.
        Hangman1::WaitSinceMark(2000);
        QCOMPARE(clock->Time - start, quint32(2000));
        QVERIFY(!eventRan);
        // Shows that the timer was really pending: it fires once events run, so the check above
        // did not pass for want of a timer.
        QTRY_VERIFY(eventRan);
    }

    void dataFilterShowsEitherCase()
    {
        // The bars separate pairs of a label and a pattern, so these four parts make two filters.
        const QStringList filters = QtNameFilters(
            QStringLiteral("Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*"));
        QCOMPARE(filters, (QStringList{"Data Files (*.DAT)", "All Files (*.*)"}));
        const auto matches = [](const QString& filter, const QString& name) {
            // The expression is case sensitive and has to match the whole name, so accepting
            // "words.dat" for "*.DAT" must come from the globs themselves.
            for (const QString& glob : AnyCaseGlobs(filter))
                if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(glob))
                        .match(name)
                        .hasMatch())
                    return true;
            return false;
        };
        QVERIFY(matches(filters[0], QStringLiteral("WORDS.DAT")));
        QVERIFY(matches(filters[0], QStringLiteral("words.dat")));
        // Shows that the looser case handling has not made the filter accept other extensions.
        QVERIFY(!matches(filters[0], QStringLiteral("notes.txt")));
        QVERIFY(matches(filters[1], QStringLiteral("notes.txt")));
    }
};

QTEST_MAIN(PlatformTest)
#include "tst_platform.moc"
