#include "game/Congrats.h"

#include "game/FormLook.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QPushButton>

using namespace FormLook;

namespace {
QFont TextFont() { return FormFont(QStringLiteral("Arial"), 15.75); }
} // namespace

Congrats::Congrats()
{
    setObjectName(QStringLiteral("Congrats"));
    setWindowTitle(QStringLiteral("Hangman"));
    // The client area takes the form's whole size, so that the picture, which reaches its
    // right edge, is not cut off by the frame.
    MakeFixedDialog(this, QSize(Twips(6720), Twips(3945)));
    move(Twips(705), Twips(825));
    setAutoFillBackground(true);
    SetBackColour(this, Grey);
    SetForeColour(this, Qt::black);

    const QFont text = TextFont();

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(TwipsRect(5940, 60, 675, 375));
    OKButton->setFont(FormFont(QStringLiteral("Arial"), 8.25));
    OKButton->setDefault(true);
    OKButton->setAutoDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &Congrats::OKButton_Click);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(TwipsRect(4260, 540, 2460, 3345));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(Picture(QStringLiteral("thumbsup")));

    Label1 = AddLabel(this, QStringLiteral("Label1"), QStringLiteral("CONGRATULATIONS !"),
                      TwipsRect(300, 180, 3855, 435), FormFont(QStringLiteral("Arial"), 18, true));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetForeColour(Label1, QColor(0x40, 0x40, 0x40));
    AutoSize(Label1);

    Label2 = AddLabel(this, QStringLiteral("Label2"), QStringLiteral("WORD:"),
                      TwipsRect(300, 720, 1095, 360), text);
    AutoSize(Label2);
    DefLabel = AddLabel(this, QStringLiteral("DefLabel"), QStringLiteral("DEFINITION:"),
                        TwipsRect(300, 1200, 1830, 360), text);
    AutoSize(DefLabel);
    WordLabel = AddLabel(this, QStringLiteral("WordLabel"), QString(),
                         TwipsRect(1740, 720, 2535, 375), text);
    DefinitionLabel = AddLabel(this, QStringLiteral("DefinitionLabel"), QString(),
                               TwipsRect(300, 1620, 3555, 2235), text);
    DefinitionLabel->setWordWrap(true);
}

void Congrats::FitTexts()
{
    FitText(WordLabel, TextFont());
    FitText(DefinitionLabel, TextFont());
}

void Congrats::OKButton_Click() { HideForm(); }
