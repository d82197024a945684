// SPDX-License-Identifier: MIT
#include "game/ResultDialog.h"

#include "core/DialogService.h"
#include "core/ProgramFiles.h"
#include "platform/FormLook.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QPushButton>

using namespace FormLook;

namespace {
QFont TextFont() { return FormFont(QStringLiteral("Arial"), 15.75); }
QRect InTwips(const QRect& r) { return TwipsRect(r.x(), r.y(), r.width(), r.height()); }
} // namespace

ResultDialog::ResultDialog(const Form& form) : Outcome(form.Outcome)
{
    setObjectName(form.Name);
    setWindowTitle(QStringLiteral("Hangman"));
    // The client area takes the form's whole size, as the game's windows do, so that a picture
    // reaching the form's edge is not cut off by the frame.
    MakeFixedDialog(this, QSize(Twips(form.Size.width()), Twips(form.Size.height())));
    move(Twips(form.Position.x()), Twips(form.Position.y()));
    if (form.GreyBack) {
        setAutoFillBackground(true);
        SetBackColour(this, Grey);
        SetForeColour(this, Qt::black);
    }

    OKButton = new QPushButton(ResultDialog::tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(InTwips(form.OKButton));
    OKButton->setFont(FormFont(QStringLiteral("Arial"), 8.25));
    OKButton->setDefault(true);
    OKButton->setAutoDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &ResultDialog::OKButton_Click);
    SetEscapeCloses(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(InTwips(form.Image1));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(Picture(form.Picture));

    Label1 = AddLabel(this, QStringLiteral("Label1"), form.Headline, InTwips(form.Label1),
                      FormFont(QStringLiteral("Arial"), form.HeadlinePoints, true));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetForeColour(Label1, form.HeadlineColour);
    AutoSize(Label1);

    const QFont text = TextFont();
    Label2 = AddLabel(this, QStringLiteral("Label2"), ResultDialog::tr("WORD:"), InTwips(form.Label2), text);
    SetForeColour(Label2, Qt::black);
    AutoSize(Label2);
    WordLabel = AddLabel(this, QStringLiteral("WordLabel"), form.WordCaption, InTwips(form.WordLabel), text);
    DefLabel = AddLabel(this, QStringLiteral("DefLabel"), ResultDialog::tr("DEFINITION:"),
                        InTwips(form.DefLabel), text);
    AutoSize(DefLabel);
    DefinitionLabel = AddLabel(this, QStringLiteral("DefinitionLabel"), QString(),
                               InTwips(form.DefinitionLabel), text);
    DefinitionLabel->setWordWrap(true);
}

void ResultDialog::ShowResult(const QString& word, const QString& definition)
{
    WordLabel->setText(word);
    const bool defined = !definition.isEmpty();
    DefLabel->setVisible(defined);
    DefinitionLabel->setText(defined ? definition : QString());
    FitTexts();
    // What a screen reader says as the dialog opens: its name, this, and then the labels it reads
    // by itself, the definition among them, so the definition is not said a second time here.
    setAccessibleName(Outcome);
    setAccessibleDescription(ResultDialog::tr("The word was %1.").arg(word));
}

void ResultDialog::FormHelp() { Dialogs().ShowHelp(ApplicationHelpFile(), HelpCommand::Context, 1); }

void ResultDialog::FitTexts()
{
    FitText(WordLabel, TextFont());
    FitText(DefinitionLabel, TextFont());
}

void ResultDialog::OKButton_Click() { HideForm(); }
