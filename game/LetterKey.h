// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A letter key of the game board: a label that answers clicks while it is enabled. A disabled
// key shows its letter greyed and engraved, as classic disabled captions are.
//
// Screen readers see it as a push button named by its letter, pressable through the reader's
// action while it is enabled; once guessed, its description says whether the letter is in the
// word (the grey alone does not tell).
class LetterKey : public QLabel {
    Q_OBJECT

public:
    enum class Guess { None, InWord, NotInWord };

    LetterKey(int index, QWidget* parent = nullptr);
    int Index() const { return KeyIndex; }

    // What guessing this letter found; None while it has not been guessed this game.
    void SetGuess(Guess guess);
    // The description readers give the key: "in the word", "not in the word" or nothing.
    QString GuessText() const;

    // A click by other means than the mouse (a screen reader's press action).
    void Press();

signals:
    void Click(int index);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int KeyIndex;
    Guess Outcome = Guess::None;
};
