// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The settings the game keeps between runs, read and written here alone: [Files] "Words" and
// [Settings] "ShowHints", "Guesses", "Keyboard" in the per-user settings store.
struct GameSettings {
    // The last word list; empty before the first.
    QString Words;
    bool ShowHints = true;
    // The remaining guesses at which the hint button appears, as stored: a value outside 0 to 10 is
    // used unchanged until a hint command sets it anew.
    qint16 Guesses = 1;
    bool Keyboard = true;

    // The stored settings; a missing or unreadable value takes its default.
    static GameSettings Read();
    // Writes all four; a failure is not reported.
    void Write() const;
};
