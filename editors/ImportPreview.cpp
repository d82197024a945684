// SPDX-License-Identifier: MIT
#include "editors/ImportPreview.h"

#include "core/DialogService.h"
#include "core/ProgramFiles.h"
#include "core/RecordFile.h"
#include "core/Steps.h"
#include "platform/Announcer.h"
#include "platform/FormLook.h"
#include "platform/Twips.h"
#include "wordlist/ListImport.h"
#include "wordlist/WordList.h"
#include "wordlist/WordRecord.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <array>

using FormLook::PlaceSansSerif;
using WordListText::Verdict;

namespace {

// Shows what an import would do to the list at ListPath, then does it on request. A file or the
// clipboard goes through ReadText into the model's rows; Judge runs them through a ListImport,
// kept in Plan when the list could be read, and ShowCounts sets the summary and the Import button
// from both. Plan is a judgement of the list as it was at that moment, so ImportButton_Click reads
// the list again and uses Plan's records just when the digests agree.
const QString ImportWhere = QStringLiteral("ImportPreview - ImportButton_Click");

// A list ending in part of a record would have the new records follow a gap or overwrite it; the
// editor's close compacts the list, which gives that record its full width.
RunError PartialRecord(const QString& path)
{
    // One wording for two uses: ShowCounts shows its Description in place of the counts, and
    // ImportButton_Click throws it to stop the rewrite.
    return RunError{ErrorNumber::BadRecordNumber,
                    ImportPreview::tr("The word list ends in part of a record. Close the editor, which "
                                      "compacts the list, and import again"),
                    path};
}

} // namespace

ImportPreview::ImportPreview(QString listPath) : ListPath(std::move(listPath))
{
    setObjectName(QStringLiteral("ImportPreview"));
    setWindowTitle(ImportPreview::tr("Import Words"));
    FormLook::MakeFixedDialog(this, QSize(Twips(9600), Twips(5955)));
    setFont(FormLook::SansSerif(true));
    FormLook::SetBackColour(this, FormLook::Grey);
    setAutoFillBackground(true);
    move(Twips(1095), Twips(1485));
    Speech = new Announcer(this);
    Model = new ImportEntryModel(this);

    auto* sourceCaption = PlaceSansSerif(new QLabel(ImportPreview::tr("Words from:")), this, "Label1",
                                         TwipsRect(120, 120, 1095, 255));
    SourceLabel = PlaceSansSerif(new QLabel(ImportPreview::tr("(choose a file or the clipboard)")), this,
                                 "SourceLabel", TwipsRect(1215, 120, 5145, 255));
    // The label will show a file's path, and QLabel would otherwise guess at rich text and could
    // take part of a name for markup.
    SourceLabel->setTextFormat(Qt::PlainText);
    FileButton = PlaceSansSerif(new QPushButton(ImportPreview::tr("&File...")), this, "FileButton",
                                TwipsRect(6480, 60, 1455, 375));
    ClipboardButton = PlaceSansSerif(new QPushButton(ImportPreview::tr("C&lipboard")), this,
                                     "ClipboardButton", TwipsRect(8040, 60, 1455, 375));
    EntryTable = PlaceSansSerif(new QTableView, this, "EntryTable", TwipsRect(120, 540, 9375, 3900));
    CountsLabel = PlaceSansSerif(new QLabel(QStringLiteral(" ")), this, "CountsLabel",
                                 TwipsRect(120, 4560, 9375, 495));
    CountsLabel->setWordWrap(true);
    CountsLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CutBox = PlaceSansSerif(new QCheckBox(ImportPreview::tr("&Cut words longer than %1 letters and "
                                                            "definitions longer than %2 characters to fit")
                                              .arg(WordRecord::WordWidth)
                                              .arg(WordRecord::DefinitionWidth)),
                            this, "CutBox", TwipsRect(120, 5100, 9375, 255));
    ImportButton = PlaceSansSerif(new QPushButton(ImportPreview::tr("&Import")), this, "ImportButton",
                                  TwipsRect(6480, 5460, 1455, 375));
    CancelButton = PlaceSansSerif(new QPushButton(ImportPreview::tr("Cancel")), this, "CancelButton",
                                  TwipsRect(8040, 5460, 1455, 375));
    for (QLabel* label : {sourceCaption, SourceLabel, CountsLabel})
        FormLook::SetBackColour(label, FormLook::Grey);
    sourceCaption->setBuddy(FileButton);

    // The model goes in before the column widths are set, since the header has no columns to size
    // until then.
    EntryTable->setModel(Model);
    EntryTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    EntryTable->setSelectionMode(QAbstractItemView::SingleSelection);
    EntryTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    EntryTable->setTabKeyNavigation(false); // Tab goes on to the next control
    EntryTable->setWordWrap(false);
    // Rows of one height: the view lays out 32,000 of them without measuring any.
    EntryTable->verticalHeader()->hide();
    EntryTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Taken from the table's own font, so it has to follow the placing that sets that font.
    EntryTable->verticalHeader()->setDefaultSectionSize(EntryTable->fontMetrics().height() + 4);
    EntryTable->horizontalHeader()->setStretchLastSection(true);
    // Line, word and definition take 6000 of the table's 9375 twips; the last column, the outcome,
    // stretches over what is left.
    const std::array<int, 3> widths{Twips(600), Twips(1500), Twips(3900)};
    for (int column = 0; column < int(widths.size()); ++column)
        EntryTable->setColumnWidth(column, widths[size_t(column)]);
    NameControls();

    // Nothing has been judged yet; ShowCounts enables the button once there are records to add.
    ImportButton->setEnabled(false);
    SetDefaultButton(ImportButton);
    SetCancelButton(CancelButton);
    // Each call puts its second control right after its first, so the pairs form one chain and
    // must stay in this order.
    setTabOrder(FileButton, ClipboardButton);
    setTabOrder(ClipboardButton, EntryTable);
    setTabOrder(EntryTable, CutBox);
    setTabOrder(CutBox, ImportButton);
    setTabOrder(ImportButton, CancelButton);
    FileButton->setFocus();

    connect(FileButton, &QPushButton::clicked, this, &ImportPreview::FileButton_Click);
    connect(ClipboardButton, &QPushButton::clicked, this, &ImportPreview::ClipboardButton_Click);
    // The clicked signal comes from the user's click and not from setChecked, so setting the box
    // in code does not judge the entries again.
    connect(CutBox, &QCheckBox::clicked, this, &ImportPreview::CutBox_Click);
    connect(ImportButton, &QPushButton::clicked, this, &ImportPreview::ImportButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &ImportPreview::CancelButton_Click);
}

// Destroying Plan deletes a ListImport, which needs the complete type included here.
ImportPreview::~ImportPreview() = default;

void ImportPreview::NameControls()
{
    FileButton->setAccessibleDescription(ImportPreview::tr("Words from a text, TSV or CSV file"));
    ClipboardButton->setAccessibleDescription(ImportPreview::tr("Words from the text on the clipboard"));
    EntryTable->setAccessibleName(ImportPreview::tr("Entries to import"));
    EntryTable->setAccessibleDescription(ImportPreview::tr(
        "Each line of the text with its word, definition and what the import does with it"));
    // The labels keep their texts as their names: a screen reader reads the source and the counts.
}

const QByteArray& ImportPreview::RecordsToAdd() const
{
    // Gives the reference something lasting to refer to while there is no plan. With a plan, the
    // reference holds just until Judge drops or replaces it.
    static const QByteArray none;
    return Plan ? Plan->Added() : none;
}

void ImportPreview::FileButton_Click()
{
    FileDialogRequest request;
    request.Filter = ImportPreview::tr(
        "Word Texts (*.txt;*.tsv;*.csv)|*.txt;*.tsv;*.csv|All Files (*.*)|*.*");
    request.Title = ImportPreview::tr("Import Words From");
    QString path;
    try {
        // Cancelling arrives as a RunError, not as an empty path; an empty path is passed over
        // below as well.
        path = Dialogs().OpenFile(request);
    } catch (const RunError&) {
        return; // cancelled: the preview stays as it was
    }
    if (!path.isEmpty())
        ReadFile(path);
}

void ImportPreview::ClipboardButton_Click()
{
    const QString text = QGuiApplication::clipboard()->text();
    // Also the case when the clipboard holds something other than text, such as a picture. The
    // earlier preview stays.
    if (text.isEmpty()) {
        Dialogs().MessageBox(ImportPreview::tr("The clipboard holds no text."));
        return;
    }
    // Turned into UTF-8 bytes so that the clipboard and a file go through the same reader.
    ReadText(text.toUtf8(), ImportPreview::tr("the clipboard"));
}

void ImportPreview::ReadFile(const QString& path)
{
    QFile file(path);
    // A plain file only: a FIFO would keep the window waiting for its writer.
    const bool plain = QFileInfo(path).isFile();
    // A path that is not a plain file is never opened, so the file has no error of its own to
    // report and the message gives a fixed reason instead.
    if (!plain || !file.open(QIODevice::ReadOnly)) {
        Dialogs().MessageBox(ImportPreview::tr("The words cannot be read from %1: %2")
                                 .arg(path,
                                      plain ? file.errorString() : ImportPreview::tr("not a plain file")));
        return;
    }
    // Its size as read, not as the file says: one byte past the limit tells.
    const QByteArray text = file.read(MaxSourceBytes + 1);
    // A text of exactly MaxSourceBytes is accepted and one byte more is refused. At most that one
    // extra byte is read, however large the file is.
    if (text.size() > MaxSourceBytes) {
        Dialogs().MessageBox(
            ImportPreview::tr("%1 is larger than %2 MB, more than Import reads at once: import "
                              "it in parts, or with lumo-wordlist.")
                .arg(path)
                .arg(MaxSourceBytes / (1024 * 1024)));
        return;
    }
    ReadText(text, path);
}

void ImportPreview::ReadText(const QByteArray& text, const QString& source)
{
    // Both callbacks append to this one vector, so entries and refused lines stay in the order the
    // reader reports them.
    std::vector<ImportEntry> rows;
    WordListText::TextReader reader(
        [&rows](const WordListText::Entry& entry) {
            // The judgement stays at its defaults until Judge fills it in.
            rows.push_back({entry, {}, true});
        },
        [&rows](const WordListText::Problem& problem) {
            // A refused line keeps its number for the table, with empty word and definition. Its
            // verdict is final: FromText is false, so neither Judge nor the import passes it to a
            // ListImport.
            rows.push_back({{problem.Number, {}, {}}, {{}, Verdict::Refused, problem.Text, 0}, false});
        });
    reader.Feed(text);
    // The callbacks hold rows by reference, so the reader has to be finished before rows is moved
    // into the model.
    reader.Finish();
    SourceLabel->setText(source);
    // Judge takes its rows out of the model, so they must be there first.
    Model->SetEntries(std::move(rows));
    Judge();
    if (Model->rowCount() > 0) {
        // Done after Judge, whose model resets would clear the current row again. A text without
        // rows leaves the focus where it was.
        EntryTable->setCurrentIndex(Model->index(0, 0));
        EntryTable->setFocus();
    }
}

void ImportPreview::Judge()
{
    WordListText::ImportOptions options;
    options.Cut = CutBox->isChecked();
    auto plan = std::make_unique<Hangman1::ListImport>(ListPath, options);
    // The old plan goes before the list is read: if reading fails, Plan stays empty and ShowCounts
    // disables the Import button, so an outdated judgement cannot be imported.
    Plan.reset();
    RecordFile::Handle none;
    // Needed here just to report a failure to read; the plan does its own reading.
    const Hangman1::WordList list(ListPath, none);
    if (!TryStep([&plan] { plan->ReadList(); },
                 [&](const RunError& error) { list.Report(ImportWhere, error); })) {
        ShowCounts();
        return;
    }
    // Entries gives read-only access, so the rows are taken out, judged and set again, which also
    // makes the table redraw.
    std::vector<ImportEntry> rows = Model->TakeEntries();
    for (ImportEntry& row : rows) {
        if (!row.FromText)
            continue;
        // The order of the text matters, as the plan gathers what it has accepted: a repeated word
        // is refused with the line of its earlier occurrence, and a full list refuses the words
        // that come later.
        row.Judged = plan->Take(row.Entry);
        row.Judged.Record.clear(); // the plan keeps the records
    }
    Model->SetEntries(std::move(rows));
    // Model and Plan must both be in place before ShowCounts, which reads the verdicts from one
    // and the records from the other.
    Plan = std::move(plan);
    ShowCounts();
}

void ImportPreview::ShowCounts()
{
    // One counter for each Verdict, indexed by its value. A new verdict needs a larger array, or
    // the counting below would write past its end.
    std::array<int, 8> counts{};
    for (const ImportEntry& row : Model->Entries())
        ++counts[size_t(row.Judged.Kind)];
    const auto count = [&counts](Verdict verdict) { return counts[size_t(verdict)]; };
    // Cut entries are added too, so they count here and again under their own heading. With 6
    // added, 2 cut, 1 already listed and 1 refused, the text is "Entries: 10. To add: 8. Cut to
    // fit: 2. Already in the list: 1. Other lines refused: 1."
    QStringList parts{ImportPreview::tr("Entries: %1").arg(Model->rowCount()),
                      ImportPreview::tr("To add: %1").arg(count(Verdict::Added) + count(Verdict::Cut))};
    // Headings in the order they are shown; those with a count of zero are left out.
    const std::array<std::pair<Verdict, QString>, 6> named{{
        {Verdict::Cut, ImportPreview::tr("Cut to fit: %1")},
        {Verdict::DuplicateInList, ImportPreview::tr("Already in the list: %1")},
        {Verdict::DuplicateInText, ImportPreview::tr("Repeated in the text: %1")},
        {Verdict::TooLong, ImportPreview::tr("Too long: %1")},
        {Verdict::Unstorable, ImportPreview::tr("With characters a list cannot store: %1")},
        {Verdict::ListFull, ImportPreview::tr("No room in the list: %1")},
    }};
    for (const auto& [verdict, text] : named)
        if (count(verdict) > 0)
            parts << text.arg(count(verdict));
    if (count(Verdict::Refused) > 0)
        parts << ImportPreview::tr("Other lines refused: %1").arg(count(Verdict::Refused));
    QString said = parts.join(QStringLiteral(". ")) + QLatin1Char('.');
    // Nothing can be imported in this state, so the reason replaces the counts altogether.
    if (Plan && Plan->EndsInPartialRecord())
        said = PartialRecord(ListPath).Description + QLatin1Char('.');
    CountsLabel->setText(said);
    Speech->Say(said);
    // Needs a plan, a list of whole records and at least one record to add. A text of nothing but
    // duplicates leaves the button disabled.
    ImportButton->setEnabled(Plan && !Plan->EndsInPartialRecord() && !Plan->Added().isEmpty());
}

void ImportPreview::CutBox_Click()
{
    // With rows present, each click judges them again, which keeps the plan in step with the box;
    // ImportButton_Click reads the same box for its own options.
    if (Model->rowCount() > 0)
        Judge();
}

void ImportPreview::ImportButton_Click()
{
    // The button is disabled in this state, but the slot can also be called directly, and the code
    // below relies on Plan.
    if (!Plan || Plan->Added().isEmpty()) {
        Dialogs().Beep();
        return;
    }
    RecordFile::Handle none;
    const Hangman1::WordList list(ListPath, none);
    WordListText::ImportOptions options;
    options.Cut = CutBox->isChecked();
    // The result decides whether the window closes. The steps inside run in order, with the
    // writing last, so an error thrown earlier leaves the new words unwritten.
    Written = list.Rewrite(ImportWhere, [&] {
        // Read afresh under the lock: another program may have changed the list since the preview,
        // and then the entries are judged again against the list as it is.
        Hangman1::ListImport fresh(ListPath, options);
        fresh.ReadList();
        // Checked again because the list may have come to end in part of a record since the
        // preview.
        if (fresh.EndsInPartialRecord())
            throw PartialRecord(ListPath);
        // Equal digests mean the list is as it was when judged, so the plan's records are taken
        // over without judging each entry again.
        if (fresh.Digest() == Plan->Digest()) {
            fresh.Adopt(Plan->Added());
        } else {
            // The list has changed, so the entries go through Take once more in text order. A word
            // that another program added meanwhile now counts as already listed, and the words
            // written may differ from those the table shows.
            for (const ImportEntry& row : Model->Entries())
                if (row.FromText)
                    fresh.Take(row.Entry);
        }
        fresh.Write();
    });
    // After a failure the window stays open with its entries, so the import can be tried again.
    if (Written)
        HideForm();
}

// Hides the window without touching the list or Written.
void ImportPreview::CancelButton_Click() { HideForm(); }

void ImportPreview::FormHelp() { Dialogs().ShowHelp(ApplicationHelpFile(), HelpCommand::Context, 14); }
