// SPDX-License-Identifier: MIT
#include "app/PlayerCommands.h"

#include "app/StatisticsForm.h"
#include "core/DialogService.h"
#include "core/PlayStatistics.h"
#include "core/PlayerNames.h"
#include "core/RecordsCsv.h"
#include "core/SafeSave.h"
#include "core/Steps.h"
#include "platform/FormRegistry.h"
#include "wordlist/Hangman1.h"
#include "wordlist/PractiseList.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>

using namespace Hangman1;

namespace {

// Handles who is playing and what is kept of their games: the player submenu, statistics, CSV
// export, practice lists and the recording of finished games. It all turns on two shared things,
// the current player's name and the records behind Records(). RestorePlayer sets the name at the
// load and hooks up the submenu; later changes go through ChoosePlayer. RecordGame adds to the
// records, and the export and practice functions read back the current player's part of them.
const QString Where = QStringLiteral("Hangman - Players");

// The players' items stand above a separator and Add Player...; made afresh as the submenu opens.
void FillPlayerMenu(Hangman& game)
{
    // actions() returns a copy of the list, so deleting an item, which also takes it out of the
    // menu, does not disturb the loop. The separator of the last filling goes too.
    for (QAction* item : game.PlayerMenu->actions()) {
        if (item != game.AddPlayerMenu)
            delete item;
    }
    auto* group = new QActionGroup(game.PlayerMenu);
    QList<QAction*> items;
    for (const QString& player : KnownPlayers()) {
        QAction* item = group->addAction(player);
        item->setCheckable(true);
        // Compared ignoring case, as KnownPlayers does when it drops duplicates: a current player
        // "anna" still ticks an entry spelled "Anna".
        item->setChecked(player.compare(CurrentPlayer(), Qt::CaseInsensitive) == 0);
        // The name is captured by value, because the item is clicked long after the loop's own
        // variable is gone.
        QObject::connect(item, &QAction::triggered, &game, [&game, player] { ChoosePlayer(game, player); });
        items << item;
    }
    game.PlayerMenu->insertActions(game.AddPlayerMenu, items);
    game.PlayerMenu->insertSeparator(game.AddPlayerMenu);
}

// The Statistics window, when open, follows the player and their games.
void ShowFreshFigures()
{
    // A hidden window is passed over, since ShowStatistics works out the figures again before
    // showing it.
    if (StatisticsForm* statistics = LoadedForm<StatisticsForm>(); statistics && statistics->isVisible())
        statistics->ShowFigures();
}

// Opens `path` as the current list and starts a game, as Game > Select Word List does.
void OpenAsCurrentList(Hangman& game, const QString& path)
{
    // The old list is closed first, while WordListPath still names it.
    TryStep([] { CloseWordList(Lists().WordListPath, Lists().WordListFile); });
    Lists().WordListPath = path;
    game.ShowRestartEnabled(false);
    ResetBoard();
    OpenWordList();
    // Tested again after the open: if the path is empty by now, there is no list to play.
    if (!Lists().WordListPath.isEmpty())
        game.StartNewGame();
}

} // namespace

QStringList KnownPlayers()
{
    // The login name comes first and the current player, if not yet met, last. The first spelling
    // wins: with login name "anna", a recorded "Anna" is not listed again.
    QStringList players{PlayerNames::LoginName()};
    for (const QString& player : Records().Records().Players) {
        if (!players.contains(player, Qt::CaseInsensitive))
            players << player;
    }
    if (!players.contains(CurrentPlayer(), Qt::CaseInsensitive))
        players << CurrentPlayer();
    return players;
}

void RestorePlayer(Hangman& game, const QString& stored)
{
    // A stored name that is empty or only spaces falls back to the login name.
    CurrentPlayer() = stored.trimmed().isEmpty() ? PlayerNames::LoginName() : stored.trimmed();
    // To be run once for a game window: each call adds another connection, and the submenu would
    // be filled once for each.
    QObject::connect(game.PlayerMenu, &QMenu::aboutToShow, &game, [&game] { FillPlayerMenu(game); });
}

void ChoosePlayer(Hangman& game, const QString& name)
{
    CurrentPlayer() = name;
    // Kept at once: the next game is recorded under this player, whatever ends the program.
    game.SaveSettings();
    ShowFreshFigures();
}

void AddPlayer(Hangman& game)
{
    const QString answer = Dialogs().InputBox(
        QCoreApplication::translate("PlayerCommands", "Name of the new player:"), QString());
    if (answer.isEmpty())
        return; // Cancel
    // An answer of only spaces is not taken as Cancel: it is trimmed to an empty name and put to
    // Refusal.
    const QString name = answer.trimmed();
    const QString refusal = PlayerNames::Refusal(name, KnownPlayers());
    if (!refusal.isEmpty()) {
        Dialogs().MessageBox(refusal);
        return;
    }
    // A failed write is reported; the player stays, and is written with the next write.
    Records().AddPlayer(name);
    ChoosePlayer(game, name);
}

void ShowStatistics(Hangman&)
{
    StatisticsForm& statistics = Form<StatisticsForm>();
    statistics.ShowFigures();
    statistics.ShowModeless();
}

void ExportRecords(Hangman&)
{
    FileDialogRequest request;
    request.Filter = QCoreApplication::translate("PlayerCommands",
                                                 "CSV Files (*.csv)|*.csv|All Files (*.*)|*.*");
    request.Title = QCoreApplication::translate("PlayerCommands", "Export Records");
    request.Save = true;
    request.DefaultSuffix = QStringLiteral("csv");
    request.FileName = QStringLiteral("records.csv");
    QString path;
    try {
        path = Dialogs().OpenFile(request);
    } catch (const RunError&) {
        return; // Cancel
    }
    // Refreshed only once a file has been chosen, so a cancelled export leaves the records alone.
    Records().Refresh();
    try {
        SafeSave::WriteWhole(path, RecordsCsv::Table(PlayStatistics::GamesOf(Records().Records(),
                                                                             CurrentPlayer())));
    } catch (const RunError& error) {
        ReportError(Where, AboutFile(error, path));
    }
}

void PractiseMissedWords(Hangman& game)
{
    Records().Refresh();
    const std::vector<PractiseWord> words = PlayStatistics::WordsToPractise(Records().Records(),
                                                                            CurrentPlayer());
    if (words.empty()) {
        Dialogs().MessageBox(QCoreApplication::translate("PlayerCommands",
                                                         "%1 has no missed words to practise.")
                                 .arg(CurrentPlayer()));
        return;
    }
    // One word is left here, as none was dealt with above. Both cases return before a file is
    // written or the current list is closed.
    if (words.size() < 2) {
        Dialogs().MessageBox(QCoreApplication::translate("PlayerCommands",
                                                         "%1 has one missed word to practise, and a game "
                                                         "needs two words. Play on and try again later.")
                                 .arg(CurrentPlayer()));
        return;
    }
    // The practice list stands in the folder of the records file, under a name made from the
    // player's.
    const QString path = QFileInfo(Records().Path()).absolutePath() + QLatin1Char('/') +
                         PractiseList::FileNameFor(CurrentPlayer());
    // Written before the current list is closed, so that a failed write leaves the game and its
    // list as they were.
    try {
        PractiseList::Write(path, words);
    } catch (const RunError& error) {
        ReportError(Where, AboutFile(error, path));
        return;
    }
    OpenAsCurrentList(game, path);
}

void RecordGame(Hangman&, bool won)
{
    const GameRound& round = CurrentRound();
    // A word one player typed for another is no word of a list: the records are the lists' games.
    if (round.WordWasGiven())
        return;
    // The tenth miss ends the game without being counted by the round.
    const int misses = won ? round.MissCount() : GameRound::Parts;
    // The time is in UTC and the list's path absolute, so neither depends on the time zone or the
    // current folder. The rest is read from the current round, so this must run before the next
    // one is set up.
    Records().Record({QDateTime::currentDateTimeUtc(), CurrentPlayer(),
                      QFileInfo(Lists().WordListPath).absoluteFilePath(), round.Word().trimmed(),
                      round.Definition().trimmed(), won, misses, round.HintsUsed()});
    ShowFreshFigures();
}

void KeepRecordsAtExit()
{
    RecordKeeper* records = LoadedRecords();
    // The order of the tests matters: Save() runs only if something is unsaved, and UnsavedGames()
    // is asked only after a failed save. The message appears only when games are lost; if what is
    // unsaved includes no game, the program ends without one.
    if (!records || !records->HasUnsaved() || records->Save() || records->UnsavedGames() == 0)
        return;
    Dialogs().MessageBox(
        QCoreApplication::translate("PlayerCommands",
                                    "The records file %1 could not be written. Games not kept: %2.")
            .arg(records->Path())
            .arg(records->UnsavedGames()));
}
