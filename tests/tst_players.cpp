// SPDX-License-Identifier: MIT
#include "app/PlayerCommands.h"
#include "app/RecentGamesChart.h"
#include "app/StatisticsForm.h"
#include "core/PlayerNames.h"
#include "core/Random.h"
#include "game/Congrats.h"
#include "game/Hangman.h"
#include "game/LetterKey.h"
#include "game/Sorry.h"
#include "platform/FormRegistry.h"
#include "support/FakeClock.h"
#include "support/FakeDialogs.h"
#include "support/FaultyFiles.h"
#include "support/ModalDriver.h"
#include "support/ShellSupport.h"
#include "support/WindowTestFixture.h"
#include "support/WordFiles.h"
#include "wordlist/Hangman1.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <cerrno>
#include <map>
#include <random>

using namespace Hangman1;
using namespace ShellSupport;

namespace {

// No word of the lists below holds one of these letters: each guesses a miss.
const QString MissLetters = QStringLiteral("BFJKQVWXYZ");

// What the script played, as the player saw it.
struct Played {
    // CurrentPlayer() when the game had ended, so the log also shows whether choosing a player in
    // the menu took effect.
    QString Player;
    QString List;
    QString Word;
    QString Definition;
    bool Won = false;
    // Ten for a lost game, however many misses PlayOut was asked for; for a won game, the misses
    // clicked before the word itself.
    int Misses = 0;
    // 0 or 1: whether the hint was used in the game, not how often its button was clicked.
    int Hints = 0;
};

// The figures of some games, counted here from the script's own log.
struct Expected {
    // Current is the run of wins that the log ends with, Best the longest run in it, and Hints the
    // number of games in which the hint was used.
    int Played = 0, Won = 0, Lost = 0, Current = 0, Best = 0, Hints = 0, Misses = 0;
    QStringList Missed; // the last missed first
};

// Goes through the log in order of play, on which the runs and the order of Missed depend. An
// empty list means the games of all lists. Won, won, lost, won gives Played 4, Won 3, Lost 1,
// Current 1 and Best 2.
Expected Count(const std::vector<Played>& log, const QString& player, const QString& list = {})
{
    Expected expected;
    for (const Played& game : log) {
        if (game.Player != player || (!list.isEmpty() && game.List != list))
            continue;
        ++expected.Played;
        expected.Misses += game.Misses;
        expected.Hints += game.Hints > 0 ? 1 : 0;
        if (game.Won) {
            ++expected.Won;
            // Current is raised before the comparison, so a run that is still going counts towards
            // Best as well.
            expected.Best = std::max(expected.Best, ++expected.Current);
        } else {
            ++expected.Lost;
            expected.Current = 0;
            // Taken out before it is put in front, so that a word stands once, at its latest miss:
            // lemon, pear, lemon gives lemon, pear.
            expected.Missed.removeAll(game.Word);
            expected.Missed.prepend(game.Word);
        }
    }
    return expected;
}

// RFC 4180 as a spreadsheet reads it: quoted fields with doubled quotes, CRLF between rows.
QList<QStringList> ParseCsv(const QString& text)
{
    // A row is added when its CRLF is met, so text after the last CRLF is dropped and an export
    // whose last row is not ended fails the comparison.
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Two quotes inside a quoted field stand for one: the index skips the second, so that
            // it does not end the field. "say ""hi""" is read as say "hi".
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
                field += text[++i];
            else if (c == u'"')
                quoted = false;
            else
                field += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            // The exchange hands over the finished field and leaves an empty one for the next, so
            // two commas in a row give an empty field.
            row << std::exchange(field, QString());
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            // Just the pair ends a row. A lone carriage return or line feed outside quotes falls
            // to the last branch and stays in the field, where a comparison would show it.
            row << std::exchange(field, QString());
            rows << std::exchange(row, QStringList());
            ++i;
        } else {
            field += c;
        }
    }
    return rows;
}

// Finds an item by its exact text after emitting aboutToShow, which runs the connected slots as
// opening the menu would, without a popup that waits for the mouse. Gives null when no item has
// that text.
QAction* PlayerItem(Hangman& game, const QString& name)
{
    emit game.PlayerMenu->aboutToShow();
    for (QAction* item : game.PlayerMenu->actions()) {
        if (item->text() == name)
            return item;
    }
    return nullptr;
}

} // namespace

// The Players menu on the game window: players, the games recorded as they end, the Statistics
// window, the export and the practise list; and a week of play checked against all of them.
class PlayersTest : public QObject, public WindowTestFixture {
    Q_OBJECT

    TestSettingsStore Store;
    std::unique_ptr<ScopedFakeClock> Clock;
    // The variable's value before the test, taken in init and put back in cleanup, because the
    // environment belongs to the whole process.
    QByteArray OldDataHome;
    QString ListA, ListB;
    // Filled by PlayOut in order of play and emptied by init. It is the yardstick for the
    // statistics, the export and the practise list.
    std::vector<Played> Log;

    Hangman& Game() { return Form<Hangman>(); }
    // Lies below the XDG_DATA_HOME that init sets, so the records of a test stay in its own work
    // folder.
    QString DataFolder() const { return Work->filePath(QStringLiteral("data/lumo-hangman")); }
    QString RecordsFile() const { return DataFolder() + QStringLiteral("/records.json"); }

    // The game window on list A, its first game in play.
    void Start()
    {
        // Stored before the window loads, since the window is to find its word list in the
        // settings.
        StoreSetting(QStringLiteral("Files"), QStringLiteral("Words"), ListA);
        LoadGame();
        Game().ShowModeless();
        QTRY_VERIFY(CurrentRound().InPlay());
    }

    // Letters must be capitals from A to Z: the distance from 'A' is the index of the key, C
    // giving Label1[2], and any other character would index outside the alphabet.
    void Click(const QString& letters)
    {
        for (const QChar letter : letters)
            QTest::mouseClick(Game().Label1[letter.unicode() - u'A'], Qt::LeftButton);
    }

    // Plays the game in play to its end: `misses` misses, the hint once when asked, and the word
    // guessed unless the game is to be lost. The next game is in play afterwards.
    void PlayOut(bool win, int misses, bool hint)
    {
        // Word and number are read before the first click, because the round has moved on to the
        // next game by the time they are needed below.
        const QString word = CurrentRound().Word();
        const int number = CurrentRound().GameNumber();
        if (hint) {
            (*Fake)->ExpectMessageBox();
            QTest::mouseClick(Game().HintButton, Qt::LeftButton);
        }
        // In a won game misses has to stay below ten, the number that loses. A lost game clicks
        // the rest of the ten further down: with misses 3, first BFJ and then KQVWXYZ.
        Click(MissLetters.left(misses));
        bool closed = false;
        // Generic, since the two end dialogs are different types that both have an OKButton. The
        // flag proves that one of them came up.
        const auto close = [&closed](auto& dialog) {
            closed = true;
            QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
        };
        // Both drivers stand ready before the deciding click, because the dialog runs modally
        // inside that click and nothing after it would be reached until the dialog closes.
        ModalDriver<Congrats> congrats(close);
        ModalDriver<Sorry> sorry(close);
        // A letter that occurs twice is clicked twice, as the P of APPLE. The log counts no miss
        // for the second click.
        if (win)
            Click(word.toUpper());
        else
            Click(MissLetters.mid(misses));
        QVERIFY(closed);
        // A list other than A is logged as B, so this serves games on these two lists. The
        // definition is worked out again from the word, just as List wrote it.
        Log.push_back({CurrentPlayer(), ListA == Lists().WordListPath ? ListA : ListB, word, Definition(word),
                       win, win ? misses : 10, hint ? 1 : 0});
        // The next game starts from the event loop's point of view some time later, hence the
        // wait. The higher number tells it from the game just played.
        QTRY_VERIFY(CurrentRound().InPlay() && CurrentRound().GameNumber() > number);
    }

    // Shared by List, which writes the definitions to the files, and PlayOut, which logs them, so
    // the export can be compared without reading the lists again.
    static QString Definition(const QString& word)
    {
        return QStringLiteral("Something like a ") + word.toLower();
    }

    // A list file is its records one after the other with nothing between them, which is why
    // CheckPractise can step through one by record length.
    static QByteArray List(const QStringList& words)
    {
        QByteArray bytes;
        for (const QString& word : words)
            bytes += RecordBytes(word, Definition(word));
        return bytes;
    }

    void OpenList(const QString& path)
    {
        (*Fake)->ExpectOpenFile(path);
        Game().SelectDatabaseMenu->trigger();
        QTRY_VERIFY(CurrentRound().InPlay());
    }

    // The texts in the order of the window's labels, the same order in which the overload below
    // builds the expected ones. A change to one needs the same change to the other.
    QStringList Figures()
    {
        QStringList shown;
        for (QLabel* value : Form<StatisticsForm>().FigureValues)
            shown << value->text();
        return shown;
    }

    static QStringList Figures(const Expected& e)
    {
        // The sixth figure is the mean number of misses with one decimal: 7 misses in 3 games show
        // as 2.3. Without games the division is avoided and the figure is 0.0.
        return {
            QString::number(e.Played), QString::number(e.Won),
            QString::number(e.Lost),   QString::number(e.Current),
            QString::number(e.Best),   QString::number(e.Played ? double(e.Misses) / e.Played : 0, 'f', 1),
            QString::number(e.Hints)};
    }

    // Keeps the order of the rows, because Count expects the word missed last at the top.
    QStringList MissedShown()
    {
        QStringList words;
        for (int i = 0; i < Form<StatisticsForm>().MissedWords->count(); ++i)
            words << Form<StatisticsForm>().MissedWords->item(i)->text();
        return words;
    }

    void ChooseList(const QString& path)
    {
        // Row 0 stands for all lists and is chosen by an empty path; the other rows carry the path
        // of their list as item data. A path that is not there gives -1 and fails the check.
        QComboBox* choice = Form<StatisticsForm>().ListChoice;
        const int index = path.isEmpty() ? 0 : choice->findData(path);
        QVERIFY(index >= 0);
        choice->setCurrentIndex(index);
        // Qt emits activated when the user picks a row, not when code sets the index, so the
        // signal is sent by hand.
        emit choice->activated(index);
    }

    // Seven days: each day on one of the lists, each player four or five games in turn.
    void PlayTheWeek(const QString& ann, const QString& ben)
    {
        // The seed is fixed so that a run that fails can be repeated with the same wins, misses
        // and hints.
        std::mt19937 script(20270104);
        for (int day = 0; day < 7; ++day) {
            // Days 2 and 5 are played on list B, the other five on list A, so both players have
            // games on both lists.
            OpenList(day % 3 == 2 ? ListB : ListA);
            for (const QString& player : {ann, ben}) {
                QAction* item = PlayerItem(Game(), player);
                QVERIFY(item);
                item->trigger();
                QCOMPARE(CurrentPlayer(), player);
                // Four games on days 0, 2, 4 and 6 and five on days 1, 3 and 5. Of ten equally
                // likely draws, seven win for Ann and five for Ben.
                for (int game = 0; game < 4 + day % 2; ++game) {
                    // Ben loses more often; both ask for the hint now and then.
                    const bool win = int(script() % 10) >= (player == ann ? 3 : 5);
                    // Zero to five misses leave a game that can still be won, and about one game
                    // in four uses the hint.
                    PlayOut(win, int(script() % 6), script() % 4 == 0);
                }
            }
        }
        // Each player has 4 × 4 + 3 × 5 = 31 games. A smaller log means that a step of the week
        // stopped early, which would make the later comparisons pointless.
        QCOMPARE(Log.size(), size_t(62));
    }

    void CheckStatistics(const QString& player)
    {
        Game().StatisticsMenu->trigger();
        StatisticsForm& statistics = Form<StatisticsForm>();
        QTRY_VERIFY(statistics.isVisible());
        QCOMPARE(statistics.PlayerName->text(), player);
        QCOMPARE(statistics.ListChoice->count(), 3); // All lists, A, B
        // The empty string stands for all lists both in ChooseList and in Count, so one loop
        // covers the totals and each list.
        for (const QString& list : {QString(), ListA, ListB}) {
            ChooseList(list);
            const Expected expected = Count(Log, player, list);
            QCOMPARE(Figures(), Figures(expected));
            QCOMPARE(MissedShown(), expected.Missed);
        }
        // Closed so that the next player's check opens the window anew and finds that player's
        // name and figures.
        statistics.close();
    }

    void CheckExport(const QString& player)
    {
        // The file is named after the player, so the second export cannot be mistaken for the
        // first.
        const QString csv = Work->filePath(player + QStringLiteral(".csv"));
        (*Fake)->ExpectOpenFile(csv);
        Game().ExportRecordsMenu->trigger();
        const QList<QStringList> rows = ParseCsv(QString::fromUtf8(ReadFileBytes(csv)));
        // value(0) gives an empty row when nothing was written, so the comparison fails instead of
        // reading past the end.
        QCOMPARE(rows.value(0), QStringList({"Time", "Player", "Word list", "Word", "Definition", "Result",
                                             "Misses", "Hints"}));
        QList<QStringList> expected;
        for (const Played& game : Log) {
            // In order of play and without the other player's games: the export must have the same
            // rows in the same order, with none added.
            if (game.Player == player)
                expected << QStringList{game.Player,
                                        game.List,
                                        game.Word,
                                        game.Definition,
                                        game.Won ? "won" : "lost",
                                        QString::number(game.Misses),
                                        QString::number(game.Hints)};
        }
        QList<QStringList> written;
        for (const QStringList& row : rows.mid(1)) {
            // The log holds no times, so the first column is checked for its format alone and then
            // cut off; the seven fields left are compared as they are.
            QVERIFY(QDateTime::fromString(row.value(0), QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid());
            written << row.mid(1);
        }
        QCOMPARE(written, expected);
    }

    // The current player's missed words, less those won twice in a row since last missed, as a
    // list in the data folder that is now played.
    void CheckPractise(const QString& player)
    {
        // Wins count from the latest miss on, and wins before the first miss are ignored. Lost,
        // won, won ends at 2 and drops the word; lost, won ends at 1 and keeps it; won, won, lost
        // ends at 0 and keeps it. The word alone can be the key because the two lists share no
        // word.
        std::map<QString, int> winsSinceMissed;
        for (const Played& game : Log) {
            if (game.Player != player)
                continue;
            if (!game.Won)
                winsSinceMissed[game.Word] = 0;
            else if (winsSinceMissed.count(game.Word))
                ++winsSinceMissed[game.Word];
        }
        QStringList practise;
        for (const auto& [word, wins] : winsSinceMissed) {
            // Padded with spaces to the 11 characters that the word takes in a record, so that it
            // equals what is cut from the file below.
            if (wins < 2)
                practise << word.leftJustified(11);
        }
        // With fewer than two words the comparison of whole lists would show little. A changed
        // script must still leave two.
        QVERIFY(practise.size() >= 2);
        Game().PractiseMenu->trigger();
        QTRY_VERIFY(CurrentRound().InPlay());
        const QString path = Lists().WordListPath;
        QCOMPARE(QFileInfo(path).absolutePath(), DataFolder());
        const QByteArray bytes = ReadFileBytes(path);
        QStringList listed;
        // Each record takes 133 bytes, the word being the first 11; the condition keeps the last
        // step from reading an incomplete record.
        for (qsizetype at = 0; at + 133 <= bytes.size(); at += 133)
            listed << QString::fromLatin1(bytes.mid(at, 11));
        // The order in the file is not under test. The expected words come sorted out of the map,
        // so the listed ones are sorted too.
        listed.sort();
        QCOMPARE(listed, practise);
        QVERIFY(practise.contains(CurrentRound().Word().leftJustified(11)));
    }

private slots:
    // A failure here makes Qt Test skip all the tests, so none of them runs without a valid
    // settings store.
    void initTestCase() { QVERIFY(Store.IsValid()); }

    void init()
    {
        Store.Clear();
        StartTest();
        Clock = std::make_unique<ScopedFakeClock>();
        OldDataHome = qgetenv("XDG_DATA_HOME");
        // Set before a test loads the window or touches the records, so that they are looked for
        // in the work folder.
        qputenv("XDG_DATA_HOME", QFile::encodeName(Work->filePath(QStringLiteral("data"))));
        // The words of both lists avoid the ten MissLetters. A new word with one of those letters
        // would turn a planned miss into a hit.
        ListA = WriteList(Work->path(), QStringLiteral("FRUIT.DAT"),
                          List({"apple", "lemon", "grape", "melon", "pear", "plum"}));
        ListB = WriteList(Work->path(), QStringLiteral("ANIMALS.DAT"),
                          List({"tiger", "horse", "camel", "otter", "mouse", "sheep"}));
        CurrentRound().RestoreHints(true, 10); // the hint button always there
        // One object runs all the tests, so the games of the test before would otherwise be
        // counted again.
        Log.clear();
    }

    void cleanup()
    {
        // The fake clock and the test's data folder stay in place until EndTest is done, so
        // whatever it still does sees them and not the real ones.
        EndTest();
        Clock.reset();
        qputenv("XDG_DATA_HOME", OldDataHome);
    }

    void aWeekOfTwoPlayersShowsInTheFiguresTheExportAndThePractiseList()
    {
        Start();
        // With no player stored, the login name is the current player from the start, so just Ben
        // has to be added.
        const QString ann = PlayerNames::LoginName();
        const QString ben = QStringLiteral("Ben");
        (*Fake)->ExpectInputBox(ben);
        Game().AddPlayerMenu->trigger();
        PlayTheWeek(ann, ben);
        for (const QString& player : {ann, ben}) {
            // Ben comes last and so remains the current player, as CheckPractise below needs. That
            // check is the final one because it puts a new list into play.
            PlayerItem(Game(), player)->trigger();
            CheckStatistics(player);
            CheckExport(player);
        }
        CheckPractise(ben);
    }

    void aNewPlayersNameIsCheckedAndTheChoiceKept_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("refusal"); // empty: taken
        QTest::addColumn<QString>("current");
        const QString login = PlayerNames::LoginName();
        QTest::newRow("a new name, trimmed") << "  Zoë  "
                                             << ""
                                             << "Zoë";
        // An empty answer is a cancelled box and is passed over in silence, whereas spaces alone
        // are an answer that trims to nothing and is refused.
        QTest::newRow("Cancel") << ""
                                << "" << login;
        QTest::newRow("spaces only") << "   "
                                     << "A player's name cannot be empty." << login;
        // One character more than the 40 allowed.
        QTest::newRow("too long") << QString(41, QLatin1Char('n'))
                                  << "A player's name can have at most 40 characters." << login;
        // Names that differ in case alone count as the same player, and the message repeats the
        // name as it was typed.
        QTest::newRow("the login's name in capitals")
            << login.toUpper() << QStringLiteral("There is already a player called %1.").arg(login.toUpper())
            << login;
    }

    void aNewPlayersNameIsCheckedAndTheChoiceKept()
    {
        QFETCH(QString, answer);
        QFETCH(QString, refusal);
        QFETCH(QString, current);
        Start();
        (*Fake)->ExpectInputBox(answer);
        if (!refusal.isEmpty())
            (*Fake)->ExpectMessageBox([refusal](const QString& text) { QCOMPARE(text, refusal); });
        Game().AddPlayerMenu->trigger();
        QCOMPARE(CurrentPlayer(), current);
        // The login's player is the default and leaves no setting behind; another player is stored
        // by name.
        QCOMPARE(StoredSetting(QStringLiteral("Settings"), QStringLiteral("Player")),
                 current == PlayerNames::LoginName() ? QStringLiteral("<missing>") : current);
        // The menu: one radio item a player, the current one checked, then Add Player.
        emit Game().PlayerMenu->aboutToShow();
        QStringList items;
        // Writes the menu as plain strings, with "-" for a separator and "[x]" after a checked
        // item, so that one comparison covers items, order and check marks.
        for (QAction* item : Game().PlayerMenu->actions())
            items << (item->isSeparator()
                          ? QStringLiteral("-")
                          : item->text() + (item->isChecked() ? QStringLiteral(" [x]") : QString()));
        QStringList expected{PlayerNames::LoginName() + (current == PlayerNames::LoginName() ? " [x]" : "")};
        if (current != PlayerNames::LoginName())
            expected << current + QStringLiteral(" [x]");
        expected << QStringLiteral("-") << QStringLiteral("&Add Player...");
        QCOMPARE(items, expected);
        // A player with no game yet is kept for the next start.
        if (refusal.isEmpty() && !answer.isEmpty()) {
            // Drops what the program holds in memory, so that the player can be found just in what
            // was stored.
            UseFreshProgramState();
            QVERIFY(Records().Records().HasPlayer(current));
        }
    }

    void theStoredPlayerIsTheCurrentOneAtTheNextStart()
    {
        // Ben is not in the records yet; the stored setting alone must make him current and give
        // him a menu item.
        StoreSetting(QStringLiteral("Settings"), QStringLiteral("Player"), QStringLiteral("Ben"));
        Start();
        QCOMPARE(CurrentPlayer(), QStringLiteral("Ben"));
        QVERIFY(PlayerItem(Game(), QStringLiteral("Ben"))->isChecked());
        PlayOut(true, 2, false);
        QCOMPARE(Records().Records().Games.back().Player, QStringLiteral("Ben"));
    }

    void theStatisticsWindowIsCompleteByKeyboardAndShowsFreshFigures()
    {
        Start();
        // One lost game, so that the figures, the chart and the missed words have something to
        // show.
        PlayOut(false, 0, false);
        Game().StatisticsMenu->trigger();
        StatisticsForm& statistics = Form<StatisticsForm>();
        QTRY_COMPARE(ProgramWindow::ActiveProgramWindow(), &statistics);
        QCOMPARE(statistics.FigureValues[0]->text(), QStringLiteral("1"));
        const QString description = statistics.Chart->accessibleDescription();
        QCOMPARE(description, QStringLiteral("The last games, oldest first: 1 in all, 0 won, 1 lost. lost."));
        // Tab reaches every control, each named for a screen reader (a combo box, on Linux, by
        // the label it is labelled by, its name being its text).
        statistics.ListChoice->setFocus();
        QStringList names;
        // Reads the name of the focused control and then presses Tab, so the names come out in tab
        // order, starting from the list choice.
        for (int i = 0; i < 4; ++i) {
            QWidget* focused = QApplication::focusWidget();
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(focused);
            QVERIFY(accessible);
            const auto labels = accessible->relations(QAccessible::Label);
            names << (focused == statistics.ListChoice && !labels.isEmpty()
                          ? labels.first().first->text(QAccessible::Name)
                          : accessible->text(QAccessible::Name));
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        QCOMPARE(names, QStringList({"Word list:", "Words missed", "Chart of the last games", "Close"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        const FakeDialogs::Call help = (*Fake)->Calls.back();
        QCOMPARE(help.Kind, QStringLiteral("Help"));
        QCOMPARE(help.Context, 10);
        // Sent to the list of words and not to the window, so Escape must work from inside a
        // control.
        QTest::keyClick(statistics.MissedWords, Qt::Key_Escape);
        // Closed may mean unloaded or merely hidden, and both are accepted.
        QTRY_VERIFY(!LoadedForm<StatisticsForm>() || !LoadedForm<StatisticsForm>()->isVisible());

        // Another copy of the program keeps a game meanwhile: shown again, the window counts it.
        RecordKeeper other(RecordsFile(), {});
        // A won game beside the lost one: the next opening must show 2 played and 1 won, which it
        // can do just by reading the file again.
        QVERIFY(other.Record({QDateTime::currentDateTimeUtc(), CurrentPlayer(), ListA, "plum", "", true, 0,
                              0}));
        Game().StatisticsMenu->trigger();
        QTRY_VERIFY(Form<StatisticsForm>().isVisible());
        QCOMPARE(Form<StatisticsForm>().FigureValues[0]->text(), QStringLiteral("2"));
        QCOMPARE(Form<StatisticsForm>().FigureValues[1]->text(), QStringLiteral("1"));
        // Open, it follows the games as they end.
        RecordGame(Game(), false);
        QCOMPARE(Form<StatisticsForm>().FigureValues[0]->text(), QStringLiteral("3"));
    }

    void theChartSaysWhatItShows()
    {
        std::vector<PlayedGame> games;
        games.reserve(25);
        // Every fifth game is lost and the others have i % 5 misses. The last twenty run from 5 to
        // 24, of which 5, 10, 15 and 20 are lost: 4 lost and 16 won, beginning with lost, 1 miss,
        // 2 misses.
        for (int i = 0; i < 25; ++i)
            games.push_back({QDateTime::currentDateTimeUtc(), "a", "/A.DAT", "w", "", i % 5 != 0, i % 5, 0});
        const QString description = RecentGamesChart::Description({games.end() - 20, games.end()});
        QVERIFY2(description.startsWith(
                     QStringLiteral("The last games, oldest first: 20 in all, 16 won, 4 lost. lost; "
                                    "won, misses: 1; won, misses: 2;")),
                 qPrintable(description));
        RecentGamesChart chart;
        // Gets all 25 games and must describe the last twenty by itself.
        chart.ShowGames(games);
        QCOMPARE(chart.accessibleDescription(), description);
        QCOMPARE(RecentGamesChart::Description({}), QStringLiteral("No games played yet."));
    }

    void aFullDiskIsReportedOnceAndItsGamesAreWrittenAtExit()
    {
        Start();
        PlayOut(true, 1, false);
        FaultyFiles::FailWrites(ENOSPC);
        (*Fake)->ExpectMessageBox([](const QString& text) {
            QVERIFY2(text.contains(QStringLiteral("Error Number: 61")), qPrintable(text));
        });
        // The first game that fails to be written brings the box. The game after it fails as well
        // but is just kept in memory, which makes two unsaved.
        PlayOut(false, 0, false);
        PlayOut(true, 3, false); // no second box
        QCOMPARE(Records().UnsavedGames(), 2);
        FaultyFiles::Disarm();
        KeepRecordsAtExit();
        // The count must come from the file: one game written before the fault and two written at
        // exit.
        UseFreshProgramState();
        QCOMPARE(Records().Records().Games.size(), size_t(3));
    }

    void gamesThatCannotBeWrittenAtExitAreSaidToBeLost()
    {
        Start();
        // Stays armed to the end, so the write fails twice: when the game ends, with the first
        // box, and again at exit, with the second.
        FaultyFiles::FailWrites(ENOSPC);
        (*Fake)->ExpectMessageBox();
        PlayOut(false, 0, false);
        (*Fake)->ExpectMessageBox([this](const QString& text) {
            QCOMPARE(text, QStringLiteral("The records file %1 could not be written. Games not kept: 1.")
                               .arg(RecordsFile()));
        });
        KeepRecordsAtExit();
    }

    void aDamagedRecordsFileIsSetAsideAndSaidSo()
    {
        QDir().mkpath(DataFolder());
        // In place before the window loads. The message is awaited after Start, when the
        // Statistics window asks for the records.
        WriteFileBytes(RecordsFile(), "not the records");
        Start();
        (*Fake)->ExpectMessageBox([](const QString& text) {
            QVERIFY2(text.contains(QStringLiteral("could not be read")), qPrintable(text));
        });
        Game().StatisticsMenu->trigger();
        QTRY_VERIFY(Form<StatisticsForm>().isVisible());
        const QStringList aside = QDir(DataFolder()).entryList({QStringLiteral("records.json.damaged-*")});
        QCOMPARE(aside.size(), 1);
        // The damaged file is kept byte for byte under its new name, while the figures start again
        // from nothing.
        QCOMPARE(ReadFileBytes(DataFolder() + QLatin1Char('/') + aside[0]), QByteArray("not the records"));
        QCOMPARE(Form<StatisticsForm>().FigureValues[0]->text(), QStringLiteral("0"));
    }

    void nothingToPractiseIsSaid()
    {
        Start();
        PlayOut(true, 0, false);
        (*Fake)->ExpectMessageBox([](const QString& text) {
            QCOMPARE(text, PlayerNames::LoginName() + QStringLiteral(" has no missed words to practise."));
        });
        Game().PractiseMenu->trigger();
        QCOMPARE(Lists().WordListPath, ListA);
    }

    void aHintIsCountedOncePerGame()
    {
        Start();
        (*Fake)->ExpectMessageBox();
        // The first of two clicks in the same game, as PlayOut clicks the button again. Each shows
        // its box, yet the record must say 1; the next game, without a hint, must say 0.
        QTest::mouseClick(Game().HintButton, Qt::LeftButton);
        PlayOut(true, 0, true);
        PlayOut(true, 0, false);
        const std::vector<PlayedGame> games = Records().Records().Games;
        QCOMPARE(games.size(), size_t(2));
        QCOMPARE(games[0].Hints, 1);
        QCOMPARE(games[1].Hints, 0);
    }
};

// The class has Q_OBJECT in a source file, so the code that moc makes for it is included below,
// where the class is already defined.
QTEST_MAIN(PlayersTest)
#include "tst_players.moc"
