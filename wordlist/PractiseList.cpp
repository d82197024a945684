// SPDX-License-Identifier: MIT
#include "wordlist/PractiseList.h"

#include "core/ListLock.h"
#include "core/RunError.h"
#include "core/SafeSave.h"
#include "wordlist/WordRecord.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace PractiseList {
namespace {

// Names and writes a player's practice list. The file name joins a readable part, cut to this many
// characters, with a digest of the whole name; the list is built in memory and written in one go
// under its lock.
constexpr int ReadablePart = 24;

} // namespace

QString FileNameFor(const QString& player)
{
    QString readable;
    // "Ann Lee" and "Ann-Lee" both become "ann_lee" here; the digest below is what tells them
    // apart.
    for (const QChar c : player.trimmed().toLower().left(ReadablePart)) {
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
        readable += plain ? c : QLatin1Char('_');
    }
    const QByteArray digest = QCryptographicHash::hash(player.trimmed().toCaseFolded().toUtf8(),
                                                       QCryptographicHash::Sha256)
                                  .toHex()
                                  .left(8);
    return QStringLiteral("Practise-") + readable + QLatin1Char('-') + QString::fromLatin1(digest) +
           QStringLiteral(".DAT");
}

void Write(const QString& path, const std::vector<PractiseWord>& words)
{
    const QString folder = QFileInfo(path).absolutePath();
    // The folder has to exist before the lock is taken, since a missing list is locked through its
    // folder.
    if (!QDir().mkpath(folder))
        throw RunError{ErrorNumber::PathNotFound, ErrorDescription(ErrorNumber::PathNotFound), folder};
    const ListLock lock(path, ListLock::Missing::LocksFolder);
    // Under the lock no other writer is running: a replacement left beside the list is a killed one's.
    SafeSave::RemoveLeftReplacements(SafeSave::FollowLink(path));
    QByteArray records;
    for (const PractiseWord& word : words) {
        // Words beyond the record limit are dropped without an error, so the earliest in `words`
        // are the ones kept.
        if (records.size() >= qsizetype(WordRecord::MaxRecords) * WordRecord::Size)
            break;
        WordRecord record;
        record.SetWord(word.Word);
        record.SetDefinition(word.Definition);
        records += record.ToBytes();
    }
    SafeSave::WriteWhole(path, records);
}

} // namespace PractiseList
