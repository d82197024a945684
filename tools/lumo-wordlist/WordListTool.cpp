#include "WordListTool.h"

#include "WordListText.h"

#include "core/DialogService.h"
#include "core/ListCollation.h"
#include "core/RecordFile.h"
#include "core/RunError.h"
#include "core/TextDialogs.h"
#include "wordlist/Hangman1.h"
#include "wordlist/WordRecord.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace WordListTool {
namespace {

constexpr int MaxRecords = WordRecord::MaxRecords;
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

    int FileTrouble(const QString& path, const RunError& error)
    {
        Say(QStringLiteral("%1: %2 (error %3)").arg(path, error.Description).arg(error.Number));
        return ExitCode::Trouble;
    }

    // Every record of an existing list, trailing partial record included, through the
    // program's file layer. A missing file is an error, never created.
    std::vector<QByteArray> ReadRecords(const QString& path)
    {
        RecordFile::TestOpenForReading(path);
        const qint64 count = Hangman1::WholeRecords(RecordFile::FileLength(path));
        const int file = RecordFile::FreeFile();
        RecordFile::OpenRandom(file, path, WordRecord::Size);
        std::vector<QByteArray> records;
        try {
            for (qint64 i = 1; i <= count; ++i)
                records.push_back(RecordFile::GetRecord(file, int(i)));
        } catch (...) {
            RecordFile::Close(file);
            throw;
        }
        RecordFile::Close(file);
        return records;
    }

    int List(const Invocation& call)
    {
        const bool all = call.Has("--all");
        const std::vector<QByteArray> records = ReadRecords(call.Operands[0]);
        for (size_t i = 0; i < records.size(); ++i) {
            const bool deleted = WordRecord::BytesDeleted(records[i]);
            if (deleted && !all)
                continue;
            const WordRecord record = WordRecord::FromBytes(records[i]);
            Print(QStringLiteral("%1%2 %3  %4\n")
                      .arg(i + 1, 5)
                      .arg(deleted ? QLatin1Char('*') : QLatin1Char(' '))
                      .arg(WordListText::Visible(record.TrimmedWord()), -WordRecord::WordWidth)
                      .arg(WordListText::Visible(record.TrimmedDefinition())));
        }
        return ExitCode::Success;
    }

    int Check(const Invocation& call)
    {
        const QString& path = call.Operands[0];
        RecordFile::TestOpenForReading(path);
        RecordFile::FileLength(path); // a folder is no list
        // The whole file as it is: stray bytes past the last record are one of the findings.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw RunError::FromNumber(ErrorNumber::PathFileAccess);
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            throw RunError::FromNumber(ErrorNumber::DeviceIO);
        const std::vector<WordListText::Problem> problems = WordListText::CheckListBytes(bytes);
        for (const WordListText::Problem& problem : problems) {
            if (problem.Number == 0)
                Print(QStringLiteral("%1: %2\n").arg(path, problem.Text));
            else
                Print(QStringLiteral("%1: record %2: %3\n").arg(path).arg(problem.Number).arg(problem.Text));
        }
        return problems.empty() ? ExitCode::Success : ExitCode::Rejected;
    }

    int Export(const Invocation& call)
    {
        const QString& path = call.Operands[0];
        const WordListText::ExportedText exported = WordListText::ExportRecords(ReadRecords(path),
                                                                                call.Has("--csv"));
        Outcome.Out += exported.Utf8;
        for (const WordListText::Problem& problem : exported.Problems)
            Say(QStringLiteral("%1: record %2: %3").arg(path).arg(problem.Number).arg(problem.Text));
        return exported.Problems.empty() ? ExitCode::Success : ExitCode::Rejected;
    }

    int Delete(const Invocation& call)
    {
        const QString& path = call.Operands[0];
        const QString wanted = TrimSpaces(call.Operands[1]);
        const std::vector<QByteArray> records = ReadRecords(path);
        const int file = RecordFile::FreeFile();
        RecordFile::OpenRandom(file, path, WordRecord::Size);
        int deleted = 0;
        try {
            for (size_t i = 0; i < records.size(); ++i) {
                if (WordRecord::BytesDeleted(records[i]) ||
                    WordRecord::BytesTrimmedWord(records[i]) != wanted)
                    continue;
                // A tombstone keeps its texts, as the editor's delete leaves them.
                WordRecord record = WordRecord::FromBytes(records[i]);
                record.Deleted = WordRecord::DeletedFlag;
                RecordFile::PutRecord(file, int(i) + 1, record.ToBytes());
                ++deleted;
            }
        } catch (...) {
            RecordFile::Close(file);
            throw;
        }
        RecordFile::Close(file);
        if (deleted == 0) {
            Say(QStringLiteral("%1: no live word \"%2\"").arg(path, wanted));
            return ExitCode::Rejected;
        }
        return ExitCode::Success;
    }

    // Adds entries at the list's append position, as the editor adds a word; a missing list is
    // made. Nothing is written, and no list made, when an entry is rejected, unless `keepGoing`.
    int AddEntries(const QString& path, const QString& source,
                   const std::vector<WordListText::Entry>& entries,
                   std::vector<WordListText::Problem> problems, const WordListText::ImportOptions& options,
                   bool keepGoing)
    {
        std::vector<QByteArray> records;
        qint64 length = 0;
        if (QFileInfo::exists(path)) {
            records = ReadRecords(path);
            length = RecordFile::FileLength(path);
        }
        if (length % WordRecord::Size != 0) {
            // The editor would write over the partial bytes or leave a gap of zero bytes before
            // the new record: compaction gives the partial record its full width first.
            Say(QStringLiteral("%1: the file ends in a partial record; run 'lumo-wordlist compact' first")
                    .arg(path));
            return ExitCode::Rejected;
        }
        std::vector<WordListText::ExistingWord> existing;
        for (size_t i = 0; i < records.size(); ++i)
            if (!WordRecord::BytesDeleted(records[i]))
                existing.push_back({int(i) + 1, WordRecord::BytesTrimmedWord(records[i])});
        const int room = int(std::max<qint64>(0, MaxRecords - qint64(records.size())));
        const WordListText::PreparedRecords prepared = WordListText::PrepareRecords(entries, existing, room,
                                                                                    options);

        problems.insert(problems.end(), prepared.Problems.begin(), prepared.Problems.end());
        std::stable_sort(problems.begin(), problems.end(),
                         [](const auto& a, const auto& b) { return a.Number < b.Number; });
        for (const WordListText::Problem& problem : problems) {
            if (source.isEmpty())
                Say(problem.Text);
            else
                Say(QStringLiteral("%1:%2: %3").arg(source).arg(problem.Number).arg(problem.Text));
        }
        const int status = problems.empty() ? ExitCode::Success : ExitCode::Rejected;
        if (!problems.empty() && !keepGoing) {
            if (!source.isEmpty())
                Say(QStringLiteral("%1: nothing written (--keep-going writes the other words)").arg(path));
            return status;
        }
        if (prepared.Records.empty())
            return status;

        RecordFile::Handle file;
        file.Open(path, WordRecord::Size);
        QByteArray block;
        block.reserve(qsizetype(prepared.Records.size()) * WordRecord::Size);
        for (const QByteArray& record : prepared.Records)
            block += record;
        RecordFile::PutRecords(file, AppendPositionForLength(RecordFile::LengthOf(file)), block);
        return status;
    }

    int Add(const Invocation& call)
    {
        const QString definition = call.Operands.size() > 2 ? call.Operands[2] : QString();
        // The word and definition are taken as given, only spaces at both ends dropped.
        const std::vector<WordListText::Entry> entries = {
            {1, TrimSpaces(call.Operands[1]), TrimSpaces(definition)}};
        WordListText::ImportOptions options;
        options.Cut = call.Has("--cut");
        options.AllowDuplicates = call.Has("--allow-duplicates");
        return AddEntries(call.Operands[0], QString(), entries, {}, options, false);
    }

    int Import(const Invocation& call)
    {
        const QString& source = call.Operands[1];
        QFile input;
        const bool opened = source == QLatin1String("-")
                                ? input.open(stdin, QIODevice::ReadOnly)
                                : (input.setFileName(source), input.open(QIODevice::ReadOnly));
        if (!opened) {
            Say(QStringLiteral("%1: %2").arg(source, input.errorString()));
            return ExitCode::Trouble;
        }
        const QByteArray bytes = input.readAll();
        if (input.error() != QFileDevice::NoError) {
            Say(QStringLiteral("%1: %2").arg(source, input.errorString()));
            return ExitCode::Trouble;
        }
        const WordListText::ParsedText parsed = WordListText::ParseText(bytes);
        WordListText::ImportOptions options;
        options.Cut = call.Has("--cut");
        options.AllowDuplicates = call.Has("--allow-duplicates");
        return AddEntries(call.Operands[0], source == QLatin1String("-") ? QStringLiteral("<stdin>") : source,
                          parsed.Entries, parsed.Problems, options, call.Has("--keep-going"));
    }

    int Compact(const Invocation& call)
    {
        const QString& path = call.Operands[0];
        RecordFile::TestOpenForReading(path);
        RecordFile::FileLength(path); // a folder is no list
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
            if (name == QLatin1String("add"))
                return Add(call);
            if (name == QLatin1String("delete"))
                return Delete(call);
            if (name == QLatin1String("compact"))
                return Compact(call);
            if (name == QLatin1String("import"))
                return Import(call);
            if (name == QLatin1String("export"))
                return Export(call);
            return Check(call);
        } catch (const RunError& error) {
            RecordFile::CloseAll();
            return FileTrouble(call.Operands[0], error);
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
            return Usage(QStringLiteral("unknown command '%1'").arg(words.front()));
        Invocation call;
        call.What = &*found;
        call.Operands = words.mid(1);
        for (const QString& option : options) {
            if (!found->Options.contains(option))
                return Usage(QStringLiteral("%1 takes no option '%2'").arg(found->Name, option));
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
        "See lumo-wordlist(1).\n");
}

Result Run(const QStringList& arguments)
{
    Runner runner;
    runner.Outcome.Status = runner.Run(arguments);
    return runner.Outcome;
}

} // namespace WordListTool
