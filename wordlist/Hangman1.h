// SPDX-License-Identifier: MIT
#pragma once

#include "core/DialogService.h"
#include "core/GameRound.h"
#include "core/ListCollation.h"
#include "core/ListItem.h"
#include "core/RecordFile.h"
#include "core/RecordKeeper.h"
#include "core/RunError.h"
#include "wordlist/WordList.h"

#include <QChar>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The routines shared by every window of the program: opening, closing and compacting word lists,
// the board's reset and the program's standard error report. They work on the program's state
// (the open lists and the board) and tell the windows what changed through a watcher; nothing
// here knows a window.
namespace Hangman1 {

constexpr int RecordLength = 133;

// A digest of a list's records as they were read, so that a window can tell whether the file
// still holds just what the game's windows were given without reading and sorting it again.
// Empty where some record could not be read whole.
using ListDigest = std::optional<size_t>;

// The open word lists: the current list and, during a transfer, the destination. Each list's file
// belongs to its handle here; closing one never touches the other, even when a compaction has
// closed both and their numbers have been given out again.
class ListSession {
public:
    QString WordListPath;
    RecordFile::Handle WordListFile;
    qint16 RecordCount = 0;
    // Of the records the windows were last given the current list's words from.
    ListDigest WordListDigest;
    QString DestListPath;
    RecordFile::Handle DestListFile;

    // The current list and the destination, as their writers change them.
    WordList Current() { return {WordListPath, WordListFile}; }
    WordList Dest() { return {DestListPath, DestListFile}; }

    // Closes both lists' files; the paths stay.
    void CloseFiles();
};

// One program's state. The program makes one; each test starts from a fresh one.
struct ProgramState {
    ListSession Lists;
    GameRound Round;
    // The records of play, read when first asked for, and whose games are recorded.
    std::unique_ptr<RecordKeeper> Keeper;
    QString Player;
};

// The state in use (made on first use when none was installed).
ListSession& Lists();
// The rules and board of the game in play.
GameRound& CurrentRound();
// The records of play in the user's records file (RecordsFilePath), read on first use; their
// failures are reported with the program's error report, a file set aside in a message box.
RecordKeeper& Records();
// The same once read, without reading them; null before.
RecordKeeper* LoadedRecords();
// The player whose games are recorded now: the login's name until another is chosen.
QString& CurrentPlayer();
// Puts `state` in use and returns the one it replaces (tests; the old one's files close with it).
std::unique_ptr<ProgramState> InstallState(std::unique_ptr<ProgramState> state);

// What the windows are told when the lists or the board change. The program installs one that
// passes it on to its windows; programs without windows install none.
class ListWatcher {
public:
    virtual ~ListWatcher() = default;
    // The board was put into its idle state.
    virtual void BoardReset() = 0;
    // `path` was opened as the current list: its live words in record order, each trimmed and
    // filled to 11 characters, with its record number. The editor's selection handling may read
    // the list through Lists().WordListFile.
    virtual void ListOpened(const QString& path, std::vector<ListItem> items) = 0;
};
// Installs `watcher` (not owned; null for none) and returns the previous one.
ListWatcher* SetListWatcher(ListWatcher* watcher);

// Makes WordListPath the current list: resets the board, counts the records, has the windows show
// the live words and the path. A list that is not there to open (no such folder, no plain file,
// not this user's) is skipped without a message, and so is a record that cannot be read; a failure
// of the device or the system in opening or counting it is reported, naming the file.
void OpenWordList();
// OpenWordList for a list just read by the caller: WordListFile is open on WordListPath, which
// counts `count` records and whose live words are `items`, as ListOpened hands them on. The list
// is not read again. `digest` is that reading's, when the caller took one.
void OpenWordList(int count, std::vector<ListItem> items, ListDigest digest = {});
// Closes `handle` when `path` is not empty.
void CloseWordList(const QString& path, RecordFile::Handle& handle);
// Removes the tombstones of the current list through "DATABASE.BAK" and reopens it. A list this
// program may not write is only reopened: nothing here can have changed it. One whose rights
// cannot be told (a device error) is reported and reopened, not compacted.
void SaveDatabase();
// An existing list that this program may not write (its permissions, a read-only file system):
// the windows show it but offer no change to it. Any other failure to tell throws.
bool IsReadOnlyList(const QString& path);
// What the windows say, once, when they open such a list.
QString ReadOnlyListMessage(const QString& path);
// The compaction itself, for the current list and a transfer's destination alike: closes the open
// lists, makes `backupName` in the current directory the list as it was and writes the list's
// live records back in their order, reporting a failure once under `where` and then leaving the
// list as it was. The list is left closed; `listFile` is the handle it was read through. Blank
// records (a sparse file's holes) are dropped, a file of more than MaxStoredRecords records is
// refused, and what a killed compaction left beside the list or the backup is removed.
void CompactList(const QString& path, RecordFile::Handle& listFile, const QString& backupName,
                 const QString& where);
// WordList::Change for the list at `path` open on `file`.
bool ChangeList(const QString& where, const QString& path, RecordFile::Handle& file,
                const std::function<void()>& reopen, const std::function<void()>& change);

// `error` with the file it concerns added to its description, for reports of a failed write: the
// file the failing call named, else `path`.
RunError AboutFile(RunError error, const QString& path);

// Where a compaction keeps its backup `backupName`: in the current folder, or, when that folder
// takes no file, in the user's data folder ($XDG_DATA_HOME/lumo-hangman).
QString BackupPath(const QString& backupName);

// The program's one error report.
void ReportError(const QString& where, const RunError& error);

// Pauses: the mark is the tick now; the wait reads the tick until `ms` have passed since it,
// letting no events run.
void MarkTime();
void WaitSinceMark(qint16 ms);

// Case-insensitive search by halving over a sorted list; selects the item found (running its
// click handling) and returns its index, or -1. `List` offers ListCount, List and SetListIndex.
template <class List> int FindInSortedList(const QString& text, List* list)
{
    const QString wanted = TrimSpaces(text);
    int low = 0;
    int high = list->ListCount() - 1;
    while (high >= low) {
        const int sum = low + high;
        // (low + high) / 2 to the nearest, an exact half to the even neighbour.
        int mid = sum / 2;
        if (sum % 2 != 0 && mid % 2 != 0)
            ++mid;
        const int order = CompareListText(wanted, list->List(mid));
        if (order > 0) {
            low = mid + 1;
        } else if (order < 0) {
            high = mid - 1;
        } else {
            list->SetListIndex(mid);
            return mid;
        }
    }
    return -1;
}

// The file dialog of every command that chooses a word list: the .DAT filter first, Cancel as
// error 32755.
FileDialogRequest WordListDialog(const QString& title = {});
// The dialog for a list to open and play: until the user has a list of their own (none, or the
// sample), it opens in the folder of the lists that come with the game.
FileDialogRequest ListToOpenDialog();

// Puts the board into its idle state and empties the recent-word list.
void ResetBoard();

// How a list item shows its word: trimmed and filled to 11 characters (the editor), or trimmed.
enum class ItemText { Filled, Trimmed };

// The items for records 1 to `count` of an open list: one per live record, the record number as
// item data. A record that cannot be read is skipped and handed to `report`, when given.
// With `digest`, the digest of the records read is put there.
std::vector<ListItem> ReadLiveItems(int file, int count, ItemText text = ItemText::Filled,
                                    const std::function<void(const RunError&)>& report = {},
                                    ListDigest* digest = nullptr);
// The digest that ReadLiveItems would give for records 1 to `count` of `file` now.
ListDigest DigestOfRecords(int file, int count);

} // namespace Hangman1
