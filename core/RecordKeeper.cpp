// SPDX-License-Identifier: MIT
#include "core/RecordKeeper.h"

#include "core/ListLock.h"
#include "core/RecordsFormat.h"
#include "core/SafeSave.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace {

// The file's bytes: nothing when there is none, at most one byte past the size limit (enough to
// tell it is too large). Throws RunError when it is there but cannot be read.
std::optional<QByteArray> ReadBytes(const QString& path)
{
    // O_NONBLOCK keeps the open from waiting for a writer if the path names a pipe.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0 && errno == ENOENT)
        return std::nullopt;
    if (fd < 0)
        throw RunError::FromErrno(errno, path);
    QByteArray bytes;
    char block[65536];
    for (;;) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // Saved before the close, which may change errno.
            const int err = errno;
            ::close(fd);
            throw RunError::FromErrno(err, path);
        }
        // The size is tested before a block is appended, so the result can pass the limit by up to
        // one block; FromBytes then refuses it by its size.
        if (got == 0 || bytes.size() > RecordsFormat::SizeLimit)
            break;
        bytes.append(block, got);
    }
    ::close(fd);
    return bytes;
}

} // namespace

// Nothing is read here: Records() stays empty until a refresh or a save has read the file, or
// something is recorded.
RecordKeeper::RecordKeeper(QString path, Reports reports)
    : FilePath(std::move(path)), Told(std::move(reports))
{
}

PlayRecords RecordKeeper::Records() const
{
    // Merged in a copy, so OnDisk does not take in unsaved games that Save will add again.
    PlayRecords records = OnDisk;
    records.Add(Unsaved);
    return records;
}

// Unlike Save, this reports each failure and leaves FailureTold alone.
void RecordKeeper::Refresh()
{
    try {
        QDir().mkpath(QFileInfo(FilePath).absolutePath());
        const ListLock lock(FilePath, ListLock::Missing::LocksFolder);
        OnDisk = ReadHeld();
    } catch (const RunError& error) {
        // Nothing is lost: what was read before stands, and nothing was written.
        if (Told.WriteFailed)
            Told.WriteFailed(error);
    }
}

bool RecordKeeper::Record(const PlayedGame& game)
{
    // Queued before the write is tried, so after a false the caller must not record the game
    // again, or it would be kept twice.
    Unsaved.Games.push_back(game);
    return Save();
}

bool RecordKeeper::AddPlayer(const QString& name)
{
    Unsaved.Players << name;
    return Save();
}

bool RecordKeeper::Save()
{
    try {
        const QString folder = QFileInfo(FilePath).absolutePath();
        if (!QDir().mkpath(folder))
            throw RunError{ErrorNumber::PathNotFound, ErrorDescription(ErrorNumber::PathNotFound), folder};
        const ListLock lock(FilePath, ListLock::Missing::LocksFolder);
        // Done under the lock: without it, this could delete the temporary file another copy of
        // the program is about to rename into place.
        SafeSave::RemoveLeftReplacements(FilePath);
        PlayRecords records = ReadHeld();
        records.Add(Unsaved);
        // Written before any member changes. With ten games on disk and two unsaved, success
        // leaves twelve in OnDisk and none unsaved; a throw leaves the two queued for the next
        // save.
        Write(records);
        OnDisk = std::move(records);
        Unsaved = {};
        FailureTold = false;
        return true;
    } catch (const RunError& error) {
        // Three failed saves in a row make one report; the next success clears the flag, so a
        // later failure is told again.
        if (!FailureTold && Told.WriteFailed)
            Told.WriteFailed(error);
        FailureTold = true;
        return false;
    }
}

PlayRecords RecordKeeper::ReadHeld()
{
    QString why;
    try {
        const std::optional<QByteArray> bytes = ReadBytes(FilePath);
        // A missing file counts as empty, not as damaged: games read from it earlier are not put
        // back.
        if (!bytes)
            return {};
        if (std::optional<PlayRecords> records = RecordsFormat::FromBytes(*bytes, &why))
            return *records;
    } catch (const RunError& error) {
        why = error.Description;
    }
    // Outside the try, so a failed rename reaches the caller and Save stops before it writes over
    // the damaged file.
    SetAside(why);
    // The games this program read before the damage are still good: they go into the new file.
    return OnDisk;
}

void RecordKeeper::SetAside(const QString& why)
{
    const QString stem = FilePath + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = stem;
    // exists() follows links and calls a dangling one absent, hence the second test; rename would
    // replace whatever holds the name. A second file set aside within the same second ends in
    // "-2".
    for (int n = 2; QFileInfo(aside).exists() || QFileInfo(aside).isSymLink(); ++n)
        aside = stem + QLatin1Char('-') + QString::number(n);
    if (::rename(QFile::encodeName(FilePath).constData(), QFile::encodeName(aside).constData()) != 0)
        throw RunError::FromErrno(errno, FilePath);
    if (Told.FileSetAside)
        Told.FileSetAside(QCoreApplication::translate(
                              "RecordKeeper",
                              "The records file %1 could not be read (%2). It has been kept as %3, and "
                              "a new records file has been started.")
                              .arg(QDir::toNativeSeparators(FilePath), why, QDir::toNativeSeparators(aside)));
}

void RecordKeeper::Write(const PlayRecords& records)
{
    SafeSave::Replacement replacement(FilePath);
    // A failure here passes straight to Save, and the destructor clears up the unfinished file.
    replacement.Append(RecordsFormat::ToBytes(records));
    try {
        replacement.Commit();
    } catch (const RunError&) {
        // Renamed into place, only the folder's flush failed: the games are in the file.
        if (!replacement.IsCommitted())
            throw;
    }
}
