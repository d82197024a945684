// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QStringList>

// The commands of lumo-wordlist, run on word list files through the program's own file layer,
// record format and compaction. Output is gathered so tests can look at it.
namespace WordListTool {

namespace ExitCode {
constexpr int Success = 0;
// The data stopped the command or was found wanting: check found problems, import or add
// rejected words, delete found no such word.
constexpr int Rejected = 1;
// Bad command line, or a file that could not be read or written.
constexpr int Trouble = 2;
} // namespace ExitCode

struct Result {
    int Status = ExitCode::Success;
    QByteArray Out; // UTF-8, for standard output
    QByteArray Err; // UTF-8, for standard error
};

// `arguments` without the program name. "-" as an import source reads standard input.
Result Run(const QStringList& arguments);
// The arguments as the system passed them: each must be valid UTF-8, which names one file both
// ways; any other is refused, since no QString could name that file.
Result RunNative(const QByteArrayList& arguments);

QString HelpText();

} // namespace WordListTool
