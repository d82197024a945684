// SPDX-License-Identifier: MIT
#pragma once

#include "core/PlayRecords.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The records file's bytes: a JSON object naming its format and version, the players and the
// games. Reading checks every field, so a file that was changed by hand or damaged is told apart
// from one this program wrote.
namespace RecordsFormat {

constexpr int Version = 1;
// No records file of a lifetime's play comes near this; a larger file is none the game wrote.
constexpr qint64 SizeLimit = 64 * 1024 * 1024;

QByteArray ToBytes(const PlayRecords& records);
// The records the bytes hold, or nothing with the reason in `why` (for the user).
std::optional<PlayRecords> FromBytes(const QByteArray& bytes, QString* why = nullptr);

} // namespace RecordsFormat
