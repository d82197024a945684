// SPDX-License-Identifier: MIT
#include "core/InterfaceLanguage.h"

#include <QLocale>

#include <optional>

namespace {
// Picks the interface language on first need and keeps it, with a counter by which dependents
// notice a change. The optional tells "not chosen yet" (no value) from English (an empty string),
// so choosing English does not ask the desktop again. SetInterfaceLanguage fills the same
// optional, so a call before the first query skips the desktop's list.
std::optional<QString>& ChosenLanguage()
{
    static std::optional<QString> language;
    return language;
}

int Generation = 0;
} // namespace

const QStringList& TranslatedLanguages()
{
    static const QStringList languages{QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("es"),
                                       QStringLiteral("it"), QStringLiteral("pt"), QStringLiteral("nl")};
    return languages;
}

QString InterfaceLanguageFor(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        // "fr_FR.UTF-8", "fr-FR", "fr": the language is what comes before the territory.
        QString code = name.section(QLatin1Char('_'), 0, 0)
                           .section(QLatin1Char('-'), 0, 0)
                           .section(QLatin1Char('.'), 0, 0)
                           .toLower();
        // English is not in TranslatedLanguages(), so without this test "en_US", "fr_FR" would
        // pass over English and give "fr".
        if (code == QLatin1String("en"))
            return {};
        if (TranslatedLanguages().contains(code))
            return code;
    }
    return {};
}

QString InterfaceLanguage()
{
    if (!ChosenLanguage())
        ChosenLanguage() = InterfaceLanguageFor(QLocale::system().uiLanguages());
    return *ChosenLanguage();
}

void SetInterfaceLanguage(const QString& language)
{
    ChosenLanguage() = language;
    // Rises even when the same language is set again.
    ++Generation;
}

int InterfaceLanguageGeneration()
{
    InterfaceLanguage(); // the desktop's choice counts as the first
    return Generation;
}
