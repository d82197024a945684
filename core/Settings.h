// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The per-user settings store: text values by section and key under the application "Hangman"
// (on Linux $XDG_CONFIG_HOME/Hangman.conf, in QSettings' native format).

// The most bytes a settings file may hold. The game writes a list's path (at most 4 KB) and three
// short values; a larger file is none the game wrote, and QSettings took 380 MB to read one with a
// 10 MB value. Such a file is ignored as one that is not a regular file is: said once, every value
// its default, nothing written over it.
constexpr qint64 SettingsFileLimit = 64 * 1024;

// The stored text, or `defaultValue` when the key is missing.
QString GetSetting(const QString& section, const QString& key, const QString& defaultValue);
// Writes one value; a failure is not reported.
void SaveSetting(const QString& section, const QString& key, const QString& value);

// Flags are stored as "True" and "False".
QString BoolText(bool on);
// "True"/"False" in any case, or a number (non-zero is true); anything else is not a flag.
std::optional<bool> BoolFromText(const QString& text);

// A decimal number with an optional sign and fraction, spaces around it allowed, rounded to a whole
// number with an exact half going to the even neighbour. The rounding is done on the digits, so
// "2.5000001" gives 3. Magnitudes beyond what any caller distinguishes saturate at +-10^15.
std::optional<qint64> RoundedNumber(const QString& text);
// The same, when the result fits a 16-bit integer.
std::optional<qint16> Int16FromText(const QString& text);
