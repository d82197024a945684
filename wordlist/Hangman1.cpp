// SPDX-License-Identifier: MIT
#include "wordlist/Hangman1.h"

#include "core/DialogService.h"
#include "core/ListCollation.h"
#include "core/ListLock.h"
#include "core/ProgramFiles.h"
#include "core/RecordFile.h"
#include "core/SafeSave.h"
#include "core/Steps.h"
#include "core/Tick.h"
#include "wordlist/WordRecord.h"

#include <QDir>
#include <QFileInfo>
#include <QHashFunctions>
#include <QStandardPaths>

#include <algorithm>
#include <utility>
#include <vector>

namespace Hangman1 {
namespace {

quint32 MarkedTick = 0;
ListWatcher* Watcher = nullptr;

std::unique_ptr<ProgramState>& StateSlot()
{
    static std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    return state;
}

// A compaction's failures name the file they concern: the list, or the backup in another folder.
auto Reporter(const QString& where)
{
    return [where](const RunError& error) { ReportError(where, AboutFile(error, {})); };
}

// The live records of an open list, in their order, byte for byte; a short trailing record is
// written at its full width. Read a block at a time (under the size that would come from a fresh
// mapping), each run of live records handed on in one piece.
void CopyLiveRecords(int listFile, SafeSave::Replacement& compacted)
{
    constexpr int BlockRecords = 960;
    const qint64 records = WholeRecords(RecordFile::LengthOf(listFile));
    for (qint64 first = 1; first <= records; first += BlockRecords) {
        const int count = int(std::min<qint64>(BlockRecords, records - first + 1));
        const QByteArray block = RecordFile::GetRecords(listFile, int(first), count);
        const QByteArrayView bytes(block);
        qsizetype runStart = 0;
        qsizetype at = 0;
        for (; at + WordRecord::Size <= bytes.size(); at += WordRecord::Size) {
            if (!WordRecord::BytesDeleted(bytes.sliced(at, WordRecord::Size)))
                continue;
            compacted.Append(bytes.sliced(runStart, at - runStart));
            runStart = at + WordRecord::Size;
        }
        compacted.Append(bytes.sliced(runStart, at - runStart));
        if (at < bytes.size())
            compacted.Append(WordRecord::FromBytes(block.sliced(at)).ToBytes());
        // A file cut meanwhile: a record wholly past its end cannot be read.
        if ((bytes.size() + WordRecord::Size - 1) / WordRecord::Size < count)
            throw RunError::FromNumber(ErrorNumber::InputPastEnd);
    }
}

// The compacted list is complete and on disk before anything is renamed; the backup replaces the
// old one whole; then the list is replaced whole. A kill leaves the list as it was or compacted,
// and a failure at any point leaves it as it was.
void CompactSafely(const QString& path, RecordFile::Handle& listFile, const QString& backupName)
{
    const QString list = SafeSave::FollowLink(path);
    // No other program changes the list meanwhile, and none writes into the file being replaced.
    const ListLock lock(list);
    listFile.Open(list, RecordLength);
    // Under the lock no other writer of this list is running: a replacement file beside it is one
    // that a killed program left behind.
    SafeSave::RemoveLeftReplacements(list);
    SafeSave::Replacement compacted(list);
    CopyLiveRecords(listFile, compacted);
    compacted.Sync();
    // A list opened under the backup's own name is its own previous version until it is replaced.
    const bool backedUp = !SafeSave::SameFile(list, backupName);
    if (backedUp)
        SafeSave::KeepCopy(list, backupName);
    try {
        compacted.Commit();
    } catch (RunError& error) {
        if (compacted.IsCommitted()) {
            error.Description += QStringLiteral(": %1 is compacted, but not yet flushed to disk").arg(list);
            throw;
        }
        // The backup may be a link to the list's own file, which the list keeps: it is made a
        // copy of its own, so that later changes to the list do not change the backup.
        if (backedUp)
            SafeSave::Unshare(backupName, list);
        throw;
    }
}

QString ErrorReportText(const QString& where, const RunError& error)
{
    const QChar cr(13);
    return QStringLiteral("ERROR") + cr + cr + QStringLiteral("Module: ") + where + cr +
           QStringLiteral("Error Number: ") + QString::number(error.Number) + cr +
           QStringLiteral("Description: ") + error.Description + cr;
}

} // namespace

void ListSession::CloseFiles()
{
    WordListFile.Close();
    DestListFile.Close();
}

ListSession& Lists() { return StateSlot()->Lists; }

GameRound& CurrentRound() { return StateSlot()->Round; }

std::unique_ptr<ProgramState> InstallState(std::unique_ptr<ProgramState> state)
{
    std::swap(StateSlot(), state);
    return state;
}

ListWatcher* SetListWatcher(ListWatcher* watcher) { return std::exchange(Watcher, watcher); }

qint64 WholeRecords(qint64 length)
{
    return length <= 0 ? 0 : (length * 2 + WordRecord::Size) / (2 * WordRecord::Size);
}

namespace {

// Records 1 to `count` of `file`, a block of records a read (small enough to come from the heap,
// not from a fresh mapping): `block` is handed each block as read, which may be shorter than asked
// where the file has a bad spot or has become shorter. Returns the digest of the blocks read, which
// starts from the count; none once a block lacks some record's first byte, since the reader then
// reads those records one by one.
template <class Block> ListDigest ReadInBlocks(int file, int count, Block&& block)
{
    constexpr int BlockRecords = 240;
    ListDigest digest = size_t(std::max(count, 0));
    for (int first = 1; first <= count; first += BlockRecords) {
        const int records = std::min(BlockRecords, count - first + 1);
        QByteArray bytes;
        TryStep([&] { bytes = RecordFile::GetRecords(file, first, records); });
        if (bytes.size() <= qint64(records - 1) * RecordLength)
            digest.reset();
        if (digest)
            digest = qHashBits(bytes.constData(), size_t(bytes.size()), *digest);
        block(first, records, bytes);
    }
    return digest;
}

} // namespace

std::vector<ListItem> ReadLiveItems(int file, int count, ItemText text,
                                    const std::function<void(const RunError&)>& report, ListDigest* digest)
{
    std::vector<ListItem> items;
    items.reserve(size_t(std::max(count, 0)));
    const auto add = [&items, text](const QByteArray& bytes, int record) {
        if (WordRecord::BytesDeleted(bytes))
            return;
        const QString word = WordRecord::BytesTrimmedWord(bytes);
        items.emplace_back(text == ItemText::Filled ? word.leftJustified(WordRecord::WordWidth) : word,
                           record);
    };
    const auto readOne = [&](int record) {
        try {
            add(RecordFile::GetRecord(file, record), record);
        } catch (const RunError& error) {
            if (report)
                report(error);
        }
    };
    // Where a block cannot be read whole, its records are read one by one, so that only those at
    // a bad spot are skipped.
    const ListDigest read = ReadInBlocks(file, count, [&](int first, int records, const QByteArray& block) {
        for (int i = first; i < first + records; ++i) {
            const qint64 offset = qint64(i - first) * RecordLength;
            if (offset < block.size()) {
                const qint64 length = std::min<qint64>(RecordLength, block.size() - offset);
                add(QByteArray::fromRawData(block.constData() + offset, length), i);
                continue;
            }
            readOne(i);
        }
    });
    if (digest)
        *digest = read;
    return items;
}

ListDigest DigestOfRecords(int file, int count)
{
    return ReadInBlocks(file, count, [](int, int, const QByteArray&) {});
}

void OpenWordList()
{
    ListSession& lists = Lists();
    ResetBoard();
    const bool opened = TryStep([&lists] { lists.WordListFile.Open(lists.WordListPath, RecordLength); });

    // A list that could not be opened has no records to draw, whatever its size.
    lists.RecordCount = 0;
    if (opened)
        TryStep([&lists] {
            lists.RecordCount = qint16(RecordCountForLength(RecordFile::FileLength(lists.WordListPath)));
        });

    std::vector<ListItem> items = ReadLiveItems(lists.WordListFile, lists.RecordCount, ItemText::Filled, {},
                                                &lists.WordListDigest);
    if (Watcher)
        Watcher->ListOpened(lists.WordListPath, std::move(items));
}

void OpenWordList(int count, std::vector<ListItem> items, ListDigest digest)
{
    ResetBoard();
    Lists().RecordCount = qint16(count);
    Lists().WordListDigest = digest;
    if (Watcher)
        Watcher->ListOpened(Lists().WordListPath, std::move(items));
}

void CloseWordList(const QString& path, RecordFile::Handle& handle)
{
    if (!path.isEmpty())
        handle.Close();
}

bool IsReadOnlyList(const QString& path)
{
    const QString list = SafeSave::FollowLink(path);
    return QFileInfo::exists(list) && !RecordFile::MayWrite(list);
}

QString ReadOnlyListMessage(const QString& path)
{
    return QStringLiteral("%1 may only be read: you can play it, but words cannot be added to it, "
                          "changed or deleted.")
        .arg(path);
}

QString BackupPath(const QString& backupName)
{
    if (SafeSave::FolderTakesFiles(QDir::currentPath()))
        return backupName;
    // A current folder that takes no file (a terminal in "/"): the user's data folder instead.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/lumo-hangman");
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + backupName;
}

void CompactList(const QString& path, RecordFile::Handle& listFile, const QString& backupName,
                 const QString& where)
{
    const auto report = Reporter(where);
    TryStep(
        [&listFile] {
            listFile.Close();
            Lists().CloseFiles();
        },
        report);
    // One failure stops the compaction, so it is shown once and nothing is half done.
    TryStep([&] { CompactSafely(path, listFile, BackupPath(backupName)); }, report);
    TryStep([&listFile] { listFile.Close(); });
}

void SaveDatabase()
{
    ListSession& lists = Lists();
    if (lists.WordListPath.isEmpty())
        return;
    if (IsReadOnlyList(lists.WordListPath)) {
        OpenWordList();
        return;
    }
    CompactList(lists.WordListPath, lists.WordListFile, QStringLiteral("DATABASE.BAK"),
                QStringLiteral("Hangman1 - SaveDatabase"));
    OpenWordList();
}

bool ChangeList(const QString& where, const QString& path, RecordFile::Handle& file,
                const std::function<void()>& reopen, const std::function<void()>& change)
{
    return TryStep(
        [&] {
            const ListLock lock(path);
            if (!lock.Holds(file)) {
                if (reopen)
                    reopen();
                if (!lock.Holds(file))
                    throw RunError::FromNumber(ErrorNumber::PathFileAccess);
            }
            change();
        },
        [&](const RunError& error) { ReportError(where, AboutFile(error, path)); });
}

RunError AboutFile(RunError error, const QString& path)
{
    // The file the failing call named is the one it concerns (a compaction's backup, say).
    const QString& named = error.Path.isEmpty() ? path : error.Path;
    const QString file = named.isEmpty() ? QString() : QFileInfo(named).absoluteFilePath();
    if (!file.isEmpty() && !error.Description.contains(file))
        error.Description += QStringLiteral(" (%1)").arg(file);
    return error;
}

void ReportError(const QString& where, const RunError& error)
{
    Dialogs().MessageBox(ErrorReportText(where, error));
}

void MarkTime() { MarkedTick = Tick(); }

void WaitSinceMark(qint16 ms)
{
    while (qint64(quint32(Tick() - MarkedTick)) < ms)
        TickIdle();
}

FileDialogRequest WordListDialog(const QString& title)
{
    return {QStringLiteral("Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*"), 1, title, true, {}};
}

FileDialogRequest ListToOpenDialog()
{
    FileDialogRequest request = WordListDialog();
    const QString& current = Lists().WordListPath;
    if (current.isEmpty() ||
        QFileInfo(current).absolutePath() == QFileInfo(DataFolder()).absoluteFilePath() ||
        SafeSave::SameFile(current, SampleCopyPath()))
        request.Folder = DataFolder();
    return request;
}

void ResetBoard()
{
    CurrentRound().Reset();
    if (Watcher)
        Watcher->BoardReset();
}

} // namespace Hangman1
