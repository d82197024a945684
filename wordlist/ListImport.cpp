// SPDX-License-Identifier: MIT
#include "wordlist/ListImport.h"

#include "core/SafeSave.h"
#include "wordlist/WordList.h"
#include "wordlist/WordRecord.h"

#include <QFileInfo>
#include <QHashFunctions>

#include <algorithm>

namespace Hangman1 {

// Carries an import from reading the list to replacing it. ReadList comes first: it sets the
// count, the digest and the live words that the first Take hands to the record maker. Take gathers
// the bytes of the records made, and Write puts them behind the list's own, which it reads again
// through the handle ReadList opened.
ListImport::ListImport(QString path, const WordListText::ImportOptions& options)
    : Path(std::move(path)), Options(options)
{
}

ListImport::~ListImport() = default;

void ListImport::ReadList()
{
    qint64 length = 0;
    if (QFileInfo::exists(Path)) {
        WordList(Path, File).OpenExisting();
        length = RecordFile::LengthOf(File);
    }
    PartialRecord = length % WordRecord::Size != 0;
    Count = WholeRecords(length);
    // Starting from the length lets the digest notice a changed size even where the bytes lie past
    // the record cap below.
    RecordsDigest = qHash(length);
    ReadBlocks(File, std::min<qint64>(Count, WordRecord::MaxRecords),
               [this](qint64 first, int, const QByteArray& block) {
                   RecordsDigest = qHashBits(block.constData(), size_t(block.size()), RecordsDigest);
                   const qsizetype records = (block.size() + WordRecord::Size - 1) / WordRecord::Size;
                   for (qsizetype k = 0; k < records; ++k) {
                       const QByteArray record = block.mid(k * WordRecord::Size, WordRecord::Size);
                       if (!WordRecord::BytesDeleted(record))
                           Existing.push_back({int(first + k), WordRecord::BytesTrimmedWord(record)});
                   }
               });
}

WordListText::Judgement ListImport::Take(const WordListText::Entry& entry)
{
    if (!Maker) {
        // A list at or over the limit gives room 0, not a negative number; later entries use the
        // same maker.
        const int room = int(std::max<qint64>(0, WordRecord::MaxRecords - Count));
        Maker = std::make_unique<WordListText::RecordMaker>(Existing, room, Options);
        Existing = {};
    }
    WordListText::Judgement judged = Maker->Make(entry);
    if (!judged.Record.isEmpty()) {
        // Grown by doubling: appending alone would copy the whole array again and again.
        if (AddedRecords.size() + judged.Record.size() > AddedRecords.capacity())
            AddedRecords.reserve(std::max<qsizetype>(2 * AddedRecords.capacity(), 64 * 1024));
        AddedRecords += judged.Record;
    }
    return judged;
}

void ListImport::Write()
{
    // The handle is still 0 when ReadList found no list, and then there is no file to test.
    if (File != 0 && RecordFile::IsReadOnly(File))
        throw RunError::FromNumber(ErrorNumber::PermissionDenied);
    ReplaceList(Path, [this](SafeSave::Replacement& copy) {
        // Copies the full count, not ReadList's capped one, so records past the limit are kept.
        ReadBlocks(File, Count, [&copy](qint64, int, const QByteArray& block) { copy.Append(block); });
        copy.Append(AddedRecords);
    });
}

} // namespace Hangman1
