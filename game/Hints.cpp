// SPDX-License-Identifier: MIT
#include "game/Hangman.h"

#include "core/DialogService.h"
#include "core/Settings.h"
#include "wordlist/Hangman1.h"

#include <QAction>
#include <QPushButton>

#include <algorithm>

using namespace Hangman1;

namespace {

// A word made only of underscores (or no word at all) is found again in its own blanks for
// ever; blanking it would change nothing anyway.
bool BlankingChangesNothing(const QString& word)
{
    return std::all_of(word.begin(), word.end(), [](QChar c) { return c == QLatin1Char('_'); });
}

void ShowHintButton(Hangman& game)
{
    game.HintButton->show();
    game.HintButton->setFocus();
}

} // namespace

QString Hangman::HintText(const QString& word, const QString& definition)
{
    if (definition.isEmpty())
        return QStringLiteral("No hint in database for this word.");
    QString text = definition;
    if (BlankingChangesNothing(word))
        return text;
    const QString blanks(word.size(), QLatin1Char('_'));
    // Each blanking removes at least one character other than "_", so the search ends.
    qsizetype position = 0;
    while ((position = text.indexOf(word, position, Qt::CaseInsensitive)) >= 0)
        text.replace(position, word.size(), blanks);
    return text;
}

void Hangman::HintButton_Click() { Dialogs().MessageBox(HintText(CurrentWord, CurrentDefinition)); }

void Hangman::HintsEnabledMenu_Click()
{
    // The checkable item has already turned its check mark over.
    if (HintsEnabledMenu->isChecked()) {
        if (CurrentBoard().HintThreshold >= 10) {
            CurrentBoard().HintThreshold = 10;
            ShowHintButton(*this);
        }
    } else if (CurrentBoard().HintThreshold <= 0) {
        CurrentBoard().HintThreshold = 0;
        HintButton->hide();
    }
}

void Hangman::WhenShownMenu_Click()
{
    const QString answer = Dialogs().InputBox(
        QStringLiteral("How many guesses remaining when hints are enabled? (0 disables hints, for "
                       "10 they are always enabled)"),
        QString::number(CurrentBoard().HintThreshold));
    const std::optional<qint64> number = RoundedNumber(answer);
    if (!number)
        return; // Cancel, or not a number
    // Held within 0 to 10; a number beyond the 16-bit range is just another one out of range.
    if (*number >= 10) {
        CurrentBoard().HintThreshold = 10;
        ShowHintButton(*this);
    } else if (*number <= 0) {
        CurrentBoard().HintThreshold = 0;
        HintButton->hide();
    } else {
        CurrentBoard().HintThreshold = qint16(*number);
    }
}
