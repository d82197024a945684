#include "core/ProgramFiles.h"

#include "core/RecordFile.h"
#include "core/RunError.h"
#include "core/SafeSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

QString ApplicationHelpFile() { return QDir(ProgramFolder()).filePath(HelpFileName); }

QString SampleListPath() { return QDir(ProgramFolder()).filePath(QStringLiteral("words.dat")); }

QString SampleListToOpen()
{
    QString sample = SampleListPath();
    if (RecordFile::MayWrite(sample) || !QFileInfo::exists(sample))
        return sample;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/lumo-hangman");
    QString copy = folder + QStringLiteral("/words.dat");
    if (QFileInfo::exists(copy))
        return copy;
    QFile source(sample);
    if (!QDir().mkpath(folder) || !source.open(QIODevice::ReadOnly))
        return sample;
    try {
        // Made whole or not at all, so a half copy is never taken for the user's list.
        SafeSave::Replacement replacement(copy);
        replacement.Append(source.readAll());
        replacement.Commit();
    } catch (const RunError&) {
        return sample;
    }
    return copy;
}
