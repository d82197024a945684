// SPDX-License-Identifier: MIT
#include "core/SafeSave.h"

#include "core/RecordFile.h"
#include "core/RunError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace SafeSave {
namespace {

constexpr qint64 GatherBytes = 256 * 1024;

// A fresh page of memory is made present by a trap when first written, one page at a time: on the
// virtual machine this was measured on, 12 us each, half a millisecond of a 21 ms compaction. The
// gathering buffer's pages are made present a stretch at a time, as the gathering reaches them
// (where the kernel cannot, they are trapped in as before).
constexpr qint64 PresentStep = 32 * 1024;
static_assert(GatherBytes % PresentStep == 0);

void MakePresent(char* start, qint64 bytes)
{
    // Whole pages, from the one `start` lies in: that page is the buffer's too (or the allocator's
    // just before it), and one past the end might not be mapped.
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    char* const first = start - quintptr(start) % page;
    const quintptr end = quintptr(start) + quintptr(bytes);
    const quintptr last = end - end % page;
    if (last > quintptr(first))
        madvise(first, last - quintptr(first), MADV_POPULATE_WRITE);
}

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

[[noreturn]] void FailWithErrno(const QString& path) { throw RunError::FromErrno(errno, path); }

QString FolderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

// A hidden name beside `path`, made unique by the random part: two copies of the program never
// pick the same one, and a name taken already is simply drawn again.
QString Candidate(const QString& path)
{
    const QFileInfo info(path);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".lumo-") +
           QString::number(QRandomGenerator::global()->generate(), 16);
}

constexpr int Attempts = 100;

int CreateUnique(const QString& path, mode_t mode, QString& created)
{
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        QString name = Candidate(path);
        const int fd = ::open(Native(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            created = name;
            return fd;
        }
        if (errno != EEXIST)
            FailWithErrno(path);
    }
    throw RunError::FromNumber(ErrorNumber::FileAlreadyExists);
}

// A file with no name in the folder of `path`, so that a kill while it is written leaves nothing
// behind; -1 where the file system cannot make one (the caller then names its file).
int CreateUnnamed(const QString& path, mode_t mode)
{
    const int fd = ::open(Native(FolderOf(path)).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd >= 0)
        return fd;
    if (errno == EISDIR || errno == EOPNOTSUPP || errno == EINVAL)
        return -1;
    FailWithErrno(path);
}

// Links `source` under a unique name beside `path`; an empty result leaves the cause in errno.
QString LinkUnique(const QString& source, const QString& path)
{
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        QString name = Candidate(path);
        if (::link(Native(source).constData(), Native(name).constData()) == 0)
            return name;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

// Gives the unnamed file open on `fd` a unique hidden name beside `path`.
QString NameUnique(int fd, const QString& path)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        QString name = Candidate(path);
        const QByteArray native = Native(name);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, native.constData(), AT_SYMLINK_FOLLOW) == 0)
            return name;
        // Without /proc, the direct way, which needs more rights.
        if (errno == ENOENT && ::linkat(fd, "", AT_FDCWD, native.constData(), AT_EMPTY_PATH) == 0)
            return name;
        if (errno != EEXIST)
            FailWithErrno(path);
    }
    throw RunError::FromNumber(ErrorNumber::FileAlreadyExists);
}

// Extended attributes, the access control list among them, of the file at `model` onto `fd`.
// Each is carried where the file system and the process's rights allow; a list keeps its access
// where it can, and its words in any case.
void CopyAttributes(const QString& model, int fd)
{
    const QByteArray path = Native(model);
    const ssize_t size = ::listxattr(path.constData(), nullptr, 0);
    if (size <= 0)
        return;
    QByteArray names(size, '\0');
    const ssize_t got = ::listxattr(path.constData(), names.data(), size_t(names.size()));
    if (got <= 0)
        return;
    names.truncate(got);
    for (const QByteArray& name : names.split('\0')) {
        if (name.isEmpty())
            continue;
        const ssize_t length = ::getxattr(path.constData(), name.constData(), nullptr, 0);
        if (length < 0)
            continue;
        QByteArray value(length, '\0');
        const ssize_t read = ::getxattr(path.constData(), name.constData(), value.data(),
                                        size_t(value.size()));
        if (read >= 0)
            (void)::fsetxattr(fd, name.constData(), value.constData(), size_t(read), 0);
    }
}

// Flushes the file or folder at `path` to disk, opened with `flags` just for that.
void SyncPath(const QString& path, int flags, const QString& reported)
{
    const int fd = ::open(Native(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        FailWithErrno(reported);
    const int synced = ::fsync(fd);
    const int err = errno;
    ::close(fd);
    if (synced != 0)
        throw RunError::FromErrno(err, reported);
}

// A rename is on disk only once its folder is.
void SyncFolder(const QString& path) { SyncPath(FolderOf(path), O_RDONLY | O_DIRECTORY, path); }

void SyncFile(const QString& path) { SyncPath(path, O_RDONLY, path); }

void WriteAll(int fd, const char* data, qint64 size, qint64 offset, const QString& path)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t put = ::pwrite(fd, data + done, size_t(size - done), offset + done);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            FailWithErrno(path);
        }
        done += put;
    }
}

// Linking fails for reasons of the file system, not of the files: then a copy does the same job.
bool LinkUnsupported(int err)
{
    return err == EXDEV || err == EPERM || err == ENOTSUP || err == EOPNOTSUPP || err == EMLINK ||
           err == ENOSYS;
}

void CopyInto(const QString& source, Replacement& copy)
{
    const int fd = ::open(Native(source).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        FailWithErrno(source);
    QByteArray block(GatherBytes, Qt::Uninitialized);
    qint64 offset = 0;
    for (;;) {
        const ssize_t got = ::pread(fd, block.data(), size_t(block.size()), offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int err = errno;
            ::close(fd);
            throw RunError::FromErrno(err, source);
        }
        if (got == 0)
            break;
        copy.Append(QByteArrayView(block).first(got));
        offset += got;
    }
    ::close(fd);
}

} // namespace

Replacement::Replacement(const QString& target, const QString& model) : Target(target)
{
    struct stat info {};
    Model = model.isEmpty() ? target : model;
    HasModel = ::stat(Native(Model).constData(), &info) == 0;
    if (HasModel) {
        Mode = info.st_mode & 07777;
        Owner = info.st_uid;
        Group = info.st_gid;
    }
    // Private until it gets the model's bits, so a private list is never readable by others.
    const mode_t mode = HasModel ? 0600 : 0666;
    Fd = CreateUnnamed(target, mode);
    Unnamed = Fd >= 0;
    if (!Unnamed)
        Fd = CreateUnique(target, mode, Temp);
}

Replacement::~Replacement()
{
    if (Fd >= 0)
        ::close(Fd);
    if (!Committed && !Temp.isEmpty())
        ::unlink(Native(Temp).constData());
}

void Replacement::Append(QByteArrayView bytes)
{
    // An empty piece (a list that had no records) may have no bytes at all to copy from.
    if (bytes.isEmpty())
        return;
    if (GatheredSize + bytes.size() > GatherBytes)
        WriteGathered();
    if (bytes.size() >= GatherBytes) {
        WriteAll(Fd, bytes.data(), bytes.size(), Written, Target);
        Written += bytes.size();
        return;
    }
    // One buffer for the whole file: a compaction appends tens of thousands of records.
    if (!Gathered)
        Gathered.reset(new char[GatherBytes]);
    for (; Present < GatheredSize + bytes.size(); Present += PresentStep)
        MakePresent(Gathered.get() + Present, PresentStep);
    std::memcpy(Gathered.get() + GatheredSize, bytes.data(), size_t(bytes.size()));
    GatheredSize += bytes.size();
}

void Replacement::WriteGathered()
{
    if (GatheredSize == 0)
        return;
    WriteAll(Fd, Gathered.get(), GatheredSize, Written, Target);
    Written += GatheredSize;
    GatheredSize = 0;
}

void Replacement::Sync()
{
    if (Fd < 0 || Synced)
        return; // synced already
    WriteGathered();
    if (HasModel) {
        // Owner first: changing it may clear set-id bits. Either may be refused (another user's
        // file, a file system without owners); the file then stays the process's and private.
        if (::fchown(Fd, Owner, Group) != 0)
            (void)::fchown(Fd, uid_t(-1), Group);
        (void)::fchmod(Fd, Mode);
        // After the bits: an access list sets the group bits itself.
        CopyAttributes(Model, Fd);
    }
    if (::fsync(Fd) != 0)
        FailWithErrno(Target);
    Synced = true;
    // An unnamed file stays open until Commit names it: closed, it would be gone.
    if (!Unnamed)
        CloseFile();
}

void Replacement::CloseFile()
{
    if (::close(std::exchange(Fd, -1)) != 0)
        FailWithErrno(Target);
}

void Replacement::Commit()
{
    Sync();
    if (Unnamed && Temp.isEmpty()) {
        // Named only for the instant before the rename; a kill in it leaves a file that the next
        // writer under the list's lock removes.
        Temp = NameUnique(Fd, Target);
        CloseFile();
    }
    if (::rename(Native(Temp).constData(), Native(Target).constData()) != 0)
        FailWithErrno(Target);
    Committed = true;
    SyncFolder(Target);
}

void WriteWhole(const QString& path, QByteArrayView bytes)
{
    Replacement file(FollowLink(path));
    file.Append(bytes);
    file.Commit();
}

void KeepCopy(const QString& source, const QString& backup)
{
    // The source's bytes are on disk before a name that outlives it points at them; flushed
    // first, so that the extra name stands only for the instant before the rename.
    SyncFile(source);
    const QString temp = LinkUnique(source, backup);
    if (!temp.isEmpty()) {
        try {
            if (::rename(Native(temp).constData(), Native(backup).constData()) != 0)
                FailWithErrno(backup);
        } catch (const RunError&) {
            ::unlink(Native(temp).constData());
            throw;
        }
        SyncFolder(backup);
        return;
    }
    if (!LinkUnsupported(errno))
        FailWithErrno(backup);
    Replacement copy(backup, source);
    CopyInto(source, copy);
    copy.Commit();
}

void Unshare(const QString& backup, const QString& source)
{
    if (!SameFile(backup, source))
        return;
    try {
        Replacement copy(backup, source);
        CopyInto(source, copy);
        copy.Commit();
    } catch (const RunError&) {
        ::unlink(Native(backup).constData());
    }
}

void RemoveLeftReplacements(const QString& target)
{
    // Compared as bytes, not as a pattern: a list's name may hold "[", "*" or "?".
    const QFileInfo info(target);
    const QByteArray folder = Native(info.absolutePath());
    const QByteArray prefix = "." + Native(info.fileName()) + ".lumo-";
    DIR* entries = ::opendir(folder.constData());
    if (!entries)
        return;
    std::vector<QByteArray> left;
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (name.size() > prefix.size() && name.startsWith(prefix))
            left.push_back(name);
    }
    ::closedir(entries);
    for (const QByteArray& name : left)
        ::unlink((folder + '/' + name).constData()); // never a folder: unlink refuses those
}

namespace {
// The name a probe is made beside, so that its leftovers are found as a replacement's are.
QString ProbeName(const QString& folder) { return folder + QStringLiteral("/.probe"); }
} // namespace

bool FolderTakesFiles(const QString& folder)
{
    QString probe;
    try {
        const int fd = CreateUnique(ProbeName(folder), 0600, probe);
        ::close(fd);
    } catch (const RunError&) {
        return false;
    }
    ::unlink(Native(probe).constData());
    return true;
}

void RemoveLeftProbes(const QString& folder) { RemoveLeftReplacements(ProbeName(folder)); }

bool SameFile(const QString& a, const QString& b)
{
    const std::optional<RecordFile::Identity> first = RecordFile::IdentityOfPath(a);
    return first && first == RecordFile::IdentityOfPath(b);
}

QString FollowLink(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? path : target;
}

} // namespace SafeSave
