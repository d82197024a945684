// SPDX-License-Identifier: MIT
#pragma once

#include "core/PlayStatistics.h"

#include <QString>

#include <vector>

// A word list of a player's missed words, made to practise them: one file per player in the
// user's data folder, replaced whole each time it is made.
namespace PractiseList {

// "Practise-<name>-<digest>.DAT": the name's ASCII letters in lower case and digits (any other
// character an underscore, at most 24 of them) and a digest of the whole name ignoring case, so
// that no name can reach another folder, two players never share a file and one player (names
// are told apart ignoring case) always has the same.
QString FileNameFor(const QString& player);
// Writes `words` as the list at `path` (made with its folder when missing), under the list's lock,
// through the safe save. Throws RunError; the old list is then left as it was.
void Write(const QString& path, const std::vector<PractiseWord>& words);

} // namespace PractiseList
