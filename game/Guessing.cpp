// SPDX-License-Identifier: MIT
#include "game/Hangman.h"

#include "core/Tick.h"
#include "game/Congrats.h"
#include "game/GallowsPicture.h"
#include "game/LetterKey.h"
#include "game/Sorry.h"
#include "platform/Announcer.h"
#include "platform/FormRegistry.h"
#include "wordlist/Hangman1.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace Hangman1;

namespace {

// The end of a game. The dialog appears 2000 ms after the mark, its preparation included; the
// wait runs no events, so the board stays exactly as the last guess painted it.
template <class ResultDialog> void RunResultSequence(Hangman& game, bool won)
{
    MarkTime();
    // Told before the pause, so that what the end of a game keeps is kept before anything else
    // can happen; the pause counts from the mark all the same.
    game.GameEnded(won);
    ResultDialog& dialog = Form<ResultDialog>();
    dialog.ShowResult(CurrentRound().Word(), CurrentRound().Definition());
    WaitSinceMark(2000);
    // The next game is started by the game window's activation once the dialog hands it back.
    dialog.ShowModal();
    game.ApplyEndOfGameRule();
    game.ResultClosed();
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
    bool ended = PlayGuess(index);
    while (!PendingGuesses.isEmpty()) {
        const int next = PendingGuesses.takeFirst();
        // After a result the board is no longer in play.
        if (!ended)
            ended = PlayGuess(next);
    }
    GuessRunning = false;
}

namespace {

// The word as the slots show it: each character, "blank" for one not yet guessed, "space" between
// words.
QString SpokenPattern(const GameRound& round)
{
    QStringList spoken;
    for (int i = 0; i < round.WordLength(); ++i) {
        const QChar c = round.Letter(i);
        spoken << (!round.IsShown(i)       ? Hangman::tr("blank")
                   : c == QLatin1Char(' ') ? Hangman::tr("space")
                                           : QString(c));
    }
    return spoken.join(QLatin1Char(' '));
}

// Whether the guess found its letter in the word, shown or still waiting (the O of Œ).
bool InWord(const std::vector<RoundStep>& steps)
{
    return steps.front().What == RoundStep::Kind::Revealed || steps.front().What == RoundStep::Kind::Matched;
}

} // namespace

QString Hangman::AnnouncedGuess(int index, const std::vector<RoundStep>& steps) const
{
    const GameRound& round = CurrentRound();
    const QChar letter(u'A' + index);
    if (steps.empty())
        return Hangman::tr("%1, already guessed").arg(letter);
    const bool lost = steps.back().What == RoundStep::Kind::Lost;
    const int left = GameRound::Parts - round.MissCount() - (lost ? 1 : 0);
    if (InWord(steps))
        return Hangman::tr("%1, in the word. %2, %3")
            .arg(letter)
            .arg(SpokenPattern(round), Hangman::GuessesLeftText(left));
    return Hangman::tr("%1, not in the word. %2").arg(letter).arg(Hangman::GuessesLeftText(left));
}

void Hangman::Announce(const QString& text) { Speech->Say(text); }

bool Hangman::PlayGuess(int index)
{
    const std::vector<RoundStep> steps = CurrentRound().Guess(index);
    if (steps.empty()) {
        // A key guessed before; nothing at all while no game is in play.
        if (CurrentRound().InPlay() && CurrentRound().IsGuessed(index))
            Announce(AnnouncedGuess(index, steps));
        return false;
    }
    Announce(AnnouncedGuess(index, steps));
    LetterKey* key = Label1[index];
    key->setEnabled(false);
    key->SetGuess(InWord(steps) ? LetterKey::Guess::InWord : LetterKey::Guess::NotInWord);
    const int game = CurrentRound().GameNumber();
    for (const RoundStep& step : steps) {
        // Events let in between steps may have started another game: its board is not this one's.
        if (CurrentRound().GameNumber() != game)
            return true;
        switch (step.What) {
        case RoundStep::Kind::Revealed:
            Letter[step.Position]->setText(step.Letter);
            DescribeBoard();
            break;
        case RoundStep::Kind::PartAdded:
            GallowsParts[step.Position]->show();
            DescribeBoard();
            break;
        case RoundStep::Kind::HintDue:
            HintButton->show();
            HintButton->setFocus();
            break;
        case RoundStep::Kind::Won:
            RunResultSequence<Congrats>(*this, true);
            DoEvents();
            return true;
        case RoundStep::Kind::Lost:
            RunResultSequence<Sorry>(*this, false);
            DoEvents();
            return true;
        case RoundStep::Kind::Matched: break;
        }
        // Paint each step now; a step that ends the game is painted before its pause.
        DoEvents();
    }
    return false;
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
    // A key guessed before is still taken: a screen reader hears that it was.
    if (index >= 0 && CurrentRound().InPlay())
        Label1_Click(index);
}
