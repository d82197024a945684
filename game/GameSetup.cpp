// SPDX-License-Identifier: MIT
#include "game/Hangman.h"

#include "core/DialogService.h"
#include "core/Random.h"
#include "core/RecordFile.h"
#include "core/Steps.h"
#include "core/Tick.h"
#include "game/LetterKey.h"
#include "wordlist/Hangman1.h"
#include "wordlist/WordRecord.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

using namespace Hangman1;

namespace {

// The capital only where the list's code page has it: "µ" has none there (its capital is Greek),
// so it stays as stored, as the result dialog shows it.
QChar UpperInCodePage(QChar c)
{
    const QChar upper = c.toUpper();
    return upper == c || ToCp1252(QString(upper)) == "?" ? c : upper;
}

void RefuseGame(Hangman& game)
{
    Dialogs().MessageBox(
        QStringLiteral("Your word list has less than 2 words. You must select a word list with at least 2 "
                       "words to play the game."));
    game.CurrentWord.clear();
    ResetBoard();
}

// Whether any of the current list's records is readable and not deleted. Stops at the first one,
// so a list with few tombstones costs a read or two.
bool ListHasLiveRecord()
{
    for (int n = 1; n <= Lists().RecordCount; ++n) {
        bool live = false;
        TryStep([&] { live = !WordRecord::BytesDeleted(RecordFile::GetRecord(Lists().WordListFile, n)); });
        if (live)
            return true;
    }
    return false;
}

// The draw behind LoadNextGameWord: false when the list has no live record to draw.
bool DrawNextWord(Hangman& game)
{
    const QString where = QStringLiteral("Hangman - LoadNextGameWord");
    const auto report = [&where](const RunError& error) { ReportError(where, error); };
    WordRecord buffer; // a failed read leaves the previous attempt's record here
    int tombstonesDrawn = 0;
    bool found = false;
    do {
        TryStep([] { Randomize(); }, report);
        int recordNumber = 1;
        TryStep(
            [&] {
                const float product = float(Lists().RecordCount) * Rnd();
                // A product rounded up to Lists().RecordCount in single precision still names the last
                // record.
                recordNumber = std::clamp(int(product) + 1, 1, std::max<int>(Lists().RecordCount, 1));
            },
            report);
        TryStep(
            [&] {
                buffer = WordRecord::FromBytes(RecordFile::GetRecord(Lists().WordListFile, recordNumber));
            },
            report);
        if (buffer.IsDeleted()) {
            // A deleted word is drawn again, like a recent one, without counting as an attempt.
            // Only a list with no live record at all could go on for ever: look for one at the
            // first tombstone, and again after every RecordCount more, in case the events let in
            // below replaced the list. That is at most one read a draw on average.
            if (tombstonesDrawn++ % std::max<int>(Lists().RecordCount, 1) == 0 && !ListHasLiveRecord())
                return false;
            found = true;
        } else {
            game.CurrentWord = buffer.TrimmedWord();
            game.CurrentDefinition = buffer.TrimmedDefinition();
            TryStep([&] { found = game.IsRecentWord(game.CurrentWord); }, report);
        }
        DoEvents();
    } while (found);
    return true;
}

} // namespace

void Hangman::StartNewGame()
{
    if (Lists().RecordCount < 2) {
        RefuseGame(*this);
        return;
    }
    const bool hintShown = !HintButton->isHidden();
    HideGallows();
    if (CurrentBoard().HintThreshold < 10)
        HintButton->hide();
    CurrentBoard().RevealedCount = 0;
    for (LetterKey* key : Label1) {
        key->setEnabled(true);
        key->SetGuess(LetterKey::Guess::None);
        key->show();
    }
    ClearWordSlots();
    if (!DrawNextWord(*this)) {
        // Every record is deleted: refused as a list of fewer than two words is.
        HintButton->setVisible(hintShown);
        RefuseGame(*this);
        return;
    }
    CurrentBoard().WordLength = qint16(std::min<qsizetype>(CurrentWord.size(), qsizetype(Letter.size())));
    for (int i = 0; i < CurrentBoard().WordLength; ++i) {
        CurrentBoard().WordLetters[i] = UpperInCodePage(CurrentWord[i]);
        Letter[i]->show();
        const char16_t code = CurrentBoard().WordLetters[i].unicode();
        if (code >= u'A' && code <= u'Z')
            continue;
        // Anything but A to Z is never guessed: it is shown from the start.
        ++CurrentBoard().RevealedCount;
        Letter[i]->setText(CurrentBoard().WordLetters[i]);
        if (CurrentBoard().WordLetters[i] == QLatin1Char(' '))
            Letter[i]->hide();
    }
    CurrentBoard().MissCount = 0;
    DescribeBoard();
}

void Hangman::LoadNextGameWord()
{
    // A list of tombstones alone has no word to give; StartNewGame refuses such a list.
    if (!DrawNextWord(*this))
        CurrentWord.clear();
}

bool Hangman::IsRecentWord(const QString& word)
{
    GameBoard& board = CurrentBoard();
    bool found = false;
    ++PickAttempts;
    if (PickAttempts > 100) {
        std::fill_n(board.RecentWords.begin(), board.RecentCount, QString());
        board.RecentCount = 0;
        PickAttempts = 0;
    }
    for (int i = 0; i < board.RecentCount; ++i)
        if (board.RecentWords[i] == word)
            found = true;
    if (!found) {
        // Set-ups without a finished game in between can fill every cell: start the list again
        // rather than write past it.
        if (board.RecentCount >= int(board.RecentWords.size()))
            board.RecentCount = 0;
        board.RecentWords[board.RecentCount] = word;
        ++board.RecentCount;
    }
    return found;
}

void Hangman::ApplyEndOfGameRule()
{
    const int cap = Lists().RecordCount <= 50 ? Lists().RecordCount : 50;
    if (CurrentBoard().RecentCount >= cap)
        CurrentBoard().RecentCount = 0;
}
