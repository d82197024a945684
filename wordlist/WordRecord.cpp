// SPDX-License-Identifier: MIT
#include "wordlist/WordRecord.h"

#include "core/ListCollation.h"

#include <QList>
#include <QStringView>

#include <array>

namespace {

// Windows-1252 bytes 0x80..0x9F; the five undefined bytes map to the C1 control of that number.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Finds the byte by a linear search of the table that FromCp1252 indexes, so the two directions
// can't disagree. U+20AC sits at index 0 and gives 0x80. U+0080 is not in the table and gives "?".
char EncodeOne(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (size_t i = 0; i < HighControls.size(); ++i)
        if (HighControls[i] == c)
            return char(0x80 + i);
    return '?';
}

QString Fitted(const QString& text, int width)
{
    QString field = text.left(width);
    if (field.size() < width)
        field.append(QString(width - field.size(), QLatin1Char(' ')));
    return field;
}

// Cuts to `width` characters, counting a surrogate pair as one character.
QString CutToCharacters(const QString& text, int width)
{
    // A surrogate pair is copied as two units but counted once, because ToCp1252 later turns it
    // into a single "?". Cutting by units could split a pair or fill fewer bytes than the field
    // has.
    QString cut;
    int characters = 0;
    for (qsizetype i = 0; i < text.size() && characters < width; ++i, ++characters) {
        cut += text[i];
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            cut += text[++i];
    }
    return cut;
}

} // namespace

QByteArray ToCp1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const char32_t c : QStringView(text).toUcs4())
        bytes.append(EncodeOne(c));
    return bytes;
}

QString FromCp1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Plain char may be signed: without the cast, byte 0x80 could be negative and miss the
        // table.
        const auto b = uchar(bytes[i]);
        text[i] = b >= 0x80 && b < 0xA0 ? QChar(HighControls[b - 0x80]) : QChar(b);
    }
    return text;
}

bool IsPrintable1252(char32_t c)
{
    if (c < 0x80)
        return c >= 0x20 && c != 0x7F;
    if (c >= 0xA0 && c <= 0xFF)
        return true;
    // Turns away the C1 controls, which would pass the round trip below because the table maps
    // five of them to themselves, and characters too large for the char16_t cast.
    if (c < 0xA0 || c > 0xFFFF)
        return false;
    // The table says which other characters have a byte of their own.
    const QString one = QString(QChar(char16_t(c)));
    return FromCp1252(ToCp1252(one)) == one;
}

WordRecord WordRecord::Entered(const QString& word, const QString& definition)
{
    // Done before SetDefinition encodes the text, since a paragraph or line separator would become
    // "?" there. Each character is replaced singly, so CR LF leaves two spaces.
    QString line = definition;
    for (QChar& c : line) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t') ||
            c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char(' ');
    }
    WordRecord record;
    record.SetWord(word);
    record.SetDefinition(line);
    return record;
}

void WordRecord::SetWord(const QString& text)
{
    // Encoding and decoding at once makes the field hold what a saved record would read back, "?"
    // included.
    Word = Fitted(FromCp1252(ToCp1252(CutToCharacters(text, WordWidth))), WordWidth);
}

void WordRecord::SetDefinition(const QString& text)
{
    Definition = Fitted(FromCp1252(ToCp1252(CutToCharacters(text, DefinitionWidth))), DefinitionWidth);
}

QString WordRecord::TrimmedWord() const { return TrimSpaces(Word); }
QString WordRecord::TrimmedDefinition() const { return TrimSpaces(Definition); }

QByteArray WordRecord::ToBytes() const
{
    // The fields are public and may hold a text of any length; padding and truncating here keep
    // the definition at byte 11 and the flag at byte 131.
    QByteArray bytes = ToCp1252(Word).leftJustified(WordWidth, ' ', true);
    bytes += ToCp1252(Definition).leftJustified(DefinitionWidth, ' ', true);
    bytes += char(quint16(Deleted) & 0xFF);
    bytes += char(quint16(Deleted) >> 8);
    return bytes;
}

WordRecord WordRecord::FromBytes(const QByteArray& bytes)
{
    // Bytes past 133 are ignored. A 12-byte tail gains 119 spaces, then two zero bytes, so it
    // reads as not deleted.
    QByteArray full = bytes.left(Size);
    const qsizetype textBytes = WordWidth + DefinitionWidth;
    if (full.size() < textBytes)
        full.append(textBytes - full.size(), ' ');
    if (full.size() < Size)
        full.append(Size - full.size(), '\0');
    WordRecord record;
    record.Word = FromCp1252(full.left(WordWidth));
    record.Definition = FromCp1252(full.mid(WordWidth, DefinitionWidth));
    record.Deleted = qint16(quint16(uchar(full[textBytes])) | quint16(uchar(full[textBytes + 1])) << 8);
    return record;
}

bool WordRecord::BytesDeleted(QByteArrayView bytes)
{
    // A short record's missing flag bytes read as 0, so only a whole record can be a tombstone.
    return bytes.size() >= Size && uchar(bytes[Size - 2]) == 0xFF && uchar(bytes[Size - 1]) == 0xFF;
}

QString WordRecord::BytesTrimmedWord(const QByteArray& bytes)
{
    return TrimSpaces(FromCp1252(bytes.left(WordWidth)));
}

// A partial record counts from 67 bytes on: 66 gives 265 / 266 = 0, and 67 gives 267 / 266 = 1.
int RecordCountForLength(qint64 length)
{
    if (length <= 0)
        return 0;
    // 133 is odd, so the quotient is never exactly a half: round half up is round to nearest.
    const qint64 count = (length * 2 + WordRecord::Size) / (2 * WordRecord::Size);
    // The cap is applied in 64 bits, before narrowing to int.
    return int(std::min<qint64>(count, WordRecord::MaxRecords));
}

int AppendPositionForLength(qint64 length) { return RecordCountForLength(length) + 1; }
