// SPDX-License-Identifier: MIT
#pragma once

#include "game/Hangman.h"
#include "platform/FormRegistry.h"
#include "support/WordFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Helpers for tests of the application shell: the settings store in a test folder, word list
// fixtures, and the game window loaded the way the title screen loads it.
namespace ShellSupport {

// The settings file the program reads and writes once QSettings::setPath points at `folder`.
inline QString SettingsFile(const QString& folder) { return folder + QStringLiteral("/Hangman.conf"); }

// A settings store of the test program's own, in a temporary folder. Construct it before any
// QSettings is made (a member of the test object is): QSettings fixes its paths at first use.
// The path is not put back when the store goes: Qt cannot say what it was, and one left at the
// removed folder keeps a late write out of the user's own settings.
class TestSettingsStore {
public:
    TestSettingsStore() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Folder.path()); }
    bool IsValid() const { return Folder.isValid(); }
    QString File() const { return SettingsFile(Folder.path()); }
    // Forgets every stored value: the next start is a first run.
    void Clear() const { QFile::remove(File()); }

private:
    QTemporaryDir Folder;
};

inline void StoreSetting(const QString& section, const QString& key, const QString& value)
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Hangman"));
    store.setValue(section + QLatin1Char('/') + key, value);
}

// The stored text, or "<missing>".
inline QString StoredSetting(const QString& section, const QString& key)
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Hangman"));
    return store.value(section + QLatin1Char('/') + key, QStringLiteral("<missing>")).toString();
}

inline QString WriteList(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QString path = folder + QLatin1Char('/') + name;
    WriteFileBytes(path, bytes);
    return path;
}

inline QByteArray TwoWords()
{
    return ListBytes({{QStringLiteral("cat"), QStringLiteral("A small pet that purrs")},
                      {QStringLiteral("dog"), QStringLiteral("A loyal pet that barks")}});
}

// Creates and loads the game window as the title screen does, counting its activations.
inline Hangman& LoadGame(int* activations = nullptr)
{
    Hangman& game = Form<Hangman>();
    game.FormLoad();
    if (activations)
        QObject::connect(&game, &ProgramWindow::Activated, &game, [activations] { ++*activations; });
    return game;
}

// QCoreApplication::exit() leaves a request behind that makes every later event loop return at
// once; running the application's loop once clears it.
inline void ClearQuitRequest()
{
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// What a window manager does when a box of the platform closes over the game window.
inline void WindowManagerActivates(QWidget* window)
{
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window, &activate);
}

} // namespace ShellSupport
