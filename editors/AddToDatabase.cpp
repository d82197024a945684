// SPDX-License-Identifier: MIT
#include "editors/AddToDatabase.h"

#include "core/DialogService.h"
#include "core/ListCollation.h"
#include "core/ProgramFiles.h"
#include "core/RecordFile.h"
#include "core/Steps.h"
#include "editors/CustomWordListEditor.h"
#include "platform/FormLook.h"
#include "platform/FormRegistry.h"
#include "platform/SimpleCombo.h"
#include "platform/Twips.h"
#include "wordlist/Hangman1.h"
#include "wordlist/WordRecord.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <functional>

using namespace Hangman1;
using FormLook::PlaceSansSerif;

namespace {

// Appends `record` to the list at `path`, open on `file`, and lists its word, all 11
// characters, in `list`, selected. The item goes in once the record is on disk: a write that
// fails leaves the list as the file is, and says why. `reopen` reads the list afresh when another
// program has replaced the file.
void AppendTo(const WordList& list, const std::function<void()>& reopen, SortedListBox* items,
              const WordRecord& record)
{
    // One result serves twice: zero means nothing was added, and any other value goes with the
    // word into the list control as the item's number.
    const int append = list.Append(QStringLiteral("AddToDatabase - Command1_Click"), record.ToBytes(),
                                   reopen);
    if (append == 0)
        return;
    items->AddItem(record.Word, append);
    // NewIndex is read straight after AddItem because the control, not this routine, decides which
    // row the word lands in.
    items->SetListIndex(items->NewIndex());
}

} // namespace

// Builds the controls once. The order in which they are handed to the dialog is also Qt's default
// Tab order, so moving a block changes keyboard navigation as well as the source layout.
AddToDatabase::AddToDatabase()
{
    setObjectName(QStringLiteral("AddToDatabase"));
    setWindowTitle(AddToDatabase::tr("Word Not Found"));
    FormLook::MakeFixedDialog(this, QSize(Twips(5865), Twips(2730)));
    setFont(FormLook::SansSerif(true));
    FormLook::SetBackColour(this, FormLook::Grey);
    setAutoFillBackground(true);
    move(Twips(1095), Twips(1485));

    Label2 = PlaceSansSerif(new QLabel(AddToDatabase::tr("Word:")), this, "Label2",
                            TwipsRect(120, 720, 735, 255));
    WordBox = PlaceSansSerif(new QLineEdit, this, "WordBox", TwipsRect(120, 960, 1335, 375));
    // QLineEdit applies this limit to setText as well as to typing, so a longer search text
    // arriving through SetWord is cut to its first WordWidth characters.
    WordBox->setMaxLength(WordRecord::WordWidth);
    AddCheckBox[0] = PlaceSansSerif(new QCheckBox(AddToDatabase::tr("Add to source word list")), this,
                                    "AddCheckBox_0", TwipsRect(2160, 1080, 2655, 195));
    AddCheckBox[1] = PlaceSansSerif(new QCheckBox(AddToDatabase::tr("Add to destination word list")), this,
                                    "AddCheckBox_1", TwipsRect(2160, 1380, 2355, 195));
    for (QCheckBox* box : AddCheckBox) {
        // The caption may measure a little wider in the substituted font than the design's box.
        box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
        // Ticked here and not on each showing, so a box the user clears stays cleared the next
        // time this same form appears.
        box->setChecked(true);
    }
    Label3 = PlaceSansSerif(new QLabel(AddToDatabase::tr("Definition:")), this, "Label3",
                            TwipsRect(120, 1560, 1215, 255));
    DefinitionBox = PlaceSansSerif(new QLineEdit, this, "DefinitionBox", TwipsRect(120, 1920, 5055, 615));
    DefinitionBox->setMaxLength(60);
    Command1 = PlaceSansSerif(new QPushButton(AddToDatabase::tr("OK")), this, "Command1",
                              TwipsRect(4800, 120, 975, 375));
    Command2 = PlaceSansSerif(new QPushButton(AddToDatabase::tr("Cancel")), this, "Command2",
                              TwipsRect(4800, 720, 975, 375));

    Label2->setBuddy(WordBox);
    Label3->setBuddy(DefinitionBox);
    WordBox->setAccessibleName(AddToDatabase::tr("Word"));
    DefinitionBox->setAccessibleName(AddToDatabase::tr("Definition"));
    SetDefaultButton(Command1);
    SetCancelButton(Command2);

    connect(Command1, &QPushButton::clicked, this, &AddToDatabase::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &AddToDatabase::Command2_Click);
}

void AddToDatabase::Command1_Click()
{
    // One record is filled before either list is touched, so both lists receive identical bytes
    // when both boxes are ticked.
    WordRecord record;
    record.SetWord(WordBox->text());
    record.SetDefinition(DefinitionBox->text());
    // A word that is empty or only spaces writes nothing, and the dialog still closes without a
    // message. An empty definition is accepted.
    if (!TrimSpaces(WordBox->text()).isEmpty()) {
        CustomWordListEditor& transfer = Form<CustomWordListEditor>();
        ListSession& lists = Lists();
        // The two appends are independent: AppendTo returns nothing, so a zero result for the
        // source list does not keep the destination from being tried. With neither box ticked, no
        // file is written.
        if (AddCheckBox[0]->isChecked())
            AppendTo(
                lists.Current(), [&transfer] { transfer.LoadSourceDatabase(); },
                transfer.DatabaseListBox->Items(), record);
        // The callback must reload the same list that is appended to, here the destination, so
        // that the control and the file keep matching.
        if (AddCheckBox[1]->isChecked())
            AppendTo(
                lists.Dest(), [&transfer] { transfer.LoadDestDatabase(); }, transfer.CustomWordListBox,
                record);
    }
    // Reached after a blank word or a zero append result too, so hiding the dialog is no sign that
    // a word was stored.
    HideForm();
}

void AddToDatabase::Command2_Click() { HideForm(); }

// Replaces the word alone; the definition and the ticks stay as the last showing left them.
void AddToDatabase::SetWord(const QString& word) { WordBox->setText(word); }

void AddToDatabase::FormHelp() { Dialogs().ShowHelp(ApplicationHelpFile(), HelpCommand::Context, 5); }
