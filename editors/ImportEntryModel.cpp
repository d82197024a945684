// SPDX-License-Identifier: MIT
#include "editors/ImportEntryModel.h"

#include "wordlist/WordRecord.h"

namespace {

// Holds an import's entries as a table of line, word, definition and result, and puts each verdict
// into words. SetEntries and TakeEntries hand the whole vector in and out, so a caller that wants
// to change verdicts takes the rows, edits them and sets them again. The table's calls read from
// that vector and build their texts when asked, with nothing cached.
qsizetype Characters(const QString& text) { return QStringView(text).toUcs4().size(); }

// Counted in code points: a character QString holds as a surrogate pair counts as one, not two.
// Outcome uses this to tell whether the word or the definition was over its limit.
bool WordTooLong(const WordListText::Entry& entry) { return Characters(entry.Word) > WordRecord::WordWidth; }

} // namespace

ImportEntryModel::ImportEntryModel(QObject* parent) : QAbstractTableModel(parent) {}

void ImportEntryModel::SetEntries(std::vector<ImportEntry> entries)
{
    // The reset brackets the swap, so an attached view drops its old indexes, selection and
    // current row.
    beginResetModel();
    Rows = std::move(entries);
    endResetModel();
}

std::vector<ImportEntry> ImportEntryModel::TakeEntries()
{
    beginResetModel();
    std::vector<ImportEntry> rows = std::move(Rows);
    // A moved-from vector has no promised content; clearing it makes rowCount give 0 until the
    // next SetEntries.
    Rows.clear();
    endResetModel();
    return rows;
}

QString ImportEntryModel::Outcome(const ImportEntry& entry)
{
    using WordListText::Verdict;
    const WordListText::Judgement& judged = entry.Judged;
    switch (judged.Kind) {
    case Verdict::Added: return ImportEntryModel::tr("Added");
    case Verdict::Cut:
        // The verdict does not say which field was too long, so the word is measured first. When
        // both are too long, just the word is mentioned.
        return WordTooLong(entry.Entry)
                   ? ImportEntryModel::tr("Added, cut to %1 letters").arg(WordRecord::WordWidth)
                   : ImportEntryModel::tr("Added, definition cut to %1 characters")
                         .arg(WordRecord::DefinitionWidth);
    case Verdict::TooLong:
        return WordTooLong(entry.Entry)
                   ? ImportEntryModel::tr("Skipped: longer than %1 letters").arg(WordRecord::WordWidth)
                   : ImportEntryModel::tr("Skipped: definition longer than %1 characters")
                         .arg(WordRecord::DefinitionWidth);
    case Verdict::DuplicateInList: return ImportEntryModel::tr("Skipped: already in the list");
    case Verdict::DuplicateInText:
        return ImportEntryModel::tr("Skipped: the same word as line %1").arg(judged.Origin);
    case Verdict::Unstorable:
        return ImportEntryModel::tr("Skipped: holds a character a list cannot store: %1").arg(judged.Problem);
    case Verdict::ListFull:
        return ImportEntryModel::tr("Skipped: the list is full (%1 words)").arg(WordRecord::MaxRecords);
    case Verdict::Refused: break;
    }
    // Refused leaves the switch and lands here, giving the reason kept in Problem.
    return ImportEntryModel::tr("Skipped: %1").arg(judged.Problem);
}

int ImportEntryModel::rowCount(const QModelIndex& parent) const
{
    // Rows have no children, so a valid parent gets 0.
    return parent.isValid() ? 0 : int(Rows.size());
}

int ImportEntryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ImportEntryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || size_t(index.row()) >= Rows.size())
        return {};
    const ImportEntry& entry = Rows[size_t(index.row())];
    if (role == Qt::TextAlignmentRole && index.column() == LineColumn)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    // The tooltip repeats the cell's text, which lets a text clipped by its column be read in
    // full.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case LineColumn: return entry.Entry.Line;
    // Control characters shown as \xNN, so a row stays one line.
    case WordColumn: return WordListText::Visible(entry.Entry.Word);
    case DefinitionColumn: return WordListText::Visible(entry.Entry.Definition);
    default: return Outcome(entry);
    }
}

QVariant ImportEntryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case LineColumn: return ImportEntryModel::tr("Line");
    case WordColumn: return ImportEntryModel::tr("Word");
    case DefinitionColumn: return ImportEntryModel::tr("Definition");
    default: return ImportEntryModel::tr("What happens");
    }
}
