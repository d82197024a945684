// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The folder of the program's own translations (lumo-hangman_fr.qm and the others): translations/
// in the data folder.
QString TranslationsFolder();

// Installs the program's translation into `language` from `folder`, and Qt's own (its dialogs'
// buttons and the file dialog), replacing any installed before. Nothing for English (empty).
// False when the program's translation could not be loaded; the texts then stay English.
bool InstallTranslations(const QString& language, const QString& folder = TranslationsFolder());
