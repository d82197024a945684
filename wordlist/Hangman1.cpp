#include "wordlist/Hangman1.h"

#include "editors/DatabaseEditor.h"
#include "game/Hangman.h"
#include "platform/DialogService.h"
#include "platform/FormRegistry.h"
#include "platform/ListCollation.h"
#include "platform/RecordFile.h"
#include "platform/SafeSave.h"
#include "platform/SimpleCombo.h"
#include "platform/Steps.h"
#include "platform/Tick.h"
#include "wordlist/WordRecord.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <vector>

namespace Hangman1 {
namespace {


quint32 MarkedTick = 0;

auto Reporter(const QString& where)
{
    return [where](const RunError& error) { ReportError(where, error); };
}


// The live records of an open list, in their order, byte for byte; a short trailing record is
// written at its full width.
void CopyLiveRecords(int listFile, SafeSave::Replacement& compacted)
{
    const qint64 records = WholeRecords(RecordFile::LengthOf(listFile));
    for (qint64 i = 1; i <= records; ++i) {
        const QByteArray bytes = RecordFile::GetRecord(listFile, int(i));
        if (WordRecord::BytesDeleted(bytes))
            continue;
        compacted.Append(bytes.size() == WordRecord::Size ? bytes
                                                          : WordRecord::FromBytes(bytes).ToBytes());
    }
}

// The compacted list is complete and on disk before anything is renamed; the backup replaces the
// old one whole; then the list is replaced whole. A kill leaves the list as it was or compacted,
// and a failure at any point leaves it as it was.
void CompactSafely(const QString& path, int& listFile, const QString& backupName)
{
    const QString list = SafeSave::FollowLink(path);
    listFile = RecordFile::FreeFile();
    RecordFile::OpenRandom(listFile, list, RecordLength);
    SafeSave::Replacement compacted(list);
    CopyLiveRecords(listFile, compacted);
    compacted.Sync();
    // A list opened under the backup's own name is its own previous version until it is replaced.
    if (!SafeSave::SameFile(list, backupName))
        SafeSave::KeepCopy(list, backupName);
    compacted.Commit();
}


QString ErrorReportText(const QString& where, const RunError& error)
{
    const QChar cr(13);
    return QStringLiteral("ERROR") + cr + cr + QStringLiteral("Module: ") + where + cr +
           QStringLiteral("Error Number: ") + QString::number(error.Number) + cr +
           QStringLiteral("Description: ") + error.Description + cr;
}

} // namespace

qint64 WholeRecords(qint64 length)
{
    return length <= 0 ? 0 : (length * 2 + WordRecord::Size) / (2 * WordRecord::Size);
}

std::vector<ListItem> ReadLiveItems(int file, int count)
{
    std::vector<ListItem> items;
    items.reserve(size_t(std::max(count, 0)));
    const auto add = [&items](const QByteArray& bytes, int record) {
        if (WordRecord::BytesDeleted(bytes))
            return;
        // The item: the word trimmed, then filled to 11 characters. Made at its size: a string
        // grown to it (as leftJustified does) holds half as much again, on every item of a list.
        const QString word = WordRecord::BytesTrimmedWord(bytes);
        QString text(std::max<qsizetype>(word.size(), WordRecord::WordWidth), QLatin1Char(' '));
        std::copy(word.cbegin(), word.cend(), text.begin());
        items.push_back({std::move(text), record});
    };
    // One pass over the file, a block of records a read (small enough to come from the heap, not
    // from a fresh mapping). Where a block cannot be read, or the file has become shorter, its
    // records are read one by one, so that only those at a bad spot are skipped.
    constexpr int BlockRecords = 240;
    for (int first = 1; first <= count; first += BlockRecords) {
        const int records = std::min(BlockRecords, count - first + 1);
        QByteArray block;
        TryStep([&] { block = RecordFile::GetRecords(file, first, records); });
        for (int i = first; i < first + records; ++i) {
            const qint64 offset = qint64(i - first) * RecordLength;
            if (offset < block.size()) {
                const qint64 length = std::min<qint64>(RecordLength, block.size() - offset);
                add(QByteArray::fromRawData(block.constData() + offset, length), i);
                continue;
            }
            TryStep([&] { add(RecordFile::GetRecord(file, i), i); });
        }
    }
    return items;
}

void OpenWordList()
{
    ResetBoard();
    TryStep([] { RecordFile::Close(WordListFile); });
    const bool opened = TryStep([] {
        const int file = RecordFile::FreeFile();
        WordListFile = file;
        RecordFile::OpenRandom(file, WordListPath, RecordLength);
    });

    DatabaseEditor& editor = Form<DatabaseEditor>();
    editor.DatabaseBox->Clear();
    editor.WordBox->clear();
    editor.DefinitionBox->clear();

    // A list that could not be opened has no records to draw, whatever its size.
    RecordCount = 0;
    if (opened)
        TryStep([] { RecordCount = qint16(RecordCountForLength(RecordFile::FileLength(WordListPath))); });

    editor.DatabaseBox->Items()->AddItems(ReadLiveItems(WordListFile, RecordCount));
    if (editor.DatabaseBox->Items()->ListCount() > 0)
        editor.DatabaseBox->Items()->SetListIndex(0);

    Hangman& game = Form<Hangman>();
    game.BeginGameMenu->setEnabled(true);
    editor.Label4->setText(WordListPath);
    game.DatabaseLabel->setText(WordListPath);
}

void CloseWordList(const QString& path, int handle)
{
    if (!path.isEmpty())
        RecordFile::Close(handle);
}

void CompactList(const QString& path, int& listFile, const QString& backupName, const QString& where)
{
    const auto report = Reporter(where);
    TryStep([] { RecordFile::CloseAll(); }, report);
    // One failure stops the compaction, so it is shown once and nothing is half done.
    TryStep([&] { CompactSafely(path, listFile, backupName); }, report);
    TryStep([&] { RecordFile::Close(listFile); });
}

void SaveDatabase()
{
    if (WordListPath.isEmpty())
        return;
    CompactList(WordListPath, WordListFile, QStringLiteral("DATABASE.BAK"),
                QStringLiteral("Hangman1 - SaveDatabase"));
    OpenWordList();
}

void KillFile(const QString& path)
{
    if (path.isEmpty())
        return;
    try {
        RecordFile::Delete(path);
    } catch (const RunError& error) {
        if (error.Number != ErrorNumber::FileNotFound)
            ReportError(QStringLiteral("Hangman1 - KillFile"), error);
    }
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

int FindInSortedList(const QString& text, SortedListBox* list)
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

FileDialogRequest WordListDialog(const QString& title)
{
    return {QStringLiteral("Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*"), 1, title, true};
}

void ResetBoard()
{
    Hangman& game = Form<Hangman>();
    game.HideGallows();
    RevealedCount = 0;
    game.SetLetterKeysEnabled(false);
    game.ClearWordSlots();
    RecentCount = 0;
    MissCount = 0;
}

} // namespace Hangman1
