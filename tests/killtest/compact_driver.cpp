// SPDX-License-Identifier: MIT
// Drives the program's compaction from outside: kills it at random moments and runs two copies at
// once, then checks that no word was lost. Used by scripts/killtest.sh; not a Qt Test program.
//
//   compact_driver compact LIST          compacts LIST through DATABASE.BAK in the current folder
//   compact_driver kills TRIALS [N]      TRIALS kills of a compaction of N records, half tombstones
//   compact_driver pairs TRIALS [N]      TRIALS runs of two programs compacting two lists at once

#include "core/TextDialogs.h"
#include "wordlist/Hangman1.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Compares what compaction leaves on disk with byte lists built here in memory. The kills and
// pairs modes start this same executable again in compact mode, wait for it, then read the files
// back and count every state that is not allowed. All file names are relative, so the current
// folder is shared state: it must be set before a list is written, a child started or a result
// read. The exit status is 0 when all held, 1 when a check failed and 2 for bad usage or a failed
// setup.
extern char** environ;

namespace {

// Records made here, independently of the program's own record code: the oracle.
QByteArray Record(const QByteArray& word, bool deleted)
{
    // A record is 11 + 120 + 2 = 133 bytes. The `true` cuts longer text, so prefix and number must
    // fit in 11 characters for words to stay distinct.
    QByteArray bytes = word.leftJustified(11, ' ', true);
    bytes += QByteArray("Definition of ").append(word).leftJustified(120, ' ', true);
    // The explicit lengths matter: the flag is two bytes whatever their value, and zero bytes
    // would end a plain C string.
    bytes += deleted ? QByteArray("\xff\xff", 2) : QByteArray(2, '\0');
    return bytes;
}

struct Lists {
    QByteArray Original;
    QByteArray Compacted;
};

// Every other record a tombstone.
Lists MakeList(const QByteArray& prefix, int records)
{
    // Counting starts at 1, so odd records are kept: 7 records give an Original of 931 bytes and a
    // Compacted of 532, records 1, 3, 5 and 7.
    Lists lists;
    for (int i = 1; i <= records; ++i) {
        const QByteArray record = Record(prefix + QByteArray::number(i), i % 2 == 0);
        lists.Original += record;
        if (i % 2 != 0)
            lists.Compacted += record;
    }
    return lists;
}

// The text for an unreadable file is 9 bytes, no multiple of 133, so it never equals a list made
// here and counts as a failure.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(2);
    }
}

// The child inherits the current folder, which is how it finds `list` and the backup. Each pid
// returned must go to ExitStatus once, or the child stays a zombie.
pid_t Spawn(const QByteArray& list)
{
    const QByteArray self = QFile::encodeName(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
    char* argv[] = {const_cast<char*>(self.constData()), const_cast<char*>("compact"),
                    const_cast<char*>(list.constData()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, self.constData(), nullptr, nullptr, argv, environ) != 0) {
        std::perror("posix_spawn");
        std::exit(2);
    }
    return pid;
}

// Blocks until the child is gone, so no write of its own can follow the reads that come after. A
// child ended by a signal gives -1, which no normal exit can.
int ExitStatus(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Compact(const QString& list)
{
    // Errors go to standard error; there is nobody to answer a box.
    auto errors = std::make_unique<TextDialogs>([](const QString& line) {
        std::fprintf(stderr, "%s\n", qPrintable(line));
    });
    // The pointer is taken before the move hands the object over. Each call installs a fresh
    // TextDialogs, so reports from an earlier trial are not counted again.
    TextDialogs* seen = errors.get();
    InstallDialogService(std::move(errors));
    RecordFile::Handle file;
    Hangman1::CompactList(list, file, QStringLiteral("DATABASE.BAK"), QStringLiteral("compact_driver"));
    return seen->Reports == 0 ? 0 : 1;
}

// Hidden files are included because the temporary names begin with a dot.
int LeftOverFiles()
{
    int count = 0;
    for (const QString& name : QDir::current().entryList(QDir::Files | QDir::Hidden))
        count += name.contains(QStringLiteral(".lumo-")) ? 1 : 0;
    return count;
}

int Kills(int trials, int records)
{
    const Lists lists = MakeList("w", records);
    // A different prefix keeps the old backup distinct from the list, so the check can tell an
    // untouched backup from a replaced one.
    const QByteArray oldBackup = MakeList("old", 7).Original;
    std::mt19937 random(std::random_device{}());

    // How long one whole run takes, start-up included, so the kills spread over all of it.
    QTemporaryDir timing;
    QDir::setCurrent(timing.path());
    Write(QStringLiteral("LIST.DAT"), lists.Original);
    const auto start = std::chrono::steady_clock::now();
    ExitStatus(Spawn("LIST.DAT"));
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                            start)
                          .count();
    std::printf("one compaction of %d records, start-up included: %.1f ms\n", records, span / 1000.0);

    int asBefore = 0, compacted = 0, torn = 0, backupLost = 0, wordsLost = 0, nextLost = 0, leftOver = 0;
    for (int trial = 0; trial < trials; ++trial) {
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        Write(QStringLiteral("LIST.DAT"), lists.Original);
        Write(QStringLiteral("DATABASE.BAK"), oldBackup);
        const pid_t pid = Spawn("LIST.DAT");
        // Both numbers are microseconds. A span of 20000 gives delays from 0 to 22000, so some
        // kills land after the work is done.
        usleep(useconds_t(std::uniform_int_distribution<long>(0, span * 11 / 10)(random)));
        // A child that has already finished is still unreaped here, so its pid cannot belong to
        // another process yet.
        kill(pid, SIGKILL);
        ExitStatus(pid);

        const QByteArray list = Read(QStringLiteral("LIST.DAT"));
        const QByteArray backup = Read(QStringLiteral("DATABASE.BAK"));
        if (list == lists.Original)
            ++asBefore;
        else if (list == lists.Compacted)
            ++compacted;
        else
            ++torn;
        // The backup may be the old one or the whole original list; a missing or partial one
        // counts as lost.
        if (backup != oldBackup && backup != lists.Original)
            ++backupLost;
        // Counts trials where neither file holds every word. A torn list beside a full backup is
        // counted as torn only.
        if (list != lists.Original && list != lists.Compacted && backup != lists.Original)
            ++wordsLost;
        // Counted before the next compaction runs in this folder, and only reported: files left by
        // a kill do not fail the test.
        leftOver += LeftOverFiles();

        // The next compaction, not interrupted, must keep every word.
        if (Compact(QStringLiteral("LIST.DAT")) != 0 || Read(QStringLiteral("LIST.DAT")) != lists.Compacted)
            ++nextLost;
    }
    std::printf("kills: %d; list as before %d, compacted %d, torn or short %d; backup lost %d; "
                "words lost %d; next compaction lost words %d; files left by the kills %d\n",
                trials, asBefore, compacted, torn, backupLost, wordsLost, nextLost, leftOver);
    return torn + backupLost + wordsLost + nextLost == 0 ? 0 : 1;
}

int Pairs(int trials, int records)
{
    const Lists first = MakeList("a", records);
    const Lists second = MakeList("b", records);
    int bad = 0, errors = 0;
    for (int trial = 0; trial < trials; ++trial) {
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        Write(QStringLiteral("A.DAT"), first.Original);
        Write(QStringLiteral("B.DAT"), second.Original);
        // Both children start before either is waited for, so they can overlap and compete for the
        // one DATABASE.BAK.
        const pid_t one = Spawn("A.DAT");
        const pid_t other = Spawn("B.DAT");
        errors += (ExitStatus(one) != 0) + (ExitStatus(other) != 0);
        // Either program may finish last, so either list is a right backup, but it must be one of
        // them whole.
        const QByteArray backup = Read(QStringLiteral("DATABASE.BAK"));
        if (Read(QStringLiteral("A.DAT")) != first.Compacted ||
            Read(QStringLiteral("B.DAT")) != second.Compacted ||
            (backup != first.Original && backup != second.Original) || LeftOverFiles() != 0)
            ++bad;
    }
    std::printf("pairs: %d; a list or the backup wrong %d; error boxes %d\n", trials, bad, errors);
    return bad + errors == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray command = argc > 1 ? argv[1] : "";
    const int records = argc > 3 ? std::atoi(argv[3]) : 32767;
    if (command == "compact" && argc == 3)
        return Compact(QFile::decodeName(argv[2]));
    if (command == "kills" && argc >= 3)
        return Kills(std::atoi(argv[2]), records);
    if (command == "pairs" && argc >= 3)
        return Pairs(std::atoi(argv[2]), records);
    std::fprintf(stderr, "usage: compact_driver compact LIST | kills TRIALS [N] | pairs TRIALS [N]\n");
    return 2;
}
