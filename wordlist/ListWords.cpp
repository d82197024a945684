// SPDX-License-Identifier: MIT
#include "wordlist/ListWords.h"

#include "core/RecordFile.h"
#include "wordlist/Hangman1.h"
#include "wordlist/WordRecord.h"

// Serves the game round from the current word list: the count comes from shared list state, while
// each draw reads one record from the file and decodes it, deleted ones included.
int CurrentListWords::Count() const { return Hangman1::Lists().RecordCount; }

DrawnRecord CurrentListWords::Read(int record)
{
    const WordRecord read = WordRecord::FromBytes(RecordFile::GetRecord(Hangman1::Lists().WordListFile,
                                                                        record));
    return {read.TrimmedWord(), read.TrimmedDefinition(), read.IsDeleted()};
}
