// SPDX-License-Identifier: MIT
// Start-up side by side, each case in a fresh process started by this one:
//   bare   a bare Qt window of the title's size that paints once: the yardstick for the two below
//   title  the program's own start, to the title window's first paint
//   game   the program's own start on a list of 32,767 words, to the game window painted with the
//          list open (about 7 s: the title screen runs its course)
//   open   the cold open of that list in the game's list window (OpenWordList), windows made first
//   sort   the yardstick for opening: read the same file whole and sort its words in list order
// Times run from just before the child is spawned; memory is the child's peak resident size.
// Needs an X display (scripts/bench-startup.sh starts one).
// Usage: bench_startup [rounds [cases]], cases as in "bare,title" (default: all, 7 rounds)
#include "BenchLists.h"
#include "app/ProgramStart.h"
#include "editors/DatabaseEditor.h"
#include "game/Hangman.h"
#include "platform/FormRegistry.h"
#include "platform/SimpleCombo.h"
#include "wordlist/Hangman1.h"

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

// The child's answer: milliseconds since the spawn (or since `since`), its peak in KiB and the
// processor time it has used (less disturbed than the clock by whatever else the machine runs).
// It leaves at once: tearing the windows down is not part of any case.
double CpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

[[noreturn]] void Report(qint64 since)
{
    std::printf("%.3f %ld %.3f\n", double(NowNs() - since) / 1e6, PeakKiB(), CpuMs());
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

int RunChild(const std::string& mode, int argc, char** argv)
{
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
    if (mode == "title" || mode == "game") {
        const bool game = mode == "game";
        PaintWatch watch(game ? QStringLiteral("Hangman") : QStringLiteral("HMTitlePage"), [game] {
            if (!game)
                return true;
            auto* editor = LoadedForm<DatabaseEditor>();
            return editor && editor->DatabaseBox->Items()->ListCount() > 0;
        });
        app.installEventFilter(&watch);
        StartProgram();
        return app.exec();
    }
    if (mode == "open") {
        QApplication::setApplicationName(QStringLiteral("Hangman"));
        Form<Hangman>();
        Form<DatabaseEditor>();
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
    return 2;
}

bool WriteList(const QString& path)
{
    const QByteArray bytes = BenchLists::ListBytes(false);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

struct Sample {
    double Ms = 0;
    long PeakKiB = 0;
    double CpuMs = 0;
};

bool RunOnce(const char* self, const std::string& mode, Sample& sample)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const std::string t0 = std::to_string(NowNs());
    setenv("BENCH_T0", t0.c_str(), 1);
    std::vector<char*> args = {const_cast<char*>(self), const_cast<char*>("--child"),
                               const_cast<char*>(mode.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, args.data(), environ);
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
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
           std::sscanf(out.c_str(), "%lf %ld %lf", &sample.Ms, &sample.PeakKiB, &sample.CpuMs) == 3;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        return RunChild(argv[2], argc, argv);

    const int rounds = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 7;
    // The children are this program again, found by its full path: the folder changes below.
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) {
        std::fprintf(stderr, "cannot find this program\n");
        return 1;
    }
    QTemporaryDir work;
    const QString list = work.filePath(QStringLiteral("FULL.DAT"));
    if (!work.isValid() || !WriteList(list)) {
        std::fprintf(stderr, "cannot write the list\n");
        return 1;
    }
    setenv("BENCH_LIST", QFile::encodeName(list).constData(), 1);
    // An empty settings store naming the list, so the game window opens it and shows no Welcome.
    const QString config = work.filePath(QStringLiteral("config"));
    QDir().mkpath(config);
    QFile settings(config + QStringLiteral("/Hangman.conf"));
    if (!settings.open(QIODevice::WriteOnly) ||
        settings.write("[Files]\nWords=" + QFile::encodeName(list) + "\n") < 0) {
        std::fprintf(stderr, "cannot write the settings\n");
        return 1;
    }
    settings.close();
    setenv("XDG_CONFIG_HOME", QFile::encodeName(config).constData(), 1);
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = work.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        setenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime).constData(), 1);
    }
    QDir::setCurrent(work.path()); // where the program would put its backups

    std::vector<std::string> modes = {"bare", "title", "open", "sort", "game"};
    if (argc >= 3) { // only the cases named, as in "bare,title"
        const std::string wanted = std::string(",") + argv[2] + ",";
        std::erase_if(modes, [&wanted](const std::string& mode) {
            return wanted.find("," + mode + ",") == std::string::npos;
        });
    }
    std::map<std::string, std::vector<double>> ms;
    std::map<std::string, std::vector<double>> peak;
    std::map<std::string, std::vector<double>> cpu;
    // Interleaved, so a busy moment of the machine falls on every case alike. The slow game run
    // goes in every other round.
    for (int round = 0; round < rounds; ++round) {
        for (const std::string& mode : modes) {
            if (mode == "game" && round % 2 == 1)
                continue;
            Sample sample;
            if (!RunOnce(self, mode, sample)) {
                std::fprintf(stderr, "the %s case failed\n", mode.c_str());
                return 1;
            }
            ms[mode].push_back(sample.Ms);
            peak[mode].push_back(sample.PeakKiB / 1024.0);
            cpu[mode].push_back(sample.CpuMs);
        }
    }

    std::printf("%-6s %5s %10s %10s %10s   (medians; cpu: the child's processor time)\n", "case", "runs",
                "ms", "peak MiB", "cpu ms");
    for (const std::string& mode : modes)
        std::printf("%-6s %5zu %10.1f %10.1f %10.1f\n", mode.c_str(), ms[mode].size(), Median(ms[mode]),
                    Median(peak[mode]), Median(cpu[mode]));
    const auto ratio = [](const std::vector<double>& a, const std::vector<double>& b) {
        return a.empty() || b.empty() ? 0.0 : Median(a) / Median(b);
    };
    std::printf("\nfirst paint, title / bare window:         %.2fx (goal <= 1.15x; cpu %.2fx)\n",
                ratio(ms["title"], ms["bare"]), ratio(cpu["title"], cpu["bare"]));
    std::printf("peak memory, game on full list / bare:    %.2fx (goal <= 1.50x)\n",
                ratio(peak["game"], peak["bare"]));
    std::printf("cold open of a full list / read and sort: %.2fx (goal <= 1.30x)\n",
                ratio(ms["open"], ms["sort"]));
    return 0;
}
