// SPDX-License-Identifier: MIT
#pragma once

#include "wordlist/WordRecord.h"

#include <QByteArray>
#include <QString>

#include <initializer_list>

// Hand-made word list bytes for fixtures.
struct RecordSpec {
    QString Word;
    QString Definition;
    qint16 Deleted = 0;
};

QByteArray RecordBytes(const QString& word, const QString& definition, qint16 deleted = 0);
QByteArray ListBytes(std::initializer_list<RecordSpec> records);
void WriteFileBytes(const QString& path, const QByteArray& bytes);
QByteArray ReadFileBytes(const QString& path);

// Starts from a fresh program state (no open list, an idle board), with the windows connected to
// the list routines as the program connects them.
void UseFreshProgramState();
