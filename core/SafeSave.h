#pragma once

#include <QByteArray>
#include <QString>

// Files replaced whole: a kill at any instant, a full disk or a second copy of the program leaves
// either the old file or the new one under the name, never a part of either. Every failure throws
// RunError with the classic file error number; the old file is then left as it was.
namespace SafeSave {

// A new version of `target`, written under a unique hidden name in the target's folder and put in
// its place only by Commit. It gets the permission bits and, where the process may set it, the
// owner of `model` (the target itself when `model` is empty). Until Commit the target is
// untouched; a Replacement that is never committed removes its file.
class Replacement {
public:
    explicit Replacement(const QString& target, const QString& model = {});
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    void Append(const QByteArray& bytes);
    // Writes what is gathered, flushes the file to disk and closes it; nothing is appended after.
    void Sync();
    // Sync, then the atomic rename over the target and a flush of the target's folder.
    void Commit();

private:
    void WriteGathered();

    QString Target;
    QString Temp;
    int Fd = -1;
    qint64 Written = 0;
    QByteArray Gathered;
    bool Committed = false;
    bool HasModel = false;
    unsigned Mode = 0;
    unsigned Owner = 0;
    unsigned Group = 0;
};

// Makes `backup` a complete copy of the file `source` as it is now. An old backup is replaced
// only once the new one is complete and on disk. A hard link where the file systems allow it
// (the source is about to be replaced, not changed), else a copy.
void KeepCopy(const QString& source, const QString& backup);

// Whether both paths name one existing file.
bool SameFile(const QString& a, const QString& b);

// A symbolic link's final target, so that replacing the file keeps the link; other paths as given.
QString FollowLink(const QString& path);

} // namespace SafeSave
