#include "editors/CreateNewList.h"

#include "game/FormLook.h"
#include "platform/Twips.h"

#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

CreateNewList::CreateNewList()
{
    setObjectName(QStringLiteral("CreateNewList"));
    setWindowTitle(QStringLiteral("Create a New Word List"));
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
    option(0, QStringLiteral("Create by entering words"), TwipsRect(480, 420, 2355, 195));
    option(1, QStringLiteral("Create by transferring words from another word list"),
           TwipsRect(480, 720, 3975, 195));
    CreateOption[0]->setChecked(true);

    OKCommand = new QPushButton(QStringLiteral("OK"), this);
    OKCommand->setObjectName(QStringLiteral("OKCommand"));
    OKCommand->setGeometry(TwipsRect(4740, 120, 1200, 375));
    CancelCommand = new QPushButton(QStringLiteral("Cancel"), this);
    CancelCommand->setObjectName(QStringLiteral("CancelCommand"));
    CancelCommand->setGeometry(TwipsRect(4740, 600, 1200, 375));
}
