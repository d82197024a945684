// SPDX-License-Identifier: MIT
#include "wordlist/SheetWords.h"

#include "core/ListCollation.h"
#include "core/RecordFile.h"
#include "wordlist/Hangman1.h"
#include "wordlist/WordList.h"
#include "wordlist/WordRecord.h"

#include <algorithm>
#include <utility>

using namespace Hangman1;

// Reads a list's live words with their definitions and returns them in the collation order of the
// words. ReadLiveItems finds the live records, each is read again by its number for the
// definition, and the pairs are sorted by key. A record that fails is reported, when `report` is
// given, and left out, while failures in opening the list reach the caller.
std::vector<SheetWord> ReadSheetWords(const QString& path, const std::function<void(const RunError&)>& report)
{
    // A file of its own, opened on the path as it is now: the session's may be a file another
    // program has since replaced.
    RecordFile::TestOpenForReading(path);
    RecordFile::Handle file;
    file.Open(path, RecordLength);
    const int count = RecordCountForLength(RecordFile::LengthOf(file));
    std::vector<std::pair<ListTextKey, SheetWord>> keyed;
    for (const ListItem& item : ReadLiveItems(file, count, ItemText::Trimmed, report)) {
        try {
            const QByteArray bytes = RecordFile::GetRecord(file, item.Data);
            if (item.Text().isEmpty() || IsBlankRecord(bytes))
                continue;
            const WordRecord record = WordRecord::FromBytes(bytes);
            // The key is built once per word here, so the sort's many comparisons need not derive
            // it again.
            keyed.emplace_back(ListTextKey(record.TrimmedWord()),
                               SheetWord{record.TrimmedWord(), record.TrimmedDefinition()});
        } catch (const RunError& error) {
            if (report)
                report(error);
        }
    }
    // Words with equal keys stay in record order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<SheetWord> words;
    words.reserve(keyed.size());
    for (auto& [key, word] : keyed)
        words.push_back(std::move(word));
    return words;
}
