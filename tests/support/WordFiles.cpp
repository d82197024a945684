// SPDX-License-Identifier: MIT
#include "support/WordFiles.h"

#include "app/ProgramStart.h"
#include "core/RecordFile.h"
#include "wordlist/Hangman1.h"

#include <QFile>
#include <QTest>

QByteArray RecordBytes(const QString& word, const QString& definition, qint16 deleted)
{
    // Built independently of WordRecord so tests check the format, not restate the code.
    QByteArray bytes = word.toLatin1().leftJustified(11, ' ', true);
    bytes += definition.toLatin1().leftJustified(120, ' ', true);
    bytes += char(quint16(deleted) & 0xFF);
    bytes += char(quint16(deleted) >> 8);
    return bytes;
}

QByteArray ListBytes(std::initializer_list<RecordSpec> records)
{
    QByteArray bytes;
    for (const RecordSpec& r : records)
        bytes += RecordBytes(r.Word, r.Definition, r.Deleted);
    return bytes;
}

void WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

void UseFreshProgramState()
{
    // The old state's lists close their own files as it goes.
    Hangman1::InstallState(std::make_unique<Hangman1::ProgramState>());
    ConnectProgramWindows();
}

namespace {
// Every test program starts with its windows connected as the program connects them.
const bool WindowsConnected = (ConnectProgramWindows(), true);
} // namespace
