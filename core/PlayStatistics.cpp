// SPDX-License-Identifier: MIT
#include "core/PlayStatistics.h"

#include <algorithm>
#include <map>

namespace PlayStatistics {

// Derives figures, lists and practice words from recorded games, keeping no state between calls.
// GamesOf picks one player's games in stored order, and ListsPlayed and WordsToPractise build on
// it; Figures takes whatever games it is handed. Streaks and the last-missed order depend on the
// games running from oldest to newest.
std::vector<PlayedGame> GamesOf(const PlayRecords& records, const QString& player, const QString& list)
{
    std::vector<PlayedGame> games;
    for (const PlayedGame& game : records.Games) {
        if (game.Player.compare(player, Qt::CaseInsensitive) == 0 && (list.isEmpty() || game.List == list))
            games.push_back(game);
    }
    return games;
}

PlayFigures Figures(const std::vector<PlayedGame>& games)
{
    PlayFigures figures;
    int misses = 0;
    for (const PlayedGame& game : games) {
        ++figures.Played;
        misses += game.Misses;
        if (game.Hints > 0)
            ++figures.HintsUsed;
        if (game.Won) {
            ++figures.Won;
            // The streak grows before it is compared: win, win, loss, win leaves a best of 2 and a
            // current of 1.
            figures.BestStreak = std::max(figures.BestStreak, ++figures.CurrentStreak);
        } else {
            ++figures.Lost;
            figures.CurrentStreak = 0;
        }
    }
    // Going backwards meets each word's latest loss first, so losses of A, B, A list A, then B.
    for (auto game = games.rbegin(); game != games.rend(); ++game) {
        if (!game->Won && !figures.MissedWords.contains(game->Word, Qt::CaseInsensitive))
            figures.MissedWords << game->Word;
    }
    if (figures.Played > 0)
        figures.AverageMisses = double(misses) / figures.Played;
    return figures;
}

QStringList ListsPlayed(const PlayRecords& records, const QString& player)
{
    QStringList lists;
    for (const PlayedGame& game : GamesOf(records, player)) {
        if (!lists.contains(game.List))
            lists << game.List;
    }
    return lists;
}

std::vector<PractiseWord> WordsToPractise(const PlayRecords& records, const QString& player)
{
    struct Progress {
        PractiseWord Last;
        int LastMissed = -1; // the game's place, to order the words by
        int WinsSince = 0;
    };
    std::map<QString, Progress> words;
    const std::vector<PlayedGame> games = GamesOf(records, player);
    for (int i = 0; i < int(games.size()); ++i) {
        const PlayedGame& game = games[size_t(i)];
        // The case-folded key lets spellings that differ only in case share one entry; a new entry
        // starts as never missed.
        Progress& progress = words[game.Word.toCaseFolded()];
        progress.Last = {game.Word, game.Definition};
        if (!game.Won) {
            progress.LastMissed = i;
            progress.WinsSince = 0;
        } else {
            ++progress.WinsSince;
        }
    }
    std::vector<const Progress*> missed;
    for (const auto& [key, progress] : words) {
        // A loss and one win keep the word; a second win drops it, and a further loss resets the
        // count and brings it back.
        if (progress.LastMissed >= 0 && progress.WinsSince < 2)
            missed.push_back(&progress);
    }
    // The pointers stay valid because the map is no longer changed. Places never tie, as each game
    // belongs to one word.
    std::sort(missed.begin(), missed.end(),
              [](const Progress* a, const Progress* b) { return a->LastMissed > b->LastMissed; });
    std::vector<PractiseWord> practise;
    practise.reserve(missed.size());
    for (const Progress* progress : missed)
        practise.push_back(progress->Last);
    return practise;
}

} // namespace PlayStatistics
