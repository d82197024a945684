/*
 * Turns UTF-8 word lists into fixed-width records and back, and checks the raw bytes of a list.
 * ParseText splits the bytes into lines, lets the first line choose between CSV and plain lines,
 * and gathers entries and problems side by side. PrepareRecords then tests those entries against
 * the list and each other and builds the record bytes. ExportRecords goes the other way and
 * applies the same character test, so what it writes passes that test on import. No state is kept
 * between calls; bad input becomes a Problem with a number, and the work goes on with the next
 * line or record.
 */
#include "WordListText.h"

#include "core/ListCollation.h"
#include "wordlist/Hangman1.h"
#include "wordlist/WordRecord.h"

#include <QCollatorSortKey>
#include <QStringDecoder>

#include <map>

namespace WordListText {
namespace {

constexpr int MaxRecords = WordRecord::MaxRecords;

struct Line {
    QString Text;
    bool Valid = true;
};

// Lines end in LF or CRLF. A UTF-8 sequence never holds the byte 0x0A, so splitting the bytes
// first and decoding each line alone lets one bad line be reported without losing the others.
std::vector<Line> SplitLines(QByteArray bytes)
{
    // The mark would otherwise stay glued to the first word and could keep the header from being
    // recognised.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    std::vector<Line> lines;
    qsizetype start = 0;
    // A final line break opens no extra line: "a\n" gives one line, and empty input gives none.
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArray raw = bytes.mid(start, end - start);
        if (raw.endsWith('\r'))
            raw.chop(1);
        // Stateless makes a sequence cut short at the end of the line count as an error at once,
        // instead of being held back for more bytes.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        Line line;
        line.Text = decoder.decode(raw);
        line.Valid = !decoder.hasError();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

bool IsBlankChar(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// Spreadsheets and editors pad columns with spaces and tabs; neither belongs to a word.
QString TrimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlankChar(text[begin]))
        ++begin;
    while (end > begin && IsBlankChar(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

const QString InvalidUtf8 = QStringLiteral("not valid UTF-8");

// One CSV record from line `first` on; a quoted field may run over several lines.
struct CsvRecord {
    // Holds at least one field, since the last field is added even when it is empty.
    QStringList Fields;
    int NextLine = 0;
    // Counted from 1, so 0 can mean that no line was bad.
    int BadLine = 0; // a line of the record that is not valid UTF-8
    bool Unclosed = false;
};

// Needs `first` to be a valid index into `lines`. Outside quotes a record ends with its line;
// inside quotes it takes in the next line as well, so an open quote that is never closed runs to
// the end of the text.
CsvRecord ReadCsvRecord(const std::vector<Line>& lines, int first)
{
    CsvRecord record;
    QString field;
    bool inQuotes = false;
    // Stays set after the closing quote until the next comma, so a field opens quotes only once:
    // "a" "b" gives the text a "b", with the second pair kept as plain characters.
    bool quoted = false;
    int index = first;
    for (;;) {
        const Line& line = lines[size_t(index)];
        if (!line.Valid && record.BadLine == 0)
            record.BadLine = index + 1;
        const QString& text = line.Text;
        for (qsizetype k = 0; k < text.size(); ++k) {
            const QChar c = text[k];
            if (inQuotes) {
                // Inside quotes a comma is plain text, and two quotes in a row stand for one:
                // "a""b" gives a"b. The ++k steps over the second of the pair so it is not taken
                // for the closing quote.
                if (c != QLatin1Char('"'))
                    field += c;
                else if (k + 1 < text.size() && text[k + 1] == QLatin1Char('"'))
                    field += text[++k];
                else
                    inQuotes = false;
            } else if (c == QLatin1Char('"') && !quoted && TrimBlanks(field).isEmpty()) {
                inQuotes = quoted = true;
                // Drops the blanks that stood before the opening quote; they are padding, not part
                // of the field.
                field.clear();
            } else if (c == QLatin1Char(',')) {
                record.Fields << field;
                field.clear();
                quoted = false;
            } else {
                field += c;
            }
        }
        if (inQuotes && size_t(index) + 1 < lines.size()) {
            // The splitting removed the line break, so it is put back. TrimBlanks leaves it alone,
            // and CharacterProblem later rejects a text that still holds it.
            field += QLatin1Char('\n');
            ++index;
            continue;
        }
        break;
    }
    record.Fields << field;
    record.Unclosed = inQuotes;
    // At least one past `first`, so ParseCsv moves forward on each pass.
    record.NextLine = index + 1;
    return record;
}

bool IsCsvHeader(const std::vector<Line>& lines)
{
    // Every exported tab-separated line holds a tab, and a tab line is never the header: its first
    // word may well be "word" with a definition that starts with a comma.
    if (lines.empty() || !lines.front().Valid || lines.front().Text.contains(QLatin1Char('\t')))
        return false;
    // A match uses up exactly one line: a header field that ran over a line break would keep the
    // break and fail the comparison. ParseCsv relies on this when it starts at the second line.
    const QStringList fields = ReadCsvRecord(lines, 0).Fields;
    return fields.size() == 2 &&
           TrimBlanks(fields[0]).compare(QLatin1String("word"), Qt::CaseInsensitive) == 0 &&
           TrimBlanks(fields[1]).compare(QLatin1String("definition"), Qt::CaseInsensitive) == 0;
}

void ParseCsv(const std::vector<Line>& lines, ParsedText& parsed)
{
    int index = 1; // after the header
    while (size_t(index) < lines.size()) {
        // Taken before `index` moves on, so problems and entries name the line where the record
        // begins. Only bad UTF-8 is reported at its own line within the record.
        const int lineNumber = index + 1;
        const CsvRecord record = ReadCsvRecord(lines, index);
        index = record.NextLine;
        if (record.BadLine != 0) {
            parsed.Problems.push_back({record.BadLine, InvalidUtf8});
            continue;
        }
        if (record.Unclosed) {
            parsed.Problems.push_back({lineNumber, QStringLiteral("a quoted field is not closed")});
            continue;
        }
        bool extra = false;
        // Spreadsheets may add empty columns: "cat,pet,," passes, while "cat,pet,x" is refused
        // rather than losing the x.
        for (qsizetype f = 2; f < record.Fields.size(); ++f)
            extra = extra || !TrimBlanks(record.Fields[f]).isEmpty();
        if (extra) {
            parsed.Problems.push_back({lineNumber, QStringLiteral("more than two fields")});
            continue;
        }
        const QString word = TrimBlanks(record.Fields[0]);
        const QString definition = record.Fields.size() > 1 ? TrimBlanks(record.Fields[1]) : QString();
        // Both must be empty. A row with only a definition goes on as an entry, and PrepareRecords
        // reports its empty word.
        if (word.isEmpty() && definition.isEmpty())
            continue; // a blank line, or an empty row of a spreadsheet
        parsed.Entries.push_back({lineNumber, word, definition});
    }
}

void ParseLines(const std::vector<Line>& lines, ParsedText& parsed)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        const int lineNumber = int(i) + 1;
        if (!lines[i].Valid) {
            parsed.Problems.push_back({lineNumber, InvalidUtf8});
            continue;
        }
        const QString& text = lines[i].Text;
        if (TrimBlanks(text).isEmpty())
            continue;
        // Only the first separator splits. In a line with two tabs, the second stays in the
        // definition, where CharacterProblem refuses it as U+0009 unless trimming took it off the
        // end.
        qsizetype separator = text.indexOf(QLatin1Char('\t'));
        if (separator < 0)
            separator = text.indexOf(QLatin1Char(';'));
        if (separator < 0)
            parsed.Entries.push_back({lineNumber, TrimBlanks(text), QString()});
        else
            parsed.Entries.push_back({lineNumber, TrimBlanks(text.left(separator)),
                                      TrimBlanks(text.mid(separator + 1))});
    }
}

QString CodePoint(char32_t c)
{
    // Four digits is the least width, not a limit: 0x9 gives U+0009 and 0x1F600 gives U+1F600.
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

// Why a text cannot go into a record as it is, or an empty text.
QString CharacterProblem(const QString& text, const QString& field)
{
    // Goes by whole code points, so a character stored as a surrogate pair is named once with its
    // real number. Only the first offending character is reported.
    for (const char32_t c : QStringView(text).toUcs4()) {
        if (IsPrintable1252(c))
            continue;
        if (c < 0x20 || (c >= 0x7F && c < 0xA0))
            return QStringLiteral("control character %1 in the %2").arg(CodePoint(c), field);
        return QStringLiteral("\"%1\" (%2) in the %3 has no Windows-1252 form")
            .arg(QString::fromUcs4(&c, 1), CodePoint(c), field);
    }
    return {};
}

// Cutting can leave a blank at the new end, hence the second trim: "North Pole star" cut to 11
// characters ends in a space and becomes "North Pole". A text that fits comes back unchanged.
QString CutTo(const QString& text, int width)
{
    const QList<uint> ucs4 = QStringView(text).toUcs4();
    if (ucs4.size() <= width)
        return text;
    return TrimBlanks(QString::fromUcs4(reinterpret_cast<const char32_t*>(ucs4.constData()), width));
}

qsizetype Characters(const QString& text) { return QStringView(text).toUcs4().size(); }

// Orders the map of words already seen. Words whose keys compare as equal count as duplicates,
// even when their characters differ.
struct KeyLess {
    bool operator()(const QCollatorSortKey& a, const QCollatorSortKey& b) const { return a.compare(b) < 0; }
};

// Takes a byte, not a code point as IsPrintable1252 does: byte 0x80 is the euro sign and passes
// here, while U+0080 is a control character and fails there.
bool IsPrintableByte(uchar b)
{
    if (b < 0x20 || b == 0x7F)
        return false;
    // Windows-1252 assigns no character to these five bytes.
    return b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D;
}

QString CsvField(const QString& text)
{
    // Line breaks need no test here, because ExportRecords has already refused control characters.
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer pair goes on, or the outer pair would be doubled
    // too: 5" nail becomes "5"" nail".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

bool IsPrintable1252(char32_t c)
{
    if (c < 0x80)
        return c >= 0x20 && c != 0x7F;
    if (c >= 0xA0 && c <= 0xFF)
        return true;
    // Refuses the control range 0x80 to 0x9F, and also code points over 0xFFFF, which the cast
    // below would shorten: U+120AC would turn into U+20AC, the euro sign, and pass.
    if (c < 0xA0 || c > 0xFFFF)
        return false;
    // The program's own table says which other characters have a byte of their own.
    const QString one = QString(QChar(char16_t(c)));
    // A character counts only if it comes back from its byte unchanged; a substitute fails the
    // comparison.
    return FromCp1252(ToCp1252(one)) == one;
}

bool HasGuessableLetter(const QString& word)
{
    // Accented capitals lie outside A to Z, so "é" alone gives false, as does "42".
    for (const QChar c : word) {
        const char16_t upper = c.toUpper().unicode();
        if (upper >= u'A' && upper <= u'Z')
            return true;
    }
    return false;
}

QString Visible(const QString& text)
{
    QString shown;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // 0x1B is shown as \x1B. A backslash already in the text is not escaped, so the result is
        // for reading, not for turning back.
        if (u < 0x20 || (u >= 0x7F && u < 0xA0))
            shown += QStringLiteral("\\x") +
                     QString::number(uint(u), 16).rightJustified(2, QLatin1Char('0')).toUpper();
        else
            shown += c;
    }
    return shown;
}

ParsedText ParseText(const QByteArray& utf8)
{
    const std::vector<Line> lines = SplitLines(utf8);
    ParsedText parsed;
    // Decided once for the whole text; a header further down is read as an ordinary line.
    parsed.Csv = IsCsvHeader(lines);
    if (parsed.Csv)
        ParseCsv(lines, parsed);
    else
        ParseLines(lines, parsed);
    return parsed;
}

PreparedRecords PrepareRecords(const std::vector<Entry>& entries, const std::vector<ExistingWord>& existing,
                               int room, const ImportOptions& options)
{
    PreparedRecords prepared;
    std::map<QCollatorSortKey, QString, KeyLess> seen;
    if (!options.AllowDuplicates)
        for (const ExistingWord& word : existing)
            seen.emplace(ListSortKey(word.Word), QStringLiteral("record %1").arg(word.Record));

    // Each entry ends as exactly one record or one problem, at the first test it fails.
    for (const Entry& entry : entries) {
        const auto reject = [&](const QString& text) { prepared.Problems.push_back({entry.Line, text}); };
        QString word = entry.Word;
        QString definition = entry.Definition;
        if (word.isEmpty()) {
            reject(QStringLiteral("empty word"));
            continue;
        }
        // Comes before the length tests: once it passes, each character takes one Windows-1252
        // byte, so counting characters measures the field.
        QString problem = CharacterProblem(word, QStringLiteral("word"));
        if (problem.isEmpty())
            problem = CharacterProblem(definition, QStringLiteral("definition"));
        if (!problem.isEmpty()) {
            reject(problem);
            continue;
        }
        if (Characters(word) > WordRecord::WordWidth && !options.Cut) {
            reject(QStringLiteral("word \"%1\" is %2 characters, more than %3")
                       .arg(word)
                       .arg(Characters(word))
                       .arg(WordRecord::WordWidth));
            continue;
        }
        if (Characters(definition) > WordRecord::DefinitionWidth && !options.Cut) {
            reject(QStringLiteral("definition is %1 characters, more than %2")
                       .arg(Characters(definition))
                       .arg(WordRecord::DefinitionWidth));
            continue;
        }
        // Cutting comes before the duplicate test, since cutting can make words equal:
        // "photographer" and "photographers" both become "photographe", and the second is
        // rejected.
        word = CutTo(word, WordRecord::WordWidth);
        definition = CutTo(definition, WordRecord::DefinitionWidth);
        if (!options.AllowDuplicates) {
            // One call both looks up and adds. When the key is already there, the map stays
            // unchanged and `at` points to the earlier word.
            const auto [at, added] = seen.emplace(ListSortKey(word),
                                                  QStringLiteral("line %1").arg(entry.Line));
            if (!added) {
                reject(QStringLiteral("\"%1\" is already in the list (%2)").arg(word, at->second));
                continue;
            }
        }
        // A room of 0 or less rejects each entry that gets this far. The loop goes on so that the
        // remaining entries are reported too; a word turned away here is already in `seen`, so its
        // repeat is called a duplicate.
        if (int(prepared.Records.size()) >= room) {
            reject(QStringLiteral("the list is full (%1 records)").arg(MaxRecords));
            continue;
        }
        WordRecord record;
        record.SetWord(word);
        record.SetDefinition(definition);
        prepared.Records.push_back(record.ToBytes());
    }
    return prepared;
}

ExportedText ExportRecords(const std::vector<QByteArray>& records, bool csv)
{
    ExportedText exported;
    QString text;
    if (csv)
        text += QStringLiteral("word,definition\n");
    for (size_t i = 0; i < records.size(); ++i) {
        // Deleted records are counted as well, so the number is the record's place in `records`.
        const int number = int(i) + 1;
        if (WordRecord::BytesDeleted(records[i]))
            continue;
        const WordRecord record = WordRecord::FromBytes(records[i]);
        const QString word = record.TrimmedWord();
        const QString definition = record.TrimmedDefinition();
        QString problem = word.isEmpty() ? QStringLiteral("empty word") : QString();
        if (problem.isEmpty())
            problem = CharacterProblem(word, QStringLiteral("word"));
        if (problem.isEmpty())
            problem = CharacterProblem(definition, QStringLiteral("definition"));
        if (!problem.isEmpty()) {
            exported.Problems.push_back({number, problem + QStringLiteral(", not exported")});
            continue;
        }
        // The tab is written even before an empty definition. It makes import split there, so the
        // word "a;b" is not split at its semicolon, and a first line is not taken for a CSV
        // header.
        if (csv)
            text += CsvField(word) + QLatin1Char(',') + CsvField(definition) + QLatin1Char('\n');
        else
            text += word + QLatin1Char('\t') + definition + QLatin1Char('\n');
    }
    exported.Utf8 = text.toUtf8();
    return exported;
}

std::vector<Problem> CheckListBytes(const QByteArray& bytes)
{
    std::vector<Problem> problems;
    const qint64 count = Hangman1::WholeRecords(bytes.size());
    const qsizetype partial = bytes.size() % WordRecord::Size;
    // With 133-byte records, a tail of 67 bytes or more is reported as a partial record and one of
    // 1 to 66 bytes as stray.
    if (partial != 0 && partial * 2 > WordRecord::Size)
        problems.push_back({0,
                            QStringLiteral("the file ends in a partial record of %1 bytes, read as record %2")
                                .arg(partial)
                                .arg(count)});
    else if (partial != 0)
        problems.push_back(
            {0, QStringLiteral("the file ends in %1 stray bytes, which the game ignores").arg(partial)});
    if (count > MaxRecords)
        problems.push_back({0, QStringLiteral("records %1 to %2 lie beyond the %3 the game reads")
                                   .arg(MaxRecords + 1)
                                   .arg(count)
                                   .arg(MaxRecords)});

    for (qint64 n = 1; n <= count; ++n) {
        const int number = int(n);
        const QByteArray chunk = bytes.mid((n - 1) * WordRecord::Size, WordRecord::Size);
        const WordRecord record = WordRecord::FromBytes(chunk);
        // Such a flag is only reported; the record still goes through the checks below unless
        // IsDeleted says otherwise.
        if (record.Deleted != 0 && record.Deleted != WordRecord::DeletedFlag)
            problems.push_back(
                {number, QStringLiteral("deleted flag %1 is neither 0 nor -1 (the record counts as live)")
                             .arg(record.Deleted)});
        // The texts of deleted records are not checked, only their flag.
        if (record.IsDeleted())
            continue;
        const QString word = record.TrimmedWord();
        if (word.isEmpty())
            problems.push_back({number, QStringLiteral("empty word")});
        else if (!HasGuessableLetter(word))
            problems.push_back(
                {number, QStringLiteral("word \"%1\" has no letter A to Z to guess").arg(Visible(word))});
        const QByteArray text = record.ToBytes().left(WordRecord::WordWidth + WordRecord::DefinitionWidth);
        for (qsizetype k = 0; k < text.size(); ++k) {
            if (!IsPrintableByte(uchar(text[k]))) {
                // The offset tells the fields apart, as the word comes first. With a width of 11,
                // a bad byte at 3 sets k to 10, and the loop's ++k goes on at 11, the first byte
                // of the definition.
                const bool inWord = k < WordRecord::WordWidth;
                problems.push_back(
                    {number, QStringLiteral("byte 0x%1 in the %2 is not a printable Windows-1252 character")
                                 .arg(uint(uchar(text[k])), 2, 16, QLatin1Char('0'))
                                 .arg(inWord ? QStringLiteral("word") : QStringLiteral("definition"))});
                // One finding a field is enough to find it.
                k = inWord ? WordRecord::WordWidth - 1 : text.size();
            }
        }
    }
    return problems;
}

} // namespace WordListText
