// SPDX-License-Identifier: MIT
#include "core/ListLock.h"

#include "core/RecordFile.h"
#include "core/RunError.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

} // namespace

ListLock::ListLock(const QString& path, int waitMs)
{
    const QByteArray native = QFile::encodeName(path);
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            throw RunError::FromErrno(errno, path);
        struct stat held {};
        struct stat named {};
        bool locked = false;
        try {
            locked = TryLock(fd);
        } catch (const RunError&) {
            ::close(fd);
            throw;
        }
        // The lock counts only while the path still names the locked file: a compaction that
        // held it has put a new file in its place, which is the one to lock now.
        if (locked && ::fstat(fd, &held) == 0 && ::stat(native.constData(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            Fd = fd;
            Device = held.st_dev;
            Inode = held.st_ino;
            return;
        }
        ::close(fd);
        if (waited.elapsed() > waitMs)
            throw RunError{
                ErrorNumber::PermissionDenied,
                QStringLiteral("%1 is being changed by another program; try again in a moment").arg(path),
                path};
        QThread::msleep(locked ? 0 : 10);
    }
}

ListLock::~ListLock()
{
    if (Fd >= 0)
        ::close(Fd); // ends the lock
}

bool ListLock::Holds(int fileNumber) const
{
    const std::optional<RecordFile::Identity> identity = RecordFile::IdentityOf(fileNumber);
    return identity && identity->Device == Device && identity->Inode == Inode;
}
