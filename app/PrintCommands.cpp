// SPDX-License-Identifier: MIT
#include "app/PrintCommands.h"

#include "core/DialogService.h"
#include "core/ProgramFiles.h"
#include "core/SafeSave.h"
#include "core/Steps.h"
#include "platform/ProgramWindow.h"
#include "wordlist/Hangman1.h"

#include <QBuffer>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QStandardPaths>

#include <optional>
#include <utility>

using namespace Hangman1;

namespace {

// Turns the open word list into a printable sheet and sends it to a printer or into a PDF file.
// PrintSheet first gets the document from OpenListSheet and stops when there is none. The paper
// path then prepares a QPrinter, lets the dialog change it and paints; the PDF path asks for a
// file name, paints into memory and writes the bytes afterwards. Both share the margins, the
// document name and WordSheet's painting, and each reports failures under its own text.
const QString PrintWhere = QStringLiteral("Hangman - PrintSheet");
const QString PdfWhere = QStringLiteral("Hangman - SaveSheetAsPdf");
constexpr int PrintHelpContext = 13;
constexpr qreal MarginMm = 15;

// The dialog writes the user's choices straight into `printer`, so the caller reads them from
// there. False means the user backed out and nothing should be painted.
bool RealPrintDialog(QPrinter& printer)
{
    QPrintDialog dialog(&printer, ProgramWindow::OwnerFor());
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
    // The dialog is the shortcut's parent and destroys it on return.
    const auto* help = new QShortcut(QKeySequence(Qt::Key_F1), &dialog);
    QObject::connect(help, &QShortcut::activated, &dialog, [] {
        Dialogs().ShowHelp(ApplicationHelpFile(), HelpCommand::Context, PrintHelpContext);
    });
    return dialog.exec() == QDialog::Accepted;
}

// Held in a function-local static, made at the first call, and returned by reference so that
// InstallPrintDialog can replace it in place.
PrintDialog& CurrentPrintDialog()
{
    static PrintDialog dialog = RealPrintDialog;
    return dialog;
}

// A4, or Letter where the locale measures in inches.
QPageSize LocalePageSize()
{
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                : QPageSize::A4);
}

QMarginsF SheetMargins() { return {MarginMm, MarginMm, MarginMm, MarginMm}; }

// The open list's documents, or nothing (after a beep or a report) when there is nothing to print.
std::optional<WordSheet> OpenListSheet(const QString& where)
{
    const QString path = Lists().WordListPath;
    if (path.isEmpty()) {
        Dialogs().Beep();
        return {};
    }
    // One handler serves both the reader and the step around it, so either kind of error names the
    // list's path.
    const auto report = [&](const RunError& error) { ReportError(where, AboutFile(error, path)); };
    std::vector<SheetWord> words;
    if (!TryStep([&] { words = ReadSheetWords(path, report); }, report))
        return {};
    if (words.empty()) {
        Dialogs().Beep();
        return {};
    }
    return WordSheet(QFileInfo(path).fileName(), std::move(words), CurrentRound().AccentsByPlainLetter());
}

// "ANIMALS Worksheet": the print job's name, from which the print dialog proposes a file name, and
// the name the PDF save dialog proposes.
QString DocumentName(Sheet sheet)
{
    // Only the last suffix is dropped: a list file "my.animals.txt" gives "my.animals" before the
    // sheet's name.
    return QFileInfo(Lists().WordListPath).completeBaseName() + QLatin1Char(' ') +
           WordSheet::SheetName(sheet);
}

void PaintFailed(const QString& where) { ReportError(where, RunError::FromNumber(ErrorNumber::DeviceIO)); }

void PrintOnPaper(const WordSheet& document, Sheet sheet)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(DocumentName(sheet));
    // Without a printer to ask (printing to a file), the locale's paper.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setPageSize(LocalePageSize());
    // The name, paper and margins are set before the dialog runs, so that what the user changes
    // there wins over them.
    printer.setPageMargins(SheetMargins(), QPageLayout::Millimeter);
    if (!CurrentPrintDialog()(printer))
        return;
    // The range is read only after the dialog has been accepted; unless the user chose a page
    // range, the span keeps its default.
    PageSpan span;
    if (printer.printRange() == QPrinter::PageRange)
        span = {printer.fromPage(), printer.toPage()};
    Dialogs().SetBusyPointer(true);
    const bool painted = document.Paint(sheet, printer, span);
    // The pointer goes back to normal before a failure is reported, so the message does not appear
    // under a busy pointer.
    Dialogs().SetBusyPointer(false);
    if (!painted)
        PaintFailed(PrintWhere);
}

QString SaveDialogTitle(Sheet sheet)
{
    // Each title is written out as a literal because Qt's translation tools collect texts from the
    // source and cannot see one put together at run time.
    switch (sheet) {
    case Sheet::WordList: return QCoreApplication::translate("PrintCommands", "Save Word List as PDF");
    case Sheet::Worksheet: return QCoreApplication::translate("PrintCommands", "Save Worksheet as PDF");
    case Sheet::AnswerKey: return QCoreApplication::translate("PrintCommands", "Save Answer Key as PDF");
    }
    return {};
}

// Where to save: the proposed name is the list's and the document's ("ANIMALS Worksheet.pdf"),
// in the user's documents folder.
QString AskPdfPath(Sheet sheet)
{
    FileDialogRequest request;
    request.Filter = QCoreApplication::translate("PrintCommands",
                                                 "PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*");
    request.Title = SaveDialogTitle(sheet);
    // Cancel is to come back as an empty path, which SaveAsPdf tests, and not as an error.
    request.CancelError = false;
    request.Folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder may be unknown or not exist yet; the request then names no folder.
    if (!QFileInfo(request.Folder).isDir())
        request.Folder.clear();
    request.Save = true;
    request.DefaultSuffix = QStringLiteral("pdf");
    request.FileName = DocumentName(sheet) + QStringLiteral(".pdf");
    return Dialogs().OpenFile(request);
}

// The whole PDF, made in memory so that the file is written only once it is complete; empty when
// it could not be painted.
QByteArray PdfBytes(const WordSheet& document, Sheet sheet)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer points to the buffer, so it is declared inside and is gone before the bytes
        // are read. An early return from here gives the empty array that SaveAsPdf takes as a
        // failure.
        QPdfWriter writer(&buffer);
        writer.setTitle(DocumentName(sheet));
        writer.setCreator(ApplicationTitle());
        writer.setPageLayout(QPageLayout(LocalePageSize(), QPageLayout::Portrait, SheetMargins(),
                                         QPageLayout::Millimeter));
        if (!document.Paint(sheet, writer))
            return {};
    }
    return buffer.data();
}

void SaveAsPdf(const WordSheet& document, Sheet sheet)
{
    const QString path = AskPdfPath(sheet);
    if (path.isEmpty())
        return;
    // Painting comes before any writing: when it fails, a file already at `path` has not been
    // touched.
    Dialogs().SetBusyPointer(true);
    const QByteArray bytes = PdfBytes(document, sheet);
    // Holds an error from either step until the busy pointer is off; only then is it reported.
    std::optional<RunError> failed;
    if (bytes.isEmpty()) {
        failed = RunError::FromNumber(ErrorNumber::DeviceIO);
    } else {
        TryStep([&] { SafeSave::WriteWhole(path, bytes); },
                [&](const RunError& error) { failed = AboutFile(error, path); });
    }
    Dialogs().SetBusyPointer(false);
    if (failed)
        ReportError(PdfWhere, *failed);
}

} // namespace

void PrintSheet(Hangman&, Sheet sheet, SheetOutput output)
{
    // The output is looked at already here, so that an error in reading the list is reported under
    // the command the user chose.
    const std::optional<WordSheet> document = OpenListSheet(output == SheetOutput::Printer ? PrintWhere
                                                                                           : PdfWhere);
    if (!document)
        return;
    if (output == SheetOutput::Printer)
        PrintOnPaper(*document, sheet);
    else
        SaveAsPdf(*document, sheet);
}

// The caller gets the previous dialog and can put it back later. An empty function must not be
// installed, as PrintOnPaper calls it without a check.
PrintDialog InstallPrintDialog(PrintDialog dialog)
{
    return std::exchange(CurrentPrintDialog(), std::move(dialog));
}
