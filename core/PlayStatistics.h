// SPDX-License-Identifier: MIT
#pragma once

#include "core/PlayRecords.h"

#include <QString>
#include <QStringList>

#include <vector>

// The figures of a player's games, derived from the entries alone.
struct PlayFigures {
    int Played = 0;
    int Won = 0;
    int Lost = 0;
    // Wins in a row up to the last game, and the longest such run.
    int CurrentStreak = 0;
    int BestStreak = 0;
    double AverageMisses = 0;
    // Games in which the hint was asked for.
    int HintsUsed = 0;
    // Each word lost, once, the last lost first.
    QStringList MissedWords;
};

// A word to practise with the definition it was last played with.
struct PractiseWord {
    QString Word;
    QString Definition;
    friend bool operator==(const PractiseWord&, const PractiseWord&) = default;
};

namespace PlayStatistics {

// The player's games in the order they were kept; only those on `list` unless it is empty.
std::vector<PlayedGame> GamesOf(const PlayRecords& records, const QString& player, const QString& list = {});
PlayFigures Figures(const std::vector<PlayedGame>& games);
// The lists the player has played, in the order first played.
QStringList ListsPlayed(const PlayRecords& records, const QString& player);
// The player's missed words, each once (ignoring case), the last missed first, leaving out every
// word won twice in a row since it was last missed.
std::vector<PractiseWord> WordsToPractise(const PlayRecords& records, const QString& player);

} // namespace PlayStatistics
