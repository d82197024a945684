// SPDX-License-Identifier: MIT
// Fuzzes compaction: any bytes opened as a list and compacted by the program's own routine must
// leave exactly the input's live records, in order, byte for byte, and a backup equal to the input.
// The expected result is worked out here from the file format alone, not from the program's code.
#include "FuzzScratch.h"

#include "core/DialogService.h"
#include "core/RecordFile.h"
#include "wordlist/Hangman1.h"

#include <QByteArray>

#include <algorithm>

#include <memory>

using FuzzScratch::Check;

namespace {

constexpr int RecordSize = 133;
constexpr int TextBytes = 131; // word and definition; then the two flag bytes

// Compaction in memory fails nowhere: any report it makes is a fault.
class NoReports : public DialogService {
public:
    void MessageBox(const QString&) override { std::abort(); }
    QString InputBox(const QString&, const QString&) override { std::abort(); }
    QString OpenFile(const FileDialogRequest&) override { std::abort(); }
    bool Question(const QString&) override { std::abort(); }
    void Beep() override {}
    void ShowHelp(const QString&, int, int) override {}
    void SetBusyPointer(bool) override {}
};

// Bytes that are zero throughout: a hole of a sparse file, which no program ever wrote as a record.
bool AllZero(const char* bytes, qsizetype size)
{
    return std::all_of(bytes, bytes + size, [](char c) { return c == '\0'; });
}

// The live records of a list file: whole records whose last two bytes are not FF FF and that are
// not all zero, and a trailing partial record of more than half a record that is not all zero,
// which is live (its flag is incomplete) and comes out at full width, its missing text bytes spaces
// and its missing flag bytes zero.
QByteArray LiveRecords(const QByteArray& file)
{
    QByteArray live;
    qsizetype at = 0;
    for (; at + RecordSize <= file.size(); at += RecordSize) {
        const char* record = file.constData() + at;
        if (!(uchar(record[RecordSize - 2]) == 0xFF && uchar(record[RecordSize - 1]) == 0xFF) &&
            !AllZero(record, RecordSize))
            live.append(record, RecordSize);
    }
    const qsizetype rest = file.size() - at;
    if (rest * 2 > RecordSize && !AllZero(file.constData() + at, rest)) {
        QByteArray partial = file.mid(at);
        while (partial.size() < TextBytes)
            partial.append(' ');
        while (partial.size() < RecordSize)
            partial.append('\0');
        live += partial;
    }
    return live;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        InstallDialogService(std::make_unique<NoReports>());
        return true;
    }();
    Check(ready);
    // The backup in memory beside the list, named in full: changing the current folder would
    // move libFuzzer's relative corpus paths.
    static const QString backup = FuzzScratch::Folder() + QStringLiteral("/DATABASE.BAK");

    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = FuzzScratch::Write("LIST.DAT", input);
    RecordFile::Handle listFile;
    Hangman1::CompactList(path, listFile, backup, QStringLiteral("fuzz"));
    Check(!RecordFile::IsOpen(listFile));

    Check(FuzzScratch::Read(path) == LiveRecords(input));
    Check(FuzzScratch::Read(backup) == input);
    return 0;
}
