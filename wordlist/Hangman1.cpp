// SPDX-License-Identifier: MIT
#include "wordlist/Hangman1.h"

#include "core/DialogService.h"
#include "core/ListCollation.h"
#include "core/ListLock.h"
#include "core/PlayerNames.h"
#include "core/ProgramFiles.h"
#include "core/RecordFile.h"
#include "core/SafeSave.h"
#include "core/Steps.h"
#include "core/Tick.h"
#include "wordlist/WordRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QStandardPaths>

#include <algorithm>
#include <optional>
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
// written at its full width. Tombstones and blank records (holes of a sparse file) are left out,
// each run of live records handed on in one piece. A file of more records than any list holds is
// refused, and left as it is.
void CopyLiveRecords(const QString& path, int listFile, SafeSave::Replacement& compacted)
{
    const qint64 records = WholeRecords(RecordFile::LengthOf(listFile));
    if (records > MaxStoredRecords)
        throw RunError{ErrorNumber::BadRecordNumber,
                       QCoreApplication::translate(
                           "Hangman1",
                           "%1 holds %2 records, more than the %3 a word list may hold; it was not "
                           "compacted")
                           .arg(QFileInfo(path).absoluteFilePath(), QString::number(records),
                                QString::number(MaxStoredRecords)),
                       path};
    ReadBlocks(listFile, records, [&](qint64, int count, const QByteArray& block) {
        const QByteArrayView bytes(block);
        qsizetype runStart = 0;
        qsizetype at = 0;
        for (; at + WordRecord::Size <= bytes.size(); at += WordRecord::Size) {
            const QByteArrayView record = bytes.sliced(at, WordRecord::Size);
            if (!WordRecord::BytesDeleted(record) && !IsBlankRecord(record))
                continue;
            compacted.Append(bytes.sliced(runStart, at - runStart));
            runStart = at + WordRecord::Size;
        }
        compacted.Append(bytes.sliced(runStart, at - runStart));
        if (at < bytes.size() && !IsBlankRecord(bytes.sliced(at)))
            compacted.Append(WordRecord::FromBytes(block.sliced(at)).ToBytes());
        // A file cut meanwhile: a record wholly past its end cannot be read.
        if ((bytes.size() + WordRecord::Size - 1) / WordRecord::Size < count)
            throw RunError::FromNumber(ErrorNumber::InputPastEnd);
    });
}

// What a killed compaction or probe left beside the backup: swept under the backup's own lock,
// so that another program keeping a backup of the same name (of another list) is never robbed of
// its file half way. When the lock cannot be had, nothing is swept.
void SweepBackupFolder(const QString& backup, std::optional<ListLock>& lock)
{
    try {
        lock.emplace(backup, ListLock::Missing::LocksFolder);
    } catch (const RunError&) {
        return;
    }
    SafeSave::RemoveLeftReplacements(backup);
    SafeSave::RemoveLeftProbes(QFileInfo(backup).absolutePath());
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
    // A list opened under the backup's own name is its own previous version until it is replaced.
    const bool backedUp = QFileInfo(list).canonicalFilePath() != QFileInfo(backupName).canonicalFilePath();
    // A backup that is still a link of the list (a kill before the list was replaced) holds no
    // older version than the list: it goes, rather than change with the list from now on.
    if (backedUp && SafeSave::SameFile(list, backupName) && !QFile::remove(backupName))
        throw RunError{ErrorNumber::PathFileAccess, ErrorDescription(ErrorNumber::PathFileAccess),
                       backupName};
    std::optional<ListLock> backupLock;
    if (backedUp)
        SweepBackupFolder(backupName, backupLock);
    SafeSave::Replacement compacted(list);
    CopyLiveRecords(path, listFile, compacted);
    compacted.Sync();
    try {
        if (backedUp)
            SafeSave::KeepCopy(list, backupName);
        compacted.Commit();
    } catch (RunError& error) {
        if (compacted.IsCommitted()) {
            error.Description += QCoreApplication::translate("Hangman1",
                                                             ": %1 is compacted, but not yet flushed to disk")
                                     .arg(list);
            throw;
        }
        // The backup may be a link to the list's own file (made, but its folder not flushed, or the
        // list not replaced), which the list keeps: it is made a copy of its own, so that later
        // changes to the list do not change the backup.
        if (backedUp)
            SafeSave::Unshare(backupName, list);
        throw;
    }
}

QString ErrorReportText(const QString& where, const RunError& error)
{
    const QChar cr(13);
    return QCoreApplication::translate("Hangman1", "ERROR") + cr + cr +
           QCoreApplication::translate("Hangman1", "Module: ") + where + cr +
           QCoreApplication::translate("Hangman1", "Error Number: ") + QString::number(error.Number) + cr +
           QCoreApplication::translate("Hangman1", "Description: ") + error.Description + cr;
}

// A list that is not there to open as a list: no name, no such folder, no plain file, not this
// user's. The game then says it has too few words; anything else is a failure to report.
bool IsMissingList(const RunError& error)
{
    switch (error.Number) {
    case ErrorNumber::BadFileNameOrNumber:
    case ErrorNumber::FileNotFound:
    case ErrorNumber::PermissionDenied:
    case ErrorNumber::PathFileAccess:
    case ErrorNumber::PathNotFound: return true;
    default: return false;
    }
}

} // namespace

void ListSession::CloseFiles()
{
    WordListFile.Close();
    DestListFile.Close();
}

ListSession& Lists() { return StateSlot()->Lists; }

GameRound& CurrentRound() { return StateSlot()->Round; }

RecordKeeper& Records()
{
    std::unique_ptr<RecordKeeper>& keeper = StateSlot()->Keeper;
    if (!keeper) {
        const QString path = RecordsFilePath();
        RecordKeeper::Reports reports{[path](const RunError& error) {
                                          ReportError(QStringLiteral("Hangman1 - Records"),
                                                      AboutFile(error, path));
                                      },
                                      [](const QString& text) { Dialogs().MessageBox(text); }};
        keeper = std::make_unique<RecordKeeper>(path, std::move(reports));
        keeper->Refresh();
    }
    return *keeper;
}

RecordKeeper* LoadedRecords() { return StateSlot()->Keeper.get(); }

QString& CurrentPlayer()
{
    QString& player = StateSlot()->Player;
    if (player.isEmpty())
        player = PlayerNames::LoginName();
    return player;
}

std::unique_ptr<ProgramState> InstallState(std::unique_ptr<ProgramState> state)
{
    std::swap(StateSlot(), state);
    return state;
}

ListWatcher* SetListWatcher(ListWatcher* watcher) { return std::exchange(Watcher, watcher); }

namespace {

// ReadBlocks over records 1 to `count`, a block that cannot be read handed on empty (its reader
// then reads its records one by one, so that only those at a bad spot are skipped). Returns the
// digest of the blocks read, which starts from the count; none once a block lacks some record's
// first byte.
template <class Block> ListDigest ReadDigested(int file, int count, Block&& block)
{
    ListDigest digest = size_t(std::max(count, 0));
    ReadBlocks(
        file, count,
        [&](qint64 first, int records, const QByteArray& bytes) {
            if (bytes.size() <= qint64(records - 1) * RecordLength)
                digest.reset();
            if (digest)
                digest = qHashBits(bytes.constData(), size_t(bytes.size()), *digest);
            block(int(first), records, bytes);
        },
        [](const RunError&) {});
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
    const ListDigest read = ReadDigested(file, count, [&](int first, int records, const QByteArray& block) {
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
    return ReadDigested(file, count, [](int, int, const QByteArray&) {});
}

void OpenWordList()
{
    ListSession& lists = Lists();
    ResetBoard();
    const auto report = [&lists](const RunError& error) {
        if (!IsMissingList(error))
            ReportError(QStringLiteral("Hangman1 - OpenWordList"), AboutFile(error, lists.WordListPath));
    };
    const bool opened = TryStep([&lists] { lists.WordListFile.Open(lists.WordListPath, RecordLength); },
                                report);

    // A list that could not be opened has no records to draw, whatever its size.
    lists.RecordCount = 0;
    if (opened)
        TryStep(
            [&lists] {
                lists.RecordCount = qint16(RecordCountForLength(RecordFile::FileLength(lists.WordListPath)));
            },
            report);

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
    RecordFile::Handle none;
    return WordList(path, none).MayOnlyBeRead();
}

QString ReadOnlyListMessage(const QString& path)
{
    return QCoreApplication::translate(
               "Hangman1", "%1 may only be read: you can play it, but words cannot be added to it, "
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
    const QString where = QStringLiteral("Hangman1 - SaveDatabase");
    bool readOnly = false;
    // A list whose rights cannot be told is reported, not taken as one that may only be read.
    if (!TryStep([&] { readOnly = lists.Current().MayOnlyBeRead(); },
                 [&](const RunError& error) { lists.Current().Report(where, error); }) ||
        readOnly) {
        OpenWordList();
        return;
    }
    CompactList(lists.WordListPath, lists.WordListFile, QStringLiteral("DATABASE.BAK"), where);
    OpenWordList();
}

bool ChangeList(const QString& where, const QString& path, RecordFile::Handle& file,
                const std::function<void()>& reopen, const std::function<void()>& change)
{
    return WordList(path, file).Change(where, reopen, change);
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
    return {QCoreApplication::translate("Hangman1", "Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*"),
            1,
            title,
            true,
            {}};
}

FileDialogRequest ListToOpenDialog()
{
    FileDialogRequest request = WordListDialog();
    const QString& current = Lists().WordListPath;
    if (current.isEmpty() ||
        QFileInfo(current).absolutePath() == QFileInfo(DataFolder()).absoluteFilePath() ||
        QFileInfo(current).absolutePath() == QFileInfo(LanguageFolder()).absoluteFilePath() ||
        SafeSave::SameFile(current, SampleCopyPath()))
        request.Folder = LanguageFolder();
    return request;
}

void ResetBoard()
{
    CurrentRound().Reset();
    if (Watcher)
        Watcher->BoardReset();
}

} // namespace Hangman1
