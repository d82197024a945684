// SPDX-License-Identifier: MIT
#include "wordlist/WordList.h"

#include "core/ListLock.h"
#include "core/SafeSave.h"
#include "core/Steps.h"
#include "wordlist/Hangman1.h"
#include "wordlist/WordRecord.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace Hangman1 {
namespace {

// 960 records are 127,680 bytes: under the 128 KiB from which a block would be a fresh mapping.
constexpr int BlockRecords = 960;

RunError ListFull()
{
    return RunError{ErrorNumber::BadRecordNumber,
                    QCoreApplication::translate(
                        "WordList", "The word list is full: the game reads no more than %1 words, so "
                                    "the word was not added")
                        .arg(WordRecord::MaxRecords),
                    {}};
}

// A record number the game reads.
int CheckedRecord(int number)
{
    // Record numbers count from 1, so both 0 and one past the maximum throw here, before PutRecord
    // or GetRecord turns the number into a place in the file.
    if (number < 1 || number > WordRecord::MaxRecords)
        throw RunError::FromNumber(ErrorNumber::BadRecordNumber);
    return number;
}

} // namespace

qint64 WholeRecords(qint64 length)
{
    // Rounds to the nearest whole record. With records of 133 bytes, 200 bytes give (400 + 133) /
    // 266 = 2, while 199 bytes give 531 / 266 = 1: a tail of 67 bytes counts as a record, one of
    // 66 does not.
    return length <= 0 ? 0 : (length * 2 + WordRecord::Size) / (2 * WordRecord::Size);
}

void ReadBlocks(int file, qint64 count, const BlockVisit& visit,
                const std::function<void(const RunError&)>& failed)
{
    // A count of 2,000 gives blocks at records 1, 961 and 1,921, of 960, 960 and 80 records; a
    // count of 0 visits nothing.
    for (qint64 first = 1; first <= count; first += BlockRecords) {
        const int records = int(std::min<qint64>(BlockRecords, count - first + 1));
        QByteArray bytes;
        try {
            bytes = RecordFile::GetRecords(file, int(first), records);
        } catch (const RunError& error) {
            if (!failed)
                throw;
            failed(error);
        }
        visit(first, records, bytes);
    }
}

bool IsBlankRecord(QByteArrayView bytes)
{
    // all_of is true of an empty range, so without the first test a record of no bytes would pass
    // as blank.
    return !bytes.isEmpty() && std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\0'; });
}

void ReplaceList(const QString& path, const std::function<void(SafeSave::Replacement&)>& fill)
{
    const QString target = SafeSave::FollowLink(path);
    SafeSave::Replacement copy(target);
    fill(copy);
    // The new bytes must be on disk before the rename: otherwise a crash after it could leave the
    // list's name on a file whose content was not yet written.
    copy.Sync();
    // Taken just before the rename, to tell afterwards which file the path names.
    const auto before = RecordFile::IdentityOfPath(target);
    try {
        copy.Commit();
    } catch (const RunError& error) {
        // Another identity means the rename was done and only a later step failed, so the caller
        // must learn that the list has changed. The same identity means the old list still stands.
        if (RecordFile::IdentityOfPath(target) != before)
            throw ReplacedUnflushed{error};
        throw;
    }
}

void WordList::OpenExisting() const
{
    RecordFile::TestOpenForReading(ListPath);
    File.Open(ListPath, WordRecord::Size);
}

void WordList::LockForRewrite(std::optional<ListLock>& lock) const
{
    // Leaves `lock` empty, which Rewrite takes as the sign to refuse with PermissionDenied.
    if (MayOnlyBeRead())
        return;
    lock.emplace(ListPath, ListLock::Missing::LocksFolder);
    // Under the lock no other writer is running: a replacement file beside the list is one that
    // a killed program left behind.
    SafeSave::RemoveLeftReplacements(SafeSave::FollowLink(ListPath));
}

bool WordList::IsReadOnly() const { return RecordFile::IsReadOnly(File); }

bool WordList::MayOnlyBeRead() const
{
    const QString list = SafeSave::FollowLink(ListPath);
    // A list that does not exist gives false, so LockForRewrite goes on to lock it and it can be
    // made.
    return QFileInfo::exists(list) && RecordFile::WriteRefused(list);
}

int WordList::Append(const QString& where, const QByteArray& record, const Reopen& reopen,
                     const std::function<void()>& whenFull) const
{
    int written = 0;
    bool full = false;
    // The length is read inside the step, under the lock, so two programs adding at once cannot
    // arrive at the same record number.
    Change(where, reopen, [&] {
        // Uncapped: a list of more records than the game reads is as full as one of 32,767, and
        // its record 32,768 is a word of its own that must not be written over.
        const qint64 records = WholeRecords(RecordFile::LengthOf(File));
        full = records >= WordRecord::MaxRecords;
        if (full)
            return;
        RecordFile::PutRecord(File, int(records) + 1, record);
        // Set only after PutRecord has returned; a write that throws leaves 0 for the caller.
        written = int(records) + 1;
    });
    // Handled after Change has returned, so `whenFull` or the report does not run while the list
    // is locked.
    if (full) {
        if (whenFull)
            whenFull();
        else
            Report(where, ListFull());
    }
    return written;
}

bool WordList::Replace(const QString& where, const std::function<int()>& number, const QByteArray& record,
                       const Reopen& reopen) const
{
    return Change(where, reopen, [&] { RecordFile::PutRecord(File, CheckedRecord(number()), record); });
}

bool WordList::Delete(const QString& where, const std::function<int()>& number, const Reopen& reopen) const
{
    return Change(where, reopen, [&] {
        // Asked once and kept, so that the record read is the one written back.
        const int record = CheckedRecord(number());
        // A short trailing record's missing text reads as spaces; the tombstone is written whole.
        const QByteArray texts = RecordFile::GetRecord(File, record).left(WordRecord::Size - 2);
        // The two 0xFF bytes are the 16-bit deleted flag, -1.
        RecordFile::PutRecord(File, record,
                              texts.leftJustified(WordRecord::Size - 2, ' ') + QByteArray(2, char(0xFF)));
    });
}

bool WordList::Rewrite(const QString& where, const std::function<void()>& rewrite) const
{
    bool replaced = false;
    TryStep(
        [&] {
            // Declared inside the step so that the lock is held until `rewrite` has ended.
            std::optional<ListLock> lock;
            LockForRewrite(lock);
            if (!lock)
                throw RunError::FromNumber(ErrorNumber::PermissionDenied);
            try {
                rewrite();
                replaced = true;
            } catch (const ReplacedUnflushed& unflushed) {
                // Caught within the step, as the new list is in place: the failed flush is
                // reported, yet the result is true.
                replaced = true;
                Report(where, unflushed.Error);
            }
        },
        [&](const RunError& error) { Report(where, error); });
    return replaced;
}

void WordList::Report(const QString& where, const RunError& error) const
{
    ReportError(where, AboutFile(error, ListPath));
}

bool WordList::Change(const QString& where, const Reopen& reopen, const std::function<void()>& change) const
{
    return TryStep(
        [&] {
            const ListLock lock(ListPath);
            // The handle may still be open on a file that has since been replaced at this path; a
            // change written through it would be lost with the old file.
            if (!lock.Holds(File)) {
                if (reopen)
                    reopen();
                // One reopening is all that is tried. Without `reopen`, or when the handle is
                // still on another file, the step fails before `change` has run.
                if (!lock.Holds(File))
                    throw RunError::FromNumber(ErrorNumber::PathFileAccess);
            }
            change();
        },
        [&](const RunError& error) { Report(where, error); });
}

} // namespace Hangman1
