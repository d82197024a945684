// SPDX-License-Identifier: MIT
#pragma once

#include "core/RunError.h"

#include <QChar>
#include <QString>

#include <array>
#include <functional>
#include <vector>

// One record as the round draws it.
struct DrawnRecord {
    QString Word;
    QString Definition;
    bool Deleted = false;
};

// Where a round draws its words from: records 1 to Count() of the open list.
class RoundWords {
public:
    virtual ~RoundWords() = default;
    virtual int Count() const = 0;
    // Throws RunError when the record cannot be read.
    virtual DrawnRecord Read(int record) = 0;
};

// What one guess caused, in the order the board shows it.
struct RoundStep {
    // Matched: the letter is in the word, but every slot it stands in still waits for another
    // letter (the O of Œ before the E is guessed); it comes alone.
    enum class Kind { Revealed, PartAdded, HintDue, Won, Lost, Matched };
    Kind What = Kind::Revealed;
    // The word slot revealed, or the gallows part added (0 to 9).
    int Position = -1;
    // The letter revealed, as the board holds it (É, revealed by E).
    QChar Letter;

    friend bool operator==(const RoundStep&, const RoundStep&) = default;
};

// The rules of the game, without a window: the board, the word and its definition, the draw with
// its attempts and the recent words, the guessed letters and the hints. The game window shows what
// it says and plays the steps a guess returns.
class GameRound {
public:
    static constexpr int Slots = 11;
    static constexpr int Keys = 26;
    static constexpr int Parts = 10;
    // After this many draw attempts without a reset the recent words are forgotten, so that a list
    // whose every word is recent still gives one.
    static constexpr int MaxPickAttempts = 100;
    // The end of a game forgets the recent words once they number the list's words, at most this.
    static constexpr int RecentCap = 50;

    // A game needs two records at least.
    static bool HasEnoughWords(const RoundWords& words) { return words.Count() >= 2; }
    // Draws a word that is not among the recent ones and sets up the board for it: characters that
    // no key guesses are shown at once (all but A to Z; with accents by plain letter, all but the
    // letters KeysFor() knows). `afterAttempt` runs after each draw attempt (the window lets
    // events run); a failing step is handed to `report` and the draw goes on. False, with no game
    // in play, when the list has no live record.
    bool Start(RoundWords& words, const std::function<void()>& afterAttempt,
               const std::function<void(const RunError&)>& report);
    // Sets up the board for `word` (at most Slots characters), typed by a player rather than
    // drawn: it plays by the same rules, and `definition` is its hint. It does not become recent.
    void StartGiven(const QString& word, const QString& definition);
    // Whether the game in play, or the one last played, is on a word given to StartGiven.
    bool WordWasGiven() const { return Given; }
    // Whether some character of `word` is one that a key guesses, so that a game on it can be won.
    static bool HasLetterToGuess(const QString& word, bool accents);
    // No word: the list was refused.
    void Clear();
    // The idle board: nothing revealed, no misses, the recent words forgotten, no game in play.
    void Reset();
    // The end of a game: the recent words are forgotten once they number as many as the list's
    // `listCount` words, at most RecentCap.
    void EndGame(int listCount);
    // Counts a draw attempt and says whether `word` is recent; a word that is not becomes recent.
    bool IsRecentWord(const QString& word);

    // Guesses letter key `key` (0 = A .. 25 = Z): it reveals every slot it guesses. A key already
    // guessed, or any key while no game is in play, causes nothing.
    std::vector<RoundStep> Guess(int key);

    // --- Accented letters guessed by their plain key ---
    // On: E reveals É, È, Ê and Ë as well as E, and Œ and Æ are shown once both their letters are
    // guessed. Off: only A to Z are guessed, by their own key. Takes effect at the next word.
    void SetAccentsByPlainLetter(bool on) { AccentsOn = on; }
    bool AccentsByPlainLetter() const { return AccentsOn; }
    // The keys that guess a letter as the board holds it (upper case): "E" for É, "OE" for Œ, "S"
    // for ß; empty for a letter no key guesses. Only A to Z themselves when `accents` is off.
    static QString KeysFor(QChar letter, bool accents);
    // A word's letter as the board holds it: the capital, where the lists' code page has one.
    static QChar BoardLetter(QChar letter);
    bool InPlay() const { return Playing; }
    // Counts the games started, so that steps still being shown can tell they are out of date.
    int GameNumber() const { return Games; }
    bool IsGuessed(int key) const { return key >= 0 && key < Keys && Guessed[size_t(key)]; }

    // --- Hints ---
    // How the hint button changes after a hint command.
    enum class HintButtonChange { None, Show, Hide };
    // Hints switched on or off; at 10 they are always shown, at 0 never.
    HintButtonChange SetHintsEnabled(bool on);
    // The threshold answered to When Shown, held within 0 to 10.
    HintButtonChange SetThresholdAnswer(qint64 number);
    // The hint settings as stored: the threshold is used unchanged even outside 0 to 10.
    void RestoreHints(bool enabled, qint16 threshold)
    {
        HintsOn = enabled;
        HintThresholdValue = threshold;
    }
    bool HintsEnabled() const { return HintsOn; }
    qint16 HintThreshold() const { return HintThresholdValue; }
    // Whether the hint button stays through a new game.
    bool HintAlwaysShown() const { return HintThresholdValue >= 10; }
    // The definition with every occurrence of the word blanked out by underscores, ignoring case
    // (and with `accents`, ignoring accents too: "ete" and "Été" blank "été"); "No hint in database
    // for this word." for an empty definition.
    static QString HintText(const QString& word, const QString& definition, bool accents = false);
    QString Hint() const { return HintText(CurrentWord, CurrentDefinition, BoardAccents); }
    // The hint was shown in the game in play: the game counts one hint used, however often it
    // is looked at (it is the same hint each time).
    void CountHint()
    {
        if (Playing)
            HintsShown = 1;
    }
    // The hints used in the current (or just ended) game.
    int HintsUsed() const { return HintsShown; }

    // --- What the board holds ---
    const QString& Word() const { return CurrentWord; }
    const QString& Definition() const { return CurrentDefinition; }
    qint16 WordLength() const { return Length; }
    // The letter of slot `i` as the board holds it: upper case where the list's code page has one.
    QChar Letter(int i) const { return WordLetters[size_t(i)]; }
    bool IsShown(int i) const { return Shown[size_t(i)]; }
    qint16 RevealedCount() const { return Revealed; }
    qint16 MissCount() const { return Misses; }
    qint16 RecentCount() const { return Recent; }
    const QString& RecentWord(int i) const { return RecentWords[size_t(i)]; }
    int PickAttempts() const { return Attempts; }

private:
    // False when the list has no live record at all.
    bool DrawWord(RoundWords& words, const std::function<void()>& afterAttempt,
                  const std::function<void(const RunError&)>& report);
    void SetBoard();

    QString CurrentWord;
    QString CurrentDefinition;
    std::array<QChar, Slots + 1> WordLetters{};
    // The keys that guess each slot (KeysFor), as the board was set up.
    std::array<QString, Slots> SlotKeys{};
    std::array<bool, Slots> Shown{};
    std::array<bool, Keys> Guessed{};
    qint16 Length = 0;
    qint16 Revealed = 0;
    qint16 Misses = 0;
    int HintsShown = 0;
    bool Playing = false;
    bool Given = false;
    int Games = 0;
    qint16 Recent = 0;
    // The words of the last games; set-ups without a finished game in between can fill every cell.
    std::array<QString, RecentCap + 1> RecentWords;
    int Attempts = 0;
    // Remaining guesses at which the hint button appears: 0 never, 10 always.
    qint16 HintThresholdValue = 1;
    bool HintsOn = true;
    bool AccentsOn = false;
    // The rule the board in play was set up with.
    bool BoardAccents = false;
};
