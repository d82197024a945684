#include "game/Hangman.h"

#include "game/LetterKey.h"
#include "platform/DialogService.h"
#include "platform/Random.h"
#include "platform/RecordFile.h"
#include "platform/Steps.h"
#include "platform/Tick.h"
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
    if (RecordCount < 2) {
        Dialogs().MessageBox(QStringLiteral(
            "Your word list has less than 2 words. You must select a word list with at least 2 "
            "words to play the game."));
        CurrentWord.clear();
        ResetBoard();
        return;
    }
    HideGallows();
    if (HintThreshold < 10)
        HintButton->hide();
    RevealedCount = 0;
    for (LetterKey* key : Label1) {
        key->setEnabled(true);
        key->show();
    }
    ClearWordSlots();
    LoadNextGameWord();
    WordLength = qint16(std::min<qsizetype>(CurrentWord.size(), Letter.size()));
    for (int i = 0; i < WordLength; ++i) {
        WordLetters[i] = UpperInCodePage(CurrentWord[i]);
        Letter[i]->show();
        const char16_t code = WordLetters[i].unicode();
        if (code >= u'A' && code <= u'Z')
            continue;
        // Anything but A to Z is never guessed: it is shown from the start.
        ++RevealedCount;
        Letter[i]->setText(WordLetters[i]);
        if (WordLetters[i] == QLatin1Char(' '))
            Letter[i]->hide();
    }
    MissCount = 0;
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
        TryStep([&] {
            const float product = float(RecordCount) * Rnd();
            // A product rounded up to RecordCount in single precision still names the last record.
            recordNumber = std::clamp(int(product) + 1, 1, std::max<int>(RecordCount, 1));
        }, report);
        TryStep([&] { buffer = WordRecord::FromBytes(RecordFile::GetRecord(WordListFile, recordNumber)); },
                report);
        CurrentWord = buffer.TrimmedWord();
        CurrentDefinition = buffer.TrimmedDefinition();
        TryStep([&] { found = IsRecentWord(CurrentWord); }, report);
        DoEvents();
    } while (found);
}

bool Hangman::IsRecentWord(const QString& word)
{
    bool found = false;
    ++PickAttempts;
    if (PickAttempts > 100) {
        std::fill_n(RecentWords.begin(), RecentCount, QString());
        RecentCount = 0;
        PickAttempts = 0;
    }
    for (int i = 0; i < RecentCount; ++i)
        if (RecentWords[i] == word)
            found = true;
    if (!found) {
        // Set-ups without a finished game in between can fill every cell: start the list again
        // rather than write past it.
        if (RecentCount >= int(RecentWords.size()))
            RecentCount = 0;
        RecentWords[RecentCount] = word;
        ++RecentCount;
    }
    return found;
}

void Hangman::ApplyEndOfGameRule()
{
    const int cap = RecordCount <= 50 ? RecordCount : 50;
    if (RecentCount >= cap)
        RecentCount = 0;
}
