#pragma once

#include "platform/DialogService.h"
#include "platform/ListItem.h"
#include "platform/RunError.h"

#include <QChar>
#include <QString>

#include <array>
#include <vector>

class SortedListBox;

// State and routines shared by every window of the program: the open word lists, the board's
// counters and the program's standard error report.
namespace Hangman1 {

// The current word list and, during a transfer, the destination list.
inline QString WordListPath;
inline int WordListFile = 0;
inline qint16 RecordCount = 0;
inline QString DestListPath;
inline int DestListFile = 0;

// The board of the current game.
inline std::array<QChar, 12> WordLetters{};
inline qint16 WordLength = 0;
inline qint16 RevealedCount = 0;
inline qint16 MissCount = 0;
inline qint16 RecentCount = 0;
// Remaining guesses at which the hint button appears: 0 never, 10 always.
inline qint16 HintThreshold = 1;

constexpr int RecordLength = 133;

// Makes WordListPath the current list: resets the board, counts the records, fills the editor,
// enables Restart Game and shows the path. Failing steps are skipped without a message.
void OpenWordList();
// Closes `handle` when `path` is not empty.
void CloseWordList(const QString& path, int handle);
// Removes the tombstones of the current list through "DATABASE.BAK" and reopens it.
void SaveDatabase();
// The compaction itself, for the current list and a transfer's destination alike: closes every
// file, renames the list at `path` to `backupName` in the current directory and writes its live
// records back into a new file of the list's name, reporting failures under `where`. The list is
// left closed; `listFile` is the number it was written through.
void CompactList(const QString& path, int& listFile, const QString& backupName, const QString& where);
// Deletes a file quietly: an empty path does nothing, a missing file is no error.
void KillFile(const QString& path);
// The program's one error report.
void ReportError(const QString& where, const RunError& error);

// Pauses: the mark is the tick now; the wait reads the tick until `ms` have passed since it,
// letting no events run.
void MarkTime();
void WaitSinceMark(qint16 ms);

// Case-insensitive search by halving over a sorted list; selects the item found (running its
// click handling) and returns its index, or -1.
int FindInSortedList(const QString& text, SortedListBox* list);

// The file dialog of every command that chooses a word list: the .DAT filter first, Cancel as
// error 32755.
FileDialogRequest WordListDialog(const QString& title = {});

// Puts the board into its idle state and empties the recent-word list.
void ResetBoard();

// The editor's items for records 1 to `count` of an open list: one per live record, the word
// trimmed and filled to 11 characters, the record number as item data. Unreadable records are
// skipped.
std::vector<ListItem> ReadLiveItems(int file, int count);

// Every record of a list file of this many bytes, uncapped (compaction keeps records past the
// 32,767 that the game counts).
qint64 WholeRecords(qint64 length);

} // namespace Hangman1
