// SPDX-License-Identifier: MIT
#include "game/Hangman.h"

#include "core/DialogService.h"
#include "core/Tick.h"
#include "game/LetterKey.h"
#include "wordlist/Hangman1.h"
#include "wordlist/ListWords.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

using namespace Hangman1;

// Takes the window from a finished or idle board to a new game: the list is checked, the board
// cleared, a word drawn by the round and its slots shown. The board is cleared first because the
// draw is handed DoEvents and may let the window repaint meanwhile. Both refusals go through
// RefuseGame, which also clears the round.
void Hangman::StartNewGame()
{
    CurrentListWords words;
    if (!GameRound::HasEnoughWords(words)) {
        RefuseGame();
        return;
    }
    // Read before PrepareBoard may hide the button, so that a refused start can put it back.
    // isHidden tells the button's own state even while the window is not on screen.
    const bool hintShown = !HintButton->isHidden();
    PrepareBoard();
    const auto report = [](const RunError& error) {
        ReportError(QStringLiteral("Hangman - LoadNextGameWord"), error);
    };
    if (!CurrentRound().Start(words, DoEvents, report)) {
        // Every record is deleted: refused as a list of fewer than two words is.
        HintButton->setVisible(hintShown);
        RefuseGame();
        return;
    }
    ShowNewWord();
}

void Hangman::StartGivenGame(const QString& word, const QString& hint)
{
    PrepareBoard();
    CurrentRound().StartGiven(word, hint);
    ShowNewWord();
}

void Hangman::PrepareBoard()
{
    // A command chosen from the menus by keyboard, with nothing focused before, leaves the menu bar
    // holding the keyboard, where typed letters open menus: a new game takes it back for guesses.
    if (focusWidget() == MenuBar && !QApplication::activePopupWidget())
        setFocus();
    HideGallows();
    if (!CurrentRound().HintAlwaysShown()) {
        // A hidden button keeps no focus: a screen reader would go on naming it. Asked of the
        // window, not the button: between a result dialog and the window's return the button is
        // still the window's focus, though it has none, and hiding it would leave the window none.
        if (focusWidget() == HintButton)
            setFocus();
        HintButton->hide();
    }
    for (LetterKey* key : Label1) {
        key->setEnabled(true);
        key->SetGuess(LetterKey::Guess::None);
        key->show();
    }
    ClearWordSlots();
}

void Hangman::ShowNewWord()
{
    const GameRound& round = CurrentRound();
    for (int i = 0; i < round.WordLength(); ++i) {
        Letter[i]->show();
        // A letter still to be guessed keeps the blank text from ClearWordSlots.
        if (!round.IsShown(i))
            continue;
        Letter[i]->setText(round.Letter(i));
        // A space counts as shown but leaves a gap on the panel: in "ICE CAP" slot 3 is hidden
        // again.
        if (round.Letter(i) == QLatin1Char(' '))
            Letter[i]->hide();
    }
    DescribeBoard();
    // Spaces are left out, so "ICE CAP" is announced as 6 letters although it takes 7 positions.
    const int letters = int(std::count_if(round.Word().begin(), round.Word().begin() + round.WordLength(),
                                          [](QChar c) { return c != QLatin1Char(' '); }));
    Announce(letters == 1 ? Hangman::tr("New game, 1 letter")
                          : Hangman::tr("New game, %1 letters").arg(letters));
}

void Hangman::RefuseGame()
{
    Dialogs().MessageBox(
        Hangman::tr("Your word list has less than 2 words. You must select a word list with at least 2 "
                    "words to play the game."));
    CurrentRound().Clear();
    ResetBoard();
}

// Called after the result dialog has closed, so the record count is the one the list has by then.
void Hangman::ApplyEndOfGameRule() { CurrentRound().EndGame(Lists().RecordCount); }
