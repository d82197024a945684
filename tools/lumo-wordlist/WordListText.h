#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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

// Reads UTF-8 text (an optional byte order mark is dropped). When the first line is the header
// "word,definition", with no tab, the text is CSV (RFC 4180 quoting); otherwise each line is a word, then
// optionally a tab or a ";" and the definition. A line holding a tab is split at its first tab,
// so a word may contain ";". Blank lines are skipped.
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

// Turns entries into records as the editor writes them: texts placed at the start of their
// fields in Windows-1252, flag 0. Rejects empty words, texts too long for their fields (unless
// cut), characters that are not printable Windows-1252, duplicates of the list's live words or
// of earlier entries (unless allowed; compared as the list's search compares), and entries past
// `room` records.
PreparedRecords PrepareRecords(const std::vector<Entry>& entries, const std::vector<ExistingWord>& existing,
                               int room, const ImportOptions& options);

// One live record as text: word and definition as the game reads them.
struct ExportedText {
    QByteArray Utf8;
    std::vector<Problem> Problems; // by record: records import could not read back, left out
};
// Writes the live records among `records` (numbered from 1): TSV with a tab between word and
// definition, or CSV with the header row. Import reads it back to the same records.
ExportedText ExportRecords(const std::vector<QByteArray>& records, bool csv);

// The checks of a list file's bytes, in record order; empty when the list is clean.
std::vector<Problem> CheckListBytes(const QByteArray& bytes);

// True for a character a record can hold and the game can show: printable Windows-1252.
bool IsPrintable1252(char32_t c);
// Whether a word has something to guess: a character whose upper case is A to Z.
bool HasGuessableLetter(const QString& word);
// Control characters as \xNN, so a text stays on one line of a listing.
QString Visible(const QString& text);

} // namespace WordListText
