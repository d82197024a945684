// Fuzzes the text import of lumo-wordlist: any bytes as a UTF-8 word list. Every entry is either
// written or reported once; what is written is whole, clean records (at most a word with nothing to
// guess, which import allows); and export then import gives back the same records, TSV and CSV alike.
#include "FuzzScratch.h"

#include "WordListText.h"

#include "wordlist/WordRecord.h"

#include <QByteArray>

using FuzzScratch::Check;
using namespace WordListText;

namespace {

QByteArray Joined(const std::vector<QByteArray>& records)
{
    QByteArray bytes;
    for (const QByteArray& record : records)
        bytes += record;
    return bytes;
}

void Import(const QByteArray& text, const ImportOptions& options)
{
    const ParsedText parsed = ParseText(text);
    int lines = 1 + int(text.count('\n'));
    for (const Entry& entry : parsed.Entries)
        Check(entry.Line >= 1 && entry.Line <= lines);
    for (const Problem& problem : parsed.Problems)
        Check(problem.Number >= 1 && problem.Number <= lines && !problem.Text.isEmpty());

    const PreparedRecords prepared = PrepareRecords(parsed.Entries, {}, WordRecord::MaxRecords, options);
    Check(prepared.Records.size() + prepared.Problems.size() == parsed.Entries.size());
    for (const QByteArray& record : prepared.Records) {
        Check(record.size() == WordRecord::Size);
        Check(record.endsWith(QByteArray(2, '\0')));
        Check(record[0] != ' ');
    }
    const QByteArray written = Joined(prepared.Records);
    for (const Problem& problem : CheckListBytes(written)) {
        Check(problem.Number >= 1);
        Check(problem.Text.contains(QStringLiteral("no letter A to Z")));
        const WordRecord record = WordRecord::FromBytes(prepared.Records[size_t(problem.Number - 1)]);
        Check(!HasGuessableLetter(record.TrimmedWord()));
    }

    ImportOptions again;
    again.AllowDuplicates = true;
    for (const bool csv : {false, true}) {
        const ExportedText exported = ExportRecords(prepared.Records, csv);
        Check(exported.Problems.empty());
        const ParsedText reread = ParseText(exported.Utf8);
        Check(reread.Problems.empty());
        Check(reread.Csv == csv || prepared.Records.empty());
        const PreparedRecords back = PrepareRecords(reread.Entries, {}, WordRecord::MaxRecords, again);
        Check(back.Problems.empty());
        Check(Joined(back.Records) == written);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    Import(text, ImportOptions{});
    ImportOptions lenient;
    lenient.Cut = true;
    lenient.AllowDuplicates = true;
    Import(text, lenient);
    return 0;
}
