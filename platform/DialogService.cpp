/*
 * Keeps the one dialog service the program calls through, replaceable while it runs, and turns
 * pipe-separated file filters into Qt's form.
 */
#include "platform/DialogService.h"

#include "platform/RealDialogs.h"

#include <QRegularExpression>
#include <QStringList>

namespace {
std::unique_ptr<DialogService>& Slot()
{
    static std::unique_ptr<DialogService> service = std::make_unique<RealDialogs>();
    return service;
}
} // namespace

DialogService& Dialogs() { return *Slot(); }

std::unique_ptr<DialogService> InstallDialogService(std::unique_ptr<DialogService> service)
{
    // After the swap the parameter holds the former service, so the caller owns it and can install
    // it again later.
    std::swap(Slot(), service);
    return service;
}

QString ApplicationTitle() { return QStringLiteral("Lumo Hangman"); }

QStringList QtNameFilters(const QString& classicFilter)
{
    const QStringList parts = classicFilter.split(QLatin1Char('|'));
    QStringList filters;
    // Parts go in pairs: "Text (*.txt)|*.txt;*.md" gives "Text (*.txt *.md)", and a last part
    // without a partner is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt reads the patterns from the parentheses; give it exactly the pattern list.
        description.remove(QRegularExpression(QStringLiteral("\\s*\\([^)]*\\)\\s*$")));
        filters << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
    return filters;
}
