// SPDX-License-Identifier: MIT
#include "core/RecordFile.h"

#include "core/RunError.h"

#include <QFile>

#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace RecordFile {
namespace {

// Keeps a process-wide table of open files, indexed by file number, and reads and writes
// fixed-length records through positioned system calls. OpenRandom fills a slot, the record calls
// find it through Opened and turn a record number into a byte offset, and Close empties it.
// Single-record reads go through the slot's read-ahead, which a write drops for every number open
// on the same file. Handle sits on top and compares serials to tell its own opening from a later
// one on the same number.
struct OpenFile {
    int Fd = -1;
    int RecordLength = 0;
    bool ReadOnly = false;
    QString Path;
    dev_t Device = 0;
    ino_t Inode = 0;
    // Which opening of the number this is, so that a handle can tell its file from a later one.
    quint64 Serial = 0;
    // Read-ahead: reading a list record by record is the hot path of opening and compaction.
    QByteArray Cache;
    qint64 CacheOffset = 0;
};

// One slot more than MaxFiles, so that a file number is its own index. Slot 0 is never opened,
// which leaves 0 free to mean "no file". The table has no lock of its own.
std::array<OpenFile, MaxFiles + 1> Files;
// Raised before it is handed out, so the first opening gets 1 and the 0 of an empty Handle matches
// no open slot.
quint64 LastSerial = 0;

constexpr qint64 ReadAheadBytes = 64 * 1024;

[[noreturn]] void Fail(int number) { throw RunError::FromNumber(number); }

// The record calls pass through here before they touch a slot, so a bad or closed number fails
// with 52 and never reaches a system call.
OpenFile& Opened(int fileNumber)
{
    if (fileNumber < 1 || fileNumber > MaxFiles || Files[fileNumber].Fd < 0)
        Fail(ErrorNumber::BadFileNameOrNumber);
    return Files[fileNumber];
}

QByteArray NativePath(const QString& path) { return QFile::encodeName(path); }

// A write invalidates what any number open on the same file has read ahead.
void DropCaches(const OpenFile& written)
{
    for (auto& file : Files)
        if (file.Fd >= 0 && file.Device == written.Device && file.Inode == written.Inode)
            file.Cache.clear();
}

qint64 RecordOffset(const OpenFile& file, int recordNumber)
{
    if (recordNumber < 1)
        Fail(ErrorNumber::BadRecordNumber);
    // Widened before the multiplication: record 100001 of length 30000 starts at byte 3000000000,
    // more than an int holds. Record 1 starts at byte 0.
    return qint64(recordNumber - 1) * file.RecordLength;
}

// On failure the old read-ahead stays as it was and errno tells the cause. A short read is no
// failure: the cache is cut to the bytes that came.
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
    // With 100-byte records, reading record 1 fetches 65536 bytes, which serve records 1 to 655.
    // Record 656 spans bytes 65500 to 65600, beyond the block, so a new block is fetched from
    // 65500 on.
    if (offset < file.CacheOffset || offset + length > cacheEnd) {
        // A bad spot in the read-ahead must fail only the records it lies in.
        if (!ReadBlock(file, offset, std::max(length, ReadAheadBytes)) && !ReadBlock(file, offset, length)) {
            // Saved first, as freeing the cache may change errno.
            const int err = errno;
            file.Cache.clear();
            throw RunError::FromErrno(err, file.Path);
        }
    }
    // Near the end of the file this yields fewer bytes than asked, and past it none, which
    // GetRecord reports as 62.
    return file.Cache.mid(offset - file.CacheOffset, length);
}

// The file is cut back to its old length when the write fails: a torn record past the old end
// would come back as a word at the next opening, and a retry would store the word twice.
void WriteAt(OpenFile& file, qint64 offset, const QByteArray& bytes)
{
    // Dropped before the first byte goes out, so a write that fails half way leaves no stale
    // read-ahead either.
    DropCaches(file);
    struct stat before {};
    if (::fstat(file.Fd, &before) != 0)
        throw RunError::FromErrno(errno, file.Path);
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::pwrite(file.Fd, bytes.constData() + done, bytes.size() - done, offset + done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            // No progress without an error is a full disk by another name.
            const int err = put < 0 ? errno : ENOSPC;
            struct stat after {};
            // Only growth is undone; records overwritten inside the old length keep whatever was
            // written. The cause is already in `err`, since these calls may change errno.
            if (::fstat(file.Fd, &after) == 0 && after.st_size > before.st_size)
                (void)::ftruncate(file.Fd, before.st_size);
            throw RunError::FromErrno(err, file.Path);
        }
        done += put;
    }
}

// Cuts or pads with zero bytes to exactly one record: at length 8, three bytes gain five zeros,
// and ten bytes lose their last two.
QByteArray Fitted(const OpenFile& file, const QByteArray& bytes)
{
    QByteArray record = bytes.left(file.RecordLength);
    if (record.size() < file.RecordLength)
        record.append(file.RecordLength - record.size(), '\0');
    return record;
}

} // namespace

// Only looks and reserves nothing: until OpenRandom succeeds on the number, another call returns
// the same one.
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
    // Non-blocking, so that a FIFO given as a list cannot hang the program; it is refused below.
    int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        // The first refusal is the one reported. For a missing file in a folder without write
        // permission, the second open, which creates nothing, fails with "not found", yet the
        // caller learns that permission was denied.
        const int writeErrno = errno;
        fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        readOnly = true;
        if (fd < 0)
            throw RunError::FromErrno(writeErrno, path);
    }
    if (fd < 0)
        throw RunError::FromErrno(errno, path);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // Only a plain file holds records: a device or a FIFO would block or never end.
        ::close(fd);
        Fail(ErrorNumber::PathFileAccess);
    }
    // The slot is filled only after every check has passed, so a throw above leaves the number
    // free.
    OpenFile& file = Files[fileNumber];
    file = OpenFile{};
    file.Fd = fd;
    file.RecordLength = recordLength;
    file.ReadOnly = readOnly;
    file.Path = path;
    file.Device = info.st_dev;
    file.Inode = info.st_ino;
    file.Serial = ++LastSerial;
}

bool IsOpen(int fileNumber) { return fileNumber >= 1 && fileNumber <= MaxFiles && Files[fileNumber].Fd >= 0; }

bool IsReadOnly(int fileNumber) { return IsOpen(fileNumber) && Files[fileNumber].ReadOnly; }

void Close(int fileNumber)
{
    if (!IsOpen(fileNumber))
        return; // closing a number that is not open is harmless, as with the classic Close
    OpenFile& file = Files[fileNumber];
    ::close(file.Fd);
    // Resetting the slot also frees its read-ahead and zeroes the serial, so a Handle that opened
    // it finds nothing held.
    file = OpenFile{};
}

void CloseAll()
{
    for (int number = 1; number <= MaxFiles; ++number)
        Close(number);
}

QByteArray GetRecord(int fileNumber, int recordNumber)
{
    OpenFile& file = Opened(fileNumber);
    QByteArray bytes = ReadAt(file, RecordOffset(file, recordNumber), file.RecordLength);
    if (bytes.isEmpty())
        Fail(ErrorNumber::InputPastEnd);
    return bytes;
}

QByteArray GetRecords(int fileNumber, int firstRecord, int count)
{
    OpenFile& file = Opened(fileNumber);
    const qint64 offset = RecordOffset(file, firstRecord);
    // Read straight from the file, past the read-ahead and without changing it. A zero or negative
    // count gives an empty result.
    QByteArray bytes(qint64(std::max(count, 0)) * file.RecordLength, Qt::Uninitialized);
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::pread(file.Fd, bytes.data() + done, size_t(bytes.size() - done), offset + done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw RunError::FromErrno(errno, file.Path);
        // Only a read of 0 bytes means the end of the file; a shorter read than asked just goes
        // round again.
        if (got == 0)
            break;
        done += got;
    }
    bytes.truncate(done);
    return bytes;
}

void PutRecord(int fileNumber, int recordNumber, const QByteArray& bytes)
{
    OpenFile& file = Opened(fileNumber);
    if (file.ReadOnly)
        Fail(ErrorNumber::PathFileAccess);
    WriteAt(file, RecordOffset(file, recordNumber), Fitted(file, bytes));
}

void PutRecords(int fileNumber, int firstRecord, const QByteArray& bytes)
{
    OpenFile& file = Opened(fileNumber);
    if (file.ReadOnly)
        Fail(ErrorNumber::PathFileAccess);
    // Nothing is padded here, unlike in PutRecord: with records of 20 bytes, 40 bytes are two
    // records and 50 are refused.
    if (bytes.size() % file.RecordLength != 0)
        Fail(59); // bad record length
    WriteAt(file, RecordOffset(file, firstRecord), bytes);
}

qint64 LengthOf(int fileNumber)
{
    OpenFile& file = Opened(fileNumber);
    struct stat info {};
    if (::fstat(file.Fd, &info) != 0)
        throw RunError::FromErrno(errno);
    return info.st_size;
}

std::optional<Identity> IdentityOf(int fileNumber)
{
    if (!IsOpen(fileNumber))
        return std::nullopt;
    return Identity{Files[fileNumber].Device, Files[fileNumber].Inode};
}

std::optional<Identity> IdentityOfPath(const QString& path)
{
    struct stat info {};
    if (path.isEmpty() || ::stat(NativePath(path).constData(), &info) != 0)
        return std::nullopt;
    return Identity{info.st_dev, info.st_ino};
}

bool NamesFileOf(const QString& path, int fileNumber)
{
    const std::optional<Identity> held = IdentityOf(fileNumber);
    // Two empty optionals compare equal, so without the test of `held` a closed number would match
    // a path that names no file.
    return held && IdentityOfPath(path) == held;
}

qint64 FileLength(const QString& path)
{
    if (path.isEmpty())
        Fail(ErrorNumber::BadFileNameOrNumber);
    struct stat info {};
    if (::stat(NativePath(path).constData(), &info) != 0)
        throw RunError::FromErrno(errno, path);
    if (S_ISDIR(info.st_mode))
        Fail(ErrorNumber::PathFileAccess);
    return info.st_size;
}

bool MayWrite(const QString& path)
{
    try {
        return !path.isEmpty() && !WriteRefused(path);
    } catch (const RunError&) {
        return false;
    }
}

bool WriteRefused(const QString& path)
{
    // Opened for writing (nothing written), as a writer will open it.
    if (path.isEmpty())
        Fail(ErrorNumber::BadFileNameOrNumber);
    // Without O_CREAT, asking never makes the file: a missing one throws, which MayWrite turns
    // into false.
    const int fd = ::open(NativePath(path).constData(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    if (errno == EACCES || errno == EPERM || errno == EROFS)
        return true;
    throw RunError::FromErrno(errno, path);
}

void TestOpenForReading(const QString& path)
{
    if (path.isEmpty())
        Fail(ErrorNumber::BadFileNameOrNumber);
    const int fd = ::open(NativePath(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throw RunError::FromErrno(errno, path);
    ::close(fd);
}

Handle::Handle(Handle&& other) noexcept
    : FileNumber(std::exchange(other.FileNumber, 0)), Serial(std::exchange(other.Serial, 0))
{
}

Handle& Handle::operator=(Handle&& other) noexcept
{
    if (this != &other) {
        // The file held so far is closed first, or its number would stay taken with no holder.
        Close();
        FileNumber = std::exchange(other.FileNumber, 0);
        Serial = std::exchange(other.Serial, 0);
    }
    return *this;
}

void Handle::Open(const QString& path, int recordLength)
{
    Close();
    const int number = FreeFile();
    OpenRandom(number, path, recordLength);
    // Set only once OpenRandom has returned, so a throw leaves the handle empty.
    FileNumber = number;
    Serial = Files[number].Serial;
}

void Handle::Close() noexcept
{
    // Asked before the fields are cleared, since Number compares them. For a handle whose file is
    // already gone it gives 0, and nothing is closed.
    const int number = Number();
    FileNumber = 0;
    Serial = 0;
    if (number != 0)
        RecordFile::Close(number);
}

int Handle::Number() const
{
    // If this handle opened number 1 as serial 5, and the number was then closed and opened again
    // as serial 6, the serials differ and the answer is 0.
    return IsOpen(FileNumber) && Files[FileNumber].Serial == Serial ? FileNumber : 0;
}

} // namespace RecordFile
