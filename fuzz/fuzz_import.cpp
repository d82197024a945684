// SPDX-License-Identifier: MIT
// Fuzzes the text import of lumo-wordlist: any bytes as a UTF-8 word list. Every entry is either
// written or reported once; what is written is whole, clean records (at most a word with nothing to
// guess, which import allows); and export then import gives back the same records, TSV and CSV alike.
// The text read a block at a time gives what it gives read whole, and no message repeats a text at
// length.
//
// The first byte shapes the run: its low six bits give the size of the blocks the text is fed in,
// and its top bit stretches the text's first line to just inside or just past the longest line
// import reads (by the next bit), so the long-line paths are reached by inputs of any length the
// fuzzer allows.
#include "FuzzScratch.h"

#include "wordlist/WordListText.h"
#include "wordlist/WordRecord.h"

#include <QByteArray>

#include <algorithm>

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

QByteArray Stretched(const QByteArray& text, bool pastTheLongest)
{
    qsizetype end = text.indexOf('\n');
    if (end < 0)
        end = text.size();
    const QByteArray line = end > 0 ? text.left(end) : QByteArray("x");
    const qsizetype length = pastTheLongest ? MaxLineBytes + 1 : MaxLineBytes;
    return line.repeated(length / line.size() + 1).left(length) + text.mid(end);
}

// The text fed in blocks of `block` bytes.
ParsedText ReadInBlocks(const QByteArray& text, qsizetype block)
{
    ParsedText parsed;
    TextReader reader([&parsed](const Entry& entry) { parsed.Entries.push_back(entry); },
                      [&parsed](const Problem& problem) { parsed.Problems.push_back(problem); });
    for (qsizetype at = 0; at < text.size(); at += block)
        reader.Feed(QByteArrayView(text).sliced(at, std::min(block, text.size() - at)));
    reader.Finish();
    parsed.Csv = reader.Csv();
    return parsed;
}

bool SameText(const ParsedText& a, const ParsedText& b)
{
    if (a.Csv != b.Csv || a.Entries.size() != b.Entries.size() || a.Problems.size() != b.Problems.size())
        return false;
    for (size_t i = 0; i < a.Entries.size(); ++i)
        if (a.Entries[i].Line != b.Entries[i].Line || a.Entries[i].Word != b.Entries[i].Word ||
            a.Entries[i].Definition != b.Entries[i].Definition)
            return false;
    for (size_t i = 0; i < a.Problems.size(); ++i)
        if (a.Problems[i].Number != b.Problems[i].Number || a.Problems[i].Text != b.Problems[i].Text)
            return false;
    return true;
}

// Long enough for any message about one line, far too short to hold a long line.
constexpr qsizetype LongestMessage = 400;

void Import(const QByteArray& text, const ImportOptions& options, qsizetype block)
{
    const ParsedText parsed = ParseText(text);
    Check(SameText(ReadInBlocks(text, block), parsed));
    int lines = 1 + int(text.count('\n'));
    for (const Entry& entry : parsed.Entries)
        Check(entry.Line >= 1 && entry.Line <= lines &&
              entry.Word.size() + entry.Definition.size() <= MaxLineBytes);
    for (const Problem& problem : parsed.Problems)
        Check(problem.Number >= 1 && problem.Number <= lines && !problem.Text.isEmpty() &&
              problem.Text.size() < LongestMessage);

    const PreparedRecords prepared = PrepareRecords(parsed.Entries, {}, WordRecord::MaxRecords, options);
    Check(prepared.Records.size() + prepared.Problems.size() == parsed.Entries.size());
    for (const Problem& problem : prepared.Problems)
        Check(problem.Text.size() < LongestMessage);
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
    if (size == 0)
        return 0;
    const uint8_t shape = data[0];
    QByteArray text(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if (shape & 0x80)
        text = Stretched(text, shape & 0x40);
    const qsizetype block = 1 + (shape & 0x3F);
    Import(text, ImportOptions{}, block);
    ImportOptions lenient;
    lenient.Cut = true;
    lenient.AllowDuplicates = true;
    Import(text, lenient, block);
    return 0;
}
