#include "core/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

QString ApplicationHelpFile() { return QDir(ProgramFolder()).filePath(HelpFileName); }

QString SampleListPath() { return QDir(ProgramFolder()).filePath(QStringLiteral("words.dat")); }
