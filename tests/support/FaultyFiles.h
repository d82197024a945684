// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Makes file calls of this process fail on purpose, for the failure paths nothing else can reach
// (tests run as root, where permissions do not stop anything). Linking a test that uses these
// replaces open, pread, pwrite, rename, link, linkat, fsync and close for the whole test program; disarmed,
// they pass straight through.
namespace FaultyFiles {
// The next `times` opens of a path containing `pathPart` fail with `err`, after `skip` that pass.
void FailOpen(const QByteArray& pathPart, int err, int skip = 0, int times = 1);
// Reads that cover byte `offset` of any file fail with `err`.
void FailReadAt(qint64 offset, int err);
// Writes fail with `err` once `after` writes have passed.
void FailWrites(int err, int after = 0);
// The next write puts only its first `bytes` bytes; every write after it fails with `err`, or,
// with `err` 0, puts nothing and says so (a write that makes no progress).
void ShortWrites(qint64 bytes, int err);
// Renames fail with `err` once `after` renames have passed.
void FailRenames(int err, int after = 0);
// Hard links fail with `err`.
void FailLinks(int err);
// Files without a name (O_TMPFILE) fail to open with `err`; EOPNOTSUPP plays a file system that
// has none, so that named files are made instead.
void FailUnnamed(int err);
// Naming such a file (linkat) fails with `err`.
void FailNaming(int err);
// Flushes to disk (fsync) fail with `err` once `after` flushes have passed.
void FailSyncs(int err, int after = 0);
// Closing a file whose path contains `pathPart` fails with `err` (the file is closed all the same).
void FailCloseOf(const QByteArray& pathPart, int err);
void Disarm();

// Arms the fault a compaction of the list named `listName` meets, by its name in the compaction
// fault tables: "link refused", "backup create refused", "list create refused", "disk full",
// "disk full in backup", "read", "sync", "close", "backup rename", "list rename",
// "unnamed create refused", "naming refused".
void ArmCompactionFault(const QString& fault, const QByteArray& listName, const QByteArray& backupName);

// Files a compaction left behind in these folders (its temporary names hold ".lumo-").
QStringList TemporaryFilesIn(const QStringList& folders);
} // namespace FaultyFiles
