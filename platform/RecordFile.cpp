/*
 * Keeps a table of open files indexed by file number and reads and writes fixed-length records in
 * them through POSIX calls. OpenRandom fills a slot, Close empties it, and the record functions in
 * between reach their slot through Opened, which rejects numbers that are not open. Reads pass
 * through a read-ahead cache held in each slot, and a write empties the caches of every slot
 * first. Rename, Delete, FileLength and TestOpenForReading work on paths and leave the table
 * alone. Failures leave as RunError, made from a classic error number or from errno.
 */
#include "platform/RecordFile.h"

#include "platform/RunError.h"

#include <QFile>

#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RecordFile {
namespace {

struct OpenFile {
    // Negative marks a free slot; FreeFile, IsOpen and Opened all test this.
    int Fd = -1;
    int RecordLength = 0;
    bool ReadOnly = false;
    QString Path;
    // Counted from 1: after GetRecord or PutRecord on record 7 it is 8, so PutNext writes record
    // 8.
    qint64 NextRecord = 1;
    // Read-ahead: reading a list record by record is the hot path of opening and compaction.
    QByteArray Cache;
    // File position of the first byte in Cache. It may be stale while Cache is empty, because
    // ReadAt then misses for any length of 1 or more.
    qint64 CacheOffset = 0;
};

// One slot more than MaxFiles, so that file numbers index it directly; slot 0 stays unused.
std::array<OpenFile, MaxFiles + 1> Files;

constexpr qint64 ReadAheadBytes = 64 * 1024;

[[noreturn]] void Fail(int number) { throw RunError::FromNumber(number); }

OpenFile& Opened(int fileNumber)
{
    if (fileNumber < 1 || fileNumber > MaxFiles || Files[fileNumber].Fd < 0)
        Fail(ErrorNumber::BadFileNameOrNumber);
    return Files[fileNumber];
}

QByteArray NativePath(const QString& path) { return QFile::encodeName(path); }

// Clears every slot, not just the one written to, since the same file may be open under two
// numbers and the other would go on serving old bytes.
void DropCaches()
{
    for (auto& file : Files)
        file.Cache.clear();
}

qint64 RecordOffset(const OpenFile& file, int recordNumber)
{
    if (recordNumber < 1)
        Fail(ErrorNumber::BadRecordNumber);
    // Widened before multiplying, so offsets beyond 2 GB do not overflow: record 50,000,001 of 100
    // bytes starts at 5,000,000,000.
    return qint64(recordNumber - 1) * file.RecordLength;
}

// Replaces the cache with what one read at `offset` yields. Reaching the end of the file counts as
// success with a shorter or empty block; on false the old cache is still in place.
bool ReadBlock(OpenFile& file, qint64 offset, qint64 length)
{
    QByteArray block(length, Qt::Uninitialized);
    ssize_t got;
    do {
        got = ::pread(file.Fd, block.data(), block.size(), offset);
    } while (got < 0 && errno == EINTR);
    if (got < 0)
        return false;
    block.truncate(got);
    file.Cache = block;
    file.CacheOffset = offset;
    return true;
}

QByteArray ReadAt(OpenFile& file, qint64 offset, qint64 length)
{
    const qint64 cacheEnd = file.CacheOffset + file.Cache.size();
    // A range only partly cached is read afresh from `offset`, so the cache then starts at the
    // wanted record. A short record at the end of the file therefore misses each time.
    if (offset < file.CacheOffset || offset + length > cacheEnd) {
        // A bad spot in the read-ahead must fail only the records it lies in.
        if (!ReadBlock(file, offset, std::max(length, ReadAheadBytes)) &&
            !ReadBlock(file, offset, length)) {
            // Copied first, because releasing the cache may change errno.
            const int err = errno;
            file.Cache.clear();
            throw RunError::FromErrno(err, file.Path);
        }
    }
    return file.Cache.mid(offset - file.CacheOffset, length);
}

void WriteAt(OpenFile& file, qint64 offset, const QByteArray& bytes)
{
    if (file.ReadOnly)
        Fail(ErrorNumber::PathFileAccess);
    DropCaches();
    qint64 done = 0;
    // pwrite may write fewer bytes than asked, so the loop goes on from `done` until the whole
    // record is out.
    while (done < bytes.size()) {
        const ssize_t put = ::pwrite(file.Fd, bytes.constData() + done, bytes.size() - done,
                                     offset + done);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            throw RunError::FromErrno(errno, file.Path);
        }
        done += put;
    }
}

// Makes the bytes exactly one record long, so a write never spills into the next record: with
// length 8, "abc" gains five zero bytes and a longer text is cut.
QByteArray Fitted(const OpenFile& file, const QByteArray& bytes)
{
    QByteArray record = bytes.left(file.RecordLength);
    if (record.size() < file.RecordLength)
        record.append(file.RecordLength - record.size(), '\0');
    return record;
}

} // namespace

int FreeFile()
{
    for (int number = 1; number <= MaxFiles; ++number)
        if (Files[number].Fd < 0)
            return number;
    Fail(ErrorNumber::TooManyFiles);
}

void OpenRandom(int fileNumber, const QString& path, int recordLength)
{
    if (fileNumber < 1 || fileNumber > MaxFiles)
        Fail(ErrorNumber::BadFileNameOrNumber);
    if (Files[fileNumber].Fd >= 0)
        Fail(55); // file already open
    if (path.isEmpty())
        Fail(ErrorNumber::BadFileNameOrNumber);
    if (recordLength < 1)
        Fail(59); // bad record length
    const QByteArray native = NativePath(path);
    bool readOnly = false;
    int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // Only refusals of write access lead to a second, read-only attempt. If that fails too, the
    // first error is the one reported.
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        const int writeErrno = errno;
        fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
        readOnly = true;
        if (fd < 0)
            throw RunError::FromErrno(writeErrno, path);
    }
    if (fd < 0)
        throw RunError::FromErrno(errno, path);
    // The slot is filled only once the open has succeeded, so a failed open leaves the number
    // free.
    Files[fileNumber] = OpenFile{fd, recordLength, readOnly, path, 1, {}, 0};
}

bool IsOpen(int fileNumber)
{
    return fileNumber >= 1 && fileNumber <= MaxFiles && Files[fileNumber].Fd >= 0;
}

void Close(int fileNumber)
{
    if (!IsOpen(fileNumber))
        return; // closing a number that is not open is harmless, as with the classic Close
    ::close(Files[fileNumber].Fd);
    Files[fileNumber] = OpenFile{};
}

void CloseAll()
{
    for (int number = 1; number <= MaxFiles; ++number)
        Close(number);
}

QByteArray GetRecord(int fileNumber, int recordNumber)
{
    OpenFile& file = Opened(fileNumber);
    const QByteArray bytes = ReadAt(file, RecordOffset(file, recordNumber), file.RecordLength);
    // Empty means the record starts at or past the end of the file; the throw leaves NextRecord
    // unchanged.
    if (bytes.isEmpty())
        Fail(ErrorNumber::InputPastEnd);
    file.NextRecord = recordNumber + 1;
    return bytes;
}

void PutRecord(int fileNumber, int recordNumber, const QByteArray& bytes)
{
    OpenFile& file = Opened(fileNumber);
    WriteAt(file, RecordOffset(file, recordNumber), Fitted(file, bytes));
    file.NextRecord = recordNumber + 1;
}

void PutNext(int fileNumber, const QByteArray& bytes)
{
    OpenFile& file = Opened(fileNumber);
    // Steps on only after the write has succeeded, so a failed one can be repeated at the same
    // record.
    WriteAt(file, (file.NextRecord - 1) * file.RecordLength, Fitted(file, bytes));
    ++file.NextRecord;
}

qint64 LengthOf(int fileNumber)
{
    struct stat info {};
    if (::fstat(Opened(fileNumber).Fd, &info) != 0)
        throw RunError::FromErrno(errno);
    return info.st_size;
}

qint64 FileLength(const QString& path)
{
    if (path.isEmpty())
        Fail(ErrorNumber::BadFileNameOrNumber);
    struct stat info {};
    if (::stat(NativePath(path).constData(), &info) != 0)
        throw RunError::FromErrno(errno, path);
    // stat succeeds on directories too and gives them a size, so they are refused here.
    if (S_ISDIR(info.st_mode))
        Fail(ErrorNumber::PathFileAccess);
    return info.st_size;
}

void Rename(const QString& from, const QString& to)
{
    // The classic rename never replaces an existing file.
    struct stat info {};
    // Checked beforehand because POSIX rename silently replaces an existing target.
    if (::stat(NativePath(to).constData(), &info) == 0)
        Fail(ErrorNumber::FileAlreadyExists);
    if (::rename(NativePath(from).constData(), NativePath(to).constData()) != 0)
        throw RunError::FromErrno(errno, from);
}

void Delete(const QString& path)
{
    struct stat info {};
    const QByteArray native = NativePath(path);
    // Gives directories a fixed error instead of whatever unlink reports for them. A missing path
    // falls through, and unlink's errno describes it.
    if (::stat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode))
        Fail(ErrorNumber::PathFileAccess);
    if (::unlink(native.constData()) != 0)
        throw RunError::FromErrno(errno, path);
}

void TestOpenForReading(const QString& path)
{
    if (path.isEmpty())
        Fail(ErrorNumber::BadFileNameOrNumber);
    const int fd = ::open(NativePath(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw RunError::FromErrno(errno, path);
    ::close(fd);
}

} // namespace RecordFile
