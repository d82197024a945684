// SPDX-License-Identifier: MIT
// lumo-wordlist: keeps word lists from the command line. It needs no display and opens no window.
#include "WordListTool.h"

#include <QByteArrayList>

#include <cstdio>

// No QCoreApplication: the tool runs no event loop and reads no settings, and making one (its
// event dispatcher, the C library's locale) is a tenth of a short command's time. Qt takes file
// names as UTF-8 without it.
int main(int argc, char* argv[])
{
    // The bytes themselves: QCoreApplication::arguments() would turn a file name that is not
    // UTF-8 into another name.
    QByteArrayList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    const WordListTool::Result result = WordListTool::RunNative(arguments);
    std::fwrite(result.Out.constData(), 1, size_t(result.Out.size()), stdout);
    std::fwrite(result.Err.constData(), 1, size_t(result.Err.size()), stderr);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("lumo-wordlist: cannot write to standard output\n", stderr);
        return WordListTool::ExitCode::Trouble;
    }
    return result.Status;
}
