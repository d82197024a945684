// SPDX-License-Identifier: MIT
// Drives the records of play from outside: two programs keep games in one records file while they
// are killed at random moments, then every game they said was kept must be in the file, and the
// file must read. Used by scripts/killtest.sh and a short CTest; not a Qt Test program.
//
//   records_driver record FILE TAG     keeps games "TAG-1", "TAG-2", ... printing each number once kept
//   records_driver kills TRIALS [N]    TRIALS kills of two such programs, on a file of N games to start

#include "core/RecordKeeper.h"
#include "core/RecordsFormat.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs two copies of this same program against one records file, kills both with SIGKILL and
// compares what they reported with what the file holds. The copies run Record, which writes a
// number to standard output after keeping that game; Spawn turns that output into a pipe, and
// Listen gathers it into each Child. Kills ties these together: per trial it spawns, listens,
// kills, reaps, drains the pipes and then reads the file. The file carries over from trial to
// trial, so tags hold the trial number to keep words distinct.
extern char** environ;

namespace {

PlayedGame Game(const QString& word)
{
    // The sixth field follows the parity of the word's length, so both values get written: "t0a-1"
    // has 5 characters and gives false, "t0a-10" has 6 and gives true.
    return {QDateTime::currentDateTimeUtc(),
            QStringLiteral("Driver"),
            QStringLiteral("/lists/KILL.DAT"),
            word,
            QStringLiteral("Kept while being killed"),
            word.size() % 2 == 0,
            3,
            0};
}

// Keeps games until a keep or a write to the pipe fails; there is no successful end, so Kills
// counts an exit of this program as an error.
int Record(const QString& path, const QString& tag)
{
    // Both callbacks print to standard error, because standard output carries nothing but the
    // numbers that Kills parses.
    RecordKeeper keeper(path, {[](const RunError& error) {
                                   std::fprintf(stderr, "write failed: %d %s\n", error.Number,
                                                qPrintable(error.Description));
                               },
                               [](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); }});
    for (int n = 1;; ++n) {
        if (!keeper.Record(Game(tag + QLatin1Char('-') + QString::number(n))))
            return 1;
        // Said only once the game is on disk: a kill after this must not lose it.
        const QByteArray line = QByteArray::number(n) + '\n';
        if (::write(STDOUT_FILENO, line.constData(), size_t(line.size())) != line.size())
            return 1;
    }
}

struct Child {
    pid_t Pid = 0;
    int Output = -1;
    // Newline-ended numbers as they arrived; one read may hold several of them.
    QByteArray Said;
    bool Ended = false; // its end of the pipe is closed
};

Child Spawn(const QString& path, const QByteArray& tag)
{
    // Both ends close on exec, so a child does not inherit its sibling's read end. The copy that
    // adddup2 makes on standard output lacks that flag and survives into the new program.
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    // The link names the running executable, so the child is this program again, started with the
    // "record" command.
    const QByteArray self = QFile::encodeName(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
    const QByteArray file = QFile::encodeName(path);
    char* argv[] = {const_cast<char*>(self.constData()), const_cast<char*>("record"),
                    const_cast<char*>(file.constData()), const_cast<char*>(tag.constData()), nullptr};
    Child child;
    if (posix_spawn(&child.Pid, self.constData(), &actions, nullptr, argv, environ) != 0) {
        std::perror("posix_spawn");
        std::exit(2);
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    // The parent's write end is closed by now, so the child's death leaves no writer and Listen
    // sees end of file.
    child.Output = pipeEnds[0];
    return child;
}

// Reads what the children say until `until`, or, with `toEnd`, until every one has closed its end.
void Listen(std::vector<Child>& children, std::chrono::steady_clock::time_point until, bool toEnd)
{
    for (;;) {
        // Rebuilt on each pass, with the two vectors kept in step: fds[i] belongs to open[i], and
        // children that have ended drop out.
        std::vector<pollfd> fds;
        std::vector<Child*> open;
        for (Child& child : children) {
            if (!child.Ended) {
                fds.push_back({child.Output, POLLIN, 0});
                open.push_back(&child);
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        // With `toEnd` the deadline is ignored, which lets Kills pass an empty time point; only
        // the end of all pipes then stops the loop.
        if (fds.empty() || (!toEnd && left.count() <= 0))
            return;
        // A timeout or an interrupted poll goes round again, where the deadline is checked afresh.
        if (::poll(fds.data(), fds.size(), toEnd ? 1000 : int(left.count())) <= 0)
            continue;
        for (size_t i = 0; i < fds.size(); ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buffer[4096];
            // A hang-up can arrive while bytes still wait in the pipe, so the end is taken from a
            // read of 0 and not from POLLHUP.
            const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0)
                open[i]->Said.append(buffer, got);
            else if (got == 0 || errno != EINTR)
                open[i]->Ended = true;
        }
    }
}

// Returns 0 when nothing was lost, unreadable or ended early, 1 otherwise, and 2 when the starting
// file cannot be written.
int Kills(int trials, int seedGames)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("records.json"));
    PlayRecords seed;
    // Words such as "seed-0" cannot match a trial's "t0a-1", so seeded games never hide a loss.
    for (int i = 0; i < seedGames; ++i)
        seed.Games.push_back(Game(QStringLiteral("seed-") + QString::number(i)));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(RecordsFormat::ToBytes(seed)) < 0)
        return 2;
    file.close();

    std::mt19937 random(std::random_device{}());
    int said = 0, lost = 0, unreadable = 0, errors = 0;
    for (int trial = 0; trial < trials; ++trial) {
        std::vector<Child> children{Spawn(path, "t" + QByteArray::number(trial) + "a"),
                                    Spawn(path, "t" + QByteArray::number(trial) + "b")};
        const auto start = std::chrono::steady_clock::now();
        const auto one = start +
                         std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 400)(random));
        const auto other = start +
                           std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 400)(random));
        // With `one` at 120 ms and `other` at 300 ms, child 0 dies at 120 and child 1 records
        // alone until 300. On a tie child 1 goes first and the second Listen returns without
        // waiting.
        const bool firstSooner = one < other;
        Listen(children, std::min(one, other), false);
        // Neither child is reaped before both kills are sent, so a pid still belongs to its child
        // even if that child has already exited.
        kill(children[firstSooner ? 0 : 1].Pid, SIGKILL);
        Listen(children, std::max(one, other), false);
        kill(children[firstSooner ? 1 : 0].Pid, SIGKILL);
        for (Child& child : children) {
            int status = 0;
            waitpid(child.Pid, &status, 0);
            errors += WIFEXITED(status) ? 1 : 0; // only a kill ends a recording program
        }
        // Numbers written just before a kill may still sit in the pipes; they count as said, so
        // they are drained before the comparison.
        Listen(children, {}, true);

        QFile written(path);
        std::optional<PlayRecords> records;
        if (written.open(QIODevice::ReadOnly))
            records = RecordsFormat::FromBytes(written.readAll());
        // An unreadable file ends the whole run, and this trial's games enter neither `said` nor
        // `lost`.
        if (!records) {
            ++unreadable;
            break;
        }
        QSet<QString> kept;
        for (const PlayedGame& game : records->Games)
            kept.insert(game.Word);
        for (size_t c = 0; c < children.size(); ++c) {
            // Rebuilds the word Record made: in trial 3, the line "2" from the first child is
            // looked up as "t3a-2".
            const QString tag = QStringLiteral("t%1%2").arg(trial).arg(c == 0 ? 'a' : 'b');
            for (const QByteArray& number : children[c].Said.split('\n')) {
                // The text ends in a newline, so "1\n2\n" splits into "1", "2" and an empty piece
                // that is no game.
                if (number.isEmpty())
                    continue;
                ++said;
                lost += kept.contains(tag + QLatin1Char('-') + QString::fromLatin1(number)) ? 0 : 1;
            }
            ::close(children[c].Output);
        }
    }
    // Files left beside the records, hidden ones included, are reported but do not change the exit
    // code.
    int leftOver = 0;
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        leftOver += name != QStringLiteral("records.json") ? 1 : 0;
    std::printf(
        "records kills: %d trials of two programs on a file of %d games; games said kept %d, "
        "lost %d; file unreadable %d; programs that ended by themselves %d; files left beside it %d\n",
        trials, seedGames, said, lost, unreadable, errors, leftOver);
    return lost + unreadable + errors == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray command = argc > 1 ? argv[1] : "";
    if (command == "record" && argc == 4)
        return Record(QFile::decodeName(argv[2]), QString::fromLatin1(argv[3]));
    if (command == "kills" && argc >= 3)
        return Kills(std::atoi(argv[2]), argc > 3 ? std::atoi(argv[3]) : 2000);
    std::fprintf(stderr, "usage: records_driver record FILE TAG | kills TRIALS [N]\n");
    return 2;
}
