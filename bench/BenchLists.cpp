// SPDX-License-Identifier: MIT
#include "BenchLists.h"

#include "core/ListCollation.h"
#include "wordlist/WordRecord.h"

#include <QCollatorSortKey>
#include <QFile>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

namespace BenchLists {
namespace {

// Makes word lists and import text from seeded random words, and times nothing itself. ListBytes
// and ImportText each start their own generator, so a call's result does not depend on earlier
// calls. ReadAndSortWords reads such a list back and sorts it by collation keys.
QString RandomWord(std::mt19937& random)
{
    std::uniform_int_distribution<int> length(3, 11);
    std::uniform_int_distribution<int> letter('a', 'z');
    QString word;
    for (int i = length(random); i > 0; --i)
        word += QChar(letter(random));
    return word;
}

} // namespace

QByteArray ListBytes(bool tombstones)
{
    // The same seed with or without tombstones: both lists hold the same words and differ only in
    // the flags.
    std::mt19937 random(42);
    QByteArray bytes;
    bytes.reserve(Records * WordRecord::Size);
    for (int i = 0; i < Records; ++i) {
        WordRecord record;
        record.SetWord(RandomWord(random));
        record.SetDefinition(QStringLiteral("A definition of some length, as lists have them."));
        // Records 1, 3, 5 and so on are deleted, 16,383 of the 32,767.
        record.Deleted = tombstones && i % 2 == 1 ? WordRecord::DeletedFlag : 0;
        bytes += record.ToBytes();
    }
    return bytes;
}

QByteArray ImportText(int lines)
{
    std::mt19937 random(17);
    std::set<QString> seen;
    QByteArray text;
    while (int(seen.size()) < lines) {
        const QString word = RandomWord(random);
        // A repeated word is drawn again, so exactly `lines` lines come out.
        if (!seen.insert(word).second)
            continue;
        text += word.toUtf8() + "\tA definition of some length, as lists have them.\n";
    }
    return text;
}

int ReadAndSortWords(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(Records);
    // Stops before an incomplete record at the end of the file.
    for (qsizetype at = 0; at + WordRecord::Size <= bytes.size(); at += WordRecord::Size)
        keys.push_back(ListSortKey(FromCp1252(bytes.mid(at, WordRecord::WordWidth))));
    std::sort(keys.begin(), keys.end(),
              [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) < 0; });
    return int(keys.size());
}

} // namespace BenchLists
