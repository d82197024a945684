// SPDX-License-Identifier: MIT
#include "core/GameSettings.h"

#include "core/InterfaceLanguage.h"
#include "core/Settings.h"

#include <array>

namespace {

// Moves a GameSettings value to and from text entries in two sections of the settings store. Read
// starts from the struct's own defaults and replaces each field with what the stored text yields;
// Write saves each field under the same section and key. The two must stay in step, or a setting
// is lost between runs.
const QString FilesSection = QStringLiteral("Files");
const QString SettingsSection = QStringLiteral("Settings");

// The default serves twice: as text for a missing key, and through value_or for text that is no
// flag.
bool StoredFlag(const QString& key, bool defaultValue)
{
    return BoolFromText(GetSetting(SettingsSection, key, BoolText(defaultValue))).value_or(defaultValue);
}

// In the order of BoardPicture.
const std::array<QLatin1String, 3> PictureNames{QLatin1String("Gallows"), QLatin1String("Snowman"),
                                                QLatin1String("Flower")};

// Letter case and spaces are forgiven, as they are for flags: the file may have been edited by hand.
BoardPicture PictureFromText(const QString& text)
{
    for (std::size_t i = 0; i < PictureNames.size(); ++i)
        if (text.trimmed().compare(PictureNames[i], Qt::CaseInsensitive) == 0)
            return BoardPicture(i);
    // A missing key arrives here as empty text.
    return BoardPicture::Gallows;
}

} // namespace

GameSettings GameSettings::Read()
{
    GameSettings settings;
    settings.Words = GetSetting(FilesSection, QStringLiteral("Words"), QString());
    settings.ShowHints = StoredFlag(QStringLiteral("ShowHints"), settings.ShowHints);
    settings.Guesses = Int16FromText(GetSetting(SettingsSection, QStringLiteral("Guesses"),
                                                QStringLiteral("1")))
                           .value_or(settings.Guesses);
    settings.Keyboard = StoredFlag(QStringLiteral("Keyboard"), settings.Keyboard);
    // This default follows the interface language instead of the struct. Once Write has stored the
    // flag, a later change of language no longer alters it.
    settings.AccentsByPlainLetter = StoredFlag(QStringLiteral("AccentsByPlainLetter"),
                                               !InterfaceLanguage().isEmpty());
    settings.Picture = PictureFromText(GetSetting(SettingsSection, QStringLiteral("Picture"), QString()));
    settings.Player = GetSetting(SettingsSection, QStringLiteral("Player"), QString());
    return settings;
}

void GameSettings::Write() const
{
    SaveSetting(FilesSection, QStringLiteral("Words"), Words);
    SaveSetting(SettingsSection, QStringLiteral("ShowHints"), BoolText(ShowHints));
    SaveSetting(SettingsSection, QStringLiteral("Guesses"), QString::number(Guesses));
    SaveSetting(SettingsSection, QStringLiteral("Keyboard"), BoolText(Keyboard));
    SaveSetting(SettingsSection, QStringLiteral("AccentsByPlainLetter"), BoolText(AccentsByPlainLetter));
    // The enum value is the array index, so a new picture needs its name at the same position.
    SaveSetting(SettingsSection, QStringLiteral("Picture"), PictureNames[std::size_t(Picture)]);
    SaveSetting(SettingsSection, QStringLiteral("Player"), Player);
}
