// SPDX-License-Identifier: MIT
#include "core/PlayRecords.h"

// Looks up players and merges records: names differing only in case count as one, while games are
// appended unchecked for duplicates.
bool PlayRecords::HasPlayer(const QString& name) const { return Players.contains(name, Qt::CaseInsensitive); }

void PlayRecords::Add(const PlayRecords& more)
{
    for (const QString& player : more.Players) {
        if (!HasPlayer(player))
            Players << player;
    }
    Games.insert(Games.end(), more.Games.begin(), more.Games.end());
}
