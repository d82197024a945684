// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QLabel>
#include <QStringList>
#include <QWidget>

// What a screen reader is being told in `window` now: the text of each announcer shown in it.
inline QStringList Announced(const QWidget& window)
{
    QStringList said;
    for (QLabel* announcer : window.findChildren<QLabel*>(QStringLiteral("Announcer")))
        if (announcer->isVisible())
            said << QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name);
    return said;
}
