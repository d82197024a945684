// SPDX-License-Identifier: MIT
#pragma once

#include "core/PlayRecords.h"
#include "core/RunError.h"

#include <QString>

#include <functional>

// The records file of one user, shared by every copy of the program they run. Each write holds the
// file's lock and reads the file afresh first, so the games another copy kept are kept too; the
// file is replaced whole (SafeSave), so a kill at any instant leaves every game already kept.
// A write that fails (a full disk) is reported once; its games stay in memory and go with the
// next write. A file that cannot be read or is damaged is reported and set aside beside itself
// (".damaged-<time>"), never emptied nor written over.
class RecordKeeper {
public:
    struct Reports {
        // A write failed; told once until a write succeeds again.
        std::function<void(const RunError&)> WriteFailed;
        // The file was set aside; the text says why and where it is now.
        std::function<void(const QString&)> FileSetAside;
    };

    RecordKeeper(QString path, Reports reports);

    const QString& Path() const { return FilePath; }
    // Reads the file afresh (under its lock); the figures shown from Records() are then current.
    void Refresh();
    // What is known: the file as last read or written, and what is not written yet.
    PlayRecords Records() const;
    // Keeps `game` and writes it with everything else not yet written; true once it is on disk.
    bool Record(const PlayedGame& game);
    // Adds a player (already checked to be new) and writes it the same way.
    bool AddPlayer(const QString& name);
    // Writes what is not written yet; true when nothing is left unwritten.
    bool Save();
    int UnsavedGames() const { return int(Unsaved.Games.size()); }
    bool HasUnsaved() const { return !Unsaved.IsEmpty(); }

private:
    // The file as it is now, read under the lock the caller holds; a damaged one is set aside
    // (and our last reading stands for it). Throws when it can neither be read nor set aside.
    PlayRecords ReadHeld();
    void SetAside(const QString& why);
    void Write(const PlayRecords& records);

    QString FilePath;
    Reports Told;
    PlayRecords OnDisk;
    PlayRecords Unsaved;
    bool FailureTold = false;
};
