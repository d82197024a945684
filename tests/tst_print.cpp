// SPDX-License-Identifier: MIT
#include "app/PrintCommands.h"
#include "app/WordSheet.h"
#include "core/GameRound.h"
#include "platform/FormRegistry.h"
#include "support/FaultyFiles.h"
#include "support/ShellSupport.h"
#include "support/WindowTestFixture.h"
#include "support/WordFiles.h"
#include "wordlist/Hangman1.h"
#include "wordlist/SheetWords.h"

#include <QDir>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <cerrno>

using namespace Hangman1;

// Lets the test tables carry these types from addColumn to QFETCH. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(Sheet)
Q_DECLARE_METATYPE(SheetOutput)

namespace {

// Both tools are asked for, because the tests read the text with one and draw the pages with the
// other.
bool HavePoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

// A macro and not a function, because QSKIP returns from the function it is written in and has to
// leave the test itself. The loop makes it a single statement that takes its semicolon.
#define REQUIRE_POPPLER()                                                                                    \
    do {                                                                                                     \
        if (!HavePoppler())                                                                                  \
            QSKIP("pdftotext and pdftoppm (poppler-utils) are not installed");                               \
    } while (false)

// What pdftotext reads in a PDF, its pages ended by form feeds.
QStringList PdfPageTexts(const QString& pdf)
{
    QProcess tool;
    // The final dash sends the text to standard output, and the encoding is named because the
    // sheets hold characters outside ASCII.
    tool.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    tool.waitForFinished(60000);
    QStringList pages = QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\f'));
    // A form feed ends the last page too, so "A\fB\f" splits into A, B and an empty piece, which
    // is removed. A tool that fails gives no output and so no pages, and the page counts then do
    // not match.
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QString PdfText(const QString& pdf) { return PdfPageTexts(pdf).join(QLatin1Char('\n')); }

// Every page of the PDF as pdftoppm renders it, in order.
QList<QImage> PdfPageImages(const QString& pdf, const QString& folder)
{
    // 30 dots per inch are plenty for telling ink from blank paper and keep the images small. The
    // folder must hold no page images of another PDF, since the pattern below would pick them up
    // as well.
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), pdf,
                       folder + QStringLiteral("/page")});
    QList<QImage> images;
    const QDir dir(folder);
    // Sorting by name gives the page order because pdftoppm pads its page numbers with zeros to
    // equal length.
    for (const QString& name : dir.entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name))
        images << QImage(dir.filePath(name));
    return images;
}

// Dark pixels above the page's foot, which every page has.
int DarkPixelsAboveFoot(const QImage& image)
{
    int dark = 0;
    // Counts the upper eight tenths, so of 350 rows the first 280. The foot alone would otherwise
    // make an empty page look printed.
    for (int y = 0; y < image.height() * 8 / 10; ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

// The text without spaces and line breaks: a box's letter, a wrapped line, come apart in it.
QString Squeezed(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }

// The word as the game draws it on its board, character by character: owl becomes OWL, and x-ray
// becomes X-RAY with its hyphen kept.
QString BoardWord(const QString& word)
{
    QString letters;
    for (QChar c : word)
        letters += GameRound::BoardLetter(c);
    return letters;
}

void WritePdf(const WordSheet& document, Sheet sheet, const QString& path)
{
    // Paper and margins are fixed here, so the page breaks do not depend on the locale. The writer
    // is gone when the function returns, and the file is then complete for reading.
    QPdfWriter writer(path);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    QVERIFY(document.Paint(sheet, writer));
}

// The real list from the build folder, read in place and not copied to the work folder.
QString ThemedList() { return QStringLiteral(LUMO_BUILD_DIR "/ANIMALS.DAT"); }

// Too long for one line, so it shows whether wrapped text keeps all its words. Comparisons with it
// have to go through Squeezed.
const QString LongDefinition = QStringLiteral("An insect that lives in a colony with thousands of others, "
                                              "carries crumbs many times its own weight home");

QByteArray FixtureList()
{
    // Out of order on purpose, with one record for each special case: a deleted word, a clue that
    // gives away its own word, a capital inside a lower-case list, a hyphen and a clue that wraps.
    // The sheets must number the live words ant, Bee, owl, wolf, x-ray from 1 to 5.
    return ListBytes({{QStringLiteral("wolf"), QStringLiteral("A wild dog that hunts in a pack")},
                      {QStringLiteral("yak"), QStringLiteral("Gone from the list"), WordRecord::DeletedFlag},
                      {QStringLiteral("owl"), QStringLiteral("An owl hoots at night; OWLS see in the dark")},
                      {QStringLiteral("Bee"), QStringLiteral("It makes honey")},
                      {QStringLiteral("x-ray"), QStringLiteral("A picture of your bones")},
                      {QStringLiteral("ant"), LongDefinition}});
}

} // namespace

// The Print menu's documents, as PDF read back with poppler, and its commands with the scripted
// dialogs.
class PrintTest : public QObject, public WindowTestFixture {
    Q_OBJECT

    ShellSupport::TestSettingsStore Store;

    QString Path(const QString& name) const { return Work->filePath(name); }

    QString OpenFixtureList(const QString& name = QStringLiteral("ZOO.DAT"),
                            const QByteArray& bytes = FixtureList())
    {
        QString path = Path(name);
        // The bytes are on disk before the list is opened, and the path is set first because
        // OpenWordList takes no argument.
        WriteFileBytes(path, bytes);
        Lists().WordListPath = path;
        OpenWordList();
        return path;
    }

    QStringList FixtureText(Sheet sheet)
    {
        const QString pdf = Path(QStringLiteral("fixture.pdf"));
        // Reads the words straight from the file and paints them, so these tests check the sheet
        // without the Print menu or its dialogs.
        WritePdf(WordSheet(QStringLiteral("ZOO.DAT"), ReadSheetWords(OpenFixtureList()), false), sheet, pdf);
        return PdfPageTexts(pdf);
    }

private slots:
    void init() { StartTest(); }
    void cleanup()
    {
        InstallPrintDialog({});
        EndTest();
    }

    void themedListDocuments_data()
    {
        QTest::addColumn<Sheet>("sheet");
        QTest::addRow("word list") << Sheet::WordList;
        QTest::addRow("worksheet") << Sheet::Worksheet;
        QTest::addRow("answer key") << Sheet::AnswerKey;
    }
    void themedListDocuments()
    {
        REQUIRE_POPPLER();
        QFETCH(Sheet, sheet);
        const std::vector<SheetWord> words = ReadSheetWords(ThemedList());
        // Enough entries to run over more than three pages, so that page breaks and page numbers
        // are really put to the test.
        QVERIFY(words.size() > 200);
        const QString pdf = Path(QStringLiteral("animals.pdf"));
        WritePdf(WordSheet(QStringLiteral("ANIMALS.DAT"), words, false), sheet, pdf);
        // A failed check inside WritePdf returns from WritePdf alone, so the failure is asked for
        // here before the PDF is read.
        if (QTest::currentTestFailed())
            return;
        const QStringList pages = PdfPageTexts(pdf);
        const QList<QImage> images = PdfPageImages(pdf, Work->path());
        QVERIFY(pages.size() > 3);
        // Two independent readings of the PDF must agree on its pages before text and image are
        // looked at side by side.
        QCOMPARE(images.size(), pages.size());
        for (int i = 0; i < pages.size(); ++i) {
            QVERIFY2(pages[i].contains(QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size())),
                     qPrintable(pages[i]));
            QVERIFY2(DarkPixelsAboveFoot(images[i]) > 20,
                     qPrintable(QStringLiteral("page %1 is blank").arg(i + 1)));
        }
        // The foot is left out: pdftotext may read it amid the last entry's boxes.
        QString text;
        // The number in the foot changes from page to page, so each foot is taken out of its own
        // page before the texts are joined. An entry split by a page break then reads on without a
        // gap.
        for (int i = 0; i < pages.size(); ++i)
            text += Squeezed(pages[i])
                        .remove(Squeezed(QStringLiteral("ANIMALS.DAT \u2014 ") + WordSheet::SheetName(sheet)))
                        .remove(Squeezed(QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size())));
        // Each search starts behind the start of the entry found before, so an entry that is
        // present but too early counts as missing. This is how the order is checked.
        qsizetype at = 0;
        for (int i = 0; i < int(words.size()); ++i) {
            const SheetWord& word = words[size_t(i)];
            // The word list prints the word and its definition. The other two print a number,
            // counted from 1, and the clue as the game's hint shows it, with the word blanked out.
            const QString entry = sheet == Sheet::WordList
                                      ? word.Word + word.Definition
                                      : QString::number(i + 1) + QLatin1Char('.') +
                                            GameRound::HintText(word.Word, word.Definition);
            // In the answer key the letters in the boxes follow the clue directly once the spaces
            // are gone. For the other sheets nothing is added.
            const QString answer = sheet == Sheet::AnswerKey ? BoardWord(word.Word) : QString();
            const qsizetype found = text.indexOf(Squeezed(entry) + answer, at);
            QVERIFY2(found >= 0,
                     qPrintable(
                         QStringLiteral("entry %1 (%2) missing or out of order").arg(i + 1).arg(word.Word)));
            at = found + 1;
        }
    }

    void fixtureWordListHasLiveWordsInListOrder()
    {
        REQUIRE_POPPLER();
        // Pages are joined without a separator and all white space is removed, so line wraps and
        // page breaks do not matter to the search.
        const QString text = Squeezed(FixtureText(Sheet::WordList).join(QString()));
        // Alphabetical without regard to case: Bee stands between ant and owl, although a capital
        // would sort first by its character code.
        const QStringList order{QStringLiteral("ant") + LongDefinition, QStringLiteral("BeeItmakeshoney"),
                                QStringLiteral("owlAnowlhootsatnight;OWLSseeinthedark"),
                                QStringLiteral("wolfAwilddogthathuntsinapack"),
                                QStringLiteral("x-rayApictureofyourbones")};
        qsizetype at = 0;
        for (const QString& entry : order) {
            const qsizetype found = text.indexOf(Squeezed(entry), at);
            QVERIFY2(found >= 0, qPrintable(entry));
            at = found + 1;
        }
        // The deleted record must leave neither its word nor its definition behind.
        QVERIFY(!text.contains(QStringLiteral("yak")));
        QVERIFY(!text.contains(QStringLiteral("Gone")));
    }

    void fixtureWorksheetHidesTheAnswers()
    {
        REQUIRE_POPPLER();
        const QStringList pages = FixtureText(Sheet::Worksheet);
        QCOMPARE(pages.size(), 1);
        const QString& text = pages.constFirst();
        QVERIFY(text.contains(QStringLiteral("Name:")));
        // The number 3 shows that entries are counted in sorted order. The blank covers the word
        // inside OWLS too and leaves the S, as in the game's hint.
        QVERIFY(text.contains(QStringLiteral("3. An ___ hoots at night; ___S see in the dark")));
        // Searched without regard to case, as an answer in capitals would give it away just as
        // well. For x-ray the part after the hyphen is enough.
        for (const char* answer : {"wolf", "owl", "bee", "ant", "ray"})
            QVERIFY2(!text.contains(QLatin1String(answer), Qt::CaseInsensitive), answer);
        // The hyphen of X-RAY is no letter to guess: it stands unboxed, in place.
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("^\\s*-\\s*$"),
                                                 QRegularExpression::MultilineOption)));
        QVERIFY(Squeezed(text).contains(Squeezed(QStringLiteral("1. ") + LongDefinition)));
        // The last number is 5 and not 6, because the deleted yak takes no number.
        QVERIFY(text.contains(QStringLiteral("5. A picture of your bones")));
    }

    void fixtureAnswerKeyFillsTheBoxes()
    {
        REQUIRE_POPPLER();
        const QString text = Squeezed(FixtureText(Sheet::AnswerKey).join(QString()));
        // The line for a pupil's name belongs to the worksheet.
        QVERIFY(!text.contains(QStringLiteral("Name:")));
        // Each entry is number, clue and answer in one string, so an answer in the boxes of
        // another entry would not match. Bee is filled in with capitals like the others.
        const QStringList entries{
            QStringLiteral("1.") + Squeezed(LongDefinition) + QStringLiteral("ANT"),
            QStringLiteral("2.ItmakeshoneyBEE"), QStringLiteral("3.An___hootsatnight;___SseeinthedarkOWL"),
            QStringLiteral("4.AwilddogthathuntsinapackWOLF"), QStringLiteral("5.ApictureofyourbonesX-RAY")};
        for (const QString& entry : entries)
            QVERIFY2(text.contains(entry), qPrintable(entry));
    }

    // What no key guesses stands in place of a box: an accented letter too, unless accents are
    // guessed by their plain key.
    void worksheetBoxesTheLettersTheGameAsksFor_data()
    {
        // Passed to WordSheet as its last argument: whether an accented letter is guessed by its
        // plain key.
        QTest::addColumn<bool>("accents");
        QTest::addColumn<bool>("shown");
        QTest::addRow("accents by plain key") << true << false;
        QTest::addRow("plain letters only") << false << true;
    }
    void worksheetBoxesTheLettersTheGameAsksFor()
    {
        REQUIRE_POPPLER();
        QFETCH(bool, accents);
        QFETCH(bool, shown);
        const QString pdf = Path(QStringLiteral("accents.pdf"));
        WritePdf(WordSheet(QStringLiteral("CAFE.DAT"),
                           {{QStringLiteral("café"), QStringLiteral("Où l'on boit")}}, accents),
                 Sheet::Worksheet, pdf);
        // The clue holds no é, so a capital É in the text can come just from the word. It shows
        // when it is printed as given and is missing when it has to be guessed.
        QCOMPARE(PdfText(pdf).contains(QStringLiteral("É")), shown);
    }

    // Each Print menu item runs its command once, also after a second load of the window.
    void theMenuRunsItsCommandOnce()
    {
        // The window is loaded and then FormLoad runs again, which would connect the menu items
        // twice if it did not guard against it. With no list open the command beeps, so the single
        // beep expected stands for a single run.
        Hangman& game = ShellSupport::LoadGame();
        game.FormLoad();
        (*Fake)->ExpectBeep();
        game.PdfWorksheetMenu->trigger();
    }

    void nothingToPrintBeeps_data()
    {
        QTest::addColumn<bool>("listOpen");
        QTest::addColumn<SheetOutput>("output");
        QTest::addRow("no list, printer") << false << SheetOutput::Printer;
        QTest::addRow("no list, PDF") << false << SheetOutput::Pdf;
        QTest::addRow("only deleted words, printer") << true << SheetOutput::Printer;
        QTest::addRow("only deleted words, PDF") << true << SheetOutput::Pdf;
    }
    void nothingToPrintBeeps()
    {
        QFETCH(bool, listOpen);
        QFETCH(SheetOutput, output);
        // A list whose one record is deleted is open and yet has no word to print, which must end
        // the same way as having no list.
        if (listOpen)
            OpenFixtureList(
                QStringLiteral("GONE.DAT"),
                ListBytes({{QStringLiteral("yak"), QStringLiteral("Gone"), WordRecord::DeletedFlag}}));
        bool asked = false;
        // The assignment notes the call and accepts the dialog at once, so a command that went on
        // to printing would be noticed.
        InstallPrintDialog([&asked](QPrinter&) { return asked = true; });
        (*Fake)->ExpectBeep();
        PrintSheet(Form<Hangman>(), Sheet::Worksheet, output);
        QVERIFY(!asked);
    }

    void savesThePdfTheUserNames()
    {
        REQUIRE_POPPLER();
        OpenFixtureList();
        const QString target = Path(QStringLiteral("key.pdf"));
        (*Fake)->ExpectOpenFile(target);
        PrintSheet(Form<Hangman>(), Sheet::AnswerKey, SheetOutput::Pdf);
        // The fake answers opening and saving alike, so the request itself has to show that this
        // was a save, with the name suggested from the list's base name and the sheet.
        const FileDialogRequest request = (*Fake)->Calls.front().Request;
        QVERIFY(request.Save);
        QCOMPARE(request.DefaultSuffix, QStringLiteral("pdf"));
        QCOMPARE(request.FileName, QStringLiteral("ZOO Answer Key.pdf"));
        QCOMPARE(request.Title, QStringLiteral("Save Answer Key as PDF"));
        QVERIFY(ReadFileBytes(target).startsWith("%PDF-"));
        QVERIFY(Squeezed(PdfText(target)).contains(QStringLiteral("ApictureofyourbonesX-RAY")));
        // The busy state must be over again once the command returns.
        QVERIFY(!(*Fake)->Busy);
    }

    // A4, or Letter where the locale measures in inches.
    void pdfPaperFollowsTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("mediaBox");
        // Sizes in points, 72 to the inch: Letter is 612 by 792 and A4 is 595 by 842. English
        // alone does not decide it, as en_GB gets A4.
        QTest::addRow("en_US") << QStringLiteral("en_US")
                               << QByteArray("/MediaBox [0 0 612.000000 792.000000]");
        QTest::addRow("en_GB") << QStringLiteral("en_GB")
                               << QByteArray("/MediaBox [0 0 595.000000 842.000000]");
        QTest::addRow("fr_FR") << QStringLiteral("fr_FR")
                               << QByteArray("/MediaBox [0 0 595.000000 842.000000]");
    }
    void pdfPaperFollowsTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QByteArray, mediaBox);
        OpenFixtureList();
        // A copy of the current default, since setDefault changes the locale for the whole process
        // and later tests.
        const QLocale previous;
        QLocale::setDefault(QLocale(locale));
        const QString target = Path(QStringLiteral("paper.pdf"));
        (*Fake)->ExpectOpenFile(target);
        PrintSheet(Form<Hangman>(), Sheet::WordList, SheetOutput::Pdf);
        // Put back before the check, because a failing QVERIFY leaves the function at once.
        QLocale::setDefault(previous);
        QVERIFY(ReadFileBytes(target).contains(mediaBox));
    }

    void cancelledSaveWritesNothing()
    {
        OpenFixtureList();
        // Hidden files are listed too, so a temporary file left behind would show in the
        // comparison.
        const QStringList before =
            QDir(Work->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        (*Fake)->ExpectOpenFile({});
        PrintSheet(Form<Hangman>(), Sheet::Worksheet, SheetOutput::Pdf);
        QCOMPARE(QDir(Work->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 before);
    }

    void failedSaveIsReportedAndKeepsTheOldFile_data()
    {
        // An err of 0 arms no write fault; there the missing folder is the failure.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("err");
        QTest::addColumn<int>("number");
        QTest::addRow("disk full") << QStringLiteral("old.pdf") << ENOSPC << ErrorNumber::DiskFull;
        QTest::addRow("I/O error") << QStringLiteral("old.pdf") << EIO << ErrorNumber::DeviceIO;
        QTest::addRow("no such folder")
            << QStringLiteral("missing/new.pdf") << 0 << ErrorNumber::PathNotFound;
    }
    void failedSaveIsReportedAndKeepsTheOldFile()
    {
        QFETCH(QString, name);
        QFETCH(int, err);
        QFETCH(int, number);
        OpenFixtureList();
        const QString target = Path(name);
        // The old file can be laid down just where the folder exists. In the row without a folder
        // there is nothing to preserve.
        if (QFileInfo(target).dir().exists())
            WriteFileBytes(target, "old bytes");
        (*Fake)->ExpectOpenFile(target);
        (*Fake)->ExpectMessageBox([&](const QString& text) {
            QVERIFY2(text.contains(QStringLiteral("Error Number: %1").arg(number)), qPrintable(text));
            QVERIFY2(text.contains(target), qPrintable(text));
        });
        // Armed after the list and the old file are written, so that the save is what meets the
        // fault.
        if (err != 0)
            FaultyFiles::FailWrites(err);
        PrintSheet(Form<Hangman>(), Sheet::WordList, SheetOutput::Pdf);
        // Disarmed before the checks, since one that fails would leave the function with the fault
        // still on.
        FaultyFiles::Disarm();
        // The rows with a write fault had a file before and must still have it, with its old
        // bytes. The row without a folder must not gain one.
        QCOMPARE(QFileInfo::exists(target), err != 0);
        if (err != 0)
            QCOMPARE(ReadFileBytes(target), QByteArray("old bytes"));
        QVERIFY(!(*Fake)->Busy);
    }

    void printsWhatThePrintDialogSetUp_data()
    {
        QTest::addColumn<bool>("print");
        // 0 leaves the print range as it is; another number prints that page alone.
        QTest::addColumn<int>("fromPage");
        QTest::addColumn<QStringList>("pageFeet");
        QTest::addRow("every page") << true << 0
                                    << QStringList{QStringLiteral("Page 1 of 3"),
                                                   QStringLiteral("Page 2 of 3"),
                                                   QStringLiteral("Page 3 of 3")};
        QTest::addRow("page 2 alone") << true << 2 << QStringList{QStringLiteral("Page 2 of 3")};
        QTest::addRow("cancelled") << false << 0 << QStringList{};
    }
    void printsWhatThePrintDialogSetUp()
    {
        REQUIRE_POPPLER();
        QFETCH(bool, print);
        QFETCH(int, fromPage);
        QFETCH(QStringList, pageFeet);
        QByteArray bytes;
        // The names are padded to three digits, w000 to w029, so that sorting keeps them in number
        // order. Thirty entries fill the three pages that the rows expect.
        for (int i = 0; i < 30; ++i)
            bytes += RecordBytes(QStringLiteral("w%1").arg(i, 3, 10, QLatin1Char('0')),
                                 QStringLiteral("Clue %1").arg(i));
        OpenFixtureList(QStringLiteral("MANY.DAT"), bytes);
        const QString printed = Path(QStringLiteral("printed.pdf"));
        // Takes the place of the print dialog: sets the printer up as a user would and answers
        // whether to print. A file name ending in .pdf makes QPrinter write a PDF that can be read
        // back.
        InstallPrintDialog([&](QPrinter& printer) {
            printer.setOutputFileName(printed);
            if (fromPage > 0) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setFromTo(fromPage, fromPage);
            }
            return print;
        });
        PrintSheet(Form<Hangman>(), Sheet::Worksheet, SheetOutput::Printer);
        QCOMPARE(QFileInfo::exists(printed), print);
        // After a cancelled dialog there is no file to read.
        if (!print)
            return;
        const QStringList pages = PdfPageTexts(printed);
        // Page 2 alone gives a single page that still says "of 3", so the total counts the whole
        // document and not the range printed.
        QCOMPARE(pages.size(), pageFeet.size());
        for (int i = 0; i < pages.size(); ++i)
            QVERIFY2(pages[i].contains(pageFeet[i]), qPrintable(pages[i]));
    }
};

// Creates the application object, which fonts and windows need, before the first test runs.
QTEST_MAIN(PrintTest)
#include "tst_print.moc"
