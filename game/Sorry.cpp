#include "game/Sorry.h"

#include "game/FormLook.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QPushButton>

using namespace FormLook;

namespace {
QFont TextFont() { return FormFont(QStringLiteral("Arial"), 15.75); }
} // namespace

Sorry::Sorry()
{
    setObjectName(QStringLiteral("Sorry"));
    setWindowTitle(QStringLiteral("Hangman"));
    // The client area takes the form's whole size, as the game's windows do. Default colours.
    MakeFixedDialog(this, QSize(Twips(5595), Twips(4125)));
    move(Twips(285), Twips(1095));

    const QFont text = TextFont();

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(TwipsRect(4020, 240, 795, 375));
    OKButton->setFont(FormFont(QStringLiteral("Arial"), 8.25));
    OKButton->setDefault(true);
    OKButton->setAutoDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &Sorry::OKButton_Click);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(TwipsRect(360, 240, 480, 480));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(Picture(QStringLiteral("face")));

    Label1 = AddLabel(this, QStringLiteral("Label1"), QStringLiteral("SORRY !"),
                      TwipsRect(1305, 240, 1725, 480),
                      FormFont(QStringLiteral("Arial"), 20.25, true));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetForeColour(Label1, Qt::black);
    AutoSize(Label1);

    Label2 = AddLabel(this, QStringLiteral("Label2"), QStringLiteral("WORD:"),
                      TwipsRect(360, 960, 1095, 360), text);
    SetForeColour(Label2, Qt::black);
    AutoSize(Label2);
    WordLabel = AddLabel(this, QStringLiteral("WordLabel"), QStringLiteral(" "),
                         TwipsRect(1800, 960, 3255, 375), text);
    DefLabel = AddLabel(this, QStringLiteral("DefLabel"), QStringLiteral("DEFINITION:"),
                        TwipsRect(360, 1740, 1830, 360), text);
    AutoSize(DefLabel);
    DefinitionLabel = AddLabel(this, QStringLiteral("DefinitionLabel"), QString(),
                               TwipsRect(360, 2220, 4635, 1635), text);
    DefinitionLabel->setWordWrap(true);
}

void Sorry::FitTexts()
{
    FitText(WordLabel, TextFont());
    FitText(DefinitionLabel, TextFont());
}

void Sorry::OKButton_Click() { HideForm(); }
