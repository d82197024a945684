// SPDX-License-Identifier: MIT
#include "app/Welcome.h"

#include "core/DialogService.h"
#include "core/ProgramFiles.h"
#include "editors/CreateNewList.h"
#include "platform/FormLook.h"
#include "platform/FormRegistry.h"
#include "platform/Twips.h"
#include "wordlist/Hangman1.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Hangman1;
using FormLook::Place;
using FormLook::PlaceSansSerif;

// Builds a fixed-size dialog with three ways to get a word list and acts on the one chosen. The
// constructor lays out the controls and ties OK to Command1_Click. That handler passes the chosen
// path to the list routines through the shared Lists(), or leaves the work to the CreateNewList
// window. A RunError is caught there and shown in a message box.
Welcome::Welcome()
{
    setObjectName(QStringLiteral("Welcome"));
    setWindowTitle(Welcome::tr("Welcome to Lumo Hangman"));
    // CustomizeWindowHint turns off the default title bar hints, so the title and the close button
    // are asked for by name.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(FormLook::FormFont(QStringLiteral("MS Sans Serif"), 8.25));
    FormLook::SetBackColour(this, FormLook::Grey);
    // The design's size as the client area: the third option needs all of its height.
    setFixedSize(Twips(6690), Twips(1920));
    move(Twips(1500), Twips(2490));

    Label1 = PlaceSansSerif(new QLabel(Welcome::tr("Welcome to Lumo Hangman. Before starting, you must "
                                                   "open a word list. Select an option below.")),
                            this, "Label1", TwipsRect(300, 180, 4395, 495));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Option1 = PlaceSansSerif(new QRadioButton(Welcome::tr("Open the sample word list, WORDS.DAT")), this,
                             "Option1", TwipsRect(300, 900, 3555, 195));
    Option2 = PlaceSansSerif(new QRadioButton(Welcome::tr("Select a word list to open")), this, "Option2",
                             TwipsRect(300, 1200, 2295, 195));
    Option3 = PlaceSansSerif(new QRadioButton(Welcome::tr("Create a new word list")), this, "Option3",
                             TwipsRect(300, 1500, 2235, 195));
    // One option is checked from the start, so OK has a choice to act on.
    Option1->setChecked(true);
    Command1 = PlaceSansSerif(new QPushButton(Welcome::tr("OK")), this, "Command1",
                              TwipsRect(5280, 240, 1095, 375));
    // No Cancel here: Escape does what the close box does, opening no list.
    SetDefaultButton(Command1);
    SetEscapeCloses(true);
    connect(Command1, &QPushButton::clicked, this, &Welcome::Command1_Click);
}

// Run in the help viewer turns context number 3 into the topic id "3".
void Welcome::FormHelp() { Dialogs().ShowHelp(ApplicationHelpFile(), HelpCommand::Context, 3); }

void Welcome::Command1_Click()
{
    try {
        if (Option1->isChecked()) {
            // OpenWordList takes no argument, so the path must be in Lists() before the call.
            Lists().WordListPath = SampleListToOpen();
            OpenWordList();
        } else if (Option2->isChecked()) {
            Lists().WordListPath = Dialogs().OpenFile(ListToOpenDialog());
            // An empty path means no file was chosen, and nothing is opened.
            if (!Lists().WordListPath.isEmpty())
                OpenWordList();
        } else if (Option3->isChecked()) {
            Form<CreateNewList>().ShowModal();
        }
        // Inside the try, so a RunError skips it and the dialog stays open for another choice.
        HideForm();
    } catch (const RunError& error) {
        Dialogs().MessageBox(Welcome::tr("Welcome - ") + error.Description);
    }
}
