// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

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
// Whether the number is open on a file this process may only read.
bool IsReadOnly(int fileNumber);
// Closing never fails; a number that is not open is left alone.
void Close(int fileNumber);
void CloseAll();

// Reads record `recordNumber` (from 1). A trailing partial record comes back short; a record
// wholly past the end of the file fails with 62.
QByteArray GetRecord(int fileNumber, int recordNumber);
// Reads `count` records from `firstRecord` on in one go: fewer bytes where the file ends sooner,
// a trailing partial record included.
QByteArray GetRecords(int fileNumber, int firstRecord, int count);
// A write that fails part way (a full disk, a short write) cuts the file back to the length it
// had, so that no torn record is left past its old end.
void PutRecord(int fileNumber, int recordNumber, const QByteArray& bytes);
// Writes whole records from `firstRecord` on in one go; `bytes` holds a whole number of records.
void PutRecords(int fileNumber, int firstRecord, const QByteArray& bytes);

qint64 LengthOf(int fileNumber);

// Which file a number is open on (the file system's device and inode), or nothing when the
// number is not open.
struct Identity {
    unsigned long long Device = 0;
    unsigned long long Inode = 0;
    bool operator==(const Identity&) const = default;
};
std::optional<Identity> IdentityOf(int fileNumber);
// Which file `path` names now (a link followed), or nothing when it names none. The one
// same-file check: two names, a name and an open number, a lock and a number all compare these.
std::optional<Identity> IdentityOfPath(const QString& path);
// Whether `path` names the file open on `fileNumber` (false when it names none or another).
bool NamesFileOf(const QString& path, int fileNumber);
qint64 FileLength(const QString& path);

// Whether this process may write the file at `path` (its permissions, a read-only file system).
// Any other failure to open it (a device error, say) counts as may not.
bool MayWrite(const QString& path);
// Whether opening the existing file at `path` for writing is refused by a permission or a
// read-only file system: only such an answer means the file may only be read. Throws the error
// of any other failure, which says nothing about the file's rights.
bool WriteRefused(const QString& path);
// Opens the file for reading and closes it again: throws 53 when it does not exist.
void TestOpenForReading(const QString& path);

// A record file owned by one holder: it opens on a free number and closes only the file it
// opened. Once that file is closed by anyone (a compaction closing every file, the program's
// end), the handle holds nothing, even after the number is given to another file, so a holder
// can never read, write or close a file that another holder opened on the same number.
class Handle {
public:
    Handle() = default;
    ~Handle() { Close(); }
    Handle(Handle&& other) noexcept;
    Handle& operator=(Handle&& other) noexcept;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    // Closes the file held, then opens `path` on a free number; a failure leaves nothing held.
    void Open(const QString& path, int recordLength);
    // Closes the file held, if it is still the one this handle opened.
    void Close() noexcept;
    // The number the file is open on, or 0 (which every call refuses with 52) when nothing is.
    int Number() const;
    // Passed where a file number is expected.
    operator int() const { return Number(); }

private:
    int FileNumber = 0;
    quint64 Serial = 0;
};

} // namespace RecordFile
