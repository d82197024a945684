// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// An advisory write lock on a word list, so that two programs (two copies of the game,
// lumo-wordlist) never change one list at once: each read-modify-write and each compaction holds
// it. It is an open-file-description lock on the list file itself, so it belongs to this object,
// not to the process, and ends when the object does (or the process dies).
//
// The lock always ends up on the file the path names now: a compaction replaces the list by a
// rename, and a writer that waited on the old file takes the lock again on the new one.
class ListLock {
public:
    // How long a writer waits for another program's change to end before it gives up.
    static constexpr int WaitMs = 3000;

    // What a lock on a list that does not exist yet holds.
    enum class Missing {
        Fails,       // the open error (file not found)
        LocksFolder, // the list's folder, until the list is made: two writers never both make it
    };

    // Locks the file at `path`. Throws RunError: 70 with a text naming the list when another
    // program holds it longer than `waitMs`; the open error when the file cannot be opened for
    // writing (a list that may only be read needs no lock: nothing can write it).
    explicit ListLock(const QString& path, Missing missing = Missing::Fails, int waitMs = WaitMs);
    ~ListLock();
    ListLock(const ListLock&) = delete;
    ListLock& operator=(const ListLock&) = delete;

    // Whether the file open on record file number `fileNumber` is the locked one.
    bool Holds(int fileNumber) const;

private:
    int Fd = -1;
    int FolderFd = -1;
    unsigned long long Device = 0;
    unsigned long long Inode = 0;
};
