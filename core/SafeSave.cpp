#include "core/SafeSave.h"

#include "core/RunError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace SafeSave {
namespace {

constexpr qint64 GatherBytes = 256 * 1024;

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

// The linked file's bytes must be on disk before a name that outlives the list points at them.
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
        copy.Append(block.left(got));
        offset += got;
    }
    ::close(fd);
}

} // namespace

Replacement::Replacement(const QString& target, const QString& model) : Target(target)
{
    struct stat info {};
    HasModel = ::stat(Native(model.isEmpty() ? target : model).constData(), &info) == 0;
    if (HasModel) {
        Mode = info.st_mode & 07777;
        Owner = info.st_uid;
        Group = info.st_gid;
    }
    // Private until it gets the model's bits, so a private list is never readable by others.
    Fd = CreateUnique(target, HasModel ? 0600 : 0666, Temp);
}

Replacement::~Replacement()
{
    if (Fd >= 0)
        ::close(Fd);
    if (!Committed && !Temp.isEmpty())
        ::unlink(Native(Temp).constData());
}

void Replacement::Append(const QByteArray& bytes)
{
    Gathered += bytes;
    if (Gathered.size() >= GatherBytes)
        WriteGathered();
}

void Replacement::WriteGathered()
{
    WriteAll(Fd, Gathered.constData(), Gathered.size(), Written, Target);
    Written += Gathered.size();
    Gathered.clear();
}

void Replacement::Sync()
{
    if (Fd < 0)
        return; // synced and closed already
    WriteGathered();
    if (HasModel) {
        // Owner first: changing it may clear set-id bits. Either may be refused (another user's
        // file, a file system without owners); the file then stays the process's and private.
        if (::fchown(Fd, Owner, Group) != 0)
            (void)::fchown(Fd, uid_t(-1), Group);
        (void)::fchmod(Fd, Mode);
    }
    if (::fsync(Fd) != 0)
        FailWithErrno(Target);
    if (::close(std::exchange(Fd, -1)) != 0)
        FailWithErrno(Target);
}

void Replacement::Commit()
{
    Sync();
    if (::rename(Native(Temp).constData(), Native(Target).constData()) != 0)
        FailWithErrno(Target);
    Committed = true;
    SyncFolder(Target);
}

void KeepCopy(const QString& source, const QString& backup)
{
    const QString temp = LinkUnique(source, backup);
    if (!temp.isEmpty()) {
        try {
            SyncFile(source);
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
    const QFileInfo info(target);
    const QStringList left = QDir(info.absolutePath())
                                 .entryList({QStringLiteral(".") + info.fileName() +
                                             QStringLiteral(".lumo-*")},
                                            QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : left)
        ::unlink(Native(info.absolutePath() + QLatin1Char('/') + name).constData());
}

bool FolderTakesFiles(const QString& folder)
{
    QString probe;
    try {
        const int fd = CreateUnique(folder + QStringLiteral("/.probe"), 0600, probe);
        ::close(fd);
    } catch (const RunError&) {
        return false;
    }
    ::unlink(Native(probe).constData());
    return true;
}

bool SameFile(const QString& a, const QString& b)
{
    struct stat first {};
    struct stat second {};
    return ::stat(Native(a).constData(), &first) == 0 && ::stat(Native(b).constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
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
