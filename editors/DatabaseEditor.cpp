// SPDX-License-Identifier: MIT
#include "editors/DatabaseEditor.h"

#include "core/DialogService.h"
#include "core/ListCollation.h"
#include "core/ProgramFiles.h"
#include "core/RecordFile.h"
#include "core/SafeSave.h"
#include "core/Steps.h"
#include "editors/ImportPreview.h"
#include "platform/Announcer.h"
#include "platform/FormLook.h"
#include "platform/SimpleCombo.h"
#include "platform/Twips.h"
#include "wordlist/Hangman1.h"
#include "wordlist/WordListText.h"
#include "wordlist/WordRecord.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

using namespace FormLook;
using namespace Hangman1;
using FormLook::PlaceSansSerif;

namespace {

const QString SearchStringTag = QStringLiteral("SearchString");
constexpr int DefinitionLimit = WordRecord::DefinitionWidth;
const QString OKWhere = QStringLiteral("DatabaseEditor - OKButton_Click");
const QString DeleteWhere = QStringLiteral("DatabaseEditor - DeleteButton_Click");
const QString ExportWhere = QStringLiteral("DatabaseEditor - ExportMenu_Click");

// The colour inside a text box (and, for labels, behind them).
void SetBackground(QWidget* widget, const QColor& colour)
{
    SetBackColour(widget, colour);
    QPalette p = widget->palette();
    p.setColor(QPalette::Base, colour);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

// The tag of the control a widget belongs to (a combo box's edit field and list are its parts).
QString ControlTag(const QWidget* widget)
{
    for (; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        const QVariant tag = widget->property("Tag");
        if (tag.isValid())
            return tag.toString();
    }
    return {};
}

// A key that types a character: printable keys, Backspace and Enter. Tab and Escape move the
// focus or press buttons and are left alone, and so is every key on a button: Space and Return
// press it, which is not typing.
bool IsCharacterKey(const QObject* target, const QKeyEvent* key)
{
    if (qobject_cast<const QAbstractButton*>(target))
        return false;
    switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter: return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape: return false;
    default: return !key->text().isEmpty();
    }
}

// A label for a path: a long one breaks anywhere, not only at spaces, on as many lines as it holds.
class PathLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QTextOption option(alignment());
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRectF(contentsRect()), text(), option);
    }
};

// The item a command that searches first acts on, selected as the search selects it (running the
// click handling, so the boxes show its record). The selected item when its text is the search
// text: of equal words, that is the one the user chose, where the search could land on another.
// Otherwise the search decides, as it always has.
int SearchedItem(SimpleCombo* box)
{
    SortedListBox* items = box->Items();
    const int selected = items->ListIndex();
    if (selected >= 0 && CompareListText(box->Text(), items->List(selected)) == 0) {
        items->SetListIndex(selected);
        return selected;
    }
    FindInSortedList(box->Text(), items);
    return items->ListIndex();
}

} // namespace

DatabaseEditor::DatabaseEditor()
{
    setObjectName(QStringLiteral("DatabaseEditor"));
    Speech = new Announcer(this);
    setWindowTitle(DatabaseEditor::tr("Word List Editor"));
    setWindowIcon(ProgramIcon());
    setFont(FormLook::SansSerif(true));
    // Grey behind the controls; the list and the boxes keep the system's own background.
    SetBackColour(this, Grey);
    setAutoFillBackground(true);
    move(Twips(1095), Twips(1770));

    MenuBar = new QMenuBar(this);
    FormLook::UseSystemMenuFont(MenuBar);
    QMenu* fileMenu = MenuBar->addMenu(DatabaseEditor::tr("&File"));
    OpenMenu = fileMenu->addAction(DatabaseEditor::tr("&Open"));
    ExitMenu = fileMenu->addAction(DatabaseEditor::tr("E&xit"));
    fileMenu->addSeparator();
    ImportMenu = fileMenu->addAction(DatabaseEditor::tr("&Import..."));
    ExportMenu = fileMenu->addAction(DatabaseEditor::tr("Ex&port..."));
    HelpMenu = MenuBar->addAction(DatabaseEditor::tr("&Help"));

    auto* client = new QWidget(this);
    client->setFixedSize(Twips(6495), Twips(3825));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(MenuBar);
    layout->addWidget(client);

    DatabaseBox = PlaceSansSerif(new SimpleCombo, client, "DatabaseBox", TwipsRect(240, 120, 1815, 3495));
    DatabaseBox->setProperty("Tag", SearchStringTag);
    Label3 = PlaceSansSerif(new QLabel(DatabaseEditor::tr("Word List")), client, "Label3",
                            TwipsRect(2340, 60, 975, 255));
    Label4 = PlaceSansSerif(new PathLabel(QStringLiteral(" ")), client, "Label4",
                            TwipsRect(3360, 60, 2895, 795));
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1 = PlaceSansSerif(new QLabel(DatabaseEditor::tr("Word")), client, "Label1",
                            TwipsRect(2400, 960, 1455, 255));
    WordBox = PlaceSansSerif(new QLineEdit, client, "WordBox", TwipsRect(2400, 1200, 1455, 375));
    WordBox->setMaxLength(WordRecord::WordWidth);
    Label2 = PlaceSansSerif(new QLabel(DatabaseEditor::tr("Definition")), client, "Label2",
                            TwipsRect(2400, 1800, 1575, 255));
    DefinitionBox = PlaceSansSerif(new QPlainTextEdit, client, "DefinitionBox",
                                   TwipsRect(2400, 2040, 3855, 855));
    DefinitionBox->setTabChangesFocus(true);
    AddButton = PlaceSansSerif(new QPushButton(DatabaseEditor::tr("Add")), client, "AddButton",
                               TwipsRect(2400, 3120, 1095, 375));
    EditButton = PlaceSansSerif(new QPushButton(DatabaseEditor::tr("Edit")), client, "EditButton",
                                TwipsRect(3840, 3120, 1095, 375));
    DeleteButton = PlaceSansSerif(new QPushButton(DatabaseEditor::tr("Delete")), client, "DeleteButton",
                                  TwipsRect(5160, 3120, 1095, 375));
    OKButton = PlaceSansSerif(new QPushButton(DatabaseEditor::tr("OK")), client, "OKButton",
                              TwipsRect(2400, 3120, 1095, 375));
    CancelButton = PlaceSansSerif(new QPushButton(DatabaseEditor::tr("Cancel")), client, "CancelButton",
                                  TwipsRect(3840, 3120, 1095, 375));
    for (QWidget* label : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4),
                           static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2)})
        SetBackground(label, Grey);
    NameControls();
    // Return takes the word typed, Escape drops it; neither does anything while browsing.
    SetDefaultButton(OKButton);
    SetCancelButton(CancelButton);
    LeaveEditMode();

    // Key preview: each control's keys pass the window's filter first.
    for (QWidget* control : client->findChildren<QWidget*>())
        control->installEventFilter(this);

    connect(DatabaseBox, &SimpleCombo::Click, this, &DatabaseEditor::DatabaseBox_Click);
    connect(DatabaseBox, &SimpleCombo::Cleared, this, &DatabaseEditor::ListEmptied);
    connect(AddButton, &QPushButton::clicked, this, &DatabaseEditor::AddButton_Click);
    connect(EditButton, &QPushButton::clicked, this, &DatabaseEditor::EditButton_Click);
    connect(DeleteButton, &QPushButton::clicked, this, &DatabaseEditor::DeleteButton_Click);
    connect(OKButton, &QPushButton::clicked, this, &DatabaseEditor::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &DatabaseEditor::CancelButton_Click);
    connect(OpenMenu, &QAction::triggered, this, &DatabaseEditor::OpenMenu_Click);
    connect(ExitMenu, &QAction::triggered, this, &DatabaseEditor::ExitMenu_Click);
    connect(ImportMenu, &QAction::triggered, this, &DatabaseEditor::ImportMenu_Click);
    connect(ExportMenu, &QAction::triggered, this, &DatabaseEditor::ExportMenu_Click);
    connect(HelpMenu, &QAction::triggered, this, &DatabaseEditor::HelpMenu_Click);
    connect(DefinitionBox->document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { KeepDefinitionWithinLimit(position, added); });
}

void DatabaseEditor::NameControls()
{
    // The search field and the list have no caption of their own on the form.
    DatabaseBox->Edit()->setAccessibleName(DatabaseEditor::tr("Search"));
    DatabaseBox->Items()->setAccessibleName(DatabaseEditor::tr("Word list"));
    Label1->setBuddy(WordBox);
    Label2->setBuddy(DefinitionBox);
    WordBox->setAccessibleName(DatabaseEditor::tr("Word"));
    DefinitionBox->setAccessibleName(DatabaseEditor::tr("Definition"));
}

bool DatabaseEditor::EditPending() const { return !OKButton->isHidden(); }

void DatabaseEditor::ClearWordBoxes()
{
    WordBox->clear();
    DefinitionBox->clear();
}

void DatabaseEditor::DisableButtons()
{
    for (QPushButton* button : {AddButton, EditButton, DeleteButton})
        button->setEnabled(false);
    EnableImportExport();
}

void DatabaseEditor::EnableButtons()
{
    // A list this user may not change offers no change.
    const bool writable = !Lists().Current().IsReadOnly();
    for (QPushButton* button : {AddButton, EditButton, DeleteButton})
        button->setEnabled(writable);
    EnableImportExport();
}

void DatabaseEditor::EnableImportExport()
{
    const bool open = !Lists().WordListPath.isEmpty();
    ImportMenu->setEnabled(open && !Lists().Current().IsReadOnly());
    ExportMenu->setEnabled(open);
}

void DatabaseEditor::EnterEditMode()
{
    for (QPushButton* button : {AddButton, EditButton, DeleteButton})
        button->hide();
    OKButton->show();
    CancelButton->show();
    DatabaseBox->setEnabled(false);
    const QColor window = QApplication::palette().color(QPalette::Base);
    for (QWidget* box : {static_cast<QWidget*>(WordBox), static_cast<QWidget*>(DefinitionBox)})
        SetBackground(box, window);
    WordBox->setReadOnly(false);
    DefinitionBox->setReadOnly(false);
}

void DatabaseEditor::LeaveEditMode()
{
    for (QPushButton* button : {AddButton, EditButton, DeleteButton})
        button->show();
    OKButton->hide();
    CancelButton->hide();
    DatabaseBox->setEnabled(true);
    for (QWidget* box : {static_cast<QWidget*>(WordBox), static_cast<QWidget*>(DefinitionBox)})
        SetBackground(box, Grey);
    // Keys are filtered while browsing; pasting and dropping must not change the boxes either.
    WordBox->setReadOnly(true);
    DefinitionBox->setReadOnly(true);
    // Browsing is typing into the search field, ready for the next word.
    DatabaseBox->setFocus();
    DatabaseBox->SelectField();
}

void DatabaseEditor::BoxesToRecord(WordRecord& record) const
{
    // A definition is one line of its record: a line break pasted into the box becomes a space.
    record = WordRecord::Entered(WordBox->text(), DefinitionBox->toPlainText());
}

void DatabaseEditor::RecordToBoxes(const WordRecord& record)
{
    WordBox->setText(record.TrimmedWord());
    DefinitionBox->setPlainText(record.TrimmedDefinition());
}

void DatabaseEditor::DatabaseBox_Click()
{
    WordRecord buffer;
    TryStep([&] {
        const int record = DatabaseBox->Items()->ItemData(DatabaseBox->Items()->ListIndex());
        buffer = WordRecord::FromBytes(RecordFile::GetRecord(Lists().WordListFile, record));
    });
    if (EditPending())
        return;
    RecordToBoxes(buffer);
}

void DatabaseEditor::AddButton_Click()
{
    const int found = SearchedItem(DatabaseBox);
    const QString searched = found < 0 ? DatabaseBox->Text() : QString();
    EnterEditMode();
    Editing = 0;
    // The keyboard moves before the boxes change: a screen reader announces the Word box only
    // when the focus is the first it hears of it.
    WordBox->setFocus();
    ClearWordBoxes();
    WordBox->setText(searched);
}

void DatabaseEditor::EditButton_Click()
{
    const int selected = SearchedItem(DatabaseBox);
    if (selected < 0) {
        Dialogs().Beep();
        return;
    }
    EnterEditMode();
    Editing = -1;
    EditRecordNumber = qint16(DatabaseBox->Items()->ItemData(selected));
    WordBox->setFocus();
}

void DatabaseEditor::OKButton_Click()
{
    if (!TrimSpaces(WordBox->text()).isEmpty()) {
        const bool editing = Editing == -1;
        SortedListBox* items = DatabaseBox->Items();
        // What is written is taken from the boxes now: reading the list afresh empties them.
        WordRecord buffer;
        BoxesToRecord(buffer);
        const QString typed = WordBox->text();
        const QString typedDefinition = DefinitionBox->toPlainText();
        const QString original = editing ? items->List(items->ListIndex()) : QString();
        int index = editing ? items->ListIndex() : -1;
        qint32 record = editing ? EditRecordNumber : 0;
        bool reopened = false;
        const auto reopen = [&] {
            reopened = true;
            OpenWordList();
            if (editing)
                record = RecordOfWord(original, index);
        };
        const WordList list = Lists().Current();
        bool written = false;
        if (editing) {
            written = list.Replace(
                OKWhere, [&] { return record; }, buffer.ToBytes(), reopen);
        } else {
            // Past record 32,767 a word would be lost at the next opening: the list only beeps.
            record = list.Append(OKWhere, buffer.ToBytes(), reopen, [] { Dialogs().Beep(); });
            written = record != 0;
        }
        // A word not written stays in the boxes, to be tried again or cancelled, even where the
        // list was read afresh meanwhile.
        if (!written) {
            if (reopened)
                KeepPendingWord(editing && index >= 0, index, record, typed, typedDefinition);
            return;
        }
        if (editing)
            items->RemoveItem(index);
        items->AddItem(typed, record);
        items->SetListIndex(items->NewIndex());
    }
    LeaveEditMode();
}

void DatabaseEditor::KeepPendingWord(bool editing, int index, qint32 record, const QString& word,
                                     const QString& definition)
{
    EnterEditMode();
    // A word no longer listed can only be added again.
    Editing = editing ? -1 : 0;
    EditRecordNumber = qint16(editing ? record : 0);
    if (editing)
        DatabaseBox->Items()->SetListIndex(index);
    WordBox->setText(word);
    DefinitionBox->setPlainText(definition);
    WordBox->setFocus();
}

qint32 DatabaseEditor::RecordOfWord(const QString& item, int& index) const
{
    // Another program replaced the list and renumbered its records: the word is found again.
    index = DatabaseBox->Items()->FindExact(item);
    if (index < 0)
        throw RunError{
            ErrorNumber::PathFileAccess,
            DatabaseEditor::tr("\"%1\" is no longer in %2").arg(TrimSpaces(item), Lists().WordListPath),
            Lists().WordListPath};
    return DatabaseBox->Items()->ItemData(index);
}

void DatabaseEditor::CancelButton_Click()
{
    LeaveEditMode();
    if (Editing == -1)
        DatabaseBox_Click();
    else
        ClearWordBoxes();
}

void DatabaseEditor::DeleteButton_Click()
{
    SortedListBox* items = DatabaseBox->Items();
    const int selected = SearchedItem(DatabaseBox);
    if (selected < 0) {
        Dialogs().Beep();
        return;
    }
    qint32 record = items->ItemData(selected);
    const QString original = items->List(selected);
    int index = selected;
    const auto reopen = [&] {
        OpenWordList();
        record = RecordOfWord(original, index);
    };
    // The word leaves the list once its tombstone is on disk.
    if (!Lists().Current().Delete(
            DeleteWhere, [&] { return record; }, reopen))
        return;
    items->RemoveItem(index);
    Speech->Say(DatabaseEditor::tr("%1 deleted").arg(TrimSpaces(original)));
    const int next = index == 0 ? 0 : index - 1;
    if (next < items->ListCount())
        items->SetListIndex(next);
}

// Whoever opens or replaces the list empties it first. The record numbers of a pending change
// may now name other records (compaction renumbers them), so the change is dropped rather than
// written over a stranger.
void DatabaseEditor::ListEmptied()
{
    if (!EditPending())
        return;
    LeaveEditMode();
    Editing = 0;
    ClearWordBoxes();
}

void DatabaseEditor::ShowOpenedList(const QString& path, std::vector<ListItem> items)
{
    DatabaseBox->Clear();
    WordBox->clear();
    DefinitionBox->clear();
    DatabaseBox->Items()->AddItems(std::move(items));
    OpenedRevision = DatabaseBox->Items()->Revision();
    if (DatabaseBox->Items()->ListCount() > 0)
        DatabaseBox->Items()->SetListIndex(0);
    // A list this user may not change is shown, but offers no change.
    if (Lists().Current().IsReadOnly())
        DisableButtons();
    EnableImportExport();
    if (isVisible())
        TellIfReadOnly();
    Label4->setText(path);
}

void DatabaseEditor::EmptyList() { DatabaseBox->Clear(); }

std::vector<ListItem> DatabaseEditor::TakeOpenedList()
{
    if (DatabaseBox->Items()->Revision() != OpenedRevision)
        return {};
    return DatabaseBox->Items()->TakeItems();
}

void DatabaseEditor::TellIfReadOnly()
{
    const QString& path = Lists().WordListPath;
    if (!Lists().Current().IsReadOnly() || ToldReadOnly == path)
        return;
    ToldReadOnly = path;
    Dialogs().MessageBox(ReadOnlyListMessage(path));
}

void DatabaseEditor::FormActivate()
{
    if (!Lists().WordListPath.isEmpty()) {
        EnableButtons();
    } else {
        DatabaseBox->Clear();
        DisableButtons();
        ClearWordBoxes();
    }
    DatabaseBox->SetText(QString());
    Label4->setText(Lists().WordListPath);
    TellIfReadOnly();
}

void DatabaseEditor::OpenMenu_Click()
{
    // Asked while the list that was open still says whether the user has one of their own.
    const FileDialogRequest request = ListToOpenDialog();
    TryStep([] { CloseWordList(Lists().WordListPath, Lists().WordListFile); });
    Lists().WordListPath.clear();
    ResetBoard();
    QString chosen;
    try {
        chosen = Dialogs().OpenFile(request);
    } catch (const RunError& error) {
        if (error.Number == ErrorNumber::CancelSelected) {
            DatabaseBox->Clear();
            DisableButtons();
            ClearWordBoxes();
            Label4->setText(Lists().WordListPath);
            return;
        }
    }
    Lists().WordListPath = chosen;
    if (!Lists().WordListPath.isEmpty())
        EnableButtons();
    else
        DisableButtons();
    OpenWordList();
}

void DatabaseEditor::ExitMenu_Click()
{
    // Gone before the list is compacted and reloaded: what the reload does to the controls is
    // for nobody to see, and a screen reader would read it out as the window closes.
    HideForm();
    SaveDatabase();
}

void DatabaseEditor::ImportMenu_Click()
{
    const QString path = Lists().WordListPath;
    if (path.isEmpty())
        return;
    if (Lists().Current().IsReadOnly()) {
        TellIfReadOnly();
        return;
    }
    // Made afresh each time; the close box destroys it.
    QPointer<ImportPreview> preview = new ImportPreview(path);
    preview->ShowModal();
    const bool imported = preview && preview->Imported();
    delete preview.data();
    if (!imported)
        return;
    OpenWordList();
    Speech->Say(DatabaseEditor::tr("Words imported into %1").arg(path));
}

void DatabaseEditor::ExportMenu_Click()
{
    const QString list = Lists().WordListPath;
    if (list.isEmpty())
        return;
    FileDialogRequest request;
    request.Filter = DatabaseEditor::tr("CSV Files (*.csv)|*.csv|All Files (*.*)|*.*");
    request.Title = DatabaseEditor::tr("Export Word List");
    request.Save = true;
    request.DefaultSuffix = QStringLiteral("csv");
    request.FileName = QFileInfo(list).completeBaseName() + QStringLiteral(".csv");
    QString path;
    try {
        path = Dialogs().OpenFile(request);
    } catch (const RunError&) {
        return; // cancelled
    }
    if (path.isEmpty())
        return;
    std::vector<QByteArray> records;
    // The list as it is on disk now, as far as the game reads it.
    const bool read = TryStep(
        [&] {
            RecordFile::Handle file;
            WordList(list, file).OpenExisting();
            const qint64 count = std::min<qint64>(WholeRecords(RecordFile::LengthOf(file)),
                                                  WordRecord::MaxRecords);
            ReadBlocks(file, count, [&records](qint64, int, const QByteArray& block) {
                for (qsizetype at = 0; at < block.size(); at += WordRecord::Size)
                    records.push_back(block.mid(at, WordRecord::Size));
            });
        },
        [&](const RunError& error) { ReportError(ExportWhere, AboutFile(error, list)); });
    if (!read)
        return;
    const WordListText::ExportedText exported = WordListText::ExportRecords(records, true);
    const bool written = TryStep([&] { SafeSave::WriteWhole(path, exported.Utf8); },
                                 [&](const RunError& error) {
                                     ReportError(ExportWhere, AboutFile(error, path));
                                 });
    if (!written)
        return;
    if (!exported.Problems.empty())
        Dialogs().MessageBox(
            DatabaseEditor::tr("Words left out of %2, as they hold characters that a text cannot "
                               "carry back into a list: %1.")
                .arg(exported.Problems.size())
                .arg(path));
    Speech->Say(DatabaseEditor::tr("Word list exported to %1").arg(path));
}

void DatabaseEditor::HelpMenu_Click() { Dialogs().ShowHelp(ApplicationHelpFile(), HelpCommand::Context, 4); }

void DatabaseEditor::FormHelp() { HelpMenu_Click(); }

void DatabaseEditor::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (!isVisible())
        return; // closing a hidden window is no use of its close box
    hide();     // as Exit does, before the compaction
    SaveDatabase();
    if (EditPending()) {
        LeaveEditMode();
        Editing = 0;
    }
    // Hidden, not destroyed: a fresh window would not hold the open list's words.
}

bool DatabaseEditor::eventFilter(QObject* watched, QEvent* event)
{
    // The definition box is a text box of several lines only to show a long definition whole:
    // Return there takes the word, as in the word box, instead of starting a line.
    if (event->type() == QEvent::KeyPress && watched == DefinitionBox && EditPending()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & ~Qt::KeypadModifier)) {
            OKButton->click();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        IsCharacterKey(watched, static_cast<QKeyEvent*>(event)) &&
        ControlTag(static_cast<QWidget*>(watched)) != SearchStringTag && !EditPending()) {
        Dialogs().Beep();
        return true;
    }
    return ProgramWindow::eventFilter(watched, event);
}

void DatabaseEditor::KeepDefinitionWithinLimit(int position, int added)
{
    const int excess = DefinitionBox->document()->characterCount() - 1 - DefinitionLimit;
    if (excess <= 0 || added <= 0)
        return;
    // What did not fit of what came in is dropped, as a length limit refuses it.
    QTextCursor cursor(DefinitionBox->document());
    const int end = position + added;
    cursor.setPosition(std::max(position, end - excess));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}
