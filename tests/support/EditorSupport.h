// SPDX-License-Identifier: MIT
#pragma once

#include "editors/DatabaseEditor.h"
#include "platform/FormRegistry.h"
#include "support/WordFiles.h"
#include "wordlist/Hangman1.h"

#include <QTest>

// Writes `bytes` as the list at `path`, opens it as the current list and shows the editor, as
// Edit Word List does; returns once the editor is the active window.
inline DatabaseEditor& ShowEditorOn(const QString& path, const QByteArray& bytes)
{
    WriteFileBytes(path, bytes);
    Hangman1::Lists().WordListPath = path;
    Hangman1::OpenWordList();
    DatabaseEditor& editor = Form<DatabaseEditor>();
    editor.ShowModeless();
    [&] { QTRY_COMPARE(ProgramWindow::ActiveProgramWindow(), &editor); }();
    return editor;
}
