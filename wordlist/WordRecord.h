// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// One record of a word list file: 11 bytes of word, 120 bytes of definition (Windows-1252, one
// byte a character, padded with spaces) and a 16-bit little-endian deleted flag (-1 = deleted).
struct WordRecord {
    static constexpr int WordWidth = 11;
    static constexpr int DefinitionWidth = 120;
    static constexpr int Size = 133;
    static constexpr qint16 DeletedFlag = -1;
    // Record numbers are 16-bit: the game counts and reads no record past this one.
    static constexpr int MaxRecords = 32767;

    // Fixed-width texts: always exactly WordWidth and DefinitionWidth characters.
    QString Word = QString(WordWidth, QLatin1Char(' '));
    QString Definition = QString(DefinitionWidth, QLatin1Char(' '));
    qint16 Deleted = 0;

    // Places a text at the start of its field, cut or filled with spaces to the width.
    void SetWord(const QString& text);
    void SetDefinition(const QString& text);
    // The texts with spaces removed at both ends.
    QString TrimmedWord() const;
    QString TrimmedDefinition() const;
    bool IsDeleted() const { return Deleted == DeletedFlag; }

    // The record of a word and definition as a user typed them: a line break or tab in the
    // definition would be a control character in the file, so it becomes a space.
    static WordRecord Entered(const QString& word, const QString& definition);

    QByteArray ToBytes() const;
    // Missing bytes of a short (trailing partial) record read as spaces in the texts and as 0 in
    // the flag.
    static WordRecord FromBytes(const QByteArray& bytes);
    // The same answers as FromBytes(bytes).IsDeleted() and .TrimmedWord(), without decoding the
    // definition: listing a whole file needs only these.
    static bool BytesDeleted(QByteArrayView bytes);
    static QString BytesTrimmedWord(const QByteArray& bytes);
};

// Windows-1252, one byte a character; a character outside it becomes "?".
QByteArray ToCp1252(const QString& text);
QString FromCp1252(const QByteArray& bytes);
// True for a character a record can hold and the game can show: printable Windows-1252.
bool IsPrintable1252(char32_t c);

// The number of records of a file of `length` bytes: length / 133 to the nearest whole number,
// at most 32,767.
int RecordCountForLength(qint64 length);
// Where a new record goes in a file of `length` bytes, capped as the count is: past a full list it
// names record 32,768, where nothing may be written. Writers append through WordList::Append,
// which refuses a full list.
int AppendPositionForLength(qint64 length);
