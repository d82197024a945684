// SPDX-License-Identifier: MIT
// The hot paths of word lists at their largest: 32,767 records.
#include "BenchLists.h"
#include "app/WordSheet.h"
#include "core/RecordFile.h"
#include "editors/DatabaseEditor.h"
#include "platform/FormRegistry.h"
#include "wordlist/Hangman1.h"
#include "wordlist/SheetWords.h"
#include "wordlist/WordRecord.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

namespace {

using BenchLists::ListBytes;

QTemporaryDir& Work()
{
    static QTemporaryDir dir;
    return dir;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

void OpenAndFill(benchmark::State& state)
{
    const QString path = Work().path() + QStringLiteral("/OPEN.DAT");
    WriteFile(path, ListBytes(false));
    Hangman1::Lists().WordListPath = path;
    for (auto _ : state) {
        Hangman1::OpenWordList();
        benchmark::DoNotOptimize(Form<DatabaseEditor>().DatabaseBox);
    }
    RecordFile::CloseAll();
}
BENCHMARK(OpenAndFill)->Unit(benchmark::kMillisecond);

// Opening the editor on a full list as the user meets it: the list opened and read into the
// editor's word list, then the window shown, laid out and painted with its first words.
void OpenEditor(benchmark::State& state)
{
    const QString path = Work().path() + QStringLiteral("/EDITOR.DAT");
    WriteFile(path, ListBytes(false));
    Hangman1::Lists().WordListPath = path;
    DatabaseEditor& editor = Form<DatabaseEditor>();
    for (auto _ : state) {
        Hangman1::OpenWordList();
        editor.show();
        QApplication::processEvents();
        editor.repaint();
        state.PauseTiming();
        editor.hide();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    RecordFile::CloseAll();
}
BENCHMARK(OpenEditor)->Unit(benchmark::kMillisecond);

// The yardstick for opening: read the whole file at once and sort its words in list order.
void ReadAndSortWords(benchmark::State& state)
{
    const QString path = Work().path() + QStringLiteral("/SORT.DAT");
    WriteFile(path, ListBytes(false));
    for (auto _ : state)
        benchmark::DoNotOptimize(BenchLists::ReadAndSortWords(path));
}
BENCHMARK(ReadAndSortWords)->Unit(benchmark::kMillisecond);

// Compaction proper: the live records into a new list, the backup kept, both put in place safely.
void CompactFile(benchmark::State& state)
{
    const QString path = Work().path() + QStringLiteral("/COMPACTFILE.DAT");
    const QByteArray bytes = ListBytes(true);
    RecordFile::Handle listFile;
    for (auto _ : state) {
        state.PauseTiming();
        RecordFile::CloseAll();
        WriteFile(path, bytes);
        state.ResumeTiming();
        Hangman1::CompactList(path, listFile, QStringLiteral("DATABASE.BAK"), QStringLiteral("bench"));
    }
}
BENCHMARK(CompactFile)->Unit(benchmark::kMillisecond);

// The whole of closing the editor: compaction, then reopening the list and refilling the editor.
void Compact(benchmark::State& state)
{
    const QString path = Work().path() + QStringLiteral("/COMPACT.DAT");
    const QByteArray bytes = ListBytes(true);
    Hangman1::Lists().WordListPath = path;
    for (auto _ : state) {
        state.PauseTiming();
        RecordFile::CloseAll();
        WriteFile(path, bytes);
        Hangman1::Lists().WordListFile.Open(path, WordRecord::Size);
        state.ResumeTiming();
        Hangman1::SaveDatabase();
    }
    RecordFile::CloseAll();
}
BENCHMARK(Compact)->Unit(benchmark::kMillisecond);

void SyncPath(const QString& path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    ::fsync(fd);
    ::close(fd);
}

// The yardstick for compaction: the same file copied in this process, with the flushes to disk a
// safe compaction makes (the copy, the source, the list's folder and the backup's folder).
void CopyAndSync(benchmark::State& state)
{
    const QString path = Work().path() + QStringLiteral("/COPY.DAT");
    const QByteArray bytes = ListBytes(true);
    for (auto _ : state) {
        state.PauseTiming();
        WriteFile(path, bytes);
        state.ResumeTiming();
        QFile source(path);
        source.open(QIODevice::ReadOnly);
        const QByteArray content = source.readAll();
        const int copy = ::open(QFile::encodeName(path + QStringLiteral(".copy")).constData(),
                                O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (::write(copy, content.constData(), size_t(content.size())) != content.size())
            state.SkipWithError("copy failed");
        ::fsync(copy);
        ::close(copy);
        SyncPath(path, O_RDONLY);
        SyncPath(Work().path(), O_RDONLY | O_DIRECTORY);
        SyncPath(Work().path(), O_RDONLY | O_DIRECTORY);
    }
}
BENCHMARK(CopyAndSync)->Unit(benchmark::kMillisecond);

// The Print menu's largest document: a worksheet of a full list, read, sorted and made into a PDF
// in memory, as Save Worksheet as PDF makes it before writing it.
void WorksheetPdf(benchmark::State& state)
{
    const QString path = Work().path() + QStringLiteral("/PRINT.DAT");
    WriteFile(path, ListBytes(false));
    for (auto _ : state) {
        const WordSheet sheet(QStringLiteral("PRINT.DAT"), ReadSheetWords(path), false);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            if (!sheet.PaintWorksheet(writer))
                state.SkipWithError("painting failed");
        }
        state.counters["MiB"] = double(buffer.size()) / (1024 * 1024);
    }
}
BENCHMARK(WorksheetPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDir::setCurrent(Work().path()); // the backup goes to the current directory
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    FormRegistry::DestroyAll();
    return 0;
}
