// SPDX-License-Identifier: MIT
#include "WordListTool.h"

#include "core/DialogService.h"
#include "core/ListCollation.h"
#include "core/ListLock.h"
#include "core/RecordFile.h"
#include "core/RunError.h"
#include "core/SafeSave.h"
#include "core/TextDialogs.h"
#include "wordlist/Hangman1.h"
#include "wordlist/ListImport.h"
#include "wordlist/WordListText.h"
#include "wordlist/WordRecord.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace WordListTool {
namespace {

constexpr int MaxRecords = WordRecord::MaxRecords;
constexpr qsizetype SourceBlockBytes = 65536; // and an import's text 64 KiB at a time
constexpr qint64 MostProblemsShown = 1000;
const QString BackupName = QStringLiteral("DATABASE.BAK");

struct Command {
    QString Name;
    QStringList Operands; // what the synopsis names, in order
    int Optional = 0;     // how many operands at the end may be left out
    QStringList Options;
};

const std::vector<Command>& Commands()
{
    static const std::vector<Command> commands = {
        {QStringLiteral("list"), {QStringLiteral("FILE")}, 0, {QStringLiteral("--all")}},
        {QStringLiteral("add"),
         {QStringLiteral("FILE"), QStringLiteral("WORD"), QStringLiteral("DEFINITION")},
         1,
         {QStringLiteral("--cut"), QStringLiteral("--allow-duplicates")}},
        {QStringLiteral("delete"), {QStringLiteral("FILE"), QStringLiteral("WORD")}, 0, {}},
        {QStringLiteral("compact"), {QStringLiteral("FILE")}, 0, {}},
        {QStringLiteral("import"),
         {QStringLiteral("FILE"), QStringLiteral("SOURCE")},
         0,
         {QStringLiteral("--cut"), QStringLiteral("--allow-duplicates"), QStringLiteral("--keep-going")}},
        {QStringLiteral("export"), {QStringLiteral("FILE")}, 0, {QStringLiteral("--csv")}},
        {QStringLiteral("check"), {QStringLiteral("FILE")}, 0, {}},
    };
    return commands;
}

struct Invocation {
    const Command* What = nullptr;
    QStringList Operands;
    std::set<QString> Options;
    bool Has(const char* option) const { return Options.count(QLatin1String(option)) != 0; }
};

// A file other than the list went wrong: the source of an import.
struct FileError {
    QString Path;
    RunError Error;
};

// What a path names when it is there but is no plain file, for the message that refuses it.
QString NotPlainFile(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode))
        return {};
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(info.st_mode))
        return QStringLiteral("a FIFO");
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return QStringLiteral("a device");
    return QStringLiteral("a socket");
}

// Opens an existing list through the program's file layer, which refuses FIFOs, devices and
// folders without waiting for them; a missing list is an error, never created.
void OpenList(RecordFile::Handle& file, const QString& path)
{
    Hangman1::WordList(path, file).OpenExisting();
}

// Hands records 1 to `count` of an open list to `visit` a block at a time, with the number of
// the block's first record, so a list of any size costs one block of memory. The last block may
// end in a trailing partial record.
void ReadBlocks(int file, qint64 count, const std::function<void(const QByteArray&, int)>& visit)
{
    Hangman1::ReadBlocks(file, count,
                         [&visit](qint64 first, int, const QByteArray& block) { visit(block, int(first)); });
}

QByteArray RecordAt(const QByteArray& block, qsizetype index)
{
    return block.mid(index * WordRecord::Size, WordRecord::Size);
}

qsizetype RecordsIn(const QByteArray& block)
{
    return (block.size() + WordRecord::Size - 1) / WordRecord::Size;
}

// A file of more records than any list holds (a sparse file, say) is refused rather than copied
// out whole.
void RefuseHugeFile(const QString& path, qint64 records)
{
    if (records > Hangman1::MaxStoredRecords)
        throw RunError{ErrorNumber::BadRecordNumber,
                       QStringLiteral("holds %1 records, more than the %2 a word list may hold")
                           .arg(QString::number(records), QString::number(Hangman1::MaxStoredRecords)),
                       path};
}

class Runner {
public:
    Result Outcome;

    void Say(const QString& text)
    {
        Outcome.Err += (QStringLiteral("lumo-wordlist: ") + text + QLatin1Char('\n')).toUtf8();
    }
    void Print(const QString& text) { Outcome.Out += text.toUtf8(); }

    int Usage(const QString& text)
    {
        Say(text);
        Say(QStringLiteral("try 'lumo-wordlist --help'"));
        return ExitCode::Trouble;
    }

    static QString ErrorText(const QString& path, const RunError& error)
    {
        const QString kind = error.Number == ErrorNumber::PathFileAccess ? NotPlainFile(path) : QString();
        if (!kind.isEmpty())
            return QStringLiteral("%1: %2, not a plain file (error %3)")
                .arg(path, kind, QString::number(error.Number));
        return QStringLiteral("%1: %2 (error %3)")
            .arg(path, error.Description, QString::number(error.Number));
    }

    int FileTrouble(const QString& path, const RunError& error)
    {
        Say(ErrorText(path, error));
        return ExitCode::Trouble;
    }

    // Records past the game's reach are named, not read.
    bool ReportBeyondReach(const QString& path, qint64 count, const QString& what)
    {
        if (count <= MaxRecords)
            return false;
        Say(QStringLiteral("%1: records %2 to %3 lie beyond the %4 the game reads, %5")
                .arg(path, QString::number(MaxRecords + 1), QString::number(count),
                     QString::number(MaxRecords), what));
        return true;
    }

    int List(const Invocation& call)
    {
        const QString& path = call.Operands[0];
        const bool all = call.Has("--all");
        RecordFile::Handle file;
        OpenList(file, path);
        const qint64 count = Hangman1::WholeRecords(RecordFile::LengthOf(file));
        ReadBlocks(file, std::min<qint64>(count, MaxRecords), [&](const QByteArray& block, int first) {
            for (qsizetype k = 0; k < RecordsIn(block); ++k) {
                const QByteArray bytes = RecordAt(block, k);
                const bool deleted = WordRecord::BytesDeleted(bytes);
                if (deleted && !all)
                    continue;
                const WordRecord record = WordRecord::FromBytes(bytes);
                // Put together, not substituted: a word may hold "%1".
                Print(QString::number(first + k).rightJustified(5) +
                      (deleted ? QLatin1Char('*') : QLatin1Char(' ')) + QLatin1Char(' ') +
                      WordListText::Visible(record.TrimmedWord()).leftJustified(WordRecord::WordWidth) +
                      QLatin1String("  ") + WordListText::Visible(record.TrimmedDefinition()) +
                      QLatin1Char('\n'));
            }
        });
        ReportBeyondReach(path, count, QStringLiteral("not listed"));
        return ExitCode::Success;
    }

    int Check(const Invocation& call)
    {
        const QString& path = call.Operands[0];
        RecordFile::Handle file;
        OpenList(file, path);
        // The file as it is: stray bytes past the last record are one of the findings.
        const qint64 length = RecordFile::LengthOf(file);
        bool found = false;
        const auto show = [&](const std::vector<WordListText::Problem>& problems) {
            for (const WordListText::Problem& problem : problems) {
                found = true;
                if (problem.Number == 0)
                    Print(QStringLiteral("%1: %2\n").arg(path, problem.Text));
                else
                    Print(QStringLiteral("%1: record %2: %3\n")
                              .arg(path, QString::number(problem.Number), problem.Text));
            }
        };
        show(WordListText::CheckListLength(length));
        ReadBlocks(file, std::min<qint64>(Hangman1::WholeRecords(length), MaxRecords),
                   [&](const QByteArray& block, int first) {
                       show(WordListText::CheckRecords(block, first));
                   });
        return found ? ExitCode::Rejected : ExitCode::Success;
    }

    int Export(const Invocation& call)
    {
        const QString& path = call.Operands[0];
        const bool csv = call.Has("--csv");
        RecordFile::Handle file;
        OpenList(file, path);
        const qint64 count = Hangman1::WholeRecords(RecordFile::LengthOf(file));
        if (count == 0)
            Outcome.Out += WordListText::ExportRecords({}, csv).Utf8; // the CSV header alone
        bool leftOut = false;
        ReadBlocks(file, std::min<qint64>(count, MaxRecords), [&](const QByteArray& block, int first) {
            std::vector<QByteArray> records;
            for (qsizetype k = 0; k < RecordsIn(block); ++k)
                records.push_back(RecordAt(block, k));
            const WordListText::ExportedText exported = WordListText::ExportRecords(records, csv, first);
            Outcome.Out += exported.Utf8;
            for (const WordListText::Problem& problem : exported.Problems) {
                leftOut = true;
                Say(QStringLiteral("%1: record %2: %3")
                        .arg(path, QString::number(problem.Number), problem.Text));
            }
        });
        leftOut = ReportBeyondReach(path, count, QStringLiteral("not exported")) || leftOut;
        return leftOut ? ExitCode::Rejected : ExitCode::Success;
    }

    int Delete(const Invocation& call)
    {
        const QString& path = call.Operands[0];
        const QString wanted = TrimSpaces(call.Operands[1]);
        RecordFile::Handle file;
        OpenList(file, path);
        const qint64 length = RecordFile::LengthOf(file);
        const qint64 count = Hangman1::WholeRecords(length);
        const auto matches = [&wanted](const QByteArray& record) {
            return !WordRecord::BytesDeleted(record) && WordRecord::BytesTrimmedWord(record) == wanted;
        };
        // A first look, so that a word that is not there costs no copy of the list.
        qint64 deleted = 0;
        ReadBlocks(file, count, [&](const QByteArray& block, int) {
            for (qsizetype k = 0; k < RecordsIn(block); ++k)
                deleted += matches(RecordAt(block, k)) ? 1 : 0;
        });
        if (deleted == 0) {
            Say(QStringLiteral("%1: no live word \"%2\"").arg(path, WordListText::Echo(wanted)));
            return ExitCode::Rejected;
        }
        RefuseHugeFile(path, count);
        const auto rewrite = [&](SafeSave::Replacement& copy) {
            // Every byte is copied, stray bytes past the last record included.
            const qint64 stored = (length + WordRecord::Size - 1) / WordRecord::Size;
            ReadBlocks(file, stored, [&](const QByteArray& block, int first) {
                QByteArray changed = block;
                for (qsizetype k = 0; k < RecordsIn(block) && first + k <= count; ++k) {
                    const QByteArray record = RecordAt(block, k);
                    if (!matches(record))
                        continue;
                    // A tombstone keeps its texts byte for byte, as the editor's delete leaves them;
                    // a trailing partial record read as a record gets its full width.
                    QByteArray tombstone =
                        record.left(WordRecord::Size - 2).leftJustified(WordRecord::Size - 2, ' ') +
                        QByteArray(2, char(0xFF));
                    changed.replace(k * WordRecord::Size, record.size(), tombstone);
                }
                copy.Append(changed);
            });
        };
        return WriteList(path, QStringLiteral("no words deleted"), [&] {
            if (RecordFile::IsReadOnly(file))
                throw RunError::FromNumber(ErrorNumber::PermissionDenied);
            Hangman1::ReplaceList(path, rewrite);
        });
    }

    // Replaces the list through `replace`; a failure is reported with `nothing`, since the list
    // is then as it was.
    int WriteList(const QString& path, const QString& nothing, const std::function<void()>& replace)
    {
        try {
            replace();
        } catch (const RunError& error) {
            Say(ErrorText(path, error) + QStringLiteral("; %1, the list is as it was").arg(nothing));
            return ExitCode::Trouble;
        } catch (const Hangman1::ReplacedUnflushed& unflushed) {
            Say(ErrorText(path, unflushed.Error) +
                QStringLiteral("; the list is changed, but its folder could not be flushed to disk"));
            return ExitCode::Trouble;
        }
        return ExitCode::Success;
    }

    using EntrySink = std::function<void(const WordListText::Entry&)>;
    using ProblemSink = std::function<void(const WordListText::Problem&)>;

    // Adds the entries `produce` hands on at the list's append position, as the editor adds a word;
    // a missing list is made. Nothing is written, and no list made, when an entry is rejected,
    // unless `keepGoing`.
    int AddEntries(const QString& path, const QString& source,
                   const std::function<void(const EntrySink&, const ProblemSink&)>& produce,
                   const WordListText::ImportOptions& options, bool keepGoing)
    {
        Hangman1::ListImport import(path, options);
        import.ReadList();
        if (import.EndsInPartialRecord()) {
            // The editor would write over the partial bytes or leave a gap of zero bytes before
            // the new record: compaction gives the partial record its full width first.
            Say(QStringLiteral("%1: the file ends in a partial record; run 'lumo-wordlist compact' first")
                    .arg(path));
            return ExitCode::Rejected;
        }

        // Each problem is told as its line is read; past a screenful or so only counted.
        qint64 problems = 0;
        const ProblemSink report = [&](const WordListText::Problem& problem) {
            if (++problems > MostProblemsShown)
                return;
            if (source.isEmpty())
                Say(problem.Text);
            else
                Say(QStringLiteral("%1:%2: %3").arg(source, QString::number(problem.Number), problem.Text));
        };
        produce(
            [&](const WordListText::Entry& entry) {
                const WordListText::Judgement judged = import.Take(entry);
                if (judged.Record.isEmpty())
                    report({entry.Line, judged.Problem});
            },
            report);
        if (problems > MostProblemsShown)
            Say(QStringLiteral("%1: %2 more problems not shown")
                    .arg(source, QString::number(problems - MostProblemsShown)));

        const int status = problems == 0 ? ExitCode::Success : ExitCode::Rejected;
        if (problems != 0 && !keepGoing) {
            if (!source.isEmpty())
                Say(QStringLiteral("%1: nothing written (--keep-going writes the other words)").arg(path));
            return status;
        }
        if (import.Added().isEmpty())
            return status;
        const int written = WriteList(path, QStringLiteral("no words written"),
                                      [&import] { import.Write(); });
        return written == ExitCode::Success ? status : written;
    }

    int Add(const Invocation& call)
    {
        const QString definition = call.Operands.size() > 2 ? call.Operands[2] : QString();
        // The word and definition are taken as given, only spaces at both ends dropped.
        const WordListText::Entry entry{1, TrimSpaces(call.Operands[1]), TrimSpaces(definition)};
        WordListText::ImportOptions options;
        options.Cut = call.Has("--cut");
        options.AllowDuplicates = call.Has("--allow-duplicates");
        return AddEntries(
            call.Operands[0], QString(),
            [&entry](const EntrySink& onEntry, const ProblemSink&) { onEntry(entry); }, options, false);
    }

    // The source of an import: standard input, or a plain file, refused without waiting when it
    // is a FIFO or a device, as lists are.
    static int OpenSource(const QString& source)
    {
        if (source == QLatin1String("-"))
            return STDIN_FILENO;
        const int fd = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            throw FileError{source, RunError::FromErrno(errno, source)};
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            throw FileError{source, RunError::FromNumber(ErrorNumber::PathFileAccess)};
        }
        return fd;
    }

    // Reads the source a block at a time into the text reader: any length of text, or of a
    // line, costs the same memory.
    static void ReadSource(int fd, const QString& source, WordListText::TextReader& reader)
    {
        QByteArray block(SourceBlockBytes, Qt::Uninitialized);
        for (;;) {
            const ssize_t got = ::read(fd, block.data(), size_t(block.size()));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                throw FileError{source, RunError::FromErrno(errno, source)};
            if (got == 0)
                break;
            reader.Feed(QByteArrayView(block).first(got));
        }
        reader.Finish();
    }

    int Import(const Invocation& call)
    {
        const QString& source = call.Operands[1];
        const int fd = OpenSource(source);
        const auto closeSource = qScopeGuard([fd] {
            if (fd != STDIN_FILENO)
                ::close(fd);
        });
        WordListText::ImportOptions options;
        options.Cut = call.Has("--cut");
        options.AllowDuplicates = call.Has("--allow-duplicates");
        return AddEntries(
            call.Operands[0], source == QLatin1String("-") ? QStringLiteral("<stdin>") : source,
            [&](const EntrySink& onEntry, const ProblemSink& onProblem) {
                WordListText::TextReader reader(onEntry, onProblem);
                ReadSource(fd, source, reader);
            },
            options, call.Has("--keep-going"));
    }

    int Compact(const Invocation& call)
    {
        const QString& path = call.Operands[0];
        {
            // Refused here, as every command refuses them, rather than as a failed compaction.
            RecordFile::Handle probe;
            OpenList(probe, path);
        }
        // The program reports its errors in message boxes; here they become lines on standard error.
        auto dialogs = std::make_unique<TextDialogs>([this](const QString& line) { Say(line); });
        TextDialogs* reports = dialogs.get();
        std::unique_ptr<DialogService> previous = InstallDialogService(std::move(dialogs));
        RecordFile::Handle listFile;
        Hangman1::CompactList(path, listFile, BackupName, QStringLiteral("lumo-wordlist - compact"));
        const int reported = reports->Reports;
        InstallDialogService(std::move(previous));
        return reported == 0 ? ExitCode::Success : ExitCode::Trouble;
    }

    int Dispatch(const Invocation& call)
    {
        const QString& name = call.What->Name;
        try {
            if (name == QLatin1String("list"))
                return List(call);
            if (name == QLatin1String("compact"))
                return Compact(call); // holds the list's lock itself
            if (name == QLatin1String("add") || name == QLatin1String("delete") ||
                name == QLatin1String("import")) {
                // The whole read-modify-replace under the list's lock, so that the game or another
                // lumo-wordlist never changes the list in between; a list not made yet is locked
                // through its folder, so that two programs making it do so one after the other.
                std::optional<ListLock> lock;
                RecordFile::Handle none;
                Hangman1::WordList(call.Operands[0], none).LockForRewrite(lock);
                if (name == QLatin1String("add"))
                    return Add(call);
                if (name == QLatin1String("delete"))
                    return Delete(call);
                return Import(call);
            }
            if (name == QLatin1String("export"))
                return Export(call);
            return Check(call);
        } catch (const RunError& error) {
            RecordFile::CloseAll();
            return FileTrouble(call.Operands[0], error);
        } catch (const FileError& error) {
            RecordFile::CloseAll();
            return FileTrouble(error.Path, error.Error);
        }
    }

    int Run(const QStringList& arguments)
    {
        QStringList words;
        std::set<QString> options;
        bool optionsEnd = false;
        for (const QString& argument : arguments) {
            if (!optionsEnd && argument == QLatin1String("--"))
                optionsEnd = true;
            else if (!optionsEnd && argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("-"))
                options.insert(argument);
            else
                words << argument;
        }
        if (options.count(QStringLiteral("--help")) || options.count(QStringLiteral("-h"))) {
            Print(HelpText());
            return ExitCode::Success;
        }
        if (options.count(QStringLiteral("--version"))) {
            Print(QStringLiteral("lumo-wordlist %1.%2.%3\n")
                      .arg(LUMO_VERSION_MAJOR)
                      .arg(LUMO_VERSION_MINOR)
                      .arg(LUMO_VERSION_PATCH));
            return ExitCode::Success;
        }
        if (words.isEmpty())
            return Usage(QStringLiteral("no command given"));
        const auto found = std::find_if(Commands().begin(), Commands().end(),
                                        [&](const Command& c) { return c.Name == words.front(); });
        if (found == Commands().end())
            return Usage(QStringLiteral("unknown command '%1'").arg(WordListText::Echo(words.front())));
        Invocation call;
        call.What = &*found;
        call.Operands = words.mid(1);
        for (const QString& option : options) {
            if (!found->Options.contains(option))
                return Usage(
                    QStringLiteral("%1 takes no option '%2'").arg(found->Name, WordListText::Echo(option)));
        }
        call.Options = options;
        const qsizetype most = found->Operands.size();
        const qsizetype least = most - found->Optional;
        if (call.Operands.size() < least || call.Operands.size() > most)
            return Usage(QStringLiteral("usage: lumo-wordlist %1 %2")
                             .arg(found->Name, found->Operands.join(QLatin1Char(' '))));
        if (call.Operands[0].isEmpty())
            return Usage(QStringLiteral("the list's file name is empty"));
        return Dispatch(call);
    }
};

} // namespace

QString HelpText()
{
    return QStringLiteral(
        "Usage: lumo-wordlist COMMAND [OPTION...] FILE [ARGUMENT...]\n"
        "Keeps Lumo Hangman word lists (.DAT files of 133-byte records).\n"
        "\n"
        "Commands:\n"
        "  list [--all] FILE            live words with record numbers and definitions;\n"
        "                               --all adds deleted records, marked with *\n"
        "  add [--cut] [--allow-duplicates] FILE WORD [DEFINITION]\n"
        "                               add one word at the end of the list\n"
        "  delete FILE WORD             mark every live record of WORD deleted\n"
        "  compact FILE                 drop deleted records; the list as it was is kept\n"
        "                               as DATABASE.BAK in the current folder\n"
        "  import [--cut] [--allow-duplicates] [--keep-going] FILE SOURCE\n"
        "                               add the words of a UTF-8 text file (- reads\n"
        "                               standard input): one word a line, then a tab or\n"
        "                               ';' and the definition; or CSV whose first line\n"
        "                               is word,definition\n"
        "  export [--csv] FILE          live words as UTF-8 TSV (or CSV) on standard output\n"
        "  check FILE                   report what the game cannot use; exit status 0\n"
        "                               only when the list is clean\n"
        "\n"
        "Options:\n"
        "  --cut                cut a word over 11 characters or a definition over 120\n"
        "  --allow-duplicates   add words the list or the source already holds\n"
        "  --keep-going         write the good words even when some were rejected\n"
        "  --help, --version\n"
        "\n"
        "Exit status: 0 done; 1 words rejected, problems found or no such word;\n"
        "2 bad command line or a file that could not be read or written.\n"
        "See lumo-wordlist(6).\n");
}

Result Run(const QStringList& arguments)
{
    Runner runner;
    runner.Outcome.Status = runner.Run(arguments);
    return runner.Outcome;
}

Result RunNative(const QByteArrayList& arguments)
{
    QStringList decoded;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QByteArray& native = arguments[i];
        QString text = QFile::decodeName(native);
        if (QFile::encodeName(text) == native) {
            decoded << std::move(text);
            continue;
        }
        // Qt would name the file with U+FFFD in place of the bad bytes: another file altogether.
        QString shown;
        for (const char c : native.left(160))
            shown +=
                uchar(c) >= 0x20 && uchar(c) < 0x7F
                    ? QString(QLatin1Char(c))
                    : QStringLiteral("\\x") +
                          QString::number(uint(uchar(c)), 16).rightJustified(2, QLatin1Char('0')).toUpper();
        Result refused;
        refused.Status = ExitCode::Trouble;
        refused.Err = QStringLiteral("lumo-wordlist: argument %1 \"%2\" is not valid UTF-8; lumo-wordlist "
                                     "takes file names and words in UTF-8 only (rename the file)\n")
                          .arg(QString::number(i + 1), shown)
                          .toUtf8();
        return refused;
    }
    return Run(decoded);
}

} // namespace WordListTool
