// SPDX-License-Identifier: MIT
#include "core/ProgramFiles.h"

#include "core/InterfaceLanguage.h"
#include "core/RecordFile.h"
#include "core/RunError.h"
#include "core/SafeSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// Works out where the program's data, help, sample list and records lie. The lookups build on one
// another: the executable's folder leads to the data folder, and that with the interface language
// leads to the folder the help and sample are sought in. Files the user changes go under the
// generic data location instead, and SampleListToOpen joins the two sides by copying a sample
// across when it cannot be written in place.
QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

QString DataFolderFor(const QString& programFolder)
{
    const QDir program(programFolder);
    // The help file is the marker: where it sits beside the executable, that folder wins even if
    // an installed data folder exists too.
    if (QFileInfo::exists(program.filePath(HelpFileName)))
        return program.path();
    QString installed = QDir::cleanPath(program.filePath(QStringLiteral("../share/games/lumo-hangman")));
    return QFileInfo::exists(installed) ? installed : program.path();
}

QString DataFolder()
{
    // Worked out on the first call and kept for the life of the process, so the application object
    // must exist by then.
    static const QString folder = DataFolderFor(ProgramFolder());
    return folder;
}

QString LanguageFolderFor(const QString& dataFolder, const QString& language)
{
    if (language.isEmpty())
        return dataFolder;
    const QString folder = QDir(dataFolder).filePath(language);
    // A plain file with the language's name does not count as its folder.
    return QFileInfo(folder).isDir() ? folder : dataFolder;
}

QString LanguageFolder() { return LanguageFolderFor(DataFolder(), InterfaceLanguage()); }

QString ApplicationHelpFile()
{
    const QString translated = QDir(LanguageFolder()).filePath(HelpFileName);
    return QFileInfo::exists(translated) ? translated : QDir(DataFolder()).filePath(HelpFileName);
}

QString SampleListPath() { return QDir(LanguageFolder()).filePath(QStringLiteral("words.dat")); }

QString MenuStartFolder(const QByteArray& xdgDataHome, const QByteArray& home)
{
    if (xdgDataHome.startsWith('/'))
        return QFile::decodeName(xdgDataHome) + QStringLiteral("/lumo-hangman");
    if (home.startsWith('/'))
        return QFile::decodeName(home) + QStringLiteral("/.local/share/lumo-hangman");
    return {};
}

QString SampleCopyPath()
{
    // Each language's sample is copied to a folder of its own, beside the English one.
    const QString language = LanguageFolder() == DataFolder() ? QString() : InterfaceLanguage();
    // A language that fell back to the data folder adds no subfolder, so a copy of the English
    // sample is not filed under that language.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/lumo-hangman/") + (language.isEmpty() ? QString() : language + QLatin1Char('/')) +
           QStringLiteral("words.dat");
}

QString RecordsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/lumo-hangman/records.json");
}

QString SampleListToOpen()
{
    QString sample = SampleListPath();
    // A missing sample is returned as it is, which leaves the error to whoever opens it.
    if (RecordFile::MayWrite(sample) || !QFileInfo::exists(sample))
        return sample;
    QString copy = SampleCopyPath();
    const QString folder = QFileInfo(copy).absolutePath();
    // Tested before the delivered sample is opened, so the user's changes are not overwritten by a
    // second copy.
    if (QFileInfo::exists(copy))
        return copy;
    QFile source(sample);
    // The folder has to exist first, because the replacement is created in the folder of its
    // target.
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
