// SPDX-License-Identifier: MIT
// Fuzzes reading word lists: decoding records and counting and listing a whole file.
#include "FuzzScratch.h"

#include "core/RecordFile.h"
#include "core/RunError.h"
#include "wordlist/Hangman1.h"
#include "wordlist/WordRecord.h"

#include <QByteArray>

using FuzzScratch::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    // Decoding: a whole record survives a round trip byte for byte; any short one decodes.
    for (qsizetype offset = 0; offset < bytes.size(); offset += WordRecord::Size) {
        const QByteArray chunk = bytes.mid(offset, WordRecord::Size);
        const WordRecord record = WordRecord::FromBytes(chunk);
        Check(record.Word.size() == WordRecord::WordWidth);
        Check(record.Definition.size() == WordRecord::DefinitionWidth);
        if (chunk.size() == WordRecord::Size)
            Check(record.ToBytes() == chunk);
        WordRecord rewritten;
        rewritten.SetWord(record.TrimmedWord());
        rewritten.SetDefinition(record.TrimmedDefinition());
        Check(rewritten.ToBytes().size() == WordRecord::Size);
    }

    // Counting and listing the same bytes as a file, one file in memory rewritten each time.
    const QString path = FuzzScratch::Write("FUZZ.DAT", bytes);
    const int count = RecordCountForLength(RecordFile::FileLength(path));
    Check(count >= 0 && count <= WordRecord::MaxRecords);
    const int number = RecordFile::FreeFile();
    RecordFile::OpenRandom(number, path, WordRecord::Size);
    const std::vector<ListItem> items = Hangman1::ReadLiveItems(number, count);
    Check(int(items.size()) <= count);
    for (const ListItem& item : items) {
        Check(item.Text().size() >= WordRecord::WordWidth);
        Check(item.Data >= 1 && item.Data <= count);
    }
    RecordFile::Close(number);
    return 0;
}
