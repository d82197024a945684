// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The picture that misses draw on the board.
enum class BoardPicture { Gallows, Snowman, Flower };

// The settings the game keeps between runs, read and written here alone: [Files] "Words" and
// [Settings] "ShowHints", "Guesses", "Keyboard", "AccentsByPlainLetter", "Picture", "Player"
// in the per-user settings store.
struct GameSettings {
    // The last word list; empty before the first.
    QString Words;
    bool ShowHints = true;
    // The remaining guesses at which the hint button appears, as stored: a value outside 0 to 10 is
    // used unchanged until a hint command sets it anew.
    qint16 Guesses = 1;
    bool Keyboard = true;
    // Accented letters guessed by their plain key. Unless stored, on under a translated interface
    // and off under English, where the game stays as it always was.
    bool AccentsByPlainLetter = false;
    // Stored as "Gallows", "Snowman" or "Flower"; anything else is the gallows.
    BoardPicture Picture = BoardPicture::Gallows;
    // The player whose games are recorded; empty before the first, which is the login's name.
    QString Player;

    // The stored settings; a missing or unreadable value takes its default.
    static GameSettings Read();
    // Writes them all; a failure is not reported.
    void Write() const;
};
