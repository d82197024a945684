// SPDX-License-Identifier: MIT
#include "platform/WindowAccessibility.h"

#include "platform/ProgramWindow.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface* ProgramWindowInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String("ProgramWindow"))
        return nullptr;
    auto* window = static_cast<ProgramWindow*>(object);
    const bool dialog = window->windowType() == Qt::Dialog;
    return new QAccessibleWidget(window, dialog ? QAccessible::Dialog : QAccessible::Window);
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
