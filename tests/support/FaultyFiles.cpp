// SPDX-License-Identifier: MIT
#include "support/FaultyFiles.h"

#include <QDir>

#include <algorithm>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Stands in for libc's file calls by defining functions of the same names, which either set errno
// and fail or pass the call to the real one. The FaultyFiles functions only fill in one shared
// record, which the replacements consult and count down on each call. Arming one fault leaves the
// others armed, and a fault without a count of its own lasts until Disarm. The record has no lock,
// so arm it while no other thread is using files.
struct Faults {
    QByteArray OpenPart;
    int OpenErr = 0;
    int OpenSkip = 0;
    int OpenTimes = 0;
    qint64 ReadOffset = -1;
    int ReadErr = 0;
    int WriteErr = 0;
    int WriteAfter = 0;
    qint64 ShortBytes = -1;
    bool ShortDone = false;
    int ShortErr = 0;
    int RenameErr = 0;
    int RenameAfter = 0;
    int LinkErr = 0;
    int UnnamedErr = 0;
    int NamingErr = 0;
    int SyncErr = 0;
    int SyncAfter = 0;
    QByteArray ClosePart;
    int CloseErr = 0;
};

// Built on first use, because a replaced call can come from another file's static initialiser
// before this file's own have run.
Faults& Armed()
{
    static Faults faults;
    return faults;
}

// RTLD_NEXT searches past this program's own definition. A default lookup would find the
// replacement again and recurse without end.
template <class F> F Next(const char* name) { return reinterpret_cast<F>(dlsym(RTLD_NEXT, name)); }

// Only opens of a matching path use up the counts. With skip 1 and times 2, the first match
// passes, the second and third fail and the fourth passes.
bool OpenShouldFail(const char* path)
{
    Faults& f = Armed();
    if (f.OpenTimes <= 0 || !path)
        return false;
    if (!std::strstr(path, f.OpenPart.constData()))
        return false;
    if (f.OpenSkip > 0) {
        --f.OpenSkip;
        return false;
    }
    --f.OpenTimes;
    return true;
}

int OpenWith(const char* name, const char* path, int flags, mode_t mode)
{
    if (OpenShouldFail(path)) {
        errno = Armed().OpenErr;
        return -1;
    }
    // O_TMPFILE contains the O_DIRECTORY bit, so the whole mask is compared; testing for any bit
    // would also catch a plain open of a folder.
    if ((flags & O_TMPFILE) == O_TMPFILE && Armed().UnnamedErr) {
        errno = Armed().UnnamedErr;
        return -1;
    }
    using OpenFn = int (*)(const char*, int, ...);
    static OpenFn real = Next<OpenFn>(name);
    return real(path, flags, mode);
}

} // namespace

// There is one slot, so a second call replaces the path, error and counts of the first.
void FaultyFiles::FailOpen(const QByteArray& pathPart, int err, int skip, int times)
{
    Armed().OpenPart = pathPart;
    Armed().OpenErr = err;
    Armed().OpenSkip = skip;
    Armed().OpenTimes = times;
}

void FaultyFiles::FailReadAt(qint64 offset, int err)
{
    Armed().ReadOffset = offset;
    Armed().ReadErr = err;
}

void FaultyFiles::FailWrites(int err, int after)
{
    Armed().WriteErr = err;
    Armed().WriteAfter = after;
}

// Clearing ShortDone lets the fault be armed again after an earlier one was used up.
void FaultyFiles::ShortWrites(qint64 bytes, int err)
{
    Armed().ShortBytes = bytes;
    Armed().ShortDone = false;
    Armed().ShortErr = err;
}

void FaultyFiles::FailRenames(int err, int after)
{
    Armed().RenameErr = err;
    Armed().RenameAfter = after;
}

void FaultyFiles::FailLinks(int err) { Armed().LinkErr = err; }

void FaultyFiles::FailUnnamed(int err) { Armed().UnnamedErr = err; }

void FaultyFiles::FailNaming(int err) { Armed().NamingErr = err; }

void FaultyFiles::FailSyncs(int err, int after)
{
    Armed().SyncErr = err;
    Armed().SyncAfter = after;
}

void FaultyFiles::FailCloseOf(const QByteArray& pathPart, int err)
{
    Armed().ClosePart = pathPart;
    Armed().CloseErr = err;
}

// Assigning a new record also resets the countdowns and path parts, so nothing carries over to the
// next test.
void FaultyFiles::Disarm() { Armed() = Faults{}; }

// Adds to whatever is already armed, so call Disarm between faults. A name not listed here arms
// nothing.
void FaultyFiles::ArmCompactionFault(const QString& fault, const QByteArray& listName,
                                     const QByteArray& backupName)
{
    if (fault == QLatin1String("link refused")) {
        FailLinks(EACCES);
    } else if (fault == QLatin1String("backup create refused")) {
        FailUnnamed(EOPNOTSUPP); // only named files, so the refusal can pick the backup's
        FailLinks(EXDEV);
        FailOpen("/." + backupName + ".lumo-", EACCES);
    } else if (fault == QLatin1String("list create refused")) {
        // An unnamed file is opened by its folder, so the name pattern below could not match;
        // refusing those leads to a named file.
        FailUnnamed(EOPNOTSUPP);
        FailOpen("/." + listName + ".lumo-", EACCES);
    } else if (fault == QLatin1String("unnamed create refused")) {
        // EACCES plays a refusal, unlike the EOPNOTSUPP used above for a file system without
        // unnamed files.
        FailUnnamed(EACCES);
    } else if (fault == QLatin1String("naming refused")) {
        FailNaming(ENOSPC);
    } else if (fault == QLatin1String("disk full")) {
        FailWrites(ENOSPC);
    } else if (fault == QLatin1String("disk full in backup")) {
        // With links refused the backup has to be written as a copy, which gives the second write
        // that fails.
        FailLinks(EXDEV);
        FailWrites(ENOSPC, 1); // the compacted list is written, the copy of the backup is not
    } else if (fault == QLatin1String("read")) {
        FailReadAt(133 + 20, EIO); // inside record 2
    } else if (fault == QLatin1String("sync")) {
        FailSyncs(EIO);
    } else if (fault == QLatin1String("close")) {
        // Close recognises a file by its path, so the file must have its temporary name.
        FailUnnamed(EOPNOTSUPP);
        FailCloseOf("/." + listName + ".lumo-", EIO);
    } else if (fault == QLatin1String("backup rename")) {
        FailRenames(EACCES);
    } else if (fault == QLatin1String("list rename")) {
        FailRenames(EXDEV, 1); // the backup is renamed into place, the list is not
    }
}

// Returns bare names without their folder; a folder that does not exist adds nothing.
QStringList FaultyFiles::TemporaryFilesIn(const QStringList& folders)
{
    QStringList found;
    for (const QString& folder : folders)
        found += QDir(folder).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".lumo-"));
    return found;
}

extern "C" {

// open and open64 alike: the mode is there only when a file may be created.
#define FAULTY_OPEN(name)                                                                                    \
    int name(const char* path, int flags, ...)                                                               \
    {                                                                                                        \
        mode_t mode = 0;                                                                                     \
        if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) {                                         \
            va_list args;                                                                                    \
            va_start(args, flags);                                                                           \
            mode = va_arg(args, mode_t);                                                                     \
            va_end(args);                                                                                    \
        }                                                                                                    \
        return OpenWith(#name, path, flags, mode);                                                           \
    }

FAULTY_OPEN(open)
FAULTY_OPEN(open64)

ssize_t pread(int fd, void* buffer, size_t count, off_t offset)
{
    const Faults& f = Armed();
    // The range is half open and uses the count asked for. With the fault at 153, a 133-byte read
    // at 0 passes and one at 133, covering 133 to 265, fails.
    if (f.ReadErr && f.ReadOffset >= offset && f.ReadOffset < offset + qint64(count)) {
        errno = f.ReadErr;
        return -1;
    }
    using PreadFn = ssize_t (*)(int, void*, size_t, off_t);
    static PreadFn real = Next<PreadFn>("pread");
    return real(fd, buffer, count, offset);
}

// Code built for large files calls this name; forwarding keeps the fault test in one place.
ssize_t pread64(int fd, void* buffer, size_t count, off_t offset) { return pread(fd, buffer, count, offset); }

ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset)
{
    Faults& f = Armed();
    // With `after` 1 the first write passes and takes the count to 0, and every later one fails.
    // Writes let through here still meet the short-write fault below.
    if (f.WriteErr) {
        if (f.WriteAfter > 0) {
            --f.WriteAfter;
        } else {
            errno = f.WriteErr;
            return -1;
        }
    }
    using PwriteFn = ssize_t (*)(int, const void*, size_t, off_t);
    static PwriteFn real = Next<PwriteFn>("pwrite");
    if (f.ShortBytes >= 0) {
        if (!f.ShortDone) {
            f.ShortDone = true;
            // The smaller size keeps the real call inside the caller's buffer. With ShortBytes 10,
            // a 133-byte write returns 10, and the next fails or returns 0.
            return real(fd, buffer, std::min<size_t>(count, size_t(f.ShortBytes)), offset);
        }
        errno = f.ShortErr;
        return f.ShortErr ? -1 : 0;
    }
    return real(fd, buffer, count, offset);
}

ssize_t pwrite64(int fd, const void* buffer, size_t count, off_t offset)
{
    return pwrite(fd, buffer, count, offset);
}

int rename(const char* from, const char* to)
{
    Faults& f = Armed();
    if (f.RenameErr) {
        if (f.RenameAfter > 0) {
            --f.RenameAfter;
        } else {
            errno = f.RenameErr;
            return -1;
        }
    }
    using RenameFn = int (*)(const char*, const char*);
    static RenameFn real = Next<RenameFn>("rename");
    return real(from, to);
}

int link(const char* from, const char* to)
{
    if (Armed().LinkErr) {
        errno = Armed().LinkErr;
        return -1;
    }
    using LinkFn = int (*)(const char*, const char*);
    static LinkFn real = Next<LinkFn>("link");
    return real(from, to);
}

// Has its own switch, apart from link, so naming a file can fail while hard links through link
// still work.
int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    if (Armed().NamingErr) {
        errno = Armed().NamingErr;
        return -1;
    }
    using LinkatFn = int (*)(int, const char*, int, const char*, int);
    static LinkatFn real = Next<LinkatFn>("linkat");
    return real(fromFolder, from, toFolder, to, flags);
}

int fsync(int fd)
{
    Faults& f = Armed();
    if (f.SyncErr) {
        if (f.SyncAfter > 0) {
            --f.SyncAfter;
        } else {
            errno = f.SyncErr;
            return -1;
        }
    }
    using SyncFn = int (*)(int);
    static SyncFn real = Next<SyncFn>("fsync");
    return real(fd);
}

int close(int fd)
{
    using CloseFn = int (*)(int);
    static CloseFn real = Next<CloseFn>("close");
    const Faults& f = Armed();
    bool fail = false;
    if (f.CloseErr) {
        char target[4096] = {};
        const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
        // The path must be read before the real close, after which the descriptor no longer leads
        // to it. It is the name at this moment, so a file already renamed shows its new one.
        // readlink adds no terminator; the zeroed last byte serves as one.
        const ssize_t length = ::readlink(link.constData(), target, sizeof target - 1);
        fail = length > 0 && std::strstr(target, f.ClosePart.constData());
    }
    // The descriptor is released even when failure is reported, so callers must not close it
    // again. errno is set afterwards because the real call may change it.
    const int closed = real(fd);
    if (fail) {
        errno = f.CloseErr;
        return -1;
    }
    return closed;
}

} // extern "C"
