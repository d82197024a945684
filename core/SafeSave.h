// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QString>

#include <memory>

// Files replaced whole: a kill at any instant, a full disk or a second copy of the program leaves
// either the old file or the new one under the name, never a part of either. Every failure throws
// RunError with the classic file error number; the old file is then left as it was.
namespace SafeSave {

// A new version of `target`, written as a file without a name in the target's folder (or, where the
// file system cannot make one, under a unique hidden name there) and put in its place only by
// Commit. It gets the permission bits, the extended attributes (the access control list among
// them) and, where the process may set them, the owner and group of `model` (the target itself
// when `model` is empty). Until Commit the target is untouched; a Replacement that is never
// committed removes its file.
class Replacement {
public:
    explicit Replacement(const QString& target, const QString& model = {});
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    // Gathers small pieces into large writes; a piece as large as the gathering buffer is
    // written as it is.
    void Append(QByteArrayView bytes);
    // Writes what is gathered and flushes the file to disk; nothing is appended after.
    void Sync();
    // Sync, then the atomic rename over the target and a flush of the target's folder.
    void Commit();
    // Whether the rename has been made (a failure after it is only the folder's flush).
    bool IsCommitted() const { return Committed; }

private:
    void WriteGathered();
    void CloseFile();

    QString Target;
    QString Model;
    QString Temp;
    int Fd = -1;
    bool Unnamed = false;
    bool Synced = false;
    qint64 Written = 0;
    std::unique_ptr<char[]> Gathered; // made on the first piece that is gathered
    qint64 GatheredSize = 0;
    qint64 Present = 0; // how much of the buffer has been made present
    bool Committed = false;
    bool HasModel = false;
    unsigned Mode = 0;
    unsigned Owner = 0;
    unsigned Group = 0;
};

// Replaces the file at `path` (the file a symbolic link names, keeping the link) with `bytes`
// through a Replacement: a file the user saves (an export, a PDF) is never left half written.
void WriteWhole(const QString& path, QByteArrayView bytes);

// Makes `backup` a complete copy of the file `source` as it is now. An old backup is replaced
// only once the new one is complete and on disk. A hard link where the file systems allow it
// (the source is about to be replaced, not changed), else a copy.
void KeepCopy(const QString& source, const QString& backup);

// When `backup` is the very file `source` is (a hard link), makes it a copy of its own with the
// same bytes; when that fails, removes it rather than leave a backup that changes with the file.
void Unshare(const QString& backup, const QString& source);

// Removes the replacement files of `target` that a killed program left beside it. Only for a
// caller that holds the target's lock: no one else is writing one then.
void RemoveLeftReplacements(const QString& target);

// Whether a new file can be made in `folder` now (tried with a hidden file, removed at once).
bool FolderTakesFiles(const QString& folder);
// Removes the hidden files FolderTakesFiles tried with that a killed program left in `folder`.
void RemoveLeftProbes(const QString& folder);

// Whether both paths name one existing file.
bool SameFile(const QString& a, const QString& b);

// A symbolic link's final target, so that replacing the file keeps the link; other paths as given.
QString FollowLink(const QString& path);

} // namespace SafeSave
