// SPDX-License-Identifier: MIT
#pragma once

#include "core/PlayRecords.h"

#include <QByteArray>
#include <QString>

#include <vector>

// Games as comma-separated values (RFC 4180: CRLF line ends, a field holding a comma, a quote or a
// line end in quotes, a quote doubled), UTF-8, with a header row: one row a game.
namespace RecordsCsv {

QByteArray Table(const std::vector<PlayedGame>& games);
// One field as the table writes it.
QString Field(const QString& text);
// A game's time as the table shows it: local time, "yyyy-MM-dd HH:mm:ss".
QString TimeText(const QDateTime& time);

} // namespace RecordsCsv
