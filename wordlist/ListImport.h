// SPDX-License-Identifier: MIT
#pragma once

#include "core/RecordFile.h"
#include "core/RunError.h"
#include "wordlist/WordListText.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace Hangman1 {

// An import into a word list, the steps lumo-wordlist's import and add and the editor's Import
// share: the list is read as it is (its records and their live words); each entry is judged
// against those words, the entries before it and the room left below the 32,767 records the game
// reads; and the records made are written after the list's own by replacing the file whole through
// the safe save, so a failure or a kill leaves the list as it was. The caller holds the list's lock
// (WordList::LockForRewrite) from the reading to the writing, so what was judged is what is written.
class ListImport {
public:
    ListImport(QString path, const WordListText::ImportOptions& options);
    ~ListImport();
    ListImport(const ListImport&) = delete;
    ListImport& operator=(const ListImport&) = delete;

    // Reads the list; one that is not there yet is empty. Throws RunError when it cannot be read.
    void ReadList();
    // Whether the file ends in a partial record, which the added records would follow with a gap
    // or write over: such a list takes no import until it is compacted.
    bool EndsInPartialRecord() const { return PartialRecord; }
    // Of the records read: equal digests mean the same records, so the same judgements.
    size_t Digest() const { return RecordsDigest; }

    // Judges one entry (ReadList first); a record made is kept to be written.
    WordListText::Judgement Take(const WordListText::Entry& entry);
    // The records to write, in the entries' order.
    const QByteArray& Added() const { return AddedRecords; }
    // Takes the records an import of the same entries made from a reading of the same digest.
    void Adopt(const QByteArray& records) { AddedRecords = records; }

    // Replaces the list with its own records and the added ones after them (ReplaceList). Throws
    // RunError (the list is as it was) or ReplacedUnflushed.
    void Write();

private:
    QString Path;
    WordListText::ImportOptions Options;
    RecordFile::Handle File;
    qint64 Count = 0;
    bool PartialRecord = false;
    size_t RecordsDigest = 0;
    std::vector<WordListText::ExistingWord> Existing; // until the first entry is judged
    std::unique_ptr<WordListText::RecordMaker> Maker;
    QByteArray AddedRecords;
};

} // namespace Hangman1
