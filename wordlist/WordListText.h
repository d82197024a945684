// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// The text side of the word list tool, free of files: reading UTF-8 word lists made in a
// spreadsheet or a text editor, turning them into records, writing records out as text, and the
// list checks. Everything works on bytes so the tests and the fuzzers need no files.
namespace WordListText {

// A finding tied to a line of a text file or to a record of a list (0: the file as a whole).
struct Problem {
    int Number = 0;
    QString Text;
};

// One word as read from text, texts already stripped of spaces and tabs at both ends.
struct Entry {
    int Line = 0;
    QString Word;
    QString Definition;
};

struct ParsedText {
    bool Csv = false;
    std::vector<Entry> Entries;
    std::vector<Problem> Problems;
};

// The longest line (in CSV, the longest record) import reads: far more than any word and
// definition with their padding, and the bound on what one line may cost in memory. A longer one
// is reported, its first characters shown, and skipped, even with --cut.
constexpr qsizetype MaxLineBytes = 64 * 1024;

// Reads UTF-8 text (an optional byte order mark is dropped). When the first line is the header
// "word,definition", with no tab, the text is CSV (RFC 4180 quoting); otherwise each line is a word, then
// optionally a tab or a ";" and the definition. A line holding a tab is split at its first tab,
// so a word may contain ";". Blank lines are skipped.
//
// The text arrives a block at a time, of any size, and each entry or problem is handed on as soon
// as its line ends, so memory stays bounded whatever the length of the text or of its lines.
class TextReader {
public:
    TextReader(std::function<void(const Entry&)> onEntry, std::function<void(const Problem&)> onProblem);
    void Feed(QByteArrayView bytes);
    // The text has ended: its last line needs no line break.
    void Finish();
    bool Csv() const { return Mode == Form::Csv; }

private:
    enum class Form { Undecided, Lines, Csv };
    void Take(char c);
    void EndUnit();

    std::function<void(const Entry&)> OnEntry;
    std::function<void(const Problem&)> OnProblem;
    Form Mode = Form::Undecided;
    bool AtStart = true;  // no byte seen yet, for the byte order mark
    QByteArray Unit;      // a line, or in CSV a record of one or more lines: its first MaxLineBytes
    qint64 UnitBytes = 0; // and its length
    int UnitLine = 1;     // its first line's number
    int LinesEnded = 0;
    // Where a CSV record ends: the quoting of its current field, followed byte by byte.
    bool InQuotes = false;
    bool QuoteSeen = false; // a quote inside quotes: closing, or the first of a doubled pair
    bool FieldQuoted = false;
    bool FieldBlank = true;
};

// The whole text at once, for texts already in memory.
ParsedText ParseText(const QByteArray& utf8);

struct ImportOptions {
    bool Cut = false;             // cut long texts to fit rather than reject them
    bool AllowDuplicates = false; // keep words the list or the text already has
};

struct ExistingWord {
    int Record = 0;
    QString Word; // trimmed
};

struct PreparedRecords {
    std::vector<QByteArray> Records; // whole 133-byte live records, in text order
    std::vector<Problem> Problems;   // by line; the entries they name are left out
};

// What becomes of one entry of an import.
enum class Verdict {
    Added,
    Cut,             // added, its word or definition cut to fit (ImportOptions::Cut)
    TooLong,         // a word or definition too long for its field, not cut
    DuplicateInList, // a word the list has
    DuplicateInText, // a word of an earlier entry
    Unstorable,      // a character a record cannot hold
    ListFull,        // no room left below the records the game reads
    Refused,         // any other reason (an empty word)
};

struct Judgement {
    QByteArray Record; // the whole 133-byte record, empty when the entry is left out
    Verdict Kind = Verdict::Added;
    QString Problem; // why it is left out, as lumo-wordlist says it
    int Origin = 0;  // of a duplicate: the list's record or the text's line with the same word
};

// Turns entries into records as the editor writes them: texts placed at the start of their
// fields in Windows-1252, flag 0. Rejects empty words, texts too long for their fields (unless
// cut), characters that are not printable Windows-1252, duplicates of the list's live words or
// of earlier entries (unless allowed; compared as the list's search compares), and entries past
// `room` records. Entries are taken one at a time, so a text of any length costs no more than the
// records it adds.
class RecordMaker {
public:
    RecordMaker(const std::vector<ExistingWord>& existing, int room, const ImportOptions& options);
    ~RecordMaker();
    RecordMaker(const RecordMaker&) = delete;
    RecordMaker& operator=(const RecordMaker&) = delete;

    // The entry's whole 133-byte record, or an empty record with the reason.
    Judgement Make(const Entry& entry);

private:
    struct Seen;
    std::unique_ptr<Seen> Words;
    int Room = 0;
    int Made = 0;
    ImportOptions Options;
};

PreparedRecords PrepareRecords(const std::vector<Entry>& entries, const std::vector<ExistingWord>& existing,
                               int room, const ImportOptions& options);

// One live record as text: word and definition as the game reads them.
struct ExportedText {
    QByteArray Utf8;
    std::vector<Problem> Problems; // by record: records import could not read back, left out
};
// Writes the live records among `records`, numbered from `firstNumber`: TSV with a tab between
// word and definition, or CSV with the header row, which comes first when `firstNumber` is 1, so
// a list exported a block at a time reads as one text. Import reads it back to the same records.
ExportedText ExportRecords(const std::vector<QByteArray>& records, bool csv, int firstNumber = 1);

// The checks of a list file of `length` bytes as a whole: a partial record at its end, records
// beyond the game's reach.
std::vector<Problem> CheckListLength(qint64 length);
// The checks of consecutive records of a list, numbered from `firstNumber`; the last may be a
// trailing partial record.
std::vector<Problem> CheckRecords(QByteArrayView records, int firstNumber);
// Both, over a list file's bytes, in record order; empty when the list is clean. Only the records
// the game reads are looked at.
std::vector<Problem> CheckListBytes(const QByteArray& bytes);

// Whether a word has something to guess: a character whose upper case is A to Z.
bool HasGuessableLetter(const QString& word);
// Control characters as \xNN, so a text stays on one line of a listing.
QString Visible(const QString& text);
// A text as a message repeats it: visible, and cut after its first 40 characters with "…", so a
// rejected text of megabytes is named, not printed.
QString Echo(const QString& text);

} // namespace WordListText
