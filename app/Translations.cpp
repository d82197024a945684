// SPDX-License-Identifier: MIT
#include "app/Translations.h"

#include "core/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {
// Swaps the translators in use for those of another language. InstallTranslations first removes
// the old pair, then loads the program's texts and, only if that worked, Qt's own. The application
// keeps bare pointers to installed translators, so this static pair owns them.
struct Installed {
    std::unique_ptr<QTranslator> Program;
    std::unique_ptr<QTranslator> Qt;
};

Installed& Current()
{
    static Installed installed;
    return installed;
}

// Taken out of the application before it is deleted; the pointer may be null.
void Remove(std::unique_ptr<QTranslator>& translator)
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}
} // namespace

QString TranslationsFolder() { return QDir(DataFolder()).filePath(QStringLiteral("translations")); }

bool InstallTranslations(const QString& language, const QString& folder)
{
    Installed& installed = Current();
    Remove(installed.Program);
    Remove(installed.Qt);
    if (language.isEmpty())
        return true;
    auto program = std::make_unique<QTranslator>();
    if (!program->load(QStringLiteral("lumo-hangman_") + language, folder))
        return false;
    QCoreApplication::installTranslator(program.get());
    // Moving the unique_ptr leaves the translator at the same address, so the installed pointer
    // stays valid.
    installed.Program = std::move(program);

    // Optional: without Qt's file the function still returns true.
    auto qt = std::make_unique<QTranslator>();
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Qt translates its dialogs into Brazilian Portuguese only; their buttons read the same in
    // Portugal.
    if (qt->load(QStringLiteral("qtbase_") + language, qtFolder) ||
        (language == QLatin1String("pt") && qt->load(QStringLiteral("qtbase_pt_BR"), qtFolder))) {
        QCoreApplication::installTranslator(qt.get());
        installed.Qt = std::move(qt);
    }
    return true;
}
