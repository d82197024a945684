// SPDX-License-Identifier: MIT
#include "game/Hangman.h"

#include "core/Tick.h"
#include "game/Congrats.h"
#include "game/GallowsPicture.h"
#include "game/LetterKey.h"
#include "game/Sorry.h"
#include "platform/FormRegistry.h"
#include "wordlist/Hangman1.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

using namespace Hangman1;

namespace {

// The end of a game. The dialog appears 2000 ms after the mark, its preparation included; the
// wait runs no events, so the board stays exactly as the last guess painted it.
template <class ResultDialog> void RunResultSequence(Hangman& game)
{
    MarkTime();
    ResultDialog& dialog = Form<ResultDialog>();
    dialog.ShowResult(game.CurrentWord, game.CurrentDefinition);
    WaitSinceMark(2000);
    // The next game is started by the game window's activation once the dialog hands it back.
    dialog.ShowModal();
    game.ApplyEndOfGameRule();
    DoEvents();
}

} // namespace

void Hangman::Label1_Click(int index)
{
    if (GuessRunning) {
        PendingGuesses.append(index);
        return;
    }
    GuessRunning = true;
    bool ended = EvaluateGuess(index);
    while (!PendingGuesses.isEmpty()) {
        const int next = PendingGuesses.takeFirst();
        // A key may have been guessed meanwhile; after a result the board is no longer in play.
        if (!ended && Label1[next]->isEnabled())
            ended = EvaluateGuess(next);
    }
    GuessRunning = false;
}

bool Hangman::EvaluateGuess(int index)
{
    const int threshold = HintsEnabledMenu->isChecked() ? CurrentBoard().HintThreshold : 0;
    LetterKey* key = Label1[index];
    key->setEnabled(false);
    const QChar letter = key->text().at(0);
    const auto wordBegin = CurrentBoard().WordLetters.cbegin();
    const auto wordEnd = wordBegin + CurrentBoard().WordLength;
    const bool inWord = std::find(wordBegin, wordEnd, letter) != wordEnd;
    key->SetGuess(inWord ? LetterKey::Guess::InWord : LetterKey::Guess::NotInWord);

    bool matched = false;
    for (int i = 0; i < CurrentBoard().WordLength; ++i) {
        if (CurrentBoard().WordLetters[i] != letter)
            continue;
        matched = true;
        Letter[i]->setText(letter);
        DescribeBoard();
        DoEvents(); // paint the letter now
        ++CurrentBoard().RevealedCount;
        if (CurrentBoard().RevealedCount >= CurrentBoard().WordLength) {
            RunResultSequence<Congrats>(*this);
            DoEvents();
            return true;
        }
    }
    if (matched) {
        DoEvents();
        return false;
    }

    if (CurrentBoard().MissCount < 9) {
        GallowsParts[CurrentBoard().MissCount]->show();
        ++CurrentBoard().MissCount;
        DescribeBoard();
        if (threshold == 10 - CurrentBoard().MissCount) {
            HintButton->show();
            HintButton->setFocus();
        }
        DoEvents();
        return false;
    }
    // The tenth miss: complete the figure on screen before the pause.
    RightLeg->show();
    DescribeBoard();
    DoEvents();
    RunResultSequence<Sorry>(*this);
    DoEvents();
    return true;
}

void Hangman::FormKeyPress(QKeyEvent* event)
{
    // Alt+letter opens a menu and Ctrl+letter is a command: neither is a guess.
    if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return;
    const int code = event->text().isEmpty() ? 0 : event->text().at(0).unicode();
    int index = -1;
    if (code >= 'A' && code <= 'Z')
        index = code - 'A';
    else if (code >= 'a' && code <= 'z')
        index = code - 'a';
    if (index >= 0 && Label1[index]->isEnabled())
        Label1_Click(index);
}
