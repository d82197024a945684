// SPDX-License-Identifier: MIT
#include "editors/CustomWordListEditor.h"

#include "core/DialogService.h"
#include "core/ProgramFiles.h"
#include "core/RecordFile.h"
#include "core/Steps.h"
#include "editors/AddToDatabase.h"
#include "editors/DatabaseEditor.h"
#include "platform/Announcer.h"
#include "platform/FormLook.h"
#include "platform/FormRegistry.h"
#include "platform/SimpleCombo.h"
#include "platform/Twips.h"
#include "wordlist/Hangman1.h"
#include "wordlist/WordRecord.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

using namespace Hangman1;
using FormLook::PlaceSansSerif;

namespace {

// The source's location text is spelt this way in the program's error reports.
const QString SourceWhere = QStringLiteral("CustomwordListEditor - LoadSourceDatabase");
const QString DestWhere = QStringLiteral("CustomWordListEditor - LoadDestDatabase");
const QString SaveWhere = QStringLiteral("CustomWordListEditor - SaveDestFile");
const QString AddWhere = QStringLiteral("CustomWordListEditor - AddButton_Click");
const QString DeleteWhere = QStringLiteral("CustomWordListEditor - DeleteButton.Click");

auto Reporter(const QString& where)
{
    return [where](const RunError& error) { ReportError(where, error); };
}

// A transparent label; `sized` ones take the size of their text.
QLabel* Caption(QWidget* parent, const char* name, const QString& text, QRect geometry, bool sized)
{
    QLabel* label = FormLook::AddLabel(parent, QLatin1String(name), text, geometry, FormLook::SansSerif());
    if (sized)
        FormLook::AutoSize(label);
    return label;
}

using Report = std::function<void(const RunError&)>;

// Opens `path` on `file` (closing the file it held) for 133-byte records.
void OpenList(const QString& path, RecordFile::Handle& file, const Report& report)
{
    TryStep([&] { file.Open(path, RecordLength); }, report);
}

// The live words of records 1 to the count of `path`, trimmed, each with its record number.
// With `counted` and `digest`, the count and the reading's digest are put there.
std::vector<ListItem> LiveWords(const QString& path, int file, const Report& report, int* counted = nullptr,
                                ListDigest* digest = nullptr)
{
    int count = 0;
    TryStep([&] { count = RecordCountForLength(RecordFile::FileLength(path)); }, report);
    if (counted)
        *counted = count;
    return ReadLiveItems(file, count, ItemText::Trimmed, report, digest);
}

// A list's items as the game's windows show them (filled to 11 characters), in the order of
// `list`, which shows them trimmed: spaces at the end change no place in the order.
std::vector<ListItem> FilledItems(const SortedListBox& list)
{
    std::vector<ListItem> items;
    items.reserve(size_t(list.ListCount()));
    for (int i = 0; i < list.ListCount(); ++i)
        items.emplace_back(list.List(i).leftJustified(WordRecord::WordWidth), list.ItemData(i));
    return items;
}

// The game's items as the source shows them: trimmed, as reading the list with ItemText::Trimmed
// gives them.
std::vector<ListItem> TrimmedItems(const std::vector<ListItem>& filled)
{
    std::vector<ListItem> items;
    items.reserve(filled.size());
    for (const ListItem& item : filled)
        items.emplace_back(TrimmedSpaces(item.Text()), item.Data);
    return items;
}

} // namespace

CustomWordListEditor::CustomWordListEditor()
{
    setObjectName(QStringLiteral("CustomWordListEditor"));
    Speech = new Announcer(this);
    setWindowTitle(CustomWordListEditor::tr("Word Transfer"));
    // No close box and no system menu: the window is left through Exit.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowIcon(FormLook::ProgramIcon());
    setFont(FormLook::SansSerif(true));
    FormLook::SetBackColour(this, FormLook::Grey);
    setAutoFillBackground(true);
    move(Twips(1605), Twips(1305));

    MenuBar = new QMenuBar(this);
    FormLook::UseSystemMenuFont(MenuBar);
    QMenu* fileMenu = MenuBar->addMenu(CustomWordListEditor::tr("&File"));
    OpenSourceMenu = fileMenu->addAction(CustomWordListEditor::tr("Open &Source Word List"));
    OpenDestinationMenu = fileMenu->addAction(CustomWordListEditor::tr("Open &Destination Word List"));
    HelpMenu = MenuBar->addAction(CustomWordListEditor::tr("&Help"));
    ExitMenu = MenuBar->addAction(CustomWordListEditor::tr("E&xit"));

    auto* client = new QWidget(this);
    client->setFixedSize(Twips(6060), Twips(5265));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(MenuBar);
    layout->addWidget(client);

    Frame1 = PlaceSansSerif(new QGroupBox, client, "Frame1", TwipsRect(60, 120, 5895, 855));
    Label1 = Caption(Frame1, "Label1", CustomWordListEditor::tr("Source Word List:"),
                     TwipsRect(120, 240, 1395, 195), true);
    SourceName = Caption(Frame1, "SourceName", QString(), TwipsRect(1440, 240, 4395, 255), false);
    Label2 = Caption(Frame1, "Label2", CustomWordListEditor::tr("Destination Word List:"),
                     TwipsRect(120, 540, 1695, 195), true);
    DestinationName = Caption(Frame1, "DestinationName", QString(), TwipsRect(1740, 540, 4095, 255), false);
    // A caption that measures wider in the substituted font than its design box pushes the path
    // beside it to the right, so the two never touch.
    for (auto [caption, path] : {std::pair{Label1, SourceName}, std::pair{Label2, DestinationName}}) {
        const int overlap = caption->geometry().right() + Twips(60) - path->x();
        if (overlap > 0)
            path->setGeometry(path->geometry().adjusted(overlap, 0, 0, 0));
    }
    Label3 = Caption(client, "Label3", CustomWordListEditor::tr("Source"), TwipsRect(840, 1140, 510, 195),
                     true);
    Label4 = Caption(client, "Label4", CustomWordListEditor::tr("Destination"),
                     TwipsRect(3720, 1200, 795, 195), true);
    DatabaseListBox = PlaceSansSerif(new SimpleCombo, client, "DatabaseListBox",
                                     TwipsRect(540, 1500, 2000, 3105));
    CustomWordListBox = PlaceSansSerif(new SortedListBox, client, "CustomWordListBox",
                                       TwipsRect(3180, 1500, 1995, 3180));
    AddButton = PlaceSansSerif(new QPushButton(CustomWordListEditor::tr("Add")), client, "AddButton",
                               TwipsRect(1020, 4800, 1095, 375));
    DeleteButton = PlaceSansSerif(new QPushButton(CustomWordListEditor::tr("Delete")), client, "DeleteButton",
                                  TwipsRect(3720, 4800, 1095, 375));

    // Each list is followed by its button, so that a word chosen in a list is one Tab from the
    // command that acts on it.
    setTabOrder(DatabaseListBox->Items(), AddButton);
    setTabOrder(AddButton, CustomWordListBox);
    setTabOrder(CustomWordListBox, DeleteButton);
    Label3->setBuddy(DatabaseListBox);
    Label4->setBuddy(CustomWordListBox);
    DatabaseListBox->Edit()->setAccessibleName(CustomWordListEditor::tr("Search source"));
    DatabaseListBox->Items()->setAccessibleName(CustomWordListEditor::tr("Source"));
    CustomWordListBox->setAccessibleName(CustomWordListEditor::tr("Destination"));

    connect(OpenSourceMenu, &QAction::triggered, this, &CustomWordListEditor::OpenSourceMenu_Click);
    connect(OpenDestinationMenu, &QAction::triggered, this, &CustomWordListEditor::OpenDestinationMenu_Click);
    connect(HelpMenu, &QAction::triggered, this, &CustomWordListEditor::HelpMenu_Click);
    connect(ExitMenu, &QAction::triggered, this, &CustomWordListEditor::ExitMenu_Click);
    connect(DatabaseListBox, &SimpleCombo::Click, this, &CustomWordListEditor::DatabaseListBox_Click);
    connect(CustomWordListBox, &SortedListBox::Click, this, &CustomWordListEditor::CustomWordListBox_Click);
    connect(AddButton, &QPushButton::clicked, this, &CustomWordListEditor::AddButton_Click);
    connect(DeleteButton, &QPushButton::clicked, this, &CustomWordListEditor::DeleteButton_Click);
}

void CustomWordListEditor::FormActivate()
{
    CustomWordListBox->Clear();
    DatabaseListBox->Clear();
    // A list cannot be its own source: after an Exit that made the destination current.
    if (Lists().WordListPath == Lists().DestListPath)
        Lists().WordListPath.clear();
    if (!Lists().WordListPath.isEmpty())
        LoadSourceDatabase();
    if (!Lists().DestListPath.isEmpty())
        LoadDestDatabase();
    SourceName->setText(Lists().WordListPath);
    DestinationName->setText(Lists().DestListPath);
    AddButton->setEnabled(false);
    DeleteButton->setEnabled(false);
}

void CustomWordListEditor::closeEvent(QCloseEvent* event)
{
    // The window has no close box: a close asked for otherwise (a window manager's key) is
    // refused, so that leaving always goes through Exit and its compaction.
    event->ignore();
}

void CustomWordListEditor::LoadSourceDatabase()
{
    bool failed = false;
    const auto report = [&failed, reporter = Reporter(SourceWhere)](const RunError& error) {
        failed = true;
        reporter(error);
    };
    OpenList(Lists().WordListPath, Lists().WordListFile, report);
    DatabaseListBox->Clear();
    SourceName->setText(Lists().WordListPath);
    if (!failed && TakeGamesList())
        return;
    int count = 0;
    ListDigest digest;
    DatabaseListBox->Items()->AddItems(LiveWords(Lists().WordListPath, Lists().WordListFile, report, &count,
                                                 &digest));
    if (failed) {
        OpenWordList(); // what could not be read here may yet be read there
        return;
    }
    // The game's windows take the words just read and sorted from the file they stay open on,
    // rather than read and sort the list a second time.
    OpenWordList(count, FilledItems(*DatabaseListBox->Items()), digest);
}

bool CustomWordListEditor::TakeGamesList()
{
    // The game's windows mostly show the source already: while the file holds just the records
    // they were given the words from, the source takes those words rather than read and sort the
    // list again, and the game's windows are given them back as a fresh reading would give them.
    int count = 0;
    if (!Lists().WordListDigest ||
        !TryStep([&count] { count = RecordCountForLength(RecordFile::FileLength(Lists().WordListPath)); }) ||
        DigestOfRecords(Lists().WordListFile, count) != Lists().WordListDigest)
        return false;
    std::vector<ListItem> shown = Form<DatabaseEditor>().TakeOpenedList();
    if (shown.empty())
        return false;
    DatabaseListBox->Items()->AddItems(TrimmedItems(shown));
    OpenWordList(count, std::move(shown), Lists().WordListDigest);
    return true;
}

void CustomWordListEditor::LoadDestDatabase()
{
    const auto report = Reporter(DestWhere);
    OpenList(Lists().DestListPath, Lists().DestListFile, report);
    CustomWordListBox->Clear();
    CustomWordListBox->AddItems(LiveWords(Lists().DestListPath, Lists().DestListFile, report));
    DestinationName->setText(Lists().DestListPath);
    // A destination this user may not change is shown, but offers no Add or Delete; told once.
    DestReadOnly = Lists().Dest().IsReadOnly();
    if (DestReadOnly && ToldReadOnly != Lists().DestListPath) {
        ToldReadOnly = Lists().DestListPath;
        Dialogs().MessageBox(ReadOnlyListMessage(Lists().DestListPath));
    }
}

void CustomWordListEditor::SaveDestFile()
{
    const WordList dest = Lists().Dest();
    bool readOnly = false;
    // A list whose rights cannot be told is reported, not taken as one that may only be read.
    if (TryStep([&] { readOnly = dest.MayOnlyBeRead(); },
                [&](const RunError& error) { dest.Report(SaveWhere, error); }) &&
        !readOnly)
        CompactList(Lists().DestListPath, Lists().DestListFile, QStringLiteral("DESTFILE.BAK"), SaveWhere);
    // The compaction closed every file; the current list, not the destination, is reopened.
    OpenWordList();
}

void CustomWordListEditor::DatabaseListBox_Click()
{
    if (InListClick == -1)
        return;
    InListClick = -1;
    CustomWordListBox->SetListIndex(-1);
    AddButton->setEnabled(!DestReadOnly);
    DeleteButton->setEnabled(false);
    InListClick = 0;
}

void CustomWordListEditor::CustomWordListBox_Click()
{
    if (InListClick == -1)
        return;
    InListClick = -1;
    DatabaseListBox->SetListIndex(-1); // also empties its search field
    AddButton->setEnabled(false);
    DeleteButton->setEnabled(!DestReadOnly);
    InListClick = 0;
}

void CustomWordListEditor::ClearSelections()
{
    CustomWordListBox->SetListIndex(-1);
    DatabaseListBox->SetListIndex(-1); // also empties its search field
    AddButton->setEnabled(false);
    DeleteButton->setEnabled(false);
}

void CustomWordListEditor::AddButton_Click()
{
    if (Lists().DestListPath.isEmpty()) {
        Dialogs().MessageBox(CustomWordListEditor::tr("You must select a destination word list."));
        return;
    }
    if (Lists().WordListPath.isEmpty()) {
        Dialogs().MessageBox(CustomWordListEditor::tr("You must select a source word list."));
        return;
    }
    SortedListBox* source = DatabaseListBox->Items();
    if (source->ListIndex() < 0) {
        // A word typed into the search field: the add-word dialog enters it.
        AddToDatabase& dialog = Form<AddToDatabase>();
        dialog.SetWord(DatabaseListBox->Text());
        dialog.ShowModal();
        return;
    }

    ListSession& lists = Lists();
    const auto report = Reporter(AddWhere);
    // The source record is read first: one that cannot be read is never written, as an empty
    // record, nor listed.
    const qint32 sourceRecord = qint16(source->ItemData(source->ListIndex()));
    const QString word = DatabaseListBox->Text();
    QByteArray record;
    if (!TryStep([&] { record = RecordFile::GetRecord(lists.WordListFile, sourceRecord); },
                 [&](const RunError& error) { report(AboutFile(error, lists.WordListPath)); })) {
        ClearSelections();
        return;
    }
    // The word is listed once its record is on disk: a write that fails leaves the list as the
    // file is, and says why. Copied as stored: word, definition and flag.
    const int append = lists.Dest().Append(AddWhere, record, [this] { LoadDestDatabase(); });
    const bool written = append != 0;
    if (written) {
        CustomWordListBox->AddItem(word, append);
        CustomWordListBox->SetListIndex(CustomWordListBox->NewIndex());
        Speech->Say(CustomWordListEditor::tr("%1 copied to the destination list").arg(TrimSpaces(word)));
    }
    ClearSelections();
}

void CustomWordListEditor::DeleteButton_Click()
{
    const int selected = CustomWordListBox->ListIndex();
    if (selected < 0) {
        Dialogs().Beep();
        return;
    }
    ListSession& lists = Lists();
    const auto report = Reporter(DeleteWhere);
    const QString word = CustomWordListBox->List(selected);
    int index = selected;
    // Another program may have replaced the list, renumbering its records: the word is found
    // again in the list read afresh.
    const auto reopen = [&] {
        LoadDestDatabase();
        index = CustomWordListBox->FindExact(word);
        if (index < 0)
            throw RunError{
                ErrorNumber::PathFileAccess,
                CustomWordListEditor::tr("\"%1\" is no longer in %2").arg(word, lists.DestListPath),
                lists.DestListPath};
    };
    // A record that cannot be read is left alone rather than overwritten by an empty tombstone;
    // the word leaves the list only once its tombstone is on disk.
    const bool written = lists.Dest().Delete(
        DeleteWhere, [&] { return CustomWordListBox->ItemData(index); }, reopen);
    if (!written) {
        ClearSelections();
        return;
    }
    CustomWordListBox->RemoveItem(index);
    Speech->Say(CustomWordListEditor::tr("%1 deleted from the destination list").arg(TrimSpaces(word)));
    const int next = index == 0 ? 0 : index - 1;
    if (next < CustomWordListBox->ListCount())
        CustomWordListBox->SetListIndex(next);
    ClearSelections();
}

void CustomWordListEditor::OpenSourceMenu_Click()
{
    // Asked while the list that was open still says whether the user has one of their own.
    const FileDialogRequest request = ListToOpenDialog();
    TryStep([] { CloseWordList(Lists().WordListPath, Lists().WordListFile); });
    Lists().WordListPath.clear();
    ResetBoard();
    try {
        Lists().WordListPath = Dialogs().OpenFile(request);
    } catch (const RunError& error) {
        if (error.Number == ErrorNumber::CancelSelected) {
            SourceName->setText(Lists().WordListPath);
            DatabaseListBox->Clear();
            return;
        }
    }
    if (Lists().WordListPath.isEmpty())
        return;
    if (Lists().WordListPath == Lists().DestListPath) {
        Dialogs().MessageBox(
            CustomWordListEditor::tr("Source file name must be different than destination file name."));
        Lists().WordListPath.clear();
        SourceName->setText(Lists().WordListPath);
        DatabaseListBox->Clear();
        return;
    }
    LoadSourceDatabase();
}

void CustomWordListEditor::OpenDestinationMenu_Click()
{
    TryStep([] { CloseWordList(Lists().DestListPath, Lists().DestListFile); });
    Lists().DestListPath.clear();
    try {
        Lists().DestListPath = Dialogs().OpenFile(WordListDialog());
    } catch (const RunError& error) {
        if (error.Number == ErrorNumber::CancelSelected) {
            DestinationName->setText(Lists().DestListPath);
            CustomWordListBox->Clear();
            return;
        }
    }
    if (Lists().DestListPath.isEmpty())
        return;
    if (Lists().DestListPath == Lists().WordListPath) {
        Dialogs().MessageBox(
            CustomWordListEditor::tr("Destination file name must be different than source file name."));
        Lists().DestListPath.clear();
        DestinationName->setText(Lists().DestListPath);
        CustomWordListBox->Clear();
        return;
    }
    LoadDestDatabase();
}

void CustomWordListEditor::HelpMenu_Click()
{
    Dialogs().ShowHelp(ApplicationHelpFile(), HelpCommand::Context, 5);
}

void CustomWordListEditor::FormHelp() { HelpMenu_Click(); }

void CustomWordListEditor::ExitMenu_Click()
{
    if (!Lists().DestListPath.isEmpty())
        SaveDestFile();
    // The count is that of the destination as shown, after this showing's adds and deletes.
    if (CustomWordListBox->ListCount() > 1)
        Lists().WordListPath = Lists().DestListPath;
    OpenWordList();
    HideForm();
}
