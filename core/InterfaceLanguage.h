// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The languages the interface speaks besides English, as ISO 639-1 codes.
const QStringList& TranslatedLanguages();

// The language of the interface: the first of the desktop's languages (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, as Qt reads them) that is English or one of TranslatedLanguages(). Empty
// for English, which is also the answer when none of them is.
QString InterfaceLanguage();
// Chooses the language from a list of locale names in order of preference ("fr_FR", "de-DE",
// "C"): what InterfaceLanguage() answers for those desktop languages.
QString InterfaceLanguageFor(const QStringList& uiLanguages);
// Sets the interface language for the rest of the run (the tests' way to play in one); called
// before any window is made. Empty for English.
void SetInterfaceLanguage(const QString& language);
// Counts the changes of the interface language, so that what depends on it (the lists' collation)
// knows when to make itself again.
int InterfaceLanguageGeneration();
