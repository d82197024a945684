// SPDX-License-Identifier: MIT
#include "core/GameRound.h"

#include "core/Random.h"
#include "core/Steps.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// The capital only where the lists' code page (Windows-1252) has it: "µ" and "ƒ" have none there,
// so they stay as stored, as the result dialog shows them. Above Latin-1 the code page holds just
// these four capitals.
QChar UpperInCodePage(QChar c)
{
    const QChar upper = c.toUpper();
    const char16_t code = upper.unicode();
    const bool inCodePage = code < 0x100 || code == 0x0160 || code == 0x0152 || code == 0x017D ||
                            code == 0x0178;
    return inCodePage ? upper : c;
}

bool IsGuessable(QChar c) { return c.unicode() >= u'A' && c.unicode() <= u'Z'; }

// The plain letters of Windows-1252's accented capitals, from U+00C0 (À) to U+00DF (ß): "" where
// no key guesses the letter (×, Þ).
constexpr const char* LatinCapitalKeys[] = {"A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E",
                                            "E", "I", "I", "I", "I", "D", "N",  "O", "O", "O", "O",
                                            "O", "",  "O", "U", "U", "U", "U",  "Y", "",  "S"};

// A word made only of underscores (or no word at all) is found again in its own blanks for ever;
// blanking it would change nothing anyway.
bool BlankingChangesNothing(const QString& word)
{
    return std::all_of(word.begin(), word.end(), [](QChar c) { return c == QLatin1Char('_'); });
}

// Whether any record is readable and not deleted. Stops at the first one, so a list with few
// tombstones costs a read or two.
bool HasLiveRecord(RoundWords& words)
{
    for (int n = 1; n <= words.Count(); ++n) {
        bool live = false;
        TryStep([&] { live = !words.Read(n).Deleted; });
        if (live)
            return true;
    }
    return false;
}

} // namespace

bool GameRound::Start(RoundWords& words, const std::function<void()>& afterAttempt,
                      const std::function<void(const RunError&)>& report)
{
    // No guess while the draw lets events run.
    Playing = false;
    Given = false;
    if (!DrawWord(words, afterAttempt, report)) {
        Clear();
        return false;
    }
    SetBoard();
    return true;
}

void GameRound::StartGiven(const QString& word, const QString& definition)
{
    CurrentWord = word;
    CurrentDefinition = definition;
    Given = true;
    SetBoard();
}

bool GameRound::HasLetterToGuess(const QString& word, bool accents)
{
    return std::any_of(word.begin(), word.end(),
                       [accents](QChar c) { return !KeysFor(UpperInCodePage(c), accents).isEmpty(); });
}

bool GameRound::DrawWord(RoundWords& words, const std::function<void()>& afterAttempt,
                         const std::function<void(const RunError&)>& report)
{
    DrawnRecord drawn; // a failed read leaves the previous attempt's record here
    int tombstonesDrawn = 0;
    bool again = false;
    do {
        Randomize();
        const int count = words.Count();
        // A product rounded up to the count in single precision still names the last record.
        const int record = std::clamp(int(float(count) * Rnd()) + 1, 1, std::max(count, 1));
        TryStep([&] { drawn = words.Read(record); }, report);
        if (drawn.Deleted) {
            // A deleted word is drawn again, like a recent one, without counting as an attempt.
            // Only a list with no live record at all could go on for ever: look for one at the
            // first tombstone, and again after every `count` more, in case the events let in
            // between attempts replaced the list. That is at most one read a draw on average.
            if (tombstonesDrawn++ % std::max(count, 1) == 0 && !HasLiveRecord(words))
                return false;
            again = true;
        } else {
            CurrentWord = drawn.Word;
            CurrentDefinition = drawn.Definition;
            again = IsRecentWord(CurrentWord);
        }
        if (afterAttempt)
            afterAttempt();
    } while (again);
    return true;
}

QString GameRound::KeysFor(QChar letter, bool accents)
{
    if (IsGuessable(letter))
        return QString(letter);
    if (!accents)
        return {};
    const char16_t code = letter.unicode();
    if (code >= 0xC0 && code <= 0xDF)
        return QString::fromLatin1(LatinCapitalKeys[code - 0xC0]);
    switch (code) {
    case 0x0152: return QStringLiteral("OE"); // Œ
    case 0x0160: return QStringLiteral("S");  // Š
    case 0x017D: return QStringLiteral("Z");  // Ž
    case 0x0178: return QStringLiteral("Y");  // Ÿ
    default: return {};
    }
}

QChar GameRound::BoardLetter(QChar letter) { return UpperInCodePage(letter); }

void GameRound::SetBoard()
{
    Length = qint16(std::min<qsizetype>(CurrentWord.size(), Slots));
    Revealed = 0;
    Misses = 0;
    HintsShown = 0;
    Guessed.fill(false);
    Shown.fill(false);
    BoardAccents = AccentsOn;
    for (int i = 0; i < Length; ++i) {
        WordLetters[size_t(i)] = UpperInCodePage(CurrentWord[i]);
        SlotKeys[size_t(i)] = KeysFor(WordLetters[size_t(i)], BoardAccents);
        // What no key guesses is shown from the start.
        if (SlotKeys[size_t(i)].isEmpty()) {
            Shown[size_t(i)] = true;
            ++Revealed;
        }
    }
    Playing = true;
    ++Games;
}

void GameRound::Clear()
{
    CurrentWord.clear();
    Playing = false;
}

void GameRound::Reset()
{
    Revealed = 0;
    Recent = 0;
    Misses = 0;
    Playing = false;
}

void GameRound::EndGame(int listCount)
{
    Playing = false;
    const int cap = std::min(listCount, RecentCap);
    if (Recent >= cap)
        Recent = 0;
}

bool GameRound::IsRecentWord(const QString& word)
{
    if (++Attempts > MaxPickAttempts) {
        std::fill_n(RecentWords.begin(), Recent, QString());
        Recent = 0;
        Attempts = 0;
    }
    const auto recentEnd = RecentWords.begin() + Recent;
    if (std::find(RecentWords.begin(), recentEnd, word) != recentEnd)
        return true;
    // Set-ups without a finished game in between can fill every cell: start the list again rather
    // than write past it.
    if (Recent >= int(RecentWords.size()))
        Recent = 0;
    RecentWords[size_t(Recent++)] = word;
    return false;
}

std::vector<RoundStep> GameRound::Guess(int key)
{
    std::vector<RoundStep> steps;
    if (!Playing || key < 0 || key >= Keys || Guessed[size_t(key)])
        return steps;
    Guessed[size_t(key)] = true;
    const QChar letter(u'A' + key);
    bool matched = false;
    for (int i = 0; i < Length; ++i) {
        const QString& keys = SlotKeys[size_t(i)];
        if (Shown[size_t(i)] || !keys.contains(letter))
            continue;
        matched = true;
        // Œ and Æ wait for both their letters.
        if (!std::all_of(keys.begin(), keys.end(),
                         [this](QChar k) { return Guessed[size_t(k.unicode() - u'A')]; }))
            continue;
        Shown[size_t(i)] = true;
        steps.push_back({RoundStep::Kind::Revealed, i, WordLetters[size_t(i)]});
        if (++Revealed >= Length) {
            Playing = false;
            steps.push_back({RoundStep::Kind::Won, -1, QChar()});
            return steps;
        }
    }
    if (!steps.empty())
        return steps;
    if (matched) {
        steps.push_back({RoundStep::Kind::Matched, -1, letter});
        return steps;
    }

    if (Misses < Parts - 1) {
        steps.push_back({RoundStep::Kind::PartAdded, Misses, QChar()});
        ++Misses;
        const int threshold = HintsOn ? HintThresholdValue : 0;
        if (threshold == Parts - Misses)
            steps.push_back({RoundStep::Kind::HintDue, -1, QChar()});
        return steps;
    }
    // The tenth miss completes the figure; the count stays at the nine before it.
    Playing = false;
    steps.push_back({RoundStep::Kind::PartAdded, Parts - 1, QChar()});
    steps.push_back({RoundStep::Kind::Lost, -1, QChar()});
    return steps;
}

GameRound::HintButtonChange GameRound::SetHintsEnabled(bool on)
{
    HintsOn = on;
    if (on) {
        if (HintThresholdValue >= 10) {
            HintThresholdValue = 10;
            return HintButtonChange::Show;
        }
    } else if (HintThresholdValue <= 0) {
        HintThresholdValue = 0;
        return HintButtonChange::Hide;
    }
    return HintButtonChange::None;
}

GameRound::HintButtonChange GameRound::SetThresholdAnswer(qint64 number)
{
    // A number beyond the 16-bit range is just another one out of range.
    if (number >= 10) {
        HintThresholdValue = 10;
        return HintButtonChange::Show;
    }
    if (number <= 0) {
        HintThresholdValue = 0;
        return HintButtonChange::Hide;
    }
    HintThresholdValue = qint16(number);
    return HintButtonChange::None;
}

namespace {

// The text as the hint compares it: each character's plain letters in upper case, with where in
// the text each of them came from.
struct FoldedText {
    QString Text;
    std::vector<qsizetype> From;
};

FoldedText Folded(const QString& text)
{
    FoldedText folded;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar upper = UpperInCodePage(text[i]);
        QString keys = GameRound::KeysFor(upper, true);
        if (keys.isEmpty())
            keys = QString(upper);
        for (QChar k : keys) {
            folded.Text += k;
            folded.From.push_back(i);
        }
    }
    return folded;
}

// Blanks the word wherever it stands in the definition, accents and case ignored. Each blanking
// covers the characters of the definition the match came from, so Œ matched by "OE" is blanked
// once.
QString BlankIgnoringAccents(const QString& word, const QString& definition)
{
    const FoldedText target = Folded(word);
    const FoldedText text = Folded(definition);
    QString blanked = definition;
    if (target.Text.isEmpty())
        return blanked;
    qsizetype position = 0;
    while ((position = text.Text.indexOf(target.Text, position)) >= 0) {
        const qsizetype first = text.From[size_t(position)];
        const qsizetype last = text.From[size_t(position + target.Text.size() - 1)];
        for (qsizetype i = first; i <= last; ++i)
            blanked[i] = QLatin1Char('_');
        position += target.Text.size();
    }
    return blanked;
}

} // namespace

QString GameRound::HintText(const QString& word, const QString& definition, bool accents)
{
    if (definition.isEmpty())
        return QCoreApplication::translate("GameRound", "No hint in database for this word.");
    QString text = definition;
    if (BlankingChangesNothing(word))
        return text;
    if (accents)
        return BlankIgnoringAccents(word, definition);
    const QString blanks(word.size(), QLatin1Char('_'));
    // Each blanking removes at least one character other than "_", so the search ends.
    qsizetype position = 0;
    while ((position = text.indexOf(word, position, Qt::CaseInsensitive)) >= 0)
        text.replace(position, word.size(), blanks);
    return text;
}
