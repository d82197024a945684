// SPDX-License-Identifier: MIT
#include "core/DialogService.h"

#include "core/TextDialogs.h"

#include <cstdio>

#include <QRegularExpression>
#include <QStringList>

namespace {
std::unique_ptr<DialogService>& Slot()
{
    // Until a program installs its own (the game its windows' boxes), boxes are written to the
    // standard error stream rather than lost.
    static std::unique_ptr<DialogService> service = std::make_unique<TextDialogs>([](const QString& line) {
        std::fprintf(stderr, "%s\n", qPrintable(line));
    });
    return service;
}
} // namespace

DialogService& Dialogs() { return *Slot(); }

std::unique_ptr<DialogService> InstallDialogService(std::unique_ptr<DialogService> service)
{
    std::swap(Slot(), service);
    return service;
}

QString ApplicationTitle() { return QStringLiteral("Lumo Hangman"); }

QStringList QtNameFilters(const QString& classicFilter)
{
    const QStringList parts = classicFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt reads the patterns from the parentheses; give it exactly the pattern list.
        description.remove(QRegularExpression(QStringLiteral("\\s*\\([^)]*\\)\\s*$")));
        filters << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
    return filters;
}

namespace {
// "*.DAT" -> "*.[dD][aA][tT]": Linux file systems tell case apart, word lists often do not.
QString AnyCaseGlob(const QString& pattern)
{
    QString glob;
    for (const QChar c : pattern) {
        if (c.toLower() != c.toUpper())
            glob += QStringLiteral("[%1%2]").arg(c.toLower(), c.toUpper());
        else
            glob += c;
    }
    return glob;
}
} // namespace

QStringList AnyCaseGlobs(const QString& qtFilter)
{
    const qsizetype open = qtFilter.lastIndexOf(QLatin1Char('('));
    const qsizetype close = qtFilter.lastIndexOf(QLatin1Char(')'));
    const QString patterns = open >= 0 && close > open ? qtFilter.mid(open + 1, close - open - 1) : qtFilter;
    QStringList globs;
    for (const QString& pattern : patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        globs << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : AnyCaseGlob(pattern));
    return globs;
}
