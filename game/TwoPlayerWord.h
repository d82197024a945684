// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ProgramWindow.h"

class HiddenTextBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Two players: one types the word the other guesses, and a hint for it. The word's box hides what
// is typed, from the screen and from screen readers alike, unless Show the Word is ticked. OK takes
// a word only when a list could hold it and the game can play it; a word refused is said why and
// the window stays as it is. Shown modally; OK and Cancel hide it.
class TwoPlayerWord : public ProgramWindow {
    Q_OBJECT

public:
    TwoPlayerWord();

    QLabel* WordLabel = nullptr;
    HiddenTextBox* WordBox = nullptr;
    QCheckBox* ShowWordBox = nullptr;
    QLabel* HintLabel = nullptr;
    QLineEdit* HintBox = nullptr;
    QLabel* LookAwayLabel = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

    // Shows the window modally with empty boxes and the word hidden; true when OK took a word,
    // which Word() and Hint() then give. `accents`: whether accented letters will be guessed by
    // their plain key, which decides what a word has to guess.
    bool AskWord(bool accents);
    // The word and hint as taken: spaces at both ends removed.
    QString Word() const;
    QString Hint() const;

    // Why a list could not hold the word and hint or the game could not play the word, or an
    // empty text when both are fine. Spaces at both ends are not counted.
    static QString Refusal(const QString& word, const QString& hint, bool accents);

    void OKButton_Click();
    void CancelButton_Click();

protected:
    void FormHelp() override;

private:
    bool Accents = false;
    bool Taken = false;
};
