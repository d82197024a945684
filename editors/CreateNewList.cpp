// SPDX-License-Identifier: MIT
#include "editors/CreateNewList.h"

#include "core/DialogService.h"
#include "core/ProgramFiles.h"
#include "core/RecordFile.h"
#include "core/Steps.h"
#include "editors/CustomWordListEditor.h"
#include "editors/DatabaseEditor.h"
#include "platform/FormLook.h"
#include "platform/FormRegistry.h"
#include "platform/SimpleCombo.h"
#include "platform/Twips.h"
#include "wordlist/Hangman1.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

using namespace Hangman1;

namespace {

// Opens `path` for random access on `file`, closing the file held there first; a new name is
// created empty. A failing step is skipped.
void OpenRecords(RecordFile::Handle& file, const QString& path)
{
    TryStep([&file, &path] { file.Open(path, RecordLength); });
}

} // namespace

CreateNewList::CreateNewList()
{
    setObjectName(QStringLiteral("CreateNewList"));
    setWindowTitle(CreateNewList::tr("Create a New Word List"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(FormLook::ProgramIcon());
    setFont(FormLook::FormFont(QStringLiteral("MS Sans Serif"), 8.25));
    FormLook::SetBackColour(this, FormLook::Grey);
    setFixedSize(Twips(6270), Twips(1365));
    move(Twips(2115), Twips(2250));

    const auto option = [this](int index, const QString& caption, QRect geometry) {
        auto* button = new QRadioButton(caption, this);
        button->setObjectName(QStringLiteral("CreateOption_%1").arg(index));
        // The caption may measure a little wider in the substituted font than the design's box:
        // the box grows to its text, which still ends left of the buttons.
        geometry.setWidth(std::max(geometry.width(), button->sizeHint().width()));
        button->setGeometry(geometry);
        CreateOption[size_t(index)] = button;
    };
    option(0, CreateNewList::tr("Create by entering words"), TwipsRect(480, 420, 2355, 195));
    option(1, CreateNewList::tr("Create by transferring words from another word list"),
           TwipsRect(480, 720, 3975, 195));
    CreateOption[0]->setChecked(true);

    OKCommand = new QPushButton(CreateNewList::tr("OK"), this);
    OKCommand->setObjectName(QStringLiteral("OKCommand"));
    OKCommand->setGeometry(TwipsRect(4740, 120, 1200, 375));
    CancelCommand = new QPushButton(CreateNewList::tr("Cancel"), this);
    CancelCommand->setObjectName(QStringLiteral("CancelCommand"));
    CancelCommand->setGeometry(TwipsRect(4740, 600, 1200, 375));

    SetDefaultButton(OKCommand);
    SetCancelButton(CancelCommand);

    connect(OKCommand, &QPushButton::clicked, this, &CreateNewList::OKCommand_Click);
    connect(CancelCommand, &QPushButton::clicked, this, &CreateNewList::CancelCommand_Click);
}

void CreateNewList::FormActivate() { raise(); }

void CreateNewList::CancelCommand_Click() { HideForm(); }

void CreateNewList::FormHelp() { Dialogs().ShowHelp(ApplicationHelpFile(), HelpCommand::Context, 3); }

void CreateNewList::OKCommand_Click()
{
    NewFile = 0;
    if (CreateOption[0]->isChecked())
        CreateByEntering();
    else
        CreateByTransferring();
}

bool CreateNewList::AskForName(QString& path)
{
    try {
        path = Dialogs().OpenFile(WordListDialog(CreateNewList::tr("Enter a name for the new file")));
    } catch (const RunError& error) {
        if (error.Number == ErrorNumber::CancelSelected)
            return false;
        path.clear(); // any other failure gives no name, which is answered below
    }
    if (path.isEmpty()) {
        Dialogs().MessageBox(CreateNewList::tr("You must enter the name for the new file."));
        return false;
    }
    // A list is found again through the dialog's "*.DAT" filter, which would hide "animals";
    // a file of that very name the user chose is left as it is named.
    const QFileInfo chosen(path);
    if (chosen.suffix().isEmpty() && !chosen.fileName().endsWith(QLatin1Char('.')) && !chosen.exists())
        path += QStringLiteral(".DAT");
    return true;
}

void CreateNewList::TestExistence(const QString& path)
{
    try {
        RecordFile::TestOpenForReading(path);
    } catch (const RunError& error) {
        if (error.Number == ErrorNumber::FileNotFound)
            NewFile = -1;
    }
}

void CreateNewList::CreateByEntering()
{
    // The list in use is closed, without compaction, before a name is chosen.
    TryStep([] { CloseWordList(Lists().WordListPath, Lists().WordListFile); });
    Lists().WordListPath.clear();
    ResetBoard();
    if (!AskForName(Lists().WordListPath))
        return;
    TestExistence(Lists().WordListPath);

    DatabaseEditor& editor = Form<DatabaseEditor>();
    editor.ShowOpenedList(Lists().WordListPath, {});
    if (!NewFile) {
        Dialogs().MessageBox(Lists().WordListPath +
                             CreateNewList::tr(" already exists. Opening existing file."));
        OpenWordList();
    }
    OpenRecords(Lists().WordListFile, Lists().WordListPath);

    // An editor already open modeless cannot be shown modally: it is left to work on the new
    // list, and the command goes on. The list is opened as the editor's close would open it, so
    // that the game, usable meanwhile, does not count the old list's records in the new file.
    if (!editor.isVisible())
        editor.ShowModal();
    else
        OpenWordList();
    HideForm();
}

void CreateNewList::CreateByTransferring()
{
    // The list in use stays open: it is the transfer's source.
    ResetBoard();
    if (!AskForName(Lists().DestListPath))
        return;
    TestExistence(Lists().DestListPath);
    if (!NewFile)
        Dialogs().MessageBox(Lists().DestListPath +
                             CreateNewList::tr(" already exists. Opening existing file."));
    OpenRecords(Lists().DestListFile, Lists().DestListPath);
    Form<DatabaseEditor>().EmptyList();

    // A transfer window already open modeless is left to work on the new destination, which
    // its next activation loads.
    CustomWordListEditor& transfer = Form<CustomWordListEditor>();
    if (!transfer.isVisible())
        transfer.ShowModal();
    HideForm();
}
