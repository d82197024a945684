// SPDX-License-Identifier: MIT
#pragma once

#include "core/RecordFile.h"
#include "core/RunError.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class ListLock;
namespace SafeSave {
class Replacement;
}

namespace Hangman1 {

// The most records a list file may hold to be read whole (compaction, the tool's rewrites): twice
// the 32,767 the game reads, room for a list put together elsewhere. Nothing this program or
// lumo-wordlist writes comes near it; a file past it (a sparse file of a gigabyte, say) is refused
// rather than copied out as millions of blank records.
constexpr qint64 MaxStoredRecords = 2 * 32767;

// Every record of a list file of this many bytes, uncapped (compaction keeps records past the
// 32,767 that the game counts).
qint64 WholeRecords(qint64 length);

// Hands records 1 to `count` of the open list `file` to `visit(first, records, bytes)` a block at
// a time: `records` asked from record `first` on, `bytes` what was read, shorter where the file
// ends sooner (a trailing partial record included). A failed read throws, unless `failed` is given:
// it is told, and the block is handed on empty. A block stays under the size that would come from
// a fresh mapping.
using BlockVisit = std::function<void(qint64 first, int records, const QByteArray& bytes)>;
void ReadBlocks(int file, qint64 count, const BlockVisit& visit,
                const std::function<void(const RunError&)>& failed = {});

// Whether a record is all zero bytes: what a hole in a sparse file reads as, which no writer of a
// list ever writes. It is no word, live or deleted.
bool IsBlankRecord(QByteArrayView bytes);

// The list was replaced, but its folder could not be flushed to disk after the rename.
struct ReplacedUnflushed {
    RunError Error;
};

// Writes the list at `path` anew under a hidden name beside it (a link to it keeps pointing at
// it), `fill` giving every byte, flushes that to disk and renames it over the list: a failure or a
// kill at any moment leaves the list as it was or wholly changed, never half written, and success
// is on disk before it is reported. Throws RunError (the list is as it was) or ReplacedUnflushed.
void ReplaceList(const QString& path, const std::function<void(SafeSave::Replacement&)>& fill);

// One word list as every writer sees it: the editor, the transfer window, the add-word dialog. It
// names the list's path and the handle its file is read through (the session's, which keeps
// both); every change is one step under the list's lock, made in the file the path names now
// (when another program has replaced it, `reopen` reads the list afresh first), and every
// failure is reported once, naming the file, under the caller's location text. A change that
// fails leaves the file as it was: an append is cut back to the old length.
class WordList {
public:
    using Reopen = std::function<void()>;

    WordList(QString path, RecordFile::Handle& file) : ListPath(std::move(path)), File(file) {}

    const QString& Path() const { return ListPath; }
    RecordFile::Handle& Handle() const { return File; }

    // Opens the handle on the list, which must exist: a missing list is an error, never made.
    void OpenExisting() const;
    // Takes the list's lock into `lock` for a rewrite of the whole file (lumo-wordlist's add,
    // delete and import), unless the list may only be read: a list not made yet is locked through
    // its folder, so that two programs making it do so one after the other. What a killed
    // program left beside the list is removed.
    void LockForRewrite(std::optional<ListLock>& lock) const;

    // Whether the file is open on a list this program may only read.
    bool IsReadOnly() const;
    // Whether the list exists and this program may not write it (a permission or a read-only
    // file system; any other failure to tell throws).
    bool MayOnlyBeRead() const;

    // Adds `record` after the last record and returns its number, or 0 when nothing was written.
    // The game reads records 1 to 32,767 only: onto a list of that many or more, nothing is
    // written and `whenFull` runs (by default, the error report saying the list is full).
    int Append(const QString& where, const QByteArray& record, const Reopen& reopen = {},
               const std::function<void()>& whenFull = {}) const;
    // Writes `record` over the record `number()` names, asked once the list is the one the path
    // names (it may throw when its word is no longer there).
    bool Replace(const QString& where, const std::function<int()>& number, const QByteArray& record,
                 const Reopen& reopen = {}) const;
    // Marks the record `number()` names deleted, its texts kept as they are on disk. A record that
    // cannot be read is left alone.
    bool Delete(const QString& where, const std::function<int()>& number, const Reopen& reopen = {}) const;

    // Replaces the whole list under its lock (an import): `rewrite` reads it afresh and replaces it
    // through ReplaceList. A list that may only be read is refused. A failure is reported once,
    // and so is a replacement whose folder could not be flushed. Returns whether the list was
    // replaced.
    bool Rewrite(const QString& where, const std::function<void()>& rewrite) const;

    // The program's error report of `error` under `where`, naming this list unless the error
    // names its own file.
    void Report(const QString& where, const RunError& error) const;
    // One change as one step under the lock; returns whether it was made.
    bool Change(const QString& where, const Reopen& reopen, const std::function<void()>& change) const;

private:
    QString ListPath;
    RecordFile::Handle& File;
};

} // namespace Hangman1
