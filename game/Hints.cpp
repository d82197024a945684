// SPDX-License-Identifier: MIT
#include "game/Hangman.h"

#include "core/DialogService.h"
#include "core/Settings.h"
#include "wordlist/Hangman1.h"

#include <QAction>
#include <QPushButton>

using namespace Hangman1;

// Serves the hint button and the two hint settings, while the current round keeps the count, the
// threshold and the enabled state. Each setting handler gives the user's choice to the round and
// passes the returned change to ShowHints, which updates the menu and the button. A click on the
// button is counted before the hint text is fetched.
void Hangman::HintButton_Click()
{
    CurrentRound().CountHint();
    Dialogs().MessageBox(CurrentRound().Hint());
}

void Hangman::HintsEnabledMenu_Click()
{
    // The checkable item has already turned its check mark over: that is the user's choice.
    ShowHints(CurrentRound().SetHintsEnabled(HintsEnabledMenu->isChecked()));
}

void Hangman::WhenShownMenu_Click()
{
    const QString answer = Dialogs().InputBox(
        Hangman::tr("How many guesses remaining when hints are enabled? (0 disables hints, for "
                    "10 they are always enabled)"),
        QString::number(CurrentRound().HintThreshold()));
    const std::optional<qint64> number = RoundedNumber(answer);
    if (!number)
        return; // Cancel, or not a number
    ShowHints(CurrentRound().SetThresholdAnswer(*number));
}

void Hangman::ShowHints(GameRound::HintButtonChange change)
{
    // Read back from the round on each call, so the mark is also right after a new threshold.
    HintsEnabledMenu->setChecked(CurrentRound().HintsEnabled());
    // A change that is neither Show nor Hide leaves the button and the focus alone.
    if (change == GameRound::HintButtonChange::Show) {
        HintButton->show();
        HintButton->setFocus();
    } else if (change == GameRound::HintButtonChange::Hide) {
        HintButton->hide();
    }
}
