// SPDX-License-Identifier: MIT
#include "app/AboutForm.h"
#include "app/ProgramStart.h"
#include "app/Welcome.h"
#include "core/ProgramFiles.h"
#include "core/RecordFile.h"
#include "editors/CreateNewList.h"
#include "platform/FormRegistry.h"
#include "support/FakeDialogs.h"
#include "support/FaultyFiles.h"
#include "support/ModalDriver.h"
#include "support/ShellSupport.h"
#include "support/WindowTestFixture.h"
#include "support/WordFiles.h"
#include "wordlist/Hangman1.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>

using namespace Hangman1;
using namespace ShellSupport;

// The first-run Welcome dialog and the About box.
class WelcomeTest : public QObject, public WindowTestFixture {
    Q_OBJECT

    ShellSupport::TestSettingsStore Store;

    // Shows the dialog modal as the first activation does, running `choose` on it once it is up.
    void ShowWelcome(std::function<void(Welcome&)> choose)
    {
        // The driver has to exist before ShowModal is called, because that call comes back only
        // once the dialog is hidden or closed. `choose` therefore runs from inside it and must end
        // by making the dialog go away, or the test hangs.
        ModalDriver<Welcome> driver(std::move(choose));
        Form<Welcome>().ShowModal();
        // Without this a dialog that never came up would pass unnoticed, as none of the steps in
        // `choose` would have run. A failure here leaves only this helper: the calling test
        // carries on with its own checks.
        QVERIFY(driver.Ran());
    }

private slots:
    void initTestCase() { QVERIFY(Store.IsValid()); }

    void init() { StartTest(); }

    void cleanup()
    {
        EndTest();
        // The sample list lies beside the test program, outside the test's own Work folder, so it
        // is removed by hand. Removing a file that is not there merely returns false, which suits
        // the tests that never wrote one.
        QFile::remove(SampleListPath());
    }

    void welcomeOffersThreeChoices()
    {
        // The dialog is not shown modal here, so these are the captions and the choice it has
        // before the user touches it.
        Welcome& welcome = Form<Welcome>();
        QCOMPARE(welcome.windowTitle(), QStringLiteral("Welcome to Lumo Hangman"));
        QCOMPARE(welcome.Label1->text(), QStringLiteral("Welcome to Lumo Hangman. Before starting, you "
                                                        "must open a word list. Select an option below."));
        QCOMPARE(welcome.Option1->text(), QStringLiteral("Open the sample word list, WORDS.DAT"));
        QCOMPARE(welcome.Option2->text(), QStringLiteral("Select a word list to open"));
        QCOMPARE(welcome.Option3->text(), QStringLiteral("Create a new word list"));
        QCOMPARE(welcome.Command1->text(), QStringLiteral("OK"));
        // Other tests lean on this default: they click OK without choosing and expect the sample
        // list to be opened.
        QVERIFY(welcome.Option1->isChecked());
        welcome.Option3->setChecked(true);
        QVERIFY(!welcome.Option1->isChecked()); // one group
        // The hint is the minimize and maximize bits together, so the check fails when either of
        // them is set.
        QVERIFY(!(welcome.windowFlags() & Qt::WindowMinMaxButtonsHint));
    }

    // The sample list is "words.dat" in lower case beside the program, whatever the caption says.
    void theSampleListIsOpenedFromTheProgramsFolder()
    {
        WriteFileBytes(SampleListPath(), TwoWords());
        ShowWelcome([](Welcome& welcome) { QTest::mouseClick(welcome.Command1, Qt::LeftButton); });
        // The path is spelled out instead of taken from SampleListPath(), so a wrong name or
        // folder in that function would show up here.
        QCOMPARE(Lists().WordListPath, QCoreApplication::applicationDirPath() + QStringLiteral("/words.dat"));
        QCOMPARE(Lists().RecordCount, qint16(2));
        QVERIFY(Form<Hangman>().BeginGameMenu->isEnabled());
        // Both halves matter: a null pointer would mean the dialog was destroyed, as
        // theCloseBoxOpensNoList expects after a close, while choosing a list only hides it.
        QVERIFY(LoadedForm<Welcome>() && !LoadedForm<Welcome>()->isVisible()); // hidden, kept
    }

    // An installed game's sample list is not the user's to change: the first choice opens the
    // user's own copy in the data folder, made once and kept after that (with its words).
    void aSampleListTheUserMayNotChangeIsCopiedForThem()
    {
        WriteFileBytes(SampleListPath(), TwoWords());
        const QByteArray oldData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(Work->path() + QStringLiteral("/data")));
        // A failing QCOMPARE returns from the test at once, so a guard puts the variable back on
        // each way out. If it was unset it comes back as empty, which MenuStartFolder treats the
        // same way.
        const auto restore = qScopeGuard([&oldData] { qputenv("XDG_DATA_HOME", oldData); });
        const QString copy = Work->path() + QStringLiteral("/data/lumo-hangman/words.dat");
        // The first pass finds no copy and has to make one with 2 records. The second finds that
        // copy, by then holding 4 records, and must open it as it is; copying the sample again
        // would bring the count back to 2.
        for (const bool copiedAlready : {false, true}) {
            // The refusal is simulated because permission bits do not stop root from writing. It
            // is armed anew in each pass and disarmed before the checks, so the test's own file
            // access is not touched by it.
            FaultyFiles::FailOpen(QFile::encodeName(SampleListPath()), EACCES); // refused for writing
            ShowWelcome([](Welcome& welcome) { QTest::mouseClick(welcome.Command1, Qt::LeftButton); });
            FaultyFiles::Disarm();
            QCOMPARE(Lists().WordListPath, copy);
            QCOMPARE(ReadFileBytes(copy), copiedAlready ? TwoWords() + TwoWords() : TwoWords());
            QCOMPARE(Lists().RecordCount, qint16(copiedAlready ? 4 : 2));
            // The copy must be open for writing, or the PutRecords call below, which appends
            // records 3 and 4 in the first pass, would throw.
            QVERIFY(!RecordFile::IsReadOnly(Lists().WordListFile));
            // The user's own words go into the copy, which the next first run keeps.
            RecordFile::PutRecords(Lists().WordListFile, 3, TwoWords());
        }
        // Two passes of added words went into the copy only; the sample beside the program still
        // has its 2 records.
        QCOMPARE(ReadFileBytes(SampleListPath()), TwoWords());
    }

    // Where the game's own files are looked for: beside the program in a build, in
    // share/games/lumo-hangman when installed in games/.
    void theDataFolderIsFoundFromTheProgramsFolder_data()
    {
        QTest::addColumn<QString>("helpAt"); // where HANGMAN.HLP is, under a prefix
        QTest::addColumn<QString>("expected");
        QTest::newRow("a build folder") << "games/HANGMAN.HLP"
                                        << "games";
        QTest::newRow("installed") << "share/games/lumo-hangman/HANGMAN.HLP"
                                   << "share/games/lumo-hangman";
        // With no help file in either place the answer falls back to the program's own folder.
        QTest::newRow("neither") << ""
                                 << "games";
    }
    void theDataFolderIsFoundFromTheProgramsFolder()
    {
        QFETCH(QString, helpAt);
        QFETCH(QString, expected);
        const QString prefix = Work->filePath(QStringLiteral("usr"));
        // The games folder is made for each row, since it plays the program's folder; only the
        // place of the help file differs.
        QVERIFY(QDir().mkpath(prefix + QStringLiteral("/games")));
        if (!helpAt.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(prefix + QLatin1Char('/') + helpAt).absolutePath()));
            WriteFileBytes(prefix + QLatin1Char('/') + helpAt, "help");
        }
        // In the installed row, a program in <prefix>/games is answered with
        // <prefix>/share/games/lumo-hangman, so the search goes up one level from the program and
        // down again.
        QCOMPARE(DataFolderFor(prefix + QStringLiteral("/games")), prefix + QLatin1Char('/') + expected);
    }

    void aMenuStartWorksInTheGamesOwnFolder_data()
    {
        QTest::addColumn<QByteArray>("xdgDataHome");
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QString>("expected");
        QTest::newRow("XDG_DATA_HOME")
            << QByteArray("/data") << QByteArray("/home/u") << "/data/lumo-hangman";
        QTest::newRow("unset or empty")
            << QByteArray() << QByteArray("/home/u") << "/home/u/.local/share/lumo-hangman";
        // The XDG base directory rules want an absolute path here and have a relative one ignored,
        // so this row gives the same result as an unset variable.
        QTest::newRow("relative: ignored")
            << QByteArray("data") << QByteArray("/home/u") << "/home/u/.local/share/lumo-hangman";
        // With neither value there is nothing to build a path from, and the result is an empty
        // string instead of a path relative to the current folder.
        QTest::newRow("no home either") << QByteArray() << QByteArray() << QString();
    }
    void aMenuStartWorksInTheGamesOwnFolder()
    {
        QFETCH(QByteArray, xdgDataHome);
        QFETCH(QByteArray, home);
        QFETCH(QString, expected);
        // Both values are passed in as arguments, so the rows need no change to the real
        // environment.
        QCOMPARE(MenuStartFolder(xdgDataHome, home), expected);
    }

    // The flag counts only first and is taken away before Qt reads the arguments; the folder is
    // made when missing, and a folder that cannot be made leaves the start where it was.
    void theMenuFlagIsTakenAwayAndItsFolderEntered_data()
    {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<bool>("folderMakeable");
        QTest::addColumn<QByteArrayList>("left");
        QTest::addColumn<bool>("entered");
        QTest::newRow("from the menu") << QByteArrayList{"lumo-hangman", "--from-menu", "-style", "x"} << true
                                       << QByteArrayList{"lumo-hangman", "-style", "x"} << true;
        // Here the flag follows another argument, so it is left in the list like any other word
        // and no folder is entered.
        QTest::newRow("from a terminal") << QByteArrayList{"lumo-hangman", "x", "--from-menu"} << true
                                         << QByteArrayList{"lumo-hangman", "x", "--from-menu"} << false;
        // The flag is removed even when its folder cannot be entered; otherwise Qt and the program
        // would be handed an argument meant only for the start.
        QTest::newRow("folder cannot be made") << QByteArrayList{"lumo-hangman", "--from-menu"} << false
                                               << QByteArrayList{"lumo-hangman"} << false;
    }
    void theMenuFlagIsTakenAwayAndItsFolderEntered()
    {
        QFETCH(QByteArrayList, arguments);
        QFETCH(bool, folderMakeable);
        QFETCH(QByteArrayList, left);
        QFETCH(bool, entered);
        const QString started = QDir::currentPath();
        const QByteArray oldData = qgetenv("XDG_DATA_HOME");
        // The environment and the current folder belong to the whole process. Both are put back
        // even after a failed check, or later tests would start in a folder under this test's
        // Work.
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_DATA_HOME", oldData);
            QDir::setCurrent(started);
        });
        const QString data = Work->filePath(QStringLiteral("data"));
        // A plain file named "data" makes it impossible to create data/lumo-hangman below it, and
        // that holds for root too, whom a read-only folder would not stop.
        if (!folderMakeable)
            WriteFileBytes(data, "a file where the folder would be");
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        // The pointers reach into the byte arrays of `arguments`, so that list must stay alive and
        // unchanged for as long as argv is used.
        std::vector<char*> argv;
        for (QByteArray& argument : arguments)
            argv.push_back(argument.data());
        // C promises main a null pointer after the last argument, and code that walks argv may
        // rely on it instead of on argc.
        argv.push_back(nullptr);
        int argc = int(arguments.size());
        // The call shortens both argc and argv in place: in the first row argc goes from 4 to 3
        // and "-style" moves down into the flag's slot.
        EnterMenuStartFolder(argc, argv.data());
        QByteArrayList after;
        for (int i = 0; i < argc; ++i)
            after << argv[size_t(i)];
        QCOMPARE(after, left);
        // The closing null has to move down with the arguments, to argv[3] in the first row, or a
        // reader that goes by the null would see the last argument twice.
        QCOMPARE(argv[size_t(argc)], nullptr);
        QCOMPARE(QDir::currentPath(), entered ? data + QStringLiteral("/lumo-hangman") : started);
    }

    void aChosenListIsOpened()
    {
        const QString list = WriteList(Work->path(), QStringLiteral("MINE.DAT"), TwoWords());
        (*Fake)->ExpectOpenFile(list);
        ShowWelcome([](Welcome& welcome) {
            welcome.Option2->setChecked(true);
            QTest::mouseClick(welcome.Command1, Qt::LeftButton);
        });
        // The last call the fake recorded is the file dialog that Option2 led to; its request
        // shows what the user would have been offered.
        const FileDialogRequest request = (*Fake)->Calls.back().Request;
        QCOMPARE(request.Filter, QStringLiteral("Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*"));
        QCOMPARE(request.FilterIndex, 1);
        // Cancelling has to come back as an error, which is what leads to the message checked in
        // aCancelledChoiceIsReportedAndTheDialogStays.
        QVERIFY(request.CancelError);
        QCOMPARE(request.Folder, DataFolder()); // no list of the user's own yet: the game's lists
        QCOMPARE(Lists().WordListPath, list);
        QCOMPARE(Lists().RecordCount, qint16(2));
        QVERIFY(!LoadedForm<Welcome>()->isVisible());
    }

    void aCancelledChoiceIsReportedAndTheDialogStays()
    {
        (*Fake)->ExpectOpenFile(QString());
        (*Fake)->ExpectMessageBox([](const QString& text) {
            QCOMPARE(text, QStringLiteral("Welcome - Cancel was selected."));
        });
        // The state is noted while the dialog is still up and checked afterwards, because by the
        // time ShowWelcome returns the dialog has been closed.
        bool stayed = false;
        ShowWelcome([&](Welcome& welcome) {
            welcome.Option2->setChecked(true);
            QTest::mouseClick(welcome.Command1, Qt::LeftButton);
            stayed = welcome.isVisible() && welcome.Option2->isChecked() && Lists().WordListPath.isEmpty();
            // A cancelled choice leaves the dialog showing, so it has to be closed here for
            // ShowModal to return.
            welcome.close();
        });
        QVERIFY(stayed);
        QVERIFY(Lists().WordListPath.isEmpty());
    }

    // Closing the new-list dialog without a list still hides Welcome.
    void aNewListIsMadeInTheNewListDialogShownModal()
    {
        bool modal = false;
        // This driver is set up before Welcome is shown, because the new-list dialog opens inside
        // the OK click, one modal loop within the other. Whether it is modal can only be asked
        // while it is showing.
        ModalDriver<CreateNewList> closeNewList([&](CreateNewList& dialog) {
            modal = dialog.IsModalShowing();
            dialog.close();
        });
        ShowWelcome([](Welcome& welcome) {
            welcome.Option3->setChecked(true);
            QTest::mouseClick(welcome.Command1, Qt::LeftButton);
        });
        QVERIFY(closeNewList.Ran());
        QVERIFY(modal);
        QVERIFY(!LoadedForm<Welcome>()->isVisible());
        QVERIFY(Lists().WordListPath.isEmpty());
    }

    void theCloseBoxOpensNoList()
    {
        ShowWelcome([](Welcome& welcome) { welcome.close(); });
        // The window may be destroyed only when the event loop runs again, so the check is
        // repeated for a while instead of made once.
        QTRY_VERIFY(!LoadedForm<Welcome>()); // a closed window is destroyed
        QVERIFY(Lists().WordListPath.isEmpty());
    }

    void aboutShowsVersionCopyrightAndMakers()
    {
        AboutForm& about = Form<AboutForm>();
        QVERIFY(about.windowTitle().trimmed().isEmpty());
        QCOMPARE(about.ProductName->text(), QStringLiteral("Lumo Hangman"));
        QVERIFY(about.ProductName->font().bold());
        // The expected text is put together from the build's own version numbers, so a new version
        // needs no change here. The pointer size is in bytes: 8 gives "64-bit".
        QCOMPARE(about.VersionLabel->text(), QStringLiteral("Version %1.%2.%3 for %4 %5-bit")
                                                 .arg(LUMO_VERSION_MAJOR)
                                                 .arg(LUMO_VERSION_MINOR)
                                                 .arg(LUMO_VERSION_PATCH)
                                                 .arg(BuildPlatform())
                                                 .arg(QT_POINTER_SIZE * 8));
#if defined(Q_OS_LINUX)
        // The check above uses BuildPlatform() on both sides and would pass with any name, so on
        // Linux the name itself is pinned down.
        QCOMPARE(BuildPlatform(), QStringLiteral("Linux"));
#endif
        QVERIFY(about.CopyrightLabel->text().contains(QChar(169)));
        const QList<int> lefts{24, 24, 24, 22, 23};
        const QList<int> tops{120, 136, 152, 174, 196};
        for (int i = 0; i < 5; ++i) {
            QLabel* line = about.MakerLabels[size_t(i)];
            QVERIFY(!line->text().isEmpty());
            QCOMPARE(line->pos(), QPoint(lefts[i], tops[i]));
            // A label smaller than its size hint could cut its text off, so each one must have
            // grown to fit.
            QCOMPARE(line->size(), line->sizeHint());
        }
        QVERIFY(about.MakerLabels[3]->text().contains(QLatin1String(".example")));
        QVERIFY(about.MakerLabels[4]->text().contains(QLatin1Char('@')));
        QVERIFY(!about.Image1->pixmap().isNull());
    }

    void versionTextHasThreeNumbers_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("text");
        QTest::newRow("a zero revision") << 2 << 0 << 0 << "Linux" << 64 << "Version 2.0.0 for Linux 64-bit";
        // Numbers of two digits and a single 4 between them show that nothing is padded or cut.
        QTest::newRow("no leading zeros")
            << 10 << 4 << 12 << "FreeBSD" << 32 << "Version 10.4.12 for FreeBSD 32-bit";
    }
    void versionTextHasThreeNumbers()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(QString, platform);
        QFETCH(int, bits);
        // QTEST compares the result with the "text" column of the current row, so that column
        // needs no QFETCH.
        QTEST(VersionText(major, minor, revision, platform, bits), "text");
    }
};

QTEST_MAIN(WelcomeTest)
#include "tst_welcome.moc"
