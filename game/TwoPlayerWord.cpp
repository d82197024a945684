// SPDX-License-Identifier: MIT
#include "game/TwoPlayerWord.h"

#include "core/DialogService.h"
#include "core/GameRound.h"
#include "core/ListCollation.h"
#include "core/ProgramFiles.h"
#include "platform/FormLook.h"
#include "platform/HiddenTextBox.h"
#include "platform/Twips.h"
#include "wordlist/WordRecord.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

using FormLook::PlaceSansSerif;

namespace {

// Runs a modal window in which one player enters a word and an optional hint. AskWord resets the
// boxes, shows the window and reports whether a word was taken; OKButton_Click puts the typed text
// through Refusal and hides the window only when no objection comes back. Accents and Taken carry
// state between the two, so AskWord sets both before showing the window. Word and Hint read the
// boxes afterwards, which works only while the window still exists.
bool Storable(const QString& text)
{
    // Whole code points are tested, so a surrogate pair is judged as one character. Empty text
    // passes, which lets the hint be left out.
    const QList<uint> characters = QStringView(text).toUcs4();
    return std::all_of(characters.begin(), characters.end(),
                       [](uint c) { return IsPrintable1252(char32_t(c)); });
}

} // namespace

TwoPlayerWord::TwoPlayerWord()
{
    setObjectName(QStringLiteral("TwoPlayerWord"));
    setWindowTitle(TwoPlayerWord::tr("Two Players"));
    FormLook::MakeFixedDialog(this, QSize(Twips(5865), Twips(2400)));
    setFont(FormLook::SansSerif(true));
    FormLook::SetBackColour(this, FormLook::Grey);
    setAutoFillBackground(true);
    move(Twips(1095), Twips(1485));

    // Made in the order Tab visits them.
    WordLabel = PlaceSansSerif(new QLabel(TwoPlayerWord::tr("&Word to guess:")), this, "WordLabel",
                               TwipsRect(120, 120, 2895, 255));
    WordBox = PlaceSansSerif(new HiddenTextBox, this, "WordBox", TwipsRect(120, 360, 2895, 375));
    ShowWordBox = PlaceSansSerif(new QCheckBox(TwoPlayerWord::tr("&Show the word")), this, "ShowWordBox",
                                 TwipsRect(3135, 420, 1575, 255));
    // A translated caption may need more than the designed width; the box grows to fit it but
    // never shrinks. The font is already set, so the size hint measures the right one.
    ShowWordBox->resize(std::max(ShowWordBox->width(), ShowWordBox->sizeHint().width()),
                        ShowWordBox->height());
    HintLabel = PlaceSansSerif(new QLabel(TwoPlayerWord::tr("&Hint (may be left empty):")), this, "HintLabel",
                               TwipsRect(120, 900, 4560, 255));
    HintBox = PlaceSansSerif(new QLineEdit, this, "HintBox", TwipsRect(120, 1140, 5625, 375));
    // The hint is limited while typing; the word's length is checked only in Refusal.
    HintBox->setMaxLength(WordRecord::DefinitionWidth);
    LookAwayLabel = PlaceSansSerif(new QLabel(TwoPlayerWord::tr("The other player looks away while you "
                                                                "type. The word is not shown or spoken.")),
                                   this, "LookAwayLabel", TwipsRect(120, 1680, 5625, 495));
    LookAwayLabel->setWordWrap(true);
    LookAwayLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    OKButton = PlaceSansSerif(new QPushButton(TwoPlayerWord::tr("OK")), this, "OKButton",
                              TwipsRect(4800, 120, 975, 375));
    CancelButton = PlaceSansSerif(new QPushButton(TwoPlayerWord::tr("Cancel")), this, "CancelButton",
                                  TwipsRect(4800, 540, 975, 375));
    setTabOrder(WordBox, ShowWordBox);
    setTabOrder(ShowWordBox, HintBox);
    setTabOrder(HintBox, OKButton);
    setTabOrder(OKButton, CancelButton);

    // The buddy makes the caption's & key move the focus to the box.
    WordLabel->setBuddy(WordBox);
    HintLabel->setBuddy(HintBox);
    WordBox->setAccessibleName(TwoPlayerWord::tr("Word to guess"));
    HintBox->setAccessibleName(TwoPlayerWord::tr("Hint"));
    SetDefaultButton(OKButton);
    SetCancelButton(CancelButton);

    connect(ShowWordBox, &QCheckBox::toggled, WordBox, &HiddenTextBox::SetShown);
    connect(OKButton, &QPushButton::clicked, this, &TwoPlayerWord::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &TwoPlayerWord::CancelButton_Click);
}

bool TwoPlayerWord::AskWord(bool accents)
{
    // Kept for OKButton_Click, which must judge the word by the same rule.
    Accents = accents;
    Taken = false;
    // Unticking hides the word box again through the toggled connection, before the boxes are
    // emptied.
    ShowWordBox->setChecked(false);
    WordBox->Clear();
    HintBox->clear();
    WordBox->setFocus();
    QPointer<TwoPlayerWord> self(this);
    ShowModal();
    // The close box destroys the window once events run again; it took no word.
    return self && Taken;
}

QString TwoPlayerWord::Word() const { return TrimSpaces(WordBox->Text()); }

QString TwoPlayerWord::Hint() const { return TrimSpaces(HintBox->text()); }

// Gives the first objection found, the word's before the hint's. It uses no window state, so
// OKButton_Click can also call it to test the word alone.
QString TwoPlayerWord::Refusal(const QString& word, const QString& hint, bool accents)
{
    const QString typed = TrimSpaces(word);
    // Not the character itself: the other player may be watching the message.
    if (typed.isEmpty())
        return TwoPlayerWord::tr("Type a word for the other player to guess.");
    if (!Storable(typed))
        return TwoPlayerWord::tr("The word has a character that a word list cannot store.");
    if (typed.size() > WordRecord::WordWidth)
        return TwoPlayerWord::tr("The word is too long: a word may have at most 11 characters.");
    if (!GameRound::HasLetterToGuess(typed, accents))
        return TwoPlayerWord::tr("The word must have at least one letter to guess.");
    if (!Storable(TrimSpaces(hint)))
        return TwoPlayerWord::tr("The hint has a character that a word list cannot store.");
    return {};
}

void TwoPlayerWord::OKButton_Click()
{
    const QString refusal = Refusal(WordBox->Text(), HintBox->text(), Accents);
    if (!refusal.isEmpty()) {
        Dialogs().MessageBox(refusal);
        // Asked again with an empty hint to learn which box was at fault: if the word alone
        // passes, the hint was refused and gets the focus.
        const bool wordTaken = Refusal(WordBox->Text(), {}, Accents).isEmpty();
        (wordTaken ? HintBox : WordBox)->setFocus();
        return;
    }
    // Set only here, so AskWord returns false after Cancel, which hides the window without
    // touching it.
    Taken = true;
    HideForm();
}

void TwoPlayerWord::CancelButton_Click() { HideForm(); }

void TwoPlayerWord::FormHelp() { Dialogs().ShowHelp(ApplicationHelpFile(), HelpCommand::Context, 12); }
