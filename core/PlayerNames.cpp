// SPDX-License-Identifier: MIT
#include "core/PlayerNames.h"

#include <QCoreApplication>

#include <pwd.h>
#include <unistd.h>

namespace PlayerNames {

// Supplies a player name from the login and checks proposed names. Refusal tests for emptiness,
// length and duplicates in that order, and the first failure gives the message.
QString LoginName()
{
    const passwd* user = ::getpwuid(::getuid());
    const QString name = user && user->pw_name ? QString::fromLocal8Bit(user->pw_name).trimmed() : QString();
    return name.isEmpty() ? QCoreApplication::translate("PlayerNames", "Player") : name.left(MaxLength);
}

QString Refusal(const QString& name, const QStringList& players)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return QCoreApplication::translate("PlayerNames", "A player's name cannot be empty.");
    // Counts code points, not UTF-16 units, so a character stored as a surrogate pair counts once:
    // 40 such characters pass, though size() would give 80.
    if (trimmed.toUcs4().size() > MaxLength)
        return QCoreApplication::translate("PlayerNames", "A player's name can have at most %1 characters.")
            .arg(MaxLength);
    if (players.contains(trimmed, Qt::CaseInsensitive))
        return QCoreApplication::translate("PlayerNames", "There is already a player called %1.")
            .arg(trimmed);
    return {};
}

} // namespace PlayerNames
