// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

// One game as it is kept in the records of play.
struct PlayedGame {
    QDateTime Time; // when it ended, in UTC
    QString Player;
    QString List; // the word list's absolute path
    QString Word;
    QString Definition;
    bool Won = false;
    int Misses = 0;
    int Hints = 0;

    friend bool operator==(const PlayedGame&, const PlayedGame&) = default;
};

// Everything the records file holds: the players, also those with no game yet, and one entry per
// game in the order the games were kept. Every figure is derived from the entries.
struct PlayRecords {
    QStringList Players;
    std::vector<PlayedGame> Games;

    // Whether `name` is a player, ignoring case.
    bool HasPlayer(const QString& name) const;
    // Adds the players and games of `more` after these; a player already here is not added twice.
    void Add(const PlayRecords& more);
    bool IsEmpty() const { return Players.isEmpty() && Games.empty(); }
};
