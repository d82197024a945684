#pragma once

#include <QByteArray>
#include <QString>

// Record files addressed by file numbers, as the word lists use them.
// Every failure throws RunError with the classic file error number.
namespace RecordFile {

constexpr int MaxFiles = 255;

// The lowest file number not in use (throws 67 when all are taken).
int FreeFile();

// Opens `path` for random access with fixed-length records. The file is created when missing;
// one that may only be read is opened read-only and later writes to it fail with 75.
void OpenRandom(int fileNumber, const QString& path, int recordLength);

bool IsOpen(int fileNumber);
void Close(int fileNumber);
void CloseAll();

// Reads record `recordNumber` (from 1). A trailing partial record comes back short; a record
// wholly past the end of the file fails with 62.
QByteArray GetRecord(int fileNumber, int recordNumber);
// Reads `count` records from `firstRecord` on in one go: fewer bytes where the file ends sooner,
// a trailing partial record included.
QByteArray GetRecords(int fileNumber, int firstRecord, int count);
void PutRecord(int fileNumber, int recordNumber, const QByteArray& bytes);
// Writes at the record after the last one read or written on this number (record 1 at first).
// Consecutive sequential writes are gathered and reach the disk together, before any other call
// reads, measures, renames or closes that file; a failure to write them is thrown by that call.
void PutNext(int fileNumber, const QByteArray& bytes);

qint64 LengthOf(int fileNumber);
qint64 FileLength(const QString& path);

void Rename(const QString& from, const QString& to);
void Delete(const QString& path);
// Opens the file for reading and closes it again: throws 53 when it does not exist.
void TestOpenForReading(const QString& path);

} // namespace RecordFile
