#pragma once

#include <QByteArray>

// Makes file calls of this process fail on purpose, for the failure paths nothing else can reach
// (tests run as root, where permissions do not stop anything). Linking a test that uses these
// replaces open, pread and pwrite for the whole test program; disarmed, they pass straight through.
namespace FaultyFiles {
// The next `times` opens of a path ending in `pathSuffix` fail with `err`, after `skip` that pass.
void FailOpen(const QByteArray& pathSuffix, int err, int skip = 0, int times = 1);
// Reads that cover byte `offset` of any file fail with `err`.
void FailReadAt(qint64 offset, int err);
// Writes fail with `err` once `after` writes have passed.
void FailWrites(int err, int after = 0);
// Renames fail with `err`.
void FailRenames(int err);
void Disarm();
} // namespace FaultyFiles
