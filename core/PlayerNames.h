// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// Who may be a player: a name of 1 to 40 characters, trimmed, unlike every other ignoring case.
namespace PlayerNames {

constexpr int MaxLength = 40;

// The first player: the login's name from the system's user database (not the environment, which
// anyone can set), or "Player" where the database has none for this user.
QString LoginName();
// Why `name` (trimmed) cannot be a new player beside `players`, for the user; empty when it can.
QString Refusal(const QString& name, const QStringList& players);

} // namespace PlayerNames
