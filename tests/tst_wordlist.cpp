// SPDX-License-Identifier: MIT
#include "core/RecordFile.h"
#include "core/SafeSave.h"
#include "editors/DatabaseEditor.h"
#include "game/Hangman.h"
#include "platform/FormRegistry.h"
#include "platform/SimpleCombo.h"
#include "support/FakeDialogs.h"
#include "support/FaultyFiles.h"
#include "support/WindowTestFixture.h"
#include "support/WordFiles.h"
#include "wordlist/Hangman1.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

using namespace Hangman1;

namespace {

// Records are 133 bytes long and numbered from 1 in the order they are joined. The last argument
// is the record's mark: Bee's 1 counts as live just as the default does.
const QByteArray Cat = RecordBytes(QStringLiteral("cat"), QStringLiteral("A small pet"));
const QByteArray Ant = RecordBytes(QStringLiteral("ant"), QStringLiteral("A tiny insect"));
const QByteArray Bee = RecordBytes(QStringLiteral("bee"), QStringLiteral("It makes honey"), 1);
// A mark of -1 makes a tombstone: the record keeps its place in the file, but the editor does not
// list it and a compaction drops it.
const QByteArray Gone1 = RecordBytes(QStringLiteral("dodo"), QStringLiteral("Extinct"), -1);
const QByteArray Gone2 = RecordBytes(QStringLiteral("moa"), QStringLiteral("Also extinct"), -1);

// Gives the editor's list as "word=record number" strings, so one comparison checks the sort
// order, the padding of words to 11 characters and the link back to the file: a "cat" in record 1
// reads "cat        =1".
QStringList Items()
{
    QStringList items;
    SortedListBox* list = Form<DatabaseEditor>().DatabaseBox->Items();
    for (int i = 0; i < list->ListCount(); ++i)
        items << QStringLiteral("%1=%2").arg(list->List(i)).arg(list->ItemData(i));
    return items;
}

} // namespace

// Opening, compacting and closing word lists, and the shared error report.
class WordListTest : public QObject, public WindowTestFixture {
    Q_OBJECT

    QString ListDir;

    // Lists lie in a folder of their own, apart from the current folder where the backup goes, so
    // a test can tell which of the two folders a file or a failure belongs to.
    QString ListPath(const QString& name = QStringLiteral("LIST.DAT")) const
    {
        return ListDir + QLatin1Char('/') + name;
    }
    QString Backup() const { return Work->path() + QStringLiteral("/DATABASE.BAK"); }
    // Files left behind by a compaction, in the list's folder or the current one.
    QStringList TemporaryFiles() const { return FaultyFiles::TemporaryFilesIn({ListDir, Work->path()}); }

    // OpenWordList takes no arguments and works on Lists().WordListPath, so the file and the path
    // must both be in place before it is called. Tests that arm a fault for the opening do these
    // steps themselves.
    void OpenList(const QByteArray& bytes)
    {
        WriteFileBytes(ListPath(), bytes);
        Lists().WordListPath = ListPath();
        OpenWordList();
    }

private slots:
    void init()
    {
        // The current folder has to be the test's own, since SaveDatabase puts DATABASE.BAK there.
        StartTest(Folder::Current);
        ListDir = Work->path() + QStringLiteral("/lists");
    }

    void cleanup() { EndTest(); }

    void openFillsTheEditorWithLiveWords()
    {
        // The leading spaces must be gone in the editor, where this word is expected as plain
        // "owl", sorted after "cat".
        QByteArray padded = RecordBytes(QStringLiteral("  owl"), QStringLiteral("Hoots at night"));
        OpenList(Cat + Gone1 + Ant + padded + Bee + Gone2);
        // The count covers all the records in the file, tombstones included: 6 here, though only 4
        // words are listed.
        QCOMPARE(Lists().RecordCount, qint16(6));
        // Deleted records leave gaps in the numbers. "ant" is 3 because the tombstone in record 2
        // still takes up its place; renumbering here would make the editor write to the wrong
        // record.
        QCOMPARE(Items(), (QStringList{QStringLiteral("ant        =3"), QStringLiteral("bee        =5"),
                                       QStringLiteral("cat        =1"), QStringLiteral("owl        =4")}));
        // The first item is selected, which shows its record.
        DatabaseEditor& editor = Form<DatabaseEditor>();
        QCOMPARE(editor.WordBox->text(), QStringLiteral("ant"));
        QCOMPARE(editor.DefinitionBox->toPlainText(), QStringLiteral("A tiny insect"));
        QVERIFY(Form<Hangman>().BeginGameMenu->isEnabled());
        QCOMPARE(Form<Hangman>().DatabaseLabel->text(), ListPath());
        QCOMPARE(editor.Label4->text(), ListPath());
        QVERIFY(RecordFile::IsOpen(Lists().WordListFile));
    }

    void openSurvivesAnyFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("created");
        QTest::newRow("missing file is created") << "missing" << 0 << true << true;
        QTest::newRow("empty path") << "empty path" << 0 << false << false;
        QTest::newRow("folder given as a list") << "folder" << 0 << false << false;
        QTest::newRow("path in a missing folder") << "missing folder" << 0 << false << false;
        QTest::newRow("empty file") << "empty" << 0 << true << false;
        QTest::newRow("one record") << "one" << 1 << true << false;
        // The file has 8 full records and 5 bytes more. A tail counts as a record only when it is
        // longer than half of one, so those 5 are ignored.
        QTest::newRow("binary odd length") << "binary" << 8 << true << false;
        QTest::newRow("66 byte tail ignored") << "tail66" << 2 << true << false;
        // Half a record is 66.5 bytes, so 66 bytes round down to nothing and 67 round up to a
        // third record.
        QTest::newRow("67 byte tail counted") << "tail67" << 3 << true << false;
        // Whatever its size, a list that cannot be opened has nothing to draw.
        QTest::newRow("no permission") << "unreadable" << 0 << false << false;
        QTest::newRow("FIFO") << "fifo" << 0 << false << false;
    }
    void openSurvivesAnyFile()
    {
        QFETCH(QString, kind);
        QFETCH(int, count);
        QFETCH(bool, open);
        QFETCH(bool, created);
        QString path = ListPath();
        if (kind == QLatin1String("empty path")) {
            path.clear();
        } else if (kind == QLatin1String("folder")) {
            QDir(ListDir).mkdir(QStringLiteral("FOLDER.DAT"));
            path = ListPath(QStringLiteral("FOLDER.DAT"));
        } else if (kind == QLatin1String("missing folder")) {
            path = ListDir + QStringLiteral("/nowhere/LIST.DAT");
        } else if (kind == QLatin1String("binary")) {
            QByteArray noise;
            // The bytes look random but come from a fixed formula, so each run tests the same
            // file.
            for (int i = 0; i < 133 * 8 + 5; ++i)
                noise += char((i * 7919) & 0xFF);
            WriteFileBytes(path, noise);
        } else if (kind == QLatin1String("unreadable")) {
            WriteFileBytes(path, Cat + Ant);
            // Both attempts have to fail. If only the one for writing did, the list would be
            // opened for reading, as in aListThatMayOnlyBeReadOpensForReading.
            FaultyFiles::FailOpen("/lists/LIST.DAT", EACCES, 0, 2); // for writing, then reading
        } else if (kind == QLatin1String("empty")) {
            WriteFileBytes(path, QByteArray());
        } else if (kind == QLatin1String("one")) {
            WriteFileBytes(path, Cat);
        } else if (kind == QLatin1String("fifo")) {
            // A plain open of a FIFO for reading waits until someone opens it for writing, so code
            // that does not look at the file type first would hang here instead of failing.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind.startsWith(QLatin1String("tail"))) {
            // The digits after "tail" are the length of the tail: "tail67" adds 67 bytes after two
            // whole records.
            WriteFileBytes(path, Cat + Ant + QByteArray(kind.mid(4).toInt(), 'z'));
        }
        Lists().WordListPath = path;
        OpenWordList();
        QCOMPARE(int(Lists().RecordCount), count);
        QCOMPARE(RecordFile::IsOpen(Lists().WordListFile), open);
        // Only the "missing" row may create a file. The other rows either write LIST.DAT
        // themselves or use a path that cannot be opened, so for them this side is always false.
        QCOMPARE(QFileInfo::exists(ListPath()) && kind == QLatin1String("missing"), created);
        // The menu is enabled even when the list could not be opened; the complaint about too few
        // words comes when a game is started.
        QVERIFY(Form<Hangman>().BeginGameMenu->isEnabled());
        QCOMPARE(Form<Hangman>().DatabaseLabel->text(), path);
        // The first 11 bytes of the tail are read as the word, and the short record gets the next
        // number, 3.
        if (kind == QLatin1String("tail67"))
            QVERIFY(Items().contains(QStringLiteral("zzzzzzzzzzz=3")));
        if (!open)
            QVERIFY(Items().isEmpty());
        // A game on it: too few words are said once, never a box per failed draw.
        if (count < 2)
            (*Fake)->ExpectMessageBox([](const QString& text) {
                QVERIFY(text.startsWith(QStringLiteral("Your word list has less than 2 words.")));
            });
        // The expected box is queued before this call, which shows it while it runs. Rows with 2
        // or more records queue none, so a game on them has to start without a message.
        Form<Hangman>().StartNewGame();
    }

    void aRecordThatCannotBeReadIsSkipped()
    {
        WriteFileBytes(ListPath(), Cat + Ant + Bee);
        // Offset 138 lies in record 2, which covers bytes 133 to 265. The fault is set after the
        // file is written and before it is opened, so it meets the first reading of the list.
        FaultyFiles::FailReadAt(133 + 5, EIO); // inside record 2
        Lists().WordListPath = ListPath();
        OpenWordList();
        // The unreadable record is left out, yet "bee" is still 3: a skipped record uses up its
        // number just as a tombstone does.
        QCOMPARE(Items(), (QStringList{QStringLiteral("bee        =3"), QStringLiteral("cat        =1")}));
    }

    void moreThan32767RecordsCountOnlyTheFirst()
    {
        QByteArray bytes;
        bytes.reserve(133 * 32800);
        // 32800 records are 33 more than a qint16 can count. A count that simply wrapped round
        // would be negative.
        for (int i = 0; i < 32800; ++i)
            bytes += RecordBytes(QStringLiteral("w%1").arg(i), QString());
        OpenList(bytes);
        QCOMPARE(Lists().RecordCount, qint16(32767));
        QCOMPARE(Form<DatabaseEditor>().DatabaseBox->Items()->ListCount(), 32767);
        // Compaction keeps the records the game does not count.
        SaveDatabase();
        // No record here is deleted, so the compacted file must equal the old one byte for byte.
        // Copying only the counted 32767 records would lose the last 33, or 4389 bytes.
        QCOMPARE(ReadFileBytes(ListPath()), bytes);
    }

    void compactionDropsTombstones()
    {
        const QByteArray original = Cat + Gone1 + Ant + Gone2 + Bee;
        OpenList(original);
        SaveDatabase();
        QCOMPARE(ReadFileBytes(ListPath()), Cat + Ant + Bee);
        // Three live records of 133 bytes make 399; the five before made 665.
        QCOMPARE(ReadFileBytes(ListPath()).size(), 399);
        // The backup is the file as it was before the compaction, tombstones included, so deleted
        // words can still be found there.
        QCOMPARE(ReadFileBytes(Backup()), original);
        QCOMPARE(Lists().RecordCount, qint16(3));
        // The list is read again after the compaction, as the records have moved up: "ant" goes
        // from 3 to 2 and "bee" from 5 to 3. Old numbers would point at other words, or past the
        // end.
        QCOMPARE(Items(), (QStringList{QStringLiteral("ant        =2"), QStringLiteral("bee        =3"),
                                       QStringLiteral("cat        =1")}));
        QVERIFY(RecordFile::IsOpen(Lists().WordListFile));
    }

    void compactionKeepsWhatHasNoTombstones_data()
    {
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<QByteArray>("compacted");
        QTest::newRow("whole records") << Cat + Ant << Cat + Ant;
        QTest::newRow("empty file") << QByteArray() << QByteArray();
        // A tail that counts as a record is filled up to full length: 67 bytes, 64 spaces and a
        // mark of two zero bytes make 133. Records added later then start on a record boundary.
        QTest::newRow("67-byte tail written whole")
            << Cat + QByteArray(67, 'q')
            << Cat + QByteArray(67, 'q') + QByteArray(64, ' ') + QByteArray(2, '\0');
        // This tail is under half a record, so it is ignored when the list is opened and not
        // carried over when it is compacted.
        QTest::newRow("66-byte tail dropped") << Cat + QByteArray(66, 'q') << Cat;
        // A hole of a sparse file reads as zero bytes, which no writer of a list writes: no word.
        QTest::newRow("blank records dropped") << Cat + QByteArray(3 * 133, '\0') + Ant << Cat + Ant;
        // At 100 bytes the tail is long enough to count as a record, but as it holds nothing but
        // zeros it is dropped like a whole blank record.
        QTest::newRow("blank tail dropped") << Cat + QByteArray(100, '\0') << Cat;
    }
    void compactionKeepsWhatHasNoTombstones()
    {
        QFETCH(QByteArray, original);
        QFETCH(QByteArray, compacted);
        OpenList(original);
        SaveDatabase();
        QCOMPARE(ReadFileBytes(ListPath()), compacted);
        // Whatever the compaction drops or fills up, the backup keeps the bytes as they were.
        QCOMPARE(ReadFileBytes(Backup()), original);
        QVERIFY(Form<Hangman>().BeginGameMenu->isEnabled());
    }

    void compactionReplacesAnOldBackup()
    {
        WriteFileBytes(Backup(), QByteArray("old backup"));
        OpenList(Cat + Gone1);
        SaveDatabase();
        QCOMPARE(ReadFileBytes(Backup()), Cat + Gone1);
        QCOMPARE(ReadFileBytes(ListPath()), Cat);
    }

    void compactionWithoutAListDoesNothing()
    {
        WriteFileBytes(ListPath(), Cat);
        // This file is opened directly by number and Lists().WordListPath is not set, so
        // SaveDatabase has no list to work on.
        const int file = RecordFile::FreeFile();
        RecordFile::OpenRandom(file, ListPath(), 133);
        SaveDatabase();
        // With nothing to compact, files held open by others must be left open.
        QVERIFY(RecordFile::IsOpen(file));
        QVERIFY(!QFileInfo::exists(Backup()));
    }

    void compactionFailureLeavesTheListAsItWas_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("number");
        // This is false for the two faults that strike when the finished list is put in its place.
        // The backup is replaced before that step, so by then the old one is gone.
        QTest::addColumn<bool>("oldBackupKept");
        // The file the message names: where the failure was.
        QTest::addColumn<bool>("namesBackup");
        QTest::newRow("backup folder not writable") << "link refused" << 70 << true << true;
        QTest::newRow("backup folder not writable, no links")
            << "backup create refused" << 70 << true << true;
        QTest::newRow("list folder not writable") << "list create refused" << 70 << true << false;
        QTest::newRow("disk full writing the list") << "disk full" << 61 << true << false;
        QTest::newRow("disk full copying the backup") << "disk full in backup" << 61 << true << true;
        QTest::newRow("record unreadable") << "read" << 57 << true << false;
        QTest::newRow("flush to disk fails") << "sync" << 57 << true << false;
        QTest::newRow("closing the new list fails") << "close" << 57 << true << false;
        QTest::newRow("backup rename refused") << "backup rename" << 70 << true << true;
        QTest::newRow("list rename refused") << "list rename" << 74 << false << false;
        // Linux can create a file that has no name until it is linked into a folder. This row
        // refuses the creation, and the next one lets it succeed but refuses the name.
        QTest::newRow("list folder refuses a file without a name")
            << "unnamed create refused" << 70 << true << false;
        QTest::newRow("naming the new list fails") << "naming refused" << 61 << false << false;
        QTest::newRow("old backup is a folder") << "backup folder" << 75 << true << true;
    }
    void compactionFailureLeavesTheListAsItWas()
    {
        QFETCH(QString, fault);
        QFETCH(int, number);
        QFETCH(bool, oldBackupKept);
        QFETCH(bool, namesBackup);
        const QByteArray original = Cat + Gone1 + Ant + Gone2 + Bee;
        const QByteArray oldBackup = Ant + Gone1;
        // The folder is given something inside, because an empty one could simply be removed or
        // renamed over.
        if (fault == QLatin1String("backup folder"))
            QDir(Work->path()).mkpath(QStringLiteral("DATABASE.BAK/inside"));
        else
            WriteFileBytes(Backup(), oldBackup);
        OpenList(original);
        // The fault is armed only after the list has been opened, so that it strikes in
        // SaveDatabase and not in OpenList.
        FaultyFiles::ArmCompactionFault(fault, "LIST.DAT", "DATABASE.BAK");
        const QString named = namesBackup ? Backup() : ListPath();
        (*Fake)->ExpectMessageBox([number, named](const QString& text) {
            // The file in question follows the description in brackets, with its full path, and
            // the lines are parted by carriage returns alone.
            QCOMPARE(text, QStringLiteral("ERROR\r\rModule: Hangman1 - SaveDatabase\rError Number: %1\r"
                                          "Description: %2 (%3)\r")
                               .arg(number)
                               .arg(ErrorDescription(number), QFileInfo(named).absoluteFilePath()));
        });
        SaveDatabase();
        // The faults are lifted before the checks, since the checks read files themselves.
        FaultyFiles::Disarm();
        QCOMPARE(ReadFileBytes(ListPath()), original);
        if (oldBackupKept && fault != QLatin1String("backup folder"))
            QCOMPARE(ReadFileBytes(Backup()), oldBackup);
        // A backup made of the list is never the list's own file, which later edits would change.
        if (!oldBackupKept && QFileInfo::exists(Backup())) {
            QCOMPARE(ReadFileBytes(Backup()), original);
            QVERIFY(!SafeSave::SameFile(Backup(), ListPath()));
        }
        QCOMPARE(TemporaryFiles(), QStringList());
        // The count is still 5 and the list is still open: after a failure the user can go on with
        // the list, tombstones and all.
        QCOMPARE(Lists().RecordCount, qint16(5));
        QVERIFY(RecordFile::IsOpen(Lists().WordListFile));
    }

    // What a kill or a failure in the backup step leaves behind goes at the next compaction, and
    // the backup is never left the list's own file, which later deletes in place would change.
    void theBackupStepLeavesNoLeftoversNorALinkOfTheList_data()
    {
        QTest::addColumn<QString>("left");
        QTest::newRow("a kill left a backup's link and a probe") << "kill";
        QTest::newRow("a kill left the backup a link of the list") << "linked";
        QTest::newRow("flushing the backup's folder fails") << "sync";
    }
    void theBackupStepLeavesNoLeftoversNorALinkOfTheList()
    {
        QFETCH(QString, left);
        const QByteArray original = Cat + Gone1 + Ant;
        OpenList(original);
        if (left == QLatin1String("kill")) {
            // A temporary file is named after the file it stands for: a dot, that name, ".lumo-"
            // and a suffix. The second one below has two dots because the name it was made from,
            // ".probe", starts with one.
            WriteFileBytes(Work->path() + QStringLiteral("/.DATABASE.BAK.lumo-1f2e3d"), original);
            WriteFileBytes(Work->path() + QStringLiteral("/..probe.lumo-4c5b6a"), QByteArray());
        } else if (left == QLatin1String("linked")) {
            // A hard link makes both names the same file, so marking a word deleted in the list
            // would change the backup as well.
            QCOMPARE(::link(QFile::encodeName(ListPath()).constData(),
                            QFile::encodeName(Backup()).constData()),
                     0);
        } else {
            // The compacted list and the list are flushed, the backup's folder is not.
            FaultyFiles::FailSyncs(EIO, 2);
            (*Fake)->ExpectMessageBox([this](const QString& text) {
                QVERIFY2(text.contains(QStringLiteral("Error Number: 57\r")), qPrintable(text));
                QVERIFY2(text.contains(Backup()), qPrintable(text));
            });
        }
        SaveDatabase();
        FaultyFiles::Disarm();
        QCOMPARE(TemporaryFiles(), QStringList());
        // The contents alone would not show this: a backup linked to the list has the right bytes
        // until the next edit.
        QVERIFY(!SafeSave::SameFile(Backup(), ListPath()));
        if (QFileInfo::exists(Backup()))
            QCOMPARE(ReadFileBytes(Backup()), original);
        // The backup step comes before the list is replaced. When it fails, the list must still
        // hold its tombstone, so the two can never both be lost.
        QCOMPARE(ReadFileBytes(ListPath()), left == QLatin1String("sync") ? original : Cat + Ant);
    }

    // A failure of the device is neither a list with too few words nor one that may only be read:
    // it is reported, naming the file, and the list is left as it is.
    void aDeviceErrorOnTheListIsReported_data()
    {
        QTest::addColumn<bool>("atOpen");
        QTest::newRow("opening the list") << true;
        QTest::newRow("asking at Exit whether it may be written") << false;
    }
    void aDeviceErrorOnTheListIsReported()
    {
        QFETCH(bool, atOpen);
        const QByteArray original = Cat + Gone1 + Ant;
        WriteFileBytes(ListPath(), original);
        Lists().WordListPath = ListPath();
        // For the second row the list is opened before the fault is armed, so that the device
        // error meets SaveDatabase's own attempt to open it.
        if (!atOpen)
            OpenWordList();
        FaultyFiles::FailOpen("/lists/LIST.DAT", EIO);
        const QString where = atOpen ? QStringLiteral("Hangman1 - OpenWordList")
                                     : QStringLiteral("Hangman1 - SaveDatabase");
        (*Fake)->ExpectMessageBox([&](const QString& text) {
            // An EIO is reported as number 57. Were it taken for a refused permission, the list
            // would quietly be treated as one for reading only.
            QCOMPARE(text, QStringLiteral("ERROR\r\rModule: %1\rError Number: 57\rDescription: %2 (%3)\r")
                               .arg(where, ErrorDescription(57), ListPath()));
        });
        if (atOpen)
            OpenWordList();
        else
            SaveDatabase();
        FaultyFiles::Disarm();
        QCOMPARE(ReadFileBytes(ListPath()), original);
    }

    // A file far beyond any list's size (here a sparse file of 1 GiB, on disk as nothing) is not
    // copied out as a gigabyte of blank records: the compaction says why and leaves it as it is.
    void aFileFarBeyondAnyListIsNotCompacted()
    {
        // 2^30 bytes are 8073246 whole records and 106 bytes more. That tail is over half a
        // record, so it counts too and the message speaks of 8073247.
        const qint64 size = qint64(1) << 30;
        WriteFileBytes(ListPath(), Cat + Ant);
        // Lengthening a file with truncate writes no data: the new part is a hole that reads as
        // zeros and takes up no room on disk.
        QCOMPARE(::truncate(QFile::encodeName(ListPath()).constData(), size), 0);
        Lists().WordListPath = ListPath();
        OpenWordList();
        (*Fake)->ExpectMessageBox([this](const QString& text) {
            QVERIFY2(text.startsWith(
                         QStringLiteral("ERROR\r\rModule: Hangman1 - SaveDatabase\rError Number: 63\r")),
                     qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("%1 holds 8073247 records").arg(ListPath())),
                     qPrintable(text));
        });
        SaveDatabase();
        // The file is examined with stat, since reading it back for a comparison would take a
        // gigabyte of memory.
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(ListPath()).constData(), &info), 0);
        QCOMPARE(qint64(info.st_size), size);
        // st_blocks counts units of 512 bytes. Under 1 MiB in all means the hole is still a hole
        // and was not filled with written zeros.
        QVERIFY(qint64(info.st_blocks) * 512 < 1024 * 1024);
        QVERIFY(!QFileInfo::exists(Backup()));
        QCOMPARE(TemporaryFiles(), QStringList());
    }

    // A current folder that takes no file (a terminal in "/"): the backup goes to the user's data
    // folder, and the compaction works.
    void aBackupTheCurrentFolderCannotTakeGoesToTheDataFolder()
    {
        const QByteArray original = Cat + Gone1 + Ant;
        OpenList(original);
        const QByteArray oldData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(Work->path() + QStringLiteral("/data")));
        const auto restore = qScopeGuard([&oldData] { qputenv("XDG_DATA_HOME", oldData); });
        // Only the probe file is refused, not the backup. That is enough to send the backup
        // elsewhere, so the folder is tried out before the backup is made.
        FaultyFiles::FailOpen("/..probe.lumo-", EACCES);
        SaveDatabase();
        FaultyFiles::Disarm();
        QCOMPARE(ReadFileBytes(ListPath()), Cat + Ant);
        QVERIFY(!QFileInfo::exists(Backup()));
        QCOMPARE(ReadFileBytes(Work->path() + QStringLiteral("/data/lumo-hangman/DATABASE.BAK")), original);
    }

    void compactionWithoutLinksCopiesTheBackup()
    {
        const QByteArray original = Cat + Gone1 + Ant;
        OpenList(original);
        // EXDEV is what link() gives between two file systems. The backup can then not share the
        // old list's data and has to be written as a copy.
        FaultyFiles::FailLinks(EXDEV); // the current folder on another file system
        SaveDatabase();
        QCOMPARE(ReadFileBytes(ListPath()), Cat + Ant);
        QCOMPARE(ReadFileBytes(Backup()), original);
        QCOMPARE(TemporaryFiles(), QStringList());
    }

    // Records are copied a block at a time and written through a gathering buffer: a list long
    // enough to cross both, with runs of tombstones over the block edges and a partial last
    // record, keeps exactly its live records, and the backup copied where links fail is whole.
    void compactionOfALongListKeepsEveryLiveRecord_data()
    {
        QTest::addColumn<bool>("links");
        QTest::newRow("backup linked") << true;
        QTest::newRow("backup copied") << false;
    }
    void compactionOfALongListKeepsEveryLiveRecord()
    {
        QFETCH(bool, links);
        QByteArray original;
        QByteArray live;
        // Counting from 1 makes `i` the record's number in the file.
        for (int i = 1; i <= 3000; ++i) {
            // Every seventh record is deleted, which leaves short live runs between gaps; records
            // 900 to 1000 make one long gap, and 1921 to 1925 a short one.
            const bool gone = i % 7 == 0 || (i >= 900 && i <= 1000) || (i >= 1921 && i <= 1925);
            const QByteArray record = RecordBytes(QStringLiteral("w%1").arg(i),
                                                  QStringLiteral("Definition %1").arg(i), gone ? -1 : 0);
            original += record;
            if (!gone)
                live += record;
        }
        // The expected file is built alongside in the same order, so a lost, doubled or swapped
        // record shows. This short last record must come out filled up to 133 bytes.
        original += QByteArray(67, 'q');
        live += QByteArray(67, 'q') + QByteArray(64, ' ') + QByteArray(2, '\0');
        OpenList(original);
        // Linking is refused only after the list is open, which leaves copying as the one way to
        // make the backup.
        if (!links)
            FaultyFiles::FailLinks(EXDEV);
        SaveDatabase();
        QCOMPARE(ReadFileBytes(ListPath()), live);
        QCOMPARE(ReadFileBytes(Backup()), original);
        QCOMPARE(TemporaryFiles(), QStringList());
    }

    void compactionKeepsPermissionsAndOwner()
    {
        const QByteArray original = Cat + Gone1 + Ant;
        WriteFileBytes(ListPath(), original);
        // The mode is set before the list is opened, and 0600 is stricter than a new file usually
        // gets, so a replacement made with default permissions would be noticed.
        QVERIFY(QFile::setPermissions(ListPath(), QFile::ReadOwner | QFile::WriteOwner));
        // Tests run as root, which may give the list to another user.
        const bool root = ::geteuid() == 0;
        // Only root may give a file away, so the owner is changed and checked only then. The id is
        // just a number and needs no account.
        if (root)
            QCOMPARE(::chown(QFile::encodeName(ListPath()).constData(), 4321, 4321), 0);
        Lists().WordListPath = ListPath();
        OpenWordList();
        SaveDatabase();
        QCOMPARE(ReadFileBytes(ListPath()), Cat + Ant);
        // The backup holds the same words as the list, so it must not be open to more people than
        // the list is.
        for (const QString& path : {ListPath(), Backup()}) {
            struct stat info {};
            QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
            // The mask leaves out the file type and keeps the permission bits with setuid, setgid
            // and sticky.
            QCOMPARE(info.st_mode & 07777, 0600u);
            if (root)
                QCOMPARE(info.st_uid, 4321u);
        }
    }

    // Who may read and write the list stays as the user set it: an access control list naming
    // another user, and any other extended attribute, are carried over to the compacted list.
    void compactionKeepsTheAccessListAndAttributes()
    {
        WriteFileBytes(ListPath(), Cat + Gone1 + Ant);
        const QByteArray path = QFile::encodeName(ListPath());
        QByteArray acl;
        // Adds one 8-byte entry: the kind in 2 bytes, the permissions in 2 and the user or group
        // id in 4. With the 4-byte version in front, the five entries make a value of 44 bytes.
        const auto entry = [&acl](quint16 tag, quint16 perm, quint32 id) {
            acl += QByteArray(reinterpret_cast<const char*>(&tag), 2);
            acl += QByteArray(reinterpret_cast<const char*>(&perm), 2);
            acl += QByteArray(reinterpret_cast<const char*>(&id), 4);
        };
        const quint32 version = 2;
        acl += QByteArray(reinterpret_cast<const char*>(&version), 4);
        // The id has a meaning only in entries for a named user or group; the others carry ~0u,
        // which means none. The kernel takes the entries only in this order of kinds.
        entry(0x01, 6, ~0u);  // the owner: read and write
        entry(0x02, 6, 4242); // user 4242: read and write
        entry(0x04, 4, ~0u);  // the group: read
        // The mask limits what named users and the group get. It is required as soon as a user is
        // named, and without 6 here user 4242 could not write.
        entry(0x10, 6, ~0u);  // mask
        entry(0x20, 0, ~0u);  // others: nothing
        if (::setxattr(path.constData(), "system.posix_acl_access", acl.constData(), size_t(acl.size()), 0) !=
                0 ||
            ::setxattr(path.constData(), "user.origin", "family", 6, 0) != 0)
            QSKIP("this file system keeps no access lists or extended attributes");
        // Gives an empty array when the attribute cannot be read, so an attribute lost in the
        // compaction shows up as a difference.
        const auto attribute = [&path](const char* name) {
            QByteArray value(256, '\0');
            const ssize_t got = ::getxattr(path.constData(), name, value.data(), size_t(value.size()));
            return got < 0 ? QByteArray() : value.left(got);
        };
        // The value is read back from the file, so the check compares what the kernel reports
        // before with what it reports after.
        const QByteArray aclBefore = attribute("system.posix_acl_access");
        struct stat before {};
        QCOMPARE(::stat(path.constData(), &before), 0);
        Lists().WordListPath = ListPath();
        OpenWordList();
        SaveDatabase();
        QCOMPARE(ReadFileBytes(ListPath()), Cat + Ant);
        struct stat after {};
        QCOMPARE(::stat(path.constData(), &after), 0);
        QVERIFY(after.st_ino != before.st_ino); // replaced, not rewritten
        // With an access list the group bits of the mode show the mask, so owner 6, mask 6 and
        // others 0 give 0660 here.
        QCOMPARE(after.st_mode & 07777, before.st_mode & 07777);
        QCOMPARE(attribute("system.posix_acl_access"), aclBefore);
        QCOMPARE(attribute("user.origin"), QByteArray("family"));
        QCOMPARE(TemporaryFiles(), QStringList());
    }

    // What a kill left of an earlier compaction of this list goes with the next one; a name with
    // the characters of a file pattern in it is a name like any other, and another list's files
    // stay.
    void aCompactionRemovesWhatAKillLeftOfThisListOnly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QStringLiteral("LIST.DAT");
        QTest::newRow("brackets") << QStringLiteral("a[1].DAT");
        QTest::newRow("star and question mark") << QStringLiteral("*?.DAT");
    }

    void aCompactionRemovesWhatAKillLeftOfThisListOnly()
    {
        QFETCH(QString, name);
        WriteFileBytes(ListPath(name), Cat + Gone1 + Ant);
        // This is the name a temporary file of this very list would have, so the compaction has to
        // remove it.
        const QString left = ListPath(QStringLiteral(".") + name + QStringLiteral(".lumo-2f9a1c"));
        // As a pattern, "a[1].DAT" would match "a1.DAT", and so would "*?.DAT". Code that looks
        // for leftovers by pattern without escaping the name would delete this file too.
        const QString others = ListPath(QStringLiteral(".a1.DAT.lumo-2f9a1c"));
        WriteFileBytes(left, Cat);
        WriteFileBytes(others, Cat);
        Lists().WordListPath = ListPath(name);
        OpenWordList();
        SaveDatabase();
        QCOMPARE(ReadFileBytes(ListPath(name)), Cat + Ant);
        QVERIFY(!QFileInfo::exists(left));
        QVERIFY(QFileInfo::exists(others));
    }

    void compactingTheBackupItselfKeepsEveryWord()
    {
        // The natural way to recover: open DATABASE.BAK from the current folder as the list.
        const QByteArray original = Cat + Gone1 + Ant + Bee;
        WriteFileBytes(Backup(), original);
        Lists().WordListPath = Backup();
        OpenWordList();
        SaveDatabase();
        // List and backup are one path here. The compacted list has to win: were the backup
        // written last, the tombstone would be back, and were it made half-way, words could be
        // lost.
        QCOMPARE(ReadFileBytes(Backup()), Cat + Ant + Bee);
        QCOMPARE(Lists().RecordCount, qint16(3));
        QCOMPARE(TemporaryFiles(), QStringList());
    }

    void compactingThroughALinkKeepsTheLink()
    {
        const QByteArray original = Cat + Gone1 + Ant;
        WriteFileBytes(ListPath(QStringLiteral("REAL.DAT")), original);
        // LIST.DAT is a symbolic link to REAL.DAT. Renaming the new list onto the link's own path
        // would put a plain file there and leave REAL.DAT as it was.
        QVERIFY(QFile::link(ListPath(QStringLiteral("REAL.DAT")), ListPath()));
        Lists().WordListPath = ListPath();
        OpenWordList();
        SaveDatabase();
        QVERIFY(QFileInfo(ListPath()).isSymLink());
        QCOMPARE(ReadFileBytes(ListPath(QStringLiteral("REAL.DAT"))), Cat + Ant);
        // The backup holds the words of the file behind the link, not another link to it.
        QCOMPARE(ReadFileBytes(Backup()), original);
    }

    void errorReportHasTheExactText()
    {
        (*Fake)->ExpectMessageBox([](const QString& text) {
            // An error made from a bare number has no file, so the brackets after the description
            // are missing here.
            QCOMPARE(text, QStringLiteral("ERROR\r\rModule: Hangman1 - KillFile\rError Number: 75\r"
                                          "Description: Path/File access error\r"));
            QVERIFY(!text.contains(QLatin1Char('\n')));
        });
        ReportError(QStringLiteral("Hangman1 - KillFile"), RunError::FromNumber(75));
    }

    void errnoMapsToClassicNumbers_data()
    {
        QTest::addColumn<int>("err");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("number");
        // ENOENT alone does not say what is missing, so the path decides: 53 when its folder
        // exists and only the file is absent, 76 when the folder itself is not there.
        QTest::newRow("missing file") << ENOENT << QDir::tempPath() + "/no-such-file" << 53;
        QTest::newRow("missing folder") << ENOENT << "/no/such/folder/file" << 76;
        QTest::newRow("access") << EACCES << "" << 70;
        QTest::newRow("cross-device") << EXDEV << "" << 74;
        QTest::newRow("disk full") << ENOSPC << "" << 61;
        QTest::newRow("too many") << EMFILE << "" << 67;
        QTest::newRow("folder") << EISDIR << "" << 75;
    }
    void errnoMapsToClassicNumbers()
    {
        QFETCH(int, err);
        QFETCH(QString, path);
        QFETCH(int, number);
        QCOMPARE(RunError::FromErrno(err, path).Number, number);
    }

    void recordFilesFollowTheClassicRules()
    {
        const int file = RecordFile::FreeFile();
        // LIST.DAT does not exist yet: opening for records creates it. From then on the number is
        // taken, and FreeFile gives a different one.
        RecordFile::OpenRandom(file, ListPath(), 133);
        QVERIFY(RecordFile::FreeFile() != file);
        RecordFile::PutRecords(file, 1, Cat + Ant);
        // Only record 1 is replaced. The file stays two records long, 266 bytes, and Ant in record
        // 2 is untouched.
        RecordFile::PutRecord(file, 1, Bee);
        QCOMPARE(RecordFile::LengthOf(file), qint64(266));
        QCOMPARE(RecordFile::FileLength(ListPath()), qint64(266));
        QCOMPARE(RecordFile::GetRecord(file, 2), Ant);
        try {
            // Record 3 would start at byte 266, right where the file ends. Reading there must
            // throw instead of giving back an empty record.
            RecordFile::GetRecord(file, 3);
            QFAIL("read past the end");
        } catch (const RunError& error) {
            QCOMPARE(error.Number, 62);
        }
        RecordFile::Close(file);
        try {
            // Unlike OpenRandom, this must not create the file; a missing one is error 53.
            RecordFile::TestOpenForReading(ListPath(QStringLiteral("nothing.dat")));
            QFAIL("opened a missing file");
        } catch (const RunError& error) {
            QCOMPARE(error.Number, 53);
        }
        // A write through one number drops what another number open on the file has read ahead.
        const int writer = RecordFile::FreeFile();
        RecordFile::OpenRandom(writer, ListPath(), 133);
        const int reader = RecordFile::FreeFile();
        RecordFile::OpenRandom(reader, ListPath(), 133);
        QCOMPARE(RecordFile::GetRecord(reader, 1), Bee); // read ahead before the writes
        RecordFile::PutRecords(writer, 1, Ant + Ant + Ant);
        // The reader last saw two records starting with Bee. From what it had read ahead, record 3
        // would be past the end and record 1 would still be Bee.
        QCOMPARE(RecordFile::GetRecord(reader, 3), Ant);
        QCOMPARE(RecordFile::GetRecord(reader, 1), Ant);
        QCOMPARE(RecordFile::FileLength(ListPath()), qint64(3 * 133));
        RecordFile::Close(writer);
        RecordFile::Close(reader);
    }

    // Two holders, and a number closed under one of them and given to the other: each handle
    // still reaches only the file it opened, and closing it leaves the other's file open.
    void aHandleOwnsOnlyTheFileItOpened()
    {
        WriteFileBytes(ListPath(QStringLiteral("A.DAT")), Ant);
        WriteFileBytes(ListPath(QStringLiteral("B.DAT")), Bee);
        RecordFile::Handle first;
        first.Open(ListPath(QStringLiteral("A.DAT")), 133);
        const int number = first.Number();
        RecordFile::CloseAll(); // as the program's end, or a compaction of old, closes everything
        // Closing everything frees all the numbers, and they are given out again from the lowest.
        // With as many handles as the old number, the last one gets exactly that number.
        std::vector<RecordFile::Handle> others(static_cast<size_t>(number));
        for (RecordFile::Handle& other : others)
            other.Open(ListPath(QStringLiteral("B.DAT")), 133);
        RecordFile::Handle& second = others.back();
        QCOMPARE(second.Number(), number); // the freed number is given out again
        // `first` must notice that its number now stands for somebody else's file and report 0,
        // which means no file.
        QCOMPARE(first.Number(), 0);
        try {
            RecordFile::GetRecord(first, 1);
            QFAIL("read through a handle whose file was closed");
        } catch (const RunError& error) {
            // 52 is the error for a bad file number. The danger is a quiet success, with Bee read
            // out of a file this handle never opened.
            QCOMPARE(error.Number, 52);
        }
        // This close must do nothing: passing the old number on would close B.DAT under `second`.
        first.Close();
        first.Open(ListPath(QStringLiteral("A.DAT")), 133);
        QVERIFY(first.Number() != number);
        QCOMPARE(RecordFile::GetRecord(second, 1), Bee);
        QCOMPARE(RecordFile::GetRecord(first, 1), Ant);
        RecordFile::Handle moved = std::move(first);
        // A handle moved from holds nothing.
        QCOMPARE(first.Number(), 0); // NOLINT(bugprone-use-after-move)
        QCOMPARE(RecordFile::GetRecord(moved, 1), Ant);
        // After the move only `moved` holds A.DAT. Closing the other handle must not reach it.
        second.Close();
        QCOMPARE(RecordFile::GetRecord(moved, 1), Ant);
    }

    void aListThatMayOnlyBeReadOpensForReading()
    {
        WriteFileBytes(ListPath(), Cat + Ant);
        FaultyFiles::FailOpen("/lists/LIST.DAT", EACCES); // refused for writing only
        Lists().WordListPath = ListPath();
        OpenWordList();
        QVERIFY(RecordFile::IsOpen(Lists().WordListFile));
        QCOMPARE(Items().size(), 2);
        try {
            RecordFile::PutRecord(Lists().WordListFile, 1, Bee);
            QFAIL("wrote to a list opened for reading");
        } catch (const RunError& error) {
            // The write is refused as 75 when it is tried, so a caller has to be ready for this
            // error even though the list opened without one.
            QCOMPARE(error.Number, 75);
        }
        QCOMPARE(ReadFileBytes(ListPath()), Cat + Ant);
    }

    void findInSortedListHalvesIgnoringCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::newRow("first") << "ANT" << 0;
        // The sorted order is ant, bee, Cat, emu, yak, so "cat" is index 2. The spaces around the
        // text and the capital in the list must not matter.
        QTest::newRow("middle") << "  cat " << 2;
        QTest::newRow("last") << "Yak" << 4;
        // "cow" would belong between Cat and emu, so the search narrows down to a neighbour and
        // must still answer -1.
        QTest::newRow("absent") << "cow" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void findInSortedListHalvesIgnoringCase()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        SortedListBox list;
        // The words go in unsorted, since halving works only because the list box sorts them
        // itself. Trailing spaces, as in "emu  ", are what padded words from a record have.
        for (const char* word : {"yak", "Cat", "ant", "emu  ", "bee"})
            list.AddItem(QLatin1String(word));
        int clicks = 0;
        connect(&list, &SortedListBox::Click, this, [&clicks] { ++clicks; });
        QCOMPARE(FindInSortedList(text, &list), index);
        // A hit selects the item and so raises Click exactly once; a miss must raise none, or the
        // selection would seem to have changed.
        QCOMPARE(clicks, index >= 0 ? 1 : 0);
        if (index >= 0)
            QCOMPARE(list.ListIndex(), index);
        SortedListBox empty;
        // An empty list has no middle item to look at, so the search must end before its first
        // comparison.
        QCOMPARE(FindInSortedList(text, &empty), -1);
    }
};

QTEST_MAIN(WordListTest)
#include "tst_wordlist.moc"
