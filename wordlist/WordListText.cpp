// SPDX-License-Identifier: MIT
#include "wordlist/WordListText.h"

#include "core/GameRound.h"
#include "core/ListCollation.h"
#include "wordlist/Hangman1.h"
#include "wordlist/WordRecord.h"

#include <QStringDecoder>

#include <algorithm>
#include <map>

namespace WordListText {
namespace {

constexpr int MaxRecords = WordRecord::MaxRecords;

// A line that did not decode is kept with Valid false, so that the lines after it keep their
// numbers and the parser can report it.
struct Line {
    QString Text;
    bool Valid = true;
};

// Lines end in LF or CRLF. A UTF-8 sequence never holds the byte 0x0A, so splitting the bytes
// first and decoding each line alone lets one bad line be reported without losing the others.
std::vector<Line> SplitLines(QByteArrayView bytes)
{
    std::vector<Line> lines;
    qsizetype start = 0;
    // The test is <= so that empty input still gives one empty line: callers may take front()
    // without asking. Likewise "a\n" gives "a" and an empty line.
    while (start <= bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArrayView raw = bytes.sliced(start, end - start);
        // One CR is dropped at most; a CR elsewhere in the line stays in the text.
        if (raw.endsWith('\r'))
            raw.chop(1);
        // A decoder of its own for each line, so that hasError tells of this line alone.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        Line line;
        line.Text = decoder.decode(raw);
        line.Valid = !decoder.hasError();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// A no-break space is not a blank here, so it stays part of a word.
bool IsBlankChar(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// Spreadsheets and editors pad columns with spaces and tabs; neither belongs to a word.
QString TrimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlankChar(text[begin]))
        ++begin;
    // The lower bound is `begin`, so a text of blanks alone ends with both at the same place and
    // comes out empty.
    while (end > begin && IsBlankChar(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

const QString InvalidUtf8 = QStringLiteral("not valid UTF-8");

// One CSV record from line `first` on; a quoted field may run over several lines.
struct CsvRecord {
    QStringList Fields;
    // An index into the lines, from 0, where the next record starts.
    int NextLine = 0;
    // Counted from 1, so that 0 can mean that every line was valid.
    int BadLine = 0; // a line of the record that is not valid UTF-8
    bool Unclosed = false;
};

// Walks the characters with two flags: `inQuotes` while a quoted part is open, `quoted` once the
// field has had one. The line "a ""b"", c",d gives the fields a "b", c and d: the doubled quotes
// become one each, and the comma between the outer quotes does not separate.
CsvRecord ReadCsvRecord(const std::vector<Line>& lines, int first)
{
    CsvRecord record;
    QString field;
    bool inQuotes = false;
    bool quoted = false;
    int index = first;
    for (;;) {
        const Line& line = lines[size_t(index)];
        // Reading goes on after a bad line, so that NextLine still lands behind the whole record;
        // only the first bad line is kept.
        if (!line.Valid && record.BadLine == 0)
            record.BadLine = index + 1;
        const QString& text = line.Text;
        for (qsizetype k = 0; k < text.size(); ++k) {
            const QChar c = text[k];
            if (inQuotes) {
                if (c != QLatin1Char('"'))
                    field += c;
                else if (k + 1 < text.size() && text[k + 1] == QLatin1Char('"'))
                    field += text[++k];
                else
                    inQuotes = false;
            } else if (c == QLatin1Char('"') && !quoted && TrimBlanks(field).isEmpty()) {
                // A quote opens a field only when nothing but blanks came before it, and clear()
                // drops those blanks. In ab"c the quote is an ordinary character, and so is a
                // second opening quote after a closed part.
                inQuotes = quoted = true;
                field.clear();
            } else if (c == QLatin1Char(',')) {
                record.Fields << field;
                field.clear();
                quoted = false;
            } else {
                field += c;
            }
        }
        // An open quote takes in the next line, joined by a single LF whatever the line ending
        // was. On the last line the loop ends with `inQuotes` still set, which becomes Unclosed.
        if (inQuotes && size_t(index) + 1 < lines.size()) {
            field += QLatin1Char('\n');
            ++index;
            continue;
        }
        break;
    }
    record.Fields << field;
    record.Unclosed = inQuotes;
    record.NextLine = index + 1;
    return record;
}

// Every exported tab-separated line holds a tab, and a tab line is never the header: its first
// word may well be "word" with a definition that starts with a comma. A quote left open is no
// header either.
bool IsCsvHeader(const Line& line)
{
    if (!line.Valid || line.Text.contains(QLatin1Char('\t')))
        return false;
    const CsvRecord record = ReadCsvRecord({line}, 0);
    // Blanks around the names, quotes and letter case do not matter: Word , "Definition" is a
    // header too. A third column, even an empty one, makes it an ordinary line.
    return !record.Unclosed && record.Fields.size() == 2 &&
           TrimBlanks(record.Fields[0]).compare(QLatin1String("word"), Qt::CaseInsensitive) == 0 &&
           TrimBlanks(record.Fields[1]).compare(QLatin1String("definition"), Qt::CaseInsensitive) == 0;
}

// The CSV records among `lines`, the first of which is line `firstLine` of the text.
void ParseCsv(const std::vector<Line>& lines, int firstLine, const std::function<void(const Entry&)>& onEntry,
              const std::function<void(const Problem&)>& onProblem)
{
    int index = 0;
    while (size_t(index) < lines.size()) {
        const int lineNumber = firstLine + index;
        const CsvRecord record = ReadCsvRecord(lines, index);
        // Moved on before any of the checks below, so that a refused record is passed over and not
        // read again.
        index = record.NextLine;
        if (record.BadLine != 0) {
            onProblem({firstLine + record.BadLine - 1, InvalidUtf8});
            continue;
        }
        if (record.Unclosed) {
            onProblem({lineNumber, QStringLiteral("a quoted field is not closed")});
            continue;
        }
        bool extra = false;
        // Blank fields past the second are let through, as in cat,animal,, while an unquoted comma
        // in the definition leaves text in a third field and the record is refused.
        for (qsizetype f = 2; f < record.Fields.size(); ++f)
            extra = extra || !TrimBlanks(record.Fields[f]).isEmpty();
        if (extra) {
            onProblem({lineNumber, QStringLiteral("more than two fields")});
            continue;
        }
        const QString word = TrimBlanks(record.Fields[0]);
        // A record of a single field is a word without a definition.
        const QString definition = record.Fields.size() > 1 ? TrimBlanks(record.Fields[1]) : QString();
        if (word.isEmpty() && definition.isEmpty())
            continue; // a blank line, or an empty row of a spreadsheet
        onEntry({lineNumber, word, definition});
    }
}

void ParseLine(const Line& line, int lineNumber, const std::function<void(const Entry&)>& onEntry,
               const std::function<void(const Problem&)>& onProblem)
{
    if (!line.Valid) {
        onProblem({lineNumber, InvalidUtf8});
        return;
    }
    const QString& text = line.Text;
    // A blank line is neither an entry nor a problem.
    if (TrimBlanks(text).isEmpty())
        return;
    // A tab wins over a semicolon, and only the first separator splits the line. With a tab after
    // "cat", the rest "a; b" is the definition whole; cat;a;b gives the definition a;b.
    qsizetype separator = text.indexOf(QLatin1Char('\t'));
    if (separator < 0)
        separator = text.indexOf(QLatin1Char(';'));
    if (separator < 0)
        onEntry({lineNumber, TrimBlanks(text), QString()});
    else
        onEntry({lineNumber, TrimBlanks(text.left(separator)), TrimBlanks(text.mid(separator + 1))});
}

// The start of a text too long to read, as a message shows it: enough bytes for the characters
// Echo keeps and one more, so that it shows there is more.
QString EchoBytes(const QByteArray& start)
{
    // The 40 characters Echo shows take at most 160 bytes, so a sequence broken by the cut at byte
    // 164 falls behind them.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    return Echo(decoder.decode(QByteArrayView(start).first(std::min<qsizetype>(start.size(), 4 * 41))));
}

QString CodePoint(char32_t c)
{
    // At least four hex digits: a tab is U+0009, while a character beyond U+FFFF shows five or
    // six.
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

// Why a text cannot go into a record as it is, or an empty text.
QString CharacterProblem(const QString& text, const QString& field)
{
    // Goes by code points, so that a surrogate pair is judged and named as one character. The
    // first problem ends the search.
    for (const char32_t c : QStringView(text).toUcs4()) {
        if (IsPrintable1252(c))
            continue;
        // These are code points, not bytes: U+0080 to U+009F are control characters, although most
        // bytes of those values stand for printable characters in Windows-1252.
        if (c < 0x20 || (c >= 0x7F && c < 0xA0))
            return QStringLiteral("control character %1 in the %2").arg(CodePoint(c), field);
        return QStringLiteral("\"%1\" (%2) in the %3 has no Windows-1252 form")
            .arg(QString::fromUcs4(&c, 1), CodePoint(c), field);
    }
    return {};
}

QString CutTo(const QString& text, int width)
{
    const QList<uint> ucs4 = QStringView(text).toUcs4();
    if (ucs4.size() <= width)
        return text;
    // The cut may fall just behind a space between two words, so the result is trimmed again: "abc
    // def" cut to 4 is "abc", not "abc ".
    return TrimBlanks(QString::fromUcs4(reinterpret_cast<const char32_t*>(ucs4.constData()), width));
}

qsizetype Characters(const QString& text) { return QStringView(text).toUcs4().size(); }

bool IsPrintableByte(uchar b)
{
    if (b < 0x20 || b == 0x7F)
        return false;
    // Windows-1252 assigns no character to these five bytes.
    return b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D;
}

QString CsvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')))
        return text;
    QString quoted = text;
    // The inner quotes are doubled before the outer pair is put on, which must stay single: say
    // "hi", you becomes "say ""hi"", you", as ReadCsvRecord reads it back.
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

bool HasGuessableLetter(const QString& word) { return GameRound::HasLetterToGuess(word, false); }

QString Echo(const QString& text)
{
    constexpr int Shown = 40;
    qsizetype end = 0;
    // Steps over a surrogate pair as one character, so that the cut never splits it; a lone
    // surrogate counts as one by itself.
    for (int n = 0; n < Shown && end < text.size(); ++n)
        end += text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate() ? 2 : 1;
    // A text of exactly 40 characters is shown whole, without the ellipsis. The cut is made before
    // Visible, so an escape such as \x09 counts as the one character it stands for.
    if (end == text.size())
        return Visible(text);
    return Visible(text.left(end)) + QChar(0x2026);
}

QString Visible(const QString& text)
{
    // A control character is written as its code in two hex digits, a tab as \x09, so that a
    // message stays on one line.
    QString shown;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0))
            shown += QStringLiteral("\\x") +
                     QString::number(uint(u), 16).rightJustified(2, QLatin1Char('0')).toUpper();
        else
            shown += c;
    }
    return shown;
}

TextReader::TextReader(std::function<void(const Entry&)> onEntry,
                       std::function<void(const Problem&)> onProblem)
    : OnEntry(std::move(onEntry)), OnProblem(std::move(onProblem))
{
}

// Gathers one unit at a time, a line or, in CSV, a record, and hands it to EndUnit. A piece may
// end in the middle of a unit; Unit and UnitBytes carry it over to the next call.
void TextReader::Feed(QByteArrayView bytes)
{
    for (qsizetype k = 0; k < bytes.size(); ++k) {
        // Asked again on each turn, because the first line's EndUnit may switch the form to CSV;
        // the rest of the same piece then goes through Take.
        if (Mode != Form::Csv) {
            // Lines alone: find the line's end in one go.
            const qsizetype end = bytes.indexOf('\n', k);
            const qsizetype stop = end < 0 ? bytes.size() : end;
            const QByteArrayView part = bytes.sliced(k, stop - k);
            // Unit stops growing at MaxLineBytes while UnitBytes goes on counting, so a line of
            // any length takes bounded memory and its true length can still be reported.
            if (Unit.size() < MaxLineBytes)
                Unit += part.first(std::min<qsizetype>(part.size(), MaxLineBytes - Unit.size()));
            UnitBytes += part.size();
            // Puts `k` on the line feed itself; the loop's own step moves past it.
            k = stop;
            if (end >= 0)
                EndUnit();
            continue;
        }
        Take(bytes[k]);
    }
}

void TextReader::Take(char c)
{
    // A line feed ends the record unless a quote is open. After a quote within a quoted field
    // InQuotes is still set, but the line feed shows that this quote was the closing one.
    if (c == '\n' && !(InQuotes && !QuoteSeen)) {
        InQuotes = QuoteSeen = FieldQuoted = false;
        FieldBlank = true;
        EndUnit();
        return;
    }
    // Bytes past the limit are not kept but still run through the quote flags below, as the end of
    // an overlong record is found by them.
    if (Unit.size() < MaxLineBytes)
        Unit += c;
    ++UnitBytes;
    if (c == '\n') {
        ++LinesEnded; // inside a quoted field the record goes on
        return;
    }
    // As ReadCsvRecord reads the characters: bytes are enough, as quotes, commas and blanks are
    // ASCII and no byte of a longer UTF-8 sequence is.
    if (QuoteSeen) {
        // Whether a quote closes the field depends on the byte after it, which may come only with
        // the next piece; so the decision waits here. Any byte but a second quote closes the field
        // and is then treated as one outside quotes.
        QuoteSeen = false;
        if (c == '"')
            return; // a doubled quote stands for one
        InQuotes = false;
    }
    if (InQuotes) {
        QuoteSeen = c == '"';
    } else if (c == '"' && !FieldQuoted && FieldBlank) {
        InQuotes = FieldQuoted = true;
    } else if (c == ',') {
        FieldQuoted = false;
        FieldBlank = true;
    } else {
        // Once another character has come, the field stays not blank until a comma or the end of
        // the record, so a later quote cannot open it.
        FieldBlank = FieldBlank && (c == ' ' || c == '\t');
    }
}

void TextReader::EndUnit()
{
    const int first = UnitLine;
    const int lines = LinesEnded + 1;
    UnitLine += lines;
    LinesEnded = 0;
    // The state is emptied before anything is reported, so every way out below leaves the reader
    // ready for the next unit.
    QByteArray bytes = std::exchange(Unit, QByteArray());
    qint64 length = std::exchange(UnitBytes, 0);
    // The flag is cleared by the first unit whether or not it starts with a byte order mark; the
    // same three bytes later in the text are left as they are.
    if (std::exchange(AtStart, false) && bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
        length -= 3;
    }
    // Judged by the counted length, as `bytes` holds only the start of such a unit. It is reported
    // and dropped, not read in part.
    if (length > MaxLineBytes) {
        OnProblem({first,
                   QStringLiteral("%1 is %2 bytes long, more than %3: \"%4\"")
                       .arg(lines > 1 ? QStringLiteral("the record") : QStringLiteral("the line"),
                            QString::number(length), QString::number(MaxLineBytes), EchoBytes(bytes))});
        // An overlong first line is no header, so the text is read as plain lines from here on.
        if (Mode == Form::Undecided)
            Mode = Form::Lines;
        return;
    }
    // The first line settles the form for the whole text. A CSV header gives no entry; any other
    // first line is already a word and is parsed at once.
    if (Mode == Form::Undecided) {
        const std::vector<Line> header = SplitLines(bytes);
        Mode = IsCsvHeader(header.front()) ? Form::Csv : Form::Lines;
        if (Mode == Form::Lines)
            ParseLine(header.front(), first, OnEntry, OnProblem);
        return;
    }
    // In the plain form a unit is a single line, so front() is all of it. A CSV record may hold
    // line breaks and is split again, with `first` giving its place in the text.
    if (Mode == Form::Lines)
        ParseLine(SplitLines(bytes).front(), first, OnEntry, OnProblem);
    else
        ParseCsv(SplitLines(bytes), first, OnEntry, OnProblem);
}

void TextReader::Finish()
{
    // Only a last line without a line feed is still waiting here; after a final line feed there is
    // nothing left to end.
    if (UnitBytes > 0) {
        // A quote left open can swallow the rest of the text. Past the limit, the open quote is
        // the more useful message than the record's length; a shorter one goes through EndUnit,
        // and ParseCsv reports it as not closed.
        if (InQuotes && !QuoteSeen && UnitBytes > MaxLineBytes) {
            OnProblem({UnitLine, QStringLiteral("a quoted field is not closed")});
            return;
        }
        EndUnit();
    }
}

ParsedText ParseText(const QByteArray& utf8)
{
    ParsedText parsed;
    TextReader reader([&parsed](const Entry& entry) { parsed.Entries.push_back(entry); },
                      [&parsed](const Problem& problem) { parsed.Problems.push_back(problem); });
    reader.Feed(utf8);
    reader.Finish();
    // Asked after Finish, since a text of one line without a line feed gets its form only there.
    parsed.Csv = reader.Csv();
    return parsed;
}

// Where a word was seen first, named only when a duplicate is reported.
struct Origin {
    int Number = 0;
    bool InList = false; // a record of the list, else a line of the text
};

// Words whose keys compare equal share one entry. The order of the map serves Make twice: one
// lower_bound finds the duplicate or else the place to insert.
struct RecordMaker::Seen {
    std::map<ListTextKey, Origin> Words;
};

namespace {

// Whether every character of `text` has a byte of its own that is the character's own code
// (printable ASCII and Latin-1): then a character is one QChar and one byte of the record, and
// the checks and the encoding need no table. Other texts go the general way.
bool IsPlainLatin1(QStringView text)
{
    // U+0080 to U+009F are left out because there the code and the Windows-1252 byte differ: the
    // euro sign is U+20AC but byte 0x80. Surrogates lie above 0xFF and fail as well.
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u <= 0xFF);
    });
}

// The field of a record holding such a text, cut or filled with spaces to `width` bytes.
void PutLatin1(char* field, QStringView text, int width)
{
    // Fills exactly `width` bytes, with no terminator, so the next field can follow directly.
    const qsizetype n = std::min<qsizetype>(text.size(), width);
    for (qsizetype i = 0; i < n; ++i)
        field[i] = char(text[i].unicode());
    std::fill(field + n, field + width, ' ');
}

} // namespace

RecordMaker::RecordMaker(const std::vector<ExistingWord>& existing, int room, const ImportOptions& options)
    : Words(std::make_unique<Seen>()), Room(room), Options(options)
{
    // emplace keeps what is there, so of equal words in `existing` the first one gives the record
    // number named in messages. When duplicates are allowed the map is not used at all.
    if (!Options.AllowDuplicates)
        for (const ExistingWord& word : existing)
            Words->Words.emplace(ListTextKey(word.Word), Origin{word.Record, true});
}

// Defined here, where Seen is a complete type, as the unique_ptr needs it to delete its object.
RecordMaker::~RecordMaker() = default;

// The order of the checks decides which verdict an entry with several faults gets: empty, then
// unstorable, too long, duplicate and last a full list. Every refusal returns an empty Record, by
// which PrepareRecords tells it from a made one.
Judgement RecordMaker::Make(const Entry& entry)
{
    QString word = entry.Word;
    QString definition = entry.Definition;
    if (word.isEmpty())
        return {{}, Verdict::Refused, QStringLiteral("empty word")};
    // Most texts are plain Latin-1, where a character is a QChar and nothing needs decoding.
    const bool latin1 = IsPlainLatin1(word) && IsPlainLatin1(definition);
    if (!latin1) {
        QString problem = CharacterProblem(word, QStringLiteral("word"));
        if (problem.isEmpty())
            problem = CharacterProblem(definition, QStringLiteral("definition"));
        if (!problem.isEmpty())
            return {{}, Verdict::Unstorable, problem};
    }
    const qsizetype wordCharacters = latin1 ? word.size() : Characters(word);
    const qsizetype definitionCharacters = latin1 ? definition.size() : Characters(definition);
    // The texts go into one arg call, so a word that itself holds "%2" is shown unchanged.
    if (wordCharacters > WordRecord::WordWidth && !Options.Cut)
        return {
            {},
            Verdict::TooLong,
            QStringLiteral("word \"%1\" is %2 characters, more than %3")
                .arg(Echo(word), QString::number(wordCharacters), QString::number(WordRecord::WordWidth))};
    if (definitionCharacters > WordRecord::DefinitionWidth && !Options.Cut)
        return {{},
                Verdict::TooLong,
                QStringLiteral("definition is %1 characters, more than %2")
                    .arg(definitionCharacters)
                    .arg(WordRecord::DefinitionWidth)};
    // Worked out from the lengths before cutting. It can be true only with Options.Cut, as the two
    // checks above have otherwise returned.
    const bool cut = wordCharacters > WordRecord::WordWidth ||
                     definitionCharacters > WordRecord::DefinitionWidth;
    // The word is cut before the duplicate check, so two long words that differ only past the
    // width count as the same word, as they would in the list.
    if (wordCharacters > WordRecord::WordWidth)
        word = CutTo(word, WordRecord::WordWidth);
    if (definitionCharacters > WordRecord::DefinitionWidth)
        definition = CutTo(definition, WordRecord::DefinitionWidth);
    const bool full = Made >= Room;
    if (!Options.AllowDuplicates) {
        // Once the list is full, words are only looked up: a text of any length adds nothing.
        ListTextKey key(word);
        const auto at = Words->Words.lower_bound(key);
        // lower_bound gives the first key not less than this one; unless it compares equal, the
        // word is new and `at` is its place.
        if (at != Words->Words.end() && at->first.Compare(key) == 0) {
            const Origin& first = at->second;
            const QString origin =
                (first.InList ? QStringLiteral("record %1") : QStringLiteral("line %1")).arg(first.Number);
            return {{},
                    first.InList ? Verdict::DuplicateInList : Verdict::DuplicateInText,
                    QStringLiteral("\"%1\" is already in the list (%2)").arg(word, origin),
                    first.Number};
        }
        // `at` is still valid as nothing has been inserted since, and `key` is moved from only
        // after its last use.
        if (!full)
            Words->Words.emplace_hint(at, std::move(key), Origin{entry.Line, false});
    }
    if (full)
        return {{}, Verdict::ListFull, QStringLiteral("the list is full (%1 records)").arg(MaxRecords)};
    // Counted only once nothing can refuse the entry any more, so refused entries take no room.
    ++Made;
    const Verdict verdict = cut ? Verdict::Cut : Verdict::Added;
    if (latin1) {
        // Uninitialized memory, so every byte must be set: the two fields fill all but the last
        // two bytes, and those are the deleted flag, 0 for a live record.
        QByteArray bytes(WordRecord::Size, Qt::Uninitialized);
        PutLatin1(bytes.data(), word, WordRecord::WordWidth);
        PutLatin1(bytes.data() + WordRecord::WordWidth, definition, WordRecord::DefinitionWidth);
        bytes[WordRecord::Size - 2] = 0;
        bytes[WordRecord::Size - 1] = 0;
        return {bytes, verdict, {}};
    }
    WordRecord record;
    record.SetWord(word);
    record.SetDefinition(definition);
    return {record.ToBytes(), verdict, {}};
}

PreparedRecords PrepareRecords(const std::vector<Entry>& entries, const std::vector<ExistingWord>& existing,
                               int room, const ImportOptions& options)
{
    PreparedRecords prepared;
    RecordMaker maker(existing, room, options);
    for (const Entry& entry : entries) {
        Judgement judged = maker.Make(entry);
        // Records keep the order of the entries. A cut record goes in without a problem; a caller
        // who wants to tell of it needs the verdict from Make.
        if (judged.Record.isEmpty())
            prepared.Problems.push_back({entry.Line, judged.Problem});
        else
            prepared.Records.push_back(std::move(judged.Record));
    }
    return prepared;
}

ExportedText ExportRecords(const std::vector<QByteArray>& records, bool csv, int firstNumber)
{
    ExportedText exported;
    QString text;
    // The header goes only before record 1, so a list exported in several calls gives parts that
    // can be joined.
    if (csv && firstNumber == 1)
        text += QStringLiteral("word,definition\n");
    for (size_t i = 0; i < records.size(); ++i) {
        const int number = firstNumber + int(i);
        // Deleted records are passed over silently, but still count in `number`, which stays the
        // record's place in the list.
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
        // A record that would not read back as it is gets left out and named; the others are still
        // exported.
        if (!problem.isEmpty()) {
            exported.Problems.push_back({number, problem + QStringLiteral(", not exported")});
            continue;
        }
        // The plain form writes the tab even when the definition is empty, which keeps a word such
        // as "word,definition" on the first line from being taken for a header.
        if (csv)
            text += CsvField(word) + QLatin1Char(',') + CsvField(definition) + QLatin1Char('\n');
        else
            text += word + QLatin1Char('\t') + definition + QLatin1Char('\n');
    }
    exported.Utf8 = text.toUtf8();
    return exported;
}

std::vector<Problem> CheckListLength(qint64 length)
{
    std::vector<Problem> problems;
    const qint64 count = Hangman1::WholeRecords(length);
    const qint64 partial = length % WordRecord::Size;
    // The same rounding as WholeRecords: a tail of 67 of the 133 bytes is read as a record, one of
    // 66 is stray. The size is odd, so no tail is exactly half. Number 0 marks a problem of the
    // file, not of one record.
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
    return problems;
}

std::vector<Problem> CheckListBytes(const QByteArray& bytes)
{
    std::vector<Problem> problems = CheckListLength(bytes.size());
    // Stray bytes at the end and records past the game's limit were reported by length above, and
    // are not looked into.
    const qint64 count = std::min<qint64>(Hangman1::WholeRecords(bytes.size()), MaxRecords);
    // A short last record counts as whole, so the product can pass the end: 200 bytes are 2
    // records, or 266 bytes, and the smaller number is taken.
    const std::vector<Problem> found = CheckRecords(
        QByteArrayView(bytes).first(std::min<qint64>(bytes.size(), count * WordRecord::Size)), 1);
    problems.insert(problems.end(), found.begin(), found.end());
    return problems;
}

std::vector<Problem> CheckRecords(QByteArrayView records, int firstNumber)
{
    std::vector<Problem> problems;
    // Rounds up, unlike WholeRecords: whatever tail is handed in is checked as a record, so the
    // caller must have taken off stray bytes first.
    const qint64 count = (records.size() + WordRecord::Size - 1) / WordRecord::Size;
    for (qint64 n = 0; n < count; ++n) {
        const int number = firstNumber + int(n);
        const QByteArray chunk = records.sliced(n * WordRecord::Size)
                                     .first(std::min<qint64>(WordRecord::Size,
                                                             records.size() - n * WordRecord::Size))
                                     .toByteArray();
        const WordRecord record = WordRecord::FromBytes(chunk);
        // Comes before the deleted test, and does not end the checks: a record with an odd flag is
        // looked at further as a live one.
        if (record.Deleted != 0 && record.Deleted != WordRecord::DeletedFlag)
            problems.push_back(
                {number, QStringLiteral("deleted flag %1 is neither 0 nor -1 (the record counts as live)")
                             .arg(record.Deleted)});
        if (record.IsDeleted())
            continue;
        const QString word = record.TrimmedWord();
        if (word.isEmpty())
            problems.push_back({number, QStringLiteral("empty word")});
        else if (!HasGuessableLetter(word))
            problems.push_back(
                {number, QStringLiteral("word \"%1\" has no letter A to Z to guess").arg(Visible(word))});
        // Taken from ToBytes rather than `chunk`, which may be short, so that the position alone
        // tells the field: below WordWidth is the word, the rest the definition.
        const QByteArray text = record.ToBytes().left(WordRecord::WordWidth + WordRecord::DefinitionWidth);
        for (qsizetype k = 0; k < text.size(); ++k) {
            // After a finding in the word, `k` is set to the word's last byte and the loop's step
            // goes on to the definition's first; after one in the definition the loop ends. So a
            // record gives two such problems at most.
            if (!IsPrintableByte(uchar(text[k]))) {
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
