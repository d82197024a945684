// SPDX-License-Identifier: MIT
#include "app/HelpFile.h"
#include "app/HelpViewer.h"
#include "core/ProgramFiles.h"
#include "game/Hangman.h"
#include "platform/FormRegistry.h"
#include "platform/RealDialogs.h"
#include "support/FakeDialogs.h"
#include "support/ShellSupport.h"
#include "support/WindowTestFixture.h"
#include "support/WordFiles.h"
#include "wordlist/Hangman1.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <map>
#include <memory>
#include <set>

using namespace Hangman1;
using namespace ShellSupport;

namespace {

// Every feature of the format, CR LF line ends and trailing blanks included.
const QString Sample = QStringLiteral("# notes for whoever edits this file\r\n"
                                      "# @topic 9 not a topic\r\n"
                                      "\r\n"
                                      "@topic contents Sample Help  \r\n"
                                      "@keywords Zebra; apple ;  Help\r\n"
                                      "First line of a paragraph\r\n"
                                      "joined to its second.\r\n"
                                      "\r\n"
                                      "# a hash inside a topic is text\r\n"
                                      "= A heading with [[4|a link]]\r\n"
                                      "- first <item>\r\n"
                                      "- second item\r\n"
                                      "After the list.\r\n"
                                      "@topic 4 Editor\r\n"
                                      "@keywords apple; editing\r\n"
                                      "Back to [[contents|the start]].\r\n");

// Found once in initTestCase: QFINDTESTDATA may not be used inside a _data function.
QString ShippedHelpPath;
// Empty until initTestCase has run. Qt Test calls that before any _data function, so
// theViewerOpensEveryTopic_data can already read the file through it.
const QString& ShippedHelp() { return ShippedHelpPath; }

// The bytes are taken as UTF-8 and opened without text mode, so CR LF line ends reach the parser
// unchanged. A file that won't open gives an empty HelpFile; the caller then fails on the topics
// it misses, not here.
HelpFile ParseFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return HelpFile::Parse(QString::fromUtf8(file.readAll()));
}

// Topic ids reachable from the contents by links.
std::set<QString> Reachable(const HelpFile& help)
{
    // The start page counts as seen from the outset, so the many links back to it don't queue it a
    // second time.
    std::set<QString> seen{QStringLiteral("contents")};
    QStringList todo{QStringLiteral("contents")};
    while (!todo.isEmpty()) {
        // An id without a topic stays in the result but leads nowhere, so a broken link can't stop
        // the walk.
        const HelpTopic* topic = help.Topic(todo.takeFirst());
        if (!topic)
            continue;
        // insert().second is true only when an id is new. That ends the walk on circular links,
        // such as contents -> 4 -> contents in Sample.
        for (const HelpBlock& block : topic->Body)
            for (const HelpLink& link : LinksIn(block.Text))
                if (seen.insert(link.TargetId).second)
                    todo << link.TargetId;
    }
    return seen;
}

} // namespace

// The help file format, the help viewer and the game window's help commands.
class HelpTest : public QObject, public WindowTestFixture {
    Q_OBJECT

    ShellSupport::TestSettingsStore Store;
    // The working folder before the first test. aBareNameIsLookedUpByTheViewersRule moves away
    // from it and cleanup moves back.
    QString StartFolder;

private slots:
    // A failure here makes Qt Test skip all the tests, so none runs without a settings store or a
    // help file to read.
    void initTestCase()
    {
        QVERIFY(Store.IsValid());
        ShippedHelpPath = QFINDTESTDATA("../assets/help/HANGMAN.HLP");
        QVERIFY(!ShippedHelp().isEmpty());
        StartFolder = QDir::currentPath();
    }

    // Settings go first, so the fixture doesn't start with values left by an earlier test, such as
    // the Words path that closingTheViewerStartsNoGame stores.
    void init()
    {
        Store.Clear();
        StartTest();
    }

    // Qt Test runs this after a failed test as well, so each test starts without a shared viewer.
    // linksAndBackMoveBetweenPages depends on that: its Back button must begin with no history.
    void cleanup()
    {
        EndTest();
        HelpViewer::DestroyShared();
        // Leaves the test's own folder, which a test may have made the current one.
        QDir::setCurrent(StartFolder);
        // Two tests copy the help file into the program's folder. A copy left there would be found
        // ahead of the current folder, and QFile::copy refuses to overwrite, so the next copy
        // would fail too. When there is no such file, the false result is of no interest.
        QFile::remove(ApplicationHelpFile());
    }

    // Parses Sample once and checks the outcome in two stages: first the topics and blocks, which
    // keep link markup and angle brackets as written, then the HTML, where links are resolved and
    // text is escaped.
    void theFormatIsReadAsDocumented()
    {
        const HelpFile help = HelpFile::Parse(Sample);
        // Two and not three: the "@topic 9" in Sample stands behind a hash ahead of the first
        // topic, where such a line is a comment.
        QCOMPARE(help.Topics().size(), size_t(2));
        const HelpTopic& contents = help.Topics()[0];
        QCOMPARE(contents.Id, QStringLiteral("contents"));
        // The two blanks after the title in Sample are gone.
        QCOMPARE(contents.Title, QStringLiteral("Sample Help"));
        // Keywords are split at semicolons and trimmed, but keep their spelling and file order;
        // sorting is left to the index.
        QCOMPARE(contents.Keywords, QStringList({"Zebra", "apple", "Help"}));
        using K = HelpBlock::Kind;
        // Neighbouring lines join with one space, and a blank line ends the paragraph. A heading
        // or bullet takes one line, and "After the list." starts a new paragraph although no blank
        // line comes before it.
        const std::vector<std::pair<K, QString>> expected{
            {K::Paragraph, QStringLiteral("First line of a paragraph joined to its second.")},
            {K::Paragraph, QStringLiteral("# a hash inside a topic is text")},
            {K::Heading, QStringLiteral("A heading with [[4|a link]]")},
            {K::Bullet, QStringLiteral("first <item>")},
            {K::Bullet, QStringLiteral("second item")},
            {K::Paragraph, QStringLiteral("After the list.")},
        };
        // Sizes come first: QCOMPARE leaves the test on a mismatch, so the loop can't index past
        // the end of Body.
        QCOMPARE(contents.Body.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            QCOMPARE(contents.Body[i].BlockKind, expected[i].first);
            QCOMPARE(contents.Body[i].Text, expected[i].second);
        }
        QVERIFY(!help.Topic(QStringLiteral("9")));
        QCOMPARE(help.Topic(QStringLiteral("4"))->Title, QStringLiteral("Editor"));

        const QString html = TopicToHtml(contents);
        // The "topic:" prefix is what the viewer tests send back through anchorClicked.
        QVERIFY(html.contains(QLatin1String("<a href=\"topic:4\">a link</a>")));
        QVERIFY(html.contains(QLatin1String("first &lt;item&gt;")));
        QVERIFY(html.contains(QLatin1String("<ul>")));
    }

    // Sample names five keywords in two topics, and the two spelled "apple" merge, which leaves
    // four entries.
    void theIndexListsEveryKeywordOnceIgnoringCase()
    {
        const std::vector<HelpIndexEntry> index = HelpFile::Parse(Sample).Index();
        QStringList keywords;
        for (const HelpIndexEntry& entry : index)
            keywords << entry.Keyword;
        QCOMPARE(keywords, QStringList({"apple", "editing", "Help", "Zebra"}));
        // The merged entry comes first after sorting and lists its topics in file order.
        QCOMPARE(index[0].TopicIds, QStringList({"contents", "4"}));
    }

    // Each row: a help file, then its index as "keyword: id id" lines.
    void theIndexMergesKeywordsAsWritten_data()
    {
        QTest::addColumn<QString>("help");
        QTest::addColumn<QStringList>("index");
        // "Apple" in topic 1 sets the spelling. "APPLE" and "apple" in topic 2 both fold into it
        // and add the id 2 once.
        QTest::newRow("the first spelling met is listed")
            << "@topic 1 One\n@keywords Apple\n@topic 2 Two\n@keywords APPLE; apple\n"
            << QStringList{"Apple: 1 2"};
        QTest::newRow("a keyword twice in one topic lists it once")
            << "@topic 1 One\n@keywords pear; Pear; pear\n"
            << QStringList{"pear: 1"};
        // Id 9 heads two topics here. The second adds nothing, and 9 stays ahead of 3 because the
        // order is that of the file, not of the numbers.
        QTest::newRow("topics in file order, a repeated id once")
            << "@topic 9 A\n@keywords fig\n@topic 3 B\n@keywords fig\n@topic 9 C\n@keywords FIG\n"
            << QStringList{"fig: 9 3"};
        // Plain character code order would put the capitals B2 and C ahead of a.
        QTest::newRow("sorted ignoring case") << "@topic 1 One\n@keywords b; C; a; É; e; B2\n"
                                              << QStringList{"a: 1", "b: 1", "B2: 1", "C: 1", "e: 1", "É: 1"};
        QTest::newRow("no keywords") << "@topic 1 One\nText.\n" << QStringList{};
    }
    void theIndexMergesKeywordsAsWritten()
    {
        // Each entry is flattened to one string, such as "fig: 9 3", so a single list comparison
        // covers spelling, ids and both orders.
        QFETCH(QString, help);
        QStringList index;
        for (const HelpIndexEntry& entry : HelpFile::Parse(help).Index())
            index << entry.Keyword + QStringLiteral(": ") + entry.TopicIds.join(u' ');
        QTEST(index, "index");
    }

    void theShippedHelpFileIsComplete()
    {
        const HelpFile help = ParseFile(ShippedHelp());
        std::set<QString> ids;
        for (const HelpTopic& topic : help.Topics()) {
            // insert().second is false for an id already met, so a repeated topic id fails here
            // under its own name.
            QVERIFY2(ids.insert(topic.Id).second, qPrintable(topic.Id));
            QVERIFY2(!topic.Title.isEmpty(), qPrintable(topic.Id));
            QVERIFY2(!topic.Keywords.isEmpty(), qPrintable(topic.Id));
            QVERIFY2(!topic.Body.empty(), qPrintable(topic.Id));
            // Every link must lead to a topic in the same file. The size comparison further down
            // builds on this.
            for (const HelpBlock& block : topic.Body)
                for (const HelpLink& link : LinksIn(block.Text))
                    QVERIFY2(help.Topic(link.TargetId), qPrintable(topic.Id + " -> " + link.TargetId));
        }
        // The help commands' topics, and those F1 opens.
        for (const char* needed : {"contents", "1", "3", "4", "5", "22"})
            QVERIFY2(ids.count(QLatin1String(needed)), needed);
        // Link targets have just been shown to exist, so the reachable ids are a subset of all
        // ids. Equal sizes then mean that no topic is cut off from the contents.
        QCOMPARE(Reachable(help).size(), ids.size());
        QVERIFY(help.Index().size() > 20);
    }

    void theViewerOpensEveryTopic_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("title");
        // Rows come from the file itself, so a topic added to the help is tested without a change
        // here.
        const HelpFile help = ParseFile(ShippedHelp());
        for (const HelpTopic& topic : help.Topics())
            QTest::addRow("%s", qPrintable(topic.Id)) << topic.Id << topic.Title;
    }
    void theViewerOpensEveryTopic()
    {
        QFETCH(QString, id);
        QFETCH(QString, title);
        HelpViewer& viewer = HelpViewer::Shared();
        // "contents" is no number and toInt would turn it into 0, so it needs its own command. The
        // other topics are opened by number.
        if (id == QLatin1String("contents"))
            viewer.Run(ShippedHelp(), HelpCommand::Contents, 0);
        else
            viewer.Run(ShippedHelp(), HelpCommand::Context, id.toInt());
        QCOMPARE(viewer.CurrentPage(), id);
        QVERIFY(viewer.isVisible());
        // isVisibleTo asks whether the view is the page chosen inside the viewer, not merely
        // whether it exists.
        QVERIFY(viewer.TopicView->isVisibleTo(&viewer));
        QVERIFY(viewer.TopicView->toPlainText().startsWith(title));
    }

    // A screen reader reads a topic line by line as the keyboard cursor moves through it; the
    // viewer opens with the keyboard in the text, and a topic opened from the index takes it too.
    void aTopicIsReadWithTheKeyboardCursor()
    {
        HelpViewer& viewer = HelpViewer::Shared();
        viewer.Run(ShippedHelp(), HelpCommand::Contents, 0);
        QCOMPARE(viewer.focusWidget(), viewer.TopicView);
        // The cursor starts at the top and Down must move it. A text view that only scrolls on the
        // arrow keys would leave the position at 0.
        QCOMPARE(viewer.TopicView->textCursor().position(), 0);
        QTest::keyClick(viewer.TopicView, Qt::Key_Down);
        QVERIFY(viewer.TopicView->textCursor().position() > 0);

        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        QTest::keyClick(&viewer, Qt::Key_I, Qt::AltModifier);
        QTRY_VERIFY(viewer.IndexPage->isVisible());
        QCOMPARE(viewer.focusWidget(), viewer.KeywordBox);
        QTest::keyClicks(viewer.KeywordBox, QStringLiteral("DATABASE.B"));
        QTest::keyClick(viewer.KeywordBox, Qt::Key_Return);
        QCOMPARE(viewer.focusWidget(), viewer.TopicView);
    }

    // With nothing to look up, the viewer shows the whole index and an empty keyword box, one list
    // row for each index entry.
    void partialKeyWithNoKeywordOpensTheIndex()
    {
        HelpViewer& viewer = HelpViewer::Shared();
        viewer.Run(ShippedHelp(), HelpCommand::PartialKey, 0);
        QCOMPARE(viewer.CurrentPage(), QStringLiteral("index"));
        QVERIFY(viewer.IndexPage->isVisibleTo(&viewer) && !viewer.TopicView->isVisibleTo(&viewer));
        QVERIFY(viewer.KeywordBox->text().isEmpty());
        QCOMPARE(size_t(viewer.KeywordList->count()), viewer.Help().Index().size());

        // Typing jumps to the first entry that starts so; Display opens its topic.
        QTest::keyClicks(viewer.KeywordBox, QStringLiteral("DATABASE.B"));
        // The full keyword is selected although only its start was typed.
        QCOMPARE(viewer.KeywordList->currentItem()->text(), QStringLiteral("DATABASE.BAK"));
        QTest::mouseClick(viewer.DisplayButton, Qt::LeftButton);
        QCOMPARE(viewer.CurrentPage(), QStringLiteral("4"));
    }

    void aKeywordOfSeveralTopicsOffersThemAll()
    {
        // Sample serves here because its "apple" belongs to two topics, contents and 4.
        const QString path = Work->filePath(QStringLiteral("SAMPLE.HLP"));
        WriteFileBytes(path, Sample.toUtf8());
        HelpViewer& viewer = HelpViewer::Shared();
        viewer.Run(path, HelpCommand::PartialKey, 0);
        QTest::keyClicks(viewer.KeywordBox, QStringLiteral("app"));
        QTest::keyClick(viewer.KeywordBox, Qt::Key_Return);
        // Return on such a keyword opens a page of links instead of picking one of the topics for
        // the reader.
        QCOMPARE(viewer.CurrentPage(), QStringLiteral("found:0"));
        QVERIFY(viewer.TopicView->toHtml().contains(QLatin1String("topic:contents")));
        QVERIFY(viewer.TopicView->toHtml().contains(QLatin1String("topic:4")));
        // Sending the signal directly stands in for a click, which would need the link's position
        // on the screen.
        emit viewer.TopicView->anchorClicked(QUrl(QStringLiteral("topic:4")));
        QCOMPARE(viewer.CurrentPage(), QStringLiteral("4"));
        // The page of links is part of the history, so Back returns to it like any topic.
        QTest::mouseClick(viewer.BackButton, Qt::LeftButton);
        QCOMPARE(viewer.CurrentPage(), QStringLiteral("found:0"));
    }

    // The path is contents, 2, 6, index. Three presses of Back undo it through 6 and 2 to
    // contents, where the button goes grey again because nothing lies before the first page.
    void linksAndBackMoveBetweenPages()
    {
        HelpViewer& viewer = HelpViewer::Shared();
        viewer.Run(ShippedHelp(), HelpCommand::Contents, 0);
        QVERIFY(!viewer.BackButton->isEnabled());
        emit viewer.TopicView->anchorClicked(QUrl(QStringLiteral("topic:2")));
        QCOMPARE(viewer.CurrentPage(), QStringLiteral("2"));
        emit viewer.TopicView->anchorClicked(QUrl(QStringLiteral("topic:6")));
        QTest::mouseClick(viewer.IndexButton, Qt::LeftButton);
        QCOMPARE(viewer.CurrentPage(), QStringLiteral("index"));
        QTest::mouseClick(viewer.BackButton, Qt::LeftButton);
        QCOMPARE(viewer.CurrentPage(), QStringLiteral("6"));
        QTest::mouseClick(viewer.BackButton, Qt::LeftButton);
        QTest::mouseClick(viewer.BackButton, Qt::LeftButton);
        QCOMPARE(viewer.CurrentPage(), QStringLiteral("contents"));
        QVERIFY(!viewer.BackButton->isEnabled());
    }

    void problemsAreShownInTheViewerItself()
    {
        HelpViewer& viewer = HelpViewer::Shared();
        // The shipped file has no topic 99. The message takes the place of the topic, and the page
        // id is empty because no page was opened.
        viewer.Run(ShippedHelp(), HelpCommand::Context, 99);
        QVERIFY(viewer.CurrentPage().isEmpty());
        QVERIFY(viewer.TopicView->toPlainText().contains(QLatin1String("no topic 99")));

        viewer.Run(Work->filePath(QStringLiteral("NOWHERE.HLP")), HelpCommand::Contents, 0);
        QVERIFY(viewer.TopicView->toPlainText().contains(QLatin1String("could not be found")));
        QVERIFY(viewer.isVisible()); // and no box of its own: the fake would have failed
    }

    // A file up to the limit is read as any other; one byte more is not read at all: a box names
    // the file and the viewer stays closed.
    void aHelpFilePastTheLimitIsNotRead_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::newRow("at the limit") << HelpFileLimit;
        // Together with the row above this pins the comparison: the limit itself is allowed.
        QTest::newRow("one byte over") << HelpFileLimit + 1;
    }
    void aHelpFilePastTheLimitIsNotRead()
    {
        QFETCH(qint64, size);
        const QString path = Work->filePath(QStringLiteral("BIG.HLP"));
        QByteArray text = ReadFileBytes(ShippedHelp());
        // The padding makes the file exactly the size asked for, provided that the shipped help is
        // smaller than the limit.
        text.append(size - text.size(), '\n'); // blank lines end the last paragraph, nothing more
        WriteFileBytes(path, text);
        const bool tooLarge = size > HelpFileLimit;
        // The expected box must be announced before Run, since it appears during that call.
        if (tooLarge) {
            (*Fake)->ExpectMessageBox([&path](const QString& message) {
                QVERIFY(message.contains(path));
                QVERIFY(message.contains(QLatin1String("is larger than 256 KB")));
            });
        }
        HelpViewer& viewer = HelpViewer::Shared();
        viewer.Run(path, HelpCommand::Contents, 0);
        QCOMPARE(viewer.isVisible(), !tooLarge);
        // For the refused file these are the values of a viewer that has loaded nothing, which
        // holds because cleanup gives each test a new one.
        QCOMPARE(viewer.LoadedFile(), tooLarge ? QString() : path);
        QCOMPARE(viewer.CurrentPage(), tooLarge ? QString() : QStringLiteral("contents"));
    }

    // A bare name: the program's folder first, then the current folder, in any letter case.
    void aBareNameIsLookedUpByTheViewersRule()
    {
        QDir::setCurrent(Work->path());
        QVERIFY(QFile::copy(ShippedHelp(), Work->filePath(QStringLiteral("hangman.hlp"))));
        // Canonical paths are compared because one file can be reached by different spellings, for
        // instance through a linked temporary folder.
        QCOMPARE(QFileInfo(FindHelpFile(HelpFileName)).canonicalFilePath(),
                 QFileInfo(Work->filePath(QStringLiteral("hangman.hlp"))).canonicalFilePath());
        // The copy in the current folder is still there, so this shows that the program's folder
        // takes precedence.
        QVERIFY(QFile::copy(ShippedHelp(), ApplicationHelpFile()));
        QCOMPARE(FindHelpFile(HelpFileName), ApplicationHelpFile());
        QCOMPARE(ApplicationHelpFile(),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/HANGMAN.HLP"));
    }

    void theGameWindowsHelpCommandsCallTheViewer_data()
    {
        QTest::addColumn<int>("item"); // 0 How To Play, 1 Help Topics, 2 Technical Support
        // True when the file is passed as a name without a folder, false when it is passed with
        // its full path.
        QTest::addColumn<bool>("bareName");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("context");
        QTest::newRow("How To Play") << 0 << true << 3 << 0;
        QTest::newRow("Help Topics") << 1 << true << 261 << 0;
        // The one command that names a topic; theShippedHelpFileIsComplete makes sure that 22
        // exists.
        QTest::newRow("Technical Support") << 2 << false << 1 << 22;
    }
    void theGameWindowsHelpCommandsCallTheViewer()
    {
        QFETCH(int, item);
        QFETCH(bool, bareName);
        Hangman& game = LoadGame();
        // The order must match the item column of the data table.
        QAction* items[] = {game.HowToPlayMenu, game.HelpTopicsMenu, game.TechSupportMenu};
        items[item]->trigger();
        // The fake records the call instead of opening a viewer, and back() is the newest one.
        const FakeDialogs::Call call = (*Fake)->Calls.back();
        QCOMPARE(call.Kind, QStringLiteral("Help"));
        QCOMPARE(call.Text, bareName ? QStringLiteral("HANGMAN.HLP") : ApplicationHelpFile());
        QTEST(call.Command, "command");
        QTEST(call.Context, "context");
    }

    // The real service hands the call to the registered viewer; closing the viewer is no return
    // to the game window in the program's sense.
    void closingTheViewerStartsNoGame()
    {
        QVERIFY(QFile::copy(ShippedHelp(), ApplicationHelpFile()));
        const QString list = WriteList(Work->path(), QStringLiteral("PETS.DAT"), TwoWords());
        StoreSetting(QStringLiteral("Files"), QStringLiteral("Words"), list);
        int activations = 0;
        Hangman& game = LoadGame(&activations);
        game.ShowModeless();
        // The first activation has to be over before the viewer opens, or it could not be told
        // from one caused by closing the viewer.
        QTRY_COMPARE(activations, 1);

        // Despite its name, this variable holds the service that was installed until now. It goes
        // back in place right after the menu command, so only that one call runs through
        // RealDialogs.
        auto real = InstallDialogService(std::make_unique<RealDialogs>());
        RealDialogs::SetHelpHandler(ShowHelpViewer);
        game.TechSupportMenu->trigger();
        // The handler is set on the class and not on the service object, so it has to be cleared
        // separately.
        RealDialogs::SetHelpHandler({});
        InstallDialogService(std::move(real));

        HelpViewer* viewer = HelpViewer::SharedIfAny();
        QVERIFY(viewer && viewer->isVisible());
        QCOMPARE(viewer->CurrentPage(), QStringLiteral("22"));
        QCOMPARE(viewer->LoadedFile(), ApplicationHelpFile());
        viewer->close();
        // Plays the window manager's part, giving the game window the focus back once the viewer
        // is gone.
        WindowManagerActivates(&game);
        // An activation that arrives late gets time to be counted; without the wait, the check
        // could pass too early.
        QTest::qWait(50);
        QCOMPARE(activations, 1);
        QCOMPARE(ProgramWindow::ActiveProgramWindow(), &game);
    }
};

QTEST_MAIN(HelpTest)
#include "tst_help.moc"
