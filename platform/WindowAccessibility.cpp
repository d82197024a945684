// SPDX-License-Identifier: MIT
#include "platform/WindowAccessibility.h"

#include "platform/ProgramWindow.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface* ProgramWindowInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("ProgramWindow")) {
        auto* window = static_cast<ProgramWindow*>(object);
        const bool dialog = window->windowType() == Qt::Dialog;
        return new QAccessibleWidget(window, dialog ? QAccessible::Dialog : QAccessible::Window);
    }
    // Any other plain widget made a window of its own (the help viewer): classes Qt knows, such
    // as dialogs and menus, have matched by their own names before the walk gets to QWidget.
    if (className == QLatin1String("QWidget")) {
        auto* widget = static_cast<QWidget*>(object);
        if (widget->windowType() == Qt::Window)
            return new QAccessibleWidget(widget, QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void InstallWindowAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(ProgramWindowInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
