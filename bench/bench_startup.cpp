// SPDX-License-Identifier: MIT
// Where users wait, side by side with the floor each is measured against, every case in a fresh
// process started by this one, in interleaved rounds (so a busy moment of the machine falls on
// every case alike):
//   bare      a bare Qt window of the title's size that paints once: the floor for the two below
//   title     the program's own start, to the title window's first paint
//   title-fr  the same with the desktop in French (LANGUAGE=fr): the translations loaded, Qt's too
//   game      the program's own start on a list of 32,767 words, to the game window painted with
//             the list open (about 7 s: the title screen runs its course); its peak memory
//   open      the cold open of that list in the game's list window (OpenWordList), windows made first
//   sort      the floor for opening: read the same file whole and sort its words in list order
//   transfer  the transfer window loading its lists, the current list (the source) being that list,
//             already open in the game, and the destination a list of ten words
//   load      the floor for the transfer window: loading that list once, as its destination
//   compact   lumo-wordlist compact on 32,767 records, every other one deleted
//   cp        the floor for compact: cp of the same file, then sync of the copy and its folder
//   import    lumo-wordlist import of 32,000 lines into a new list
//   script    the floor for import: a short script (bench/import_floor.py) writing the same bytes
//   editor    the editor's Import of the same 32,000 words as CSV into an empty list: the preview
//             read, judged and shown, then the records written
//   csv       the yardstick for the editor: lumo-wordlist import of that CSV into a new list
// Times of the program's own cases run from just before the child is spawned; those of commands
// until they have exited. Memory is the child's peak resident size.
// Needs an X display for the windows (scripts/bench-startup.sh starts one).
// Usage: bench_startup [rounds [cases]], cases as in "bare,title" (default: all, 15 rounds)
#include "BenchLists.h"
#include "app/ProgramStart.h"
#include "editors/CustomWordListEditor.h"
#include "editors/DatabaseEditor.h"
#include "editors/ImportPreview.h"
#include "game/Hangman.h"
#include "platform/FormRegistry.h"
#include "platform/SimpleCombo.h"
#include "wordlist/Hangman1.h"
#include "wordlist/WordListText.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using BenchLists::Records;
constexpr int ImportLines = 32000;

qint64 NowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

long PeakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

double CpuMs(const rusage& usage)
{
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// The child's answer: milliseconds since the spawn (or since `since`), its peak in KiB and the
// processor time it has used (less disturbed than the clock by whatever else the machine runs).
// It leaves at once: tearing the windows down is not part of any case.
[[noreturn]] void Report(qint64 since)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.3f %ld %.3f\n", double(NowNs() - since) / 1e6, PeakKiB(), CpuMs(usage));
    std::fflush(stdout);
    std::_Exit(0);
}

qint64 SpawnTime() { return qgetenv("BENCH_T0").toLongLong(); }

// Reports once `ready` holds on a paint of the window named `name`, after that paint has been
// handed to the window system.
class PaintWatch : public QObject {
public:
    PaintWatch(QString name, std::function<bool()> ready) : Name(std::move(name)), Ready(std::move(ready)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !Seen) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window()->objectName() == Name && Ready()) {
                Seen = true;
                QTimer::singleShot(0, [] { Report(SpawnTime()); });
            }
        }
        return false;
    }

private:
    QString Name;
    std::function<bool()> Ready;
    bool Seen = false;
};

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::black); }
};

// The windows of the program made, as they are once the game runs, with the settings' name.
void MakeProgramWindows()
{
    QApplication::setApplicationName(QStringLiteral("Hangman"));
    ConnectProgramWindows();
    Form<Hangman>();
    Form<DatabaseEditor>();
}

int RunChild(const std::string& mode, int argc, char** argv)
{
    // The desktop's language, as Qt reads it when the application starts.
    if (mode == "title-fr")
        qputenv("LANGUAGE", "fr");
    QApplication app(argc, argv);
    const QString list = qEnvironmentVariable("BENCH_LIST");
    if (mode == "bare") {
        PaintWatch watch(QStringLiteral("Bare"), [] { return true; });
        app.installEventFilter(&watch);
        BareWindow window;
        window.setObjectName(QStringLiteral("Bare"));
        window.resize(415, 132);
        window.show();
        return app.exec();
    }
    if (mode == "title" || mode == "title-fr" || mode == "game") {
        const bool game = mode == "game";
        PaintWatch watch(game ? QStringLiteral("Hangman") : QStringLiteral("HMTitlePage"), [game] {
            if (!game)
                return true;
            auto* editor = LoadedForm<DatabaseEditor>();
            return editor && editor->DatabaseBox->Items()->ListCount() > 0;
        });
        app.installEventFilter(&watch);
        StartProgram();
        // A French start that found no translation would measure the English one.
        if (mode == "title-fr" && QCoreApplication::translate("Hangman", "&Game") == QLatin1String("&Game"))
            return 3;
        return app.exec();
    }
    if (mode == "open") {
        MakeProgramWindows();
        Hangman1::Lists().WordListPath = list;
        const qint64 start = NowNs();
        Hangman1::OpenWordList();
        if (Form<DatabaseEditor>().DatabaseBox->Items()->ListCount() != Records)
            return 3;
        Report(start);
    }
    if (mode == "sort") {
        const qint64 start = NowNs();
        if (BenchLists::ReadAndSortWords(list) != Records)
            return 3;
        Report(start);
    }
    if (mode == "editor") {
        MakeProgramWindows();
        Hangman1::Lists().WordListPath = qEnvironmentVariable("BENCH_EDITOR_LIST");
        Hangman1::OpenWordList();
        const qint64 start = NowNs();
        ImportPreview preview(Hangman1::Lists().WordListPath);
        preview.show();
        preview.ReadFile(qEnvironmentVariable("BENCH_CSV"));
        QCoreApplication::processEvents(); // painted
        preview.ImportButton_Click();
        if (!preview.Imported())
            return 3;
        Report(start);
    }
    if (mode == "transfer" || mode == "load") {
        MakeProgramWindows();
        CustomWordListEditor& transfer = Form<CustomWordListEditor>();
        if (mode == "transfer") {
            // The game has the list open, as when the window is chosen from its menu.
            Hangman1::Lists().WordListPath = list;
            Hangman1::OpenWordList();
            Hangman1::Lists().DestListPath = qEnvironmentVariable("BENCH_DEST");
            const qint64 start = NowNs();
            transfer.LoadSourceDatabase();
            transfer.LoadDestDatabase();
            if (transfer.DatabaseListBox->Items()->ListCount() != Records ||
                Form<DatabaseEditor>().DatabaseBox->Items()->ListCount() != Records)
                return 3;
            Report(start);
        }
        Hangman1::Lists().DestListPath = list;
        const qint64 start = NowNs();
        transfer.LoadDestDatabase();
        if (transfer.CustomWordListBox->ListCount() != Records)
            return 3;
        Report(start);
    }
    return 2;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    // On disk before any case runs, so that no case pays for flushing what the bench wrote.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() &&
           file.flush() && ::fsync(file.handle()) == 0;
}

struct Sample {
    double Ms = 0;
    long PeakKiB = 0;
    double CpuMs = 0;
};

// Runs `args` and waits for it; with `reports`, the child says its own figures on standard output.
bool Spawn(const std::vector<std::string>& args, bool reports, Sample& sample)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const qint64 t0 = NowNs();
    setenv("BENCH_T0", std::to_string(t0).c_str(), 1);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return false;
    }
    std::string out;
    char buffer[256];
    ssize_t got;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        out.append(buffer, size_t(got));
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const qint64 t1 = NowNs();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s exited with %d: %s\n", args[0].c_str(), status, out.c_str());
        return false;
    }
    if (reports)
        return std::sscanf(out.c_str(), "%lf %ld %lf", &sample.Ms, &sample.PeakKiB, &sample.CpuMs) == 3;
    // A spawned command's peak is not told: until its exec it counts the spawner's pages.
    sample.Ms += double(t1 - t0) / 1e6;
    sample.CpuMs += CpuMs(usage);
    return true;
}

// Where the cases work, and what they need there.
struct Bench {
    std::string Self;
    QString Work;
    QByteArray HalfDeleted; // the list compact and cp start from, written afresh each round
};

std::string Native(const QString& path) { return QFile::encodeName(path).toStdString(); }

bool RunOnce(const Bench& bench, const std::string& mode, Sample& sample)
{
    const auto at = [&bench](const char* name) {
        return bench.Work + QLatin1Char('/') + QLatin1String(name);
    };
    if (mode == "compact") {
        if (!WriteFile(at("HALF.DAT"), bench.HalfDeleted))
            return false;
        return Spawn({LUMO_WORDLIST, "compact", Native(at("HALF.DAT"))}, false, sample);
    }
    if (mode == "cp") {
        QFile::remove(at("COPY.DAT"));
        if (!WriteFile(at("COPYSOURCE.DAT"), bench.HalfDeleted))
            return false;
        return Spawn({"/bin/cp", Native(at("COPYSOURCE.DAT")), Native(at("COPY.DAT"))}, false, sample) &&
               Spawn({"/bin/sync", Native(at("COPY.DAT")), Native(bench.Work)}, false, sample);
    }
    if (mode == "import") {
        QFile::remove(at("IMPORT.DAT"));
        return Spawn({LUMO_WORDLIST, "import", Native(at("IMPORT.DAT")), Native(at("words.txt"))}, false,
                     sample);
    }
    if (mode == "csv") {
        QFile::remove(at("CSV.DAT"));
        return Spawn({LUMO_WORDLIST, "import", Native(at("CSV.DAT")), Native(at("words.csv"))}, false,
                     sample);
    }
    if (mode == "editor") {
        if (!WriteFile(at("EDITOR.DAT"), {}))
            return false;
    }
    if (mode == "script") {
        QFile::remove(at("SCRIPT.DAT"));
        return Spawn({"/usr/bin/python3", BENCH_SOURCE_DIR "/import_floor.py", Native(at("words.txt")),
                      Native(at("SCRIPT.DAT"))},
                     false, sample);
    }
    return Spawn({bench.Self, "--child", mode}, true, sample);
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Min(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

double Max(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

struct Row {
    const char* What;
    std::string Case;
    std::string Floor;
    bool Memory;
    double Goal;
};

// Each case's figures, by case, over the counted rounds.
struct Figures {
    std::map<std::string, std::vector<double>> Ms;
    std::map<std::string, std::vector<double>> Peak;
    std::map<std::string, std::vector<double>> Cpu;
};

// The import's words as CSV with its header row, made by the engine's own export.
QByteArray ImportCsv()
{
    const WordListText::ParsedText parsed = WordListText::ParseText(BenchLists::ImportText(ImportLines));
    const auto prepared = WordListText::PrepareRecords(parsed.Entries, {}, Records, {});
    return WordListText::ExportRecords(prepared.Records, true).Utf8;
}

// The lists, the settings store naming the list, and the folders the children use, under `work`;
// the process moves into it, where the program would put its backups.
bool PrepareWork(Bench& bench, const QTemporaryDir& work)
{
    bench.Work = work.path();
    const QString list = work.filePath(QStringLiteral("FULL.DAT"));
    const QString dest = work.filePath(QStringLiteral("DEST.DAT"));
    bench.HalfDeleted = BenchLists::ListBytes(true);
    if (!work.isValid() || !WriteFile(list, BenchLists::ListBytes(false)) ||
        !WriteFile(dest, BenchLists::ListBytes(false).left(10 * 133)) ||
        !WriteFile(work.filePath(QStringLiteral("words.txt")), BenchLists::ImportText(ImportLines)) ||
        !WriteFile(work.filePath(QStringLiteral("words.csv")), ImportCsv())) {
        std::fprintf(stderr, "cannot write the lists\n");
        return false;
    }
    setenv("BENCH_LIST", QFile::encodeName(list).constData(), 1);
    setenv("BENCH_DEST", QFile::encodeName(dest).constData(), 1);
    setenv("BENCH_EDITOR_LIST", QFile::encodeName(work.filePath(QStringLiteral("EDITOR.DAT"))).constData(),
           1);
    setenv("BENCH_CSV", QFile::encodeName(work.filePath(QStringLiteral("words.csv"))).constData(), 1);
    // An empty settings store naming the list, so the game window opens it and shows no Welcome.
    const QString config = work.filePath(QStringLiteral("config"));
    QDir().mkpath(config);
    QFile settings(config + QStringLiteral("/Hangman.conf"));
    if (!settings.open(QIODevice::WriteOnly) ||
        settings.write("[Files]\nWords=" + QFile::encodeName(list) + "\n") < 0) {
        std::fprintf(stderr, "cannot write the settings\n");
        return false;
    }
    settings.close();
    setenv("XDG_CONFIG_HOME", QFile::encodeName(config).constData(), 1);
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = work.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        setenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime).constData(), 1);
    }
    QDir::setCurrent(work.path());
    return true;
}

bool RunRounds(const Bench& bench, const std::vector<std::string>& modes, int rounds, Figures& figures)
{
    // The first rounds warm the disk cache, the dynamic loader's and a freshly started X server and
    // window manager (the first round after their start ran a tenth slower) and are not counted.
    // The slow game run goes in every other round, the first counted one among them.
    constexpr int WarmupRounds = 3;
    static_assert(WarmupRounds % 2 == 1);
    for (int round = 0; round < rounds + WarmupRounds; ++round) {
        for (const std::string& mode : modes) {
            if (mode == "game" && round % 2 == 0)
                continue;
            Sample sample;
            if (!RunOnce(bench, mode, sample)) {
                std::fprintf(stderr, "the %s case failed\n", mode.c_str());
                return false;
            }
            if (round < WarmupRounds)
                continue;
            figures.Ms[mode].push_back(sample.Ms);
            figures.Peak[mode].push_back(sample.PeakKiB / 1024.0);
            figures.Cpu[mode].push_back(sample.CpuMs);
        }
    }
    return true;
}

void PrintFigures(const std::vector<std::string>& modes, Figures& figures)
{
    auto& ms = figures.Ms;
    auto& peak = figures.Peak;
    std::printf("%-9s %4s %9s %9s %9s %9s %9s   (ms: wall clock; cpu: the child's processor time)\n", "case",
                "runs", "median", "min", "max", "peak MiB", "cpu ms");
    for (const std::string& mode : modes) {
        const double peakMiB = Median(peak[mode]);
        std::printf("%-9s %4zu %9.1f %9.1f %9.1f %9s %9.1f\n", mode.c_str(), ms[mode].size(),
                    Median(ms[mode]), Min(ms[mode]), Max(ms[mode]),
                    peakMiB > 0 ? QByteArray::number(peakMiB, 'f', 1).constData() : "-",
                    Median(figures.Cpu[mode]));
    }

    const std::vector<Row> table = {
        {"lumo-wordlist compact / cp + sync", "compact", "cp", false, 1.5},
        {"lumo-wordlist import / script", "import", "script", false, 1.3},
        {"editor's CSV import / lumo-wordlist", "editor", "csv", false, 1.3},
        {"transfer window / loading one list", "transfer", "load", false, 1.2},
        {"first paint, title / bare window", "title", "bare", false, 1.10},
        {"first paint, French title / English", "title-fr", "title", false, 1.05},
        {"peak memory, game / bare window", "game", "bare", true, 1.4},
        {"cold open of a list / read and sort", "open", "sort", false, 1.3},
    };
    std::printf("\n%-37s %8s %8s %8s %8s %15s %6s\n", "ratio", "case", "floor", "median", "min",
                "rounds p25-p75", "goal");
    for (const Row& row : table) {
        auto& byCase = row.Memory ? peak : ms;
        const auto& a = byCase[row.Case];
        const auto& b = byCase[row.Floor];
        if (a.empty() || b.empty())
            continue;
        // Each round's case against the same round's floor: the spread a claim must hold over.
        std::vector<double> perRound;
        for (size_t i = 0, j = 0; i < a.size(); ++i) {
            j = row.Case == "game" ? 2 * i : i; // the game ran in every other round
            if (j < b.size())
                perRound.push_back(a[i] / b[j]);
        }
        std::sort(perRound.begin(), perRound.end());
        const auto quantile = [&perRound](double q) {
            return perRound[size_t(q * double(perRound.size() - 1))];
        };
        std::printf("%-37s %8.1f %8.1f %7.2fx %7.2fx %7.2f-%.2fx %5.2fx%s\n", row.What, Median(a), Median(b),
                    Median(a) / Median(b), Min(a) / Min(b), quantile(0.25), quantile(0.75), row.Goal,
                    row.Memory ? "  (MiB)" : "");
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        return RunChild(argv[2], argc, argv);

    const int rounds = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 15;
    Bench bench;
    // The children are this program again, found by its full path: the folder changes below.
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) {
        std::fprintf(stderr, "cannot find this program\n");
        return 1;
    }
    bench.Self = self;
    // Lists live on a disk, as users' lists do (a temporary folder may be in memory, where
    // flushing costs nothing): under BENCH_WORK when given.
    const QString base = qEnvironmentVariable("BENCH_WORK", QDir::tempPath());
    QTemporaryDir work(base + QStringLiteral("/lumo-bench-XXXXXX"));
    if (!PrepareWork(bench, work))
        return 1;

    std::vector<std::string> modes = {"bare",    "title", "title-fr", "open",   "sort", "transfer", "load",
                                      "compact", "cp",    "import",   "script", "csv",  "editor",   "game"};
    if (argc >= 3) { // only the cases named, as in "bare,title"
        const std::string wanted = std::string(",") + argv[2] + ",";
        std::erase_if(modes, [&wanted](const std::string& mode) {
            return wanted.find("," + mode + ",") == std::string::npos;
        });
    }
    Figures figures;
    if (!RunRounds(bench, modes, rounds, figures))
        return 1;
    if (figures.Ms.count("import") && figures.Ms.count("script")) {
        QFile imported(work.filePath(QStringLiteral("IMPORT.DAT")));
        QFile scripted(work.filePath(QStringLiteral("SCRIPT.DAT")));
        if (!imported.open(QIODevice::ReadOnly) || !scripted.open(QIODevice::ReadOnly) ||
            imported.readAll() != scripted.readAll()) {
            std::fprintf(stderr, "the import and its floor wrote different bytes\n");
            return 1;
        }
    }

    if (figures.Ms.count("editor") && figures.Ms.count("csv")) {
        QFile edited(work.filePath(QStringLiteral("EDITOR.DAT")));
        QFile imported(work.filePath(QStringLiteral("CSV.DAT")));
        if (!edited.open(QIODevice::ReadOnly) || !imported.open(QIODevice::ReadOnly) ||
            edited.readAll() != imported.readAll()) {
            std::fprintf(stderr, "the editor's import and lumo-wordlist's wrote different bytes\n");
            return 1;
        }
    }

    PrintFigures(modes, figures);
    return 0;
}
