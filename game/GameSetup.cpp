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

} // namespace

void Hangman::StartNewGame()
{
    if (Lists().RecordCount < 2) {
        Dialogs().MessageBox(QStringLiteral(
            "Your word list has less than 2 words. You must select a word list with at least 2 "
            "words to play the game."));
        CurrentWord.clear();
        ResetBoard();
        return;
    }
    HideGallows();
    if (CurrentBoard().HintThreshold < 10)
        HintButton->hide();
    CurrentBoard().RevealedCount = 0;
    for (LetterKey* key : Label1) {
        key->setEnabled(true);
        key->show();
    }
    ClearWordSlots();
    LoadNextGameWord();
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
}

void Hangman::LoadNextGameWord()
{
    const QString where = QStringLiteral("Hangman - LoadNextGameWord");
    const auto report = [&where](const RunError& error) { ReportError(where, error); };
    WordRecord buffer; // a failed read leaves the previous attempt's record here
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
        CurrentWord = buffer.TrimmedWord();
        CurrentDefinition = buffer.TrimmedDefinition();
        TryStep([&] { found = IsRecentWord(CurrentWord); }, report);
        DoEvents();
    } while (found);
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
