// SPDX-License-Identifier: MIT
#include "core/ListLock.h"

#include "core/RecordFile.h"
#include "core/RunError.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

bool TryLock(int fd)
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0; // the whole file, however long it grows
    while (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EACCES)
            return false;
        throw RunError::FromErrno(errno);
    }
    return true;
}

// The folder's own lock (flock: a folder cannot be opened for writing, which a record lock needs);
// -1 when another program holds it, or the folder cannot be locked at all (then there is no lock).
int TryLockFolder(const QString& path, bool& busy)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        busy = errno == EWOULDBLOCK;
        ::close(fd);
        return -1;
    }
    return fd;
}

RunError Busy(const QString& path)
{
    return RunError{ErrorNumber::PermissionDenied,
                    QCoreApplication::translate(
                        "ListLock", "%1 is being changed by another program; try again in a moment")
                        .arg(path),
                    path};
}

} // namespace

ListLock::ListLock(const QString& path, Missing missing, int waitMs)
{
    const QByteArray native = QFile::encodeName(path);
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0 && errno == ENOENT && missing == Missing::LocksFolder) {
            bool busy = false;
            FolderFd = TryLockFolder(path, busy);
            if (!busy) {
                // Made meanwhile by the program that held the folder: that file is the one to lock.
                if (FolderFd >= 0 && QFileInfo::exists(path)) {
                    ::close(std::exchange(FolderFd, -1));
                    continue;
                }
                return;
            }
            if (waited.elapsed() > waitMs)
                throw Busy(path);
            QThread::msleep(10);
            continue;
        }
        if (fd < 0)
            throw RunError::FromErrno(errno, path);
        struct stat held {};
        bool locked = false;
        try {
            locked = TryLock(fd);
        } catch (const RunError&) {
            ::close(fd);
            throw;
        }
        // The lock counts only while the path still names the locked file: a compaction that
        // held it has put a new file in its place, which is the one to lock now.
        if (locked && ::fstat(fd, &held) == 0 &&
            RecordFile::IdentityOfPath(path) == RecordFile::Identity{held.st_dev, held.st_ino}) {
            Fd = fd;
            Device = held.st_dev;
            Inode = held.st_ino;
            return;
        }
        ::close(fd);
        if (waited.elapsed() > waitMs)
            throw Busy(path);
        QThread::msleep(locked ? 0 : 10);
    }
}

ListLock::~ListLock()
{
    if (Fd >= 0)
        ::close(Fd); // ends the lock
    if (FolderFd >= 0)
        ::close(FolderFd);
}

bool ListLock::Holds(int fileNumber) const
{
    return Fd >= 0 && RecordFile::IdentityOf(fileNumber) == RecordFile::Identity{Device, Inode};
}
