// SPDX-License-Identifier: MIT
#include "game/Hangman.h"

#include "game/BoardAccessibility.h"
#include "game/GallowsPicture.h"
#include "game/LetterKey.h"
#include "game/TiledBoard.h"
#include "game/WordSlot.h"
#include "platform/Announcer.h"
#include "platform/FormLook.h"
#include "platform/Panel3D.h"
#include "platform/Twips.h"

#include <QAccessible>
#include <QActionGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

using namespace FormLook;

Hangman::Hangman()
{
    setObjectName(QStringLiteral("Hangman"));
    setWindowTitle(QStringLiteral("Lumo Hangman"));
    setWindowIcon(ProgramIcon());
    InstallBoardAccessibility();
    // A fixed border with minimize and maximize: dragging does not resize it (see resizeEvent).
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    SetBackColour(this, Grey);
    BuildMenus();
    BuildBoard();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MenuBar);
    layout->addWidget(Board);
    // The window holds the keyboard while no control does: the menu bar, once Alt has given it
    // the keyboard, hands it back only to a widget that had it, and typed guesses would go to it.
    setFocus();
    // Sized before it is placed, so that the position is that of the frame, not of the client.
    adjustSize();
    move(Twips(375), Twips(930));

    // Waits for a drag to rest, and for the window manager, which may report a maximized size
    // before the maximized state.
    KeepSizeTimer = new QTimer(this);
    KeepSizeTimer->setSingleShot(true);
    KeepSizeTimer->setInterval(250);
    connect(KeepSizeTimer, &QTimer::timeout, this, [this] {
        if (windowState() == Qt::WindowNoState && size() != minimumSizeHint())
            resize(minimumSizeHint());
    });
}

void Hangman::resizeEvent(QResizeEvent* event)
{
    ProgramWindow::resizeEvent(event);
    // X window managers offer maximizing only to resizable windows, so the window stays
    // resizable and a size dragged in the normal state is put back.
    if (windowState() == Qt::WindowNoState && event->size() != minimumSizeHint())
        KeepSizeTimer->start();
}

Hangman::~Hangman() = default;

void Hangman::FormDeactivate() { SetPersistentDrawing(true); }

void Hangman::BuildBoard()
{
    Board = new TiledBoard(this);
    // The controls end with the status bar at 9015 x 5295 twips: that is the client area. A
    // maximized window keeps the controls in place and tiles the larger area.
    Board->setMinimumSize(Twips(9015), Twips(5295));
    Board->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(Board, &TiledBoard::Paint, this, &Hangman::Tilepaper);

    TileBox = new QLabel(Board);
    TileBox->setObjectName(QStringLiteral("TileBox"));
    TileBox->setGeometry(TwipsRect(0, 0, 750, 735));
    TileBox->setPixmap(Picture(QStringLiteral("tile")));
    TileBox->adjustSize(); // it sizes itself to its picture

    Picture1 = new GallowsPicture(Board);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(TwipsRect(6300, 780, 2415, 3735));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setPixmap(Picture(QStringLiteral("landscape")));
    Picture1->setAutoFillBackground(true);
    SetBackColour(Picture1, Grey);
    Picture1->SetPicture(BoardPicture::Gallows);
    PlatformBottom = Picture1->AddLine(360, 3120, 1920, 3120, 10);
    PlatformSide = Picture1->AddLine(1920, 600, 1920, 3120, 10);
    PlatformTop = Picture1->AddLine(960, 600, 1920, 600, 10);
    Noose = Picture1->AddLine(960, 960, 960, 600, 3);
    Head = Picture1->AddCircle(765, 960, 375, 375, 3);
    Body = Picture1->AddLine(960, 1320, 960, 2160, 3);
    LeftArm = Picture1->AddLine(480, 1920, 960, 1440, 3);
    RightArm = Picture1->AddLine(1440, 1920, 960, 1440, 3);
    LeftLeg = Picture1->AddLine(600, 2880, 960, 2160, 3);
    RightLeg = Picture1->AddLine(1320, 2880, 960, 2160, 3);
    GallowsParts = {PlatformBottom, PlatformSide, PlatformTop, Noose,   Head,
                    Body,           LeftArm,      RightArm,    LeftLeg, RightLeg};

    SSPanel2 = new Panel3D(Board);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    SSPanel2->setGeometry(TwipsRect(240, 780, 5535, 2655));
    for (int i = 0; i < 26; ++i) {
        auto* key = new LetterKey(i, SSPanel2);
        key->setObjectName(QStringLiteral("Label1_%1").arg(i));
        const int row = i / 7;
        const int column = i % 7;
        const int top = (i == 14 || i == 15) ? 1380 : 120 + 600 * row; // O and P sit lower
        key->setGeometry(TwipsRect(120 + 780 * column, top, 615, 495));
        key->setAlignment(Qt::AlignCenter);
        key->setFont(FormFont(QStringLiteral("MS Sans Serif"), 24, true));
        key->setAutoFillBackground(true);
        SetBackColour(key, Grey);
        connect(key, &LetterKey::Click, this, &Hangman::Label1_Click);
        Label1[i] = key;
    }

    SSPanel4 = new WordPanel(Board);
    SSPanel4->setObjectName(QStringLiteral("SSPanel4"));
    SSPanel4->setGeometry(TwipsRect(300, 3900, 5535, 615));
    for (int i = 0; i < 11; ++i) {
        auto* slot = new WordSlot(QStringLiteral("    "), SSPanel4);
        slot->setObjectName(QStringLiteral("Letter_%1").arg(i));
        slot->setGeometry(TwipsRect(180 + 480 * i, 120, 375, 375));
        slot->setFont(FormFont(QStringLiteral("MS Sans Serif"), 18, true, true));
        slot->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        slot->setAttribute(Qt::WA_TranslucentBackground);
        Letter[i] = slot;
    }

    SSPanel5 = new Panel3D(Board);
    SSPanel5->setObjectName(QStringLiteral("SSPanel5"));
    SSPanel5->setGeometry(TwipsRect(0, 4800, 9015, 495));
    SSPanel7 = new Panel3D(SSPanel5);
    SSPanel7->setObjectName(QStringLiteral("SSPanel7"));
    SSPanel7->setGeometry(TwipsRect(60, 60, 8895, 375));
    SSPanel7->SetBevel(Panel3D::Bevel::Inset); // the status field
    DatabaseLabel = new QLabel(SSPanel7);
    DatabaseLabel->setObjectName(QStringLiteral("DatabaseLabel"));
    DatabaseLabel->setGeometry(TwipsRect(120, 60, 8715, 255));
    DatabaseLabel->setFont(FormFont(QStringLiteral("MS Sans Serif"), 8.25));
    DatabaseLabel->setAutoFillBackground(true);
    SetBackColour(DatabaseLabel, Grey);

    // Created after the letter-key panel so that it is drawn above it.
    HintButton = new QPushButton(Hangman::tr("Show Hint"), Board);
    HintButton->setObjectName(QStringLiteral("HintButton"));
    HintButton->setGeometry(TwipsRect(4440, 2760, 1155, 375));
    HintButton->setFont(FormFont(QStringLiteral("MS Sans Serif"), 8.25));
    SetBackColour(HintButton, Grey);
    HintButton->hide();

    Speech = new Announcer(Board);
}

// Each menu and item has an access key (Alt+G opens Game). "Transfer Words" and "How To Play"
// lose the trailing blank their classic captions had: it showed nothing, and screen readers
// spoke it.
void Hangman::BuildMenus()
{
    MenuBar = new QMenuBar(this);
    GameMenu = MenuBar->addMenu(Hangman::tr("&Game"));
    CreateNewMenu = GameMenu->addAction(Hangman::tr("&Create New Word List"));
    SelectDatabaseMenu = GameMenu->addAction(Hangman::tr("&Select Word List"));
    BeginGameMenu = GameMenu->addAction(Hangman::tr("&Restart Game"));
    BeginGameMenu->setEnabled(false);
    GameMenu->addSeparator();
    HintsMenu = GameMenu->addMenu(Hangman::tr("&Hints"));
    HintsEnabledMenu = HintsMenu->addAction(Hangman::tr("&Enable Hints"));
    HintsEnabledMenu->setCheckable(true);
    HintsEnabledMenu->setChecked(true);
    WhenShownMenu = HintsMenu->addAction(Hangman::tr("&When Shown"));
    EnableKeyboardMenu = GameMenu->addAction(Hangman::tr("Enable &Keyboard"));
    EnableKeyboardMenu->setCheckable(true);
    GameMenu->addSeparator();
    ExitMenu = GameMenu->addAction(Hangman::tr("E&xit"));
    EditMenu = MenuBar->addMenu(Hangman::tr("&Edit"));
    EditDatabaseMenu = EditMenu->addAction(Hangman::tr("&Edit Word List"));
    TransferToDatabaseMenu = EditMenu->addAction(Hangman::tr("&Transfer Words"));
    OptionsMenu = MenuBar->addMenu(Hangman::tr("&Options"));
    AccentsMenu = OptionsMenu->addAction(Hangman::tr("&Accented Letters by Plain Key"));
    AccentsMenu->setCheckable(true);
    OptionsMenu->addSeparator();
    PictureMenu = OptionsMenu->addMenu(Hangman::tr("&Picture"));
    auto* pictures = new QActionGroup(this);
    GallowsPictureMenu = PictureMenu->addAction(Hangman::tr("&Gallows"));
    SnowmanPictureMenu = PictureMenu->addAction(Hangman::tr("&Snowman"));
    FlowerPictureMenu = PictureMenu->addAction(Hangman::tr("&Flower"));
    for (QAction* item : {GallowsPictureMenu, SnowmanPictureMenu, FlowerPictureMenu}) {
        item->setCheckable(true);
        pictures->addAction(item);
    }
    GallowsPictureMenu->setChecked(true);
    PlayersMenu = MenuBar->addMenu(Hangman::tr("&Players"));
    PlayerMenu = PlayersMenu->addMenu(Hangman::tr("&Player"));
    AddPlayerMenu = PlayerMenu->addAction(Hangman::tr("&Add Player..."));
    StatisticsMenu = PlayersMenu->addAction(Hangman::tr("&Statistics..."));
    ExportRecordsMenu = PlayersMenu->addAction(Hangman::tr("&Export Records..."));
    PractiseMenu = PlayersMenu->addAction(Hangman::tr("P&ractise Missed Words"));
    PlayersMenu->addSeparator();
    TwoPlayersMenu = PlayersMenu->addAction(Hangman::tr("&Two Players..."));
    PrintMenu = MenuBar->addMenu(Hangman::tr("P&rint"));
    PrintWordListMenu = PrintMenu->addAction(Hangman::tr("Print &Word List..."));
    PrintWorksheetMenu = PrintMenu->addAction(Hangman::tr("Print Wor&ksheet..."));
    PrintAnswerKeyMenu = PrintMenu->addAction(Hangman::tr("Print &Answer Key..."));
    PrintMenu->addSeparator();
    PdfWordListMenu = PrintMenu->addAction(Hangman::tr("Save Word List as &PDF..."));
    PdfWorksheetMenu = PrintMenu->addAction(Hangman::tr("Save Worksheet as P&DF..."));
    PdfAnswerKeyMenu = PrintMenu->addAction(Hangman::tr("Save Answer Key as PD&F..."));
    HelpMenu = MenuBar->addMenu(Hangman::tr("&Help"));
    HowToPlayMenu = HelpMenu->addAction(Hangman::tr("How To &Play"));
    HelpTopicsMenu = HelpMenu->addAction(Hangman::tr("Help &Topics"));
    HelpMenu->addSeparator();
    TechSupportMenu = HelpMenu->addAction(Hangman::tr("Technical &Support"));
    HelpMenu->addSeparator();
    AboutHangmanMenu = HelpMenu->addAction(Hangman::tr("&About Lumo Hangman"));
}

void Hangman::ShowIdleBoard()
{
    HideGallows();
    SetLetterKeysEnabled(false);
    ClearWordSlots();
    DescribeBoard();
}

void Hangman::DescribeBoard()
{
    QAccessibleEvent patternChanged(SSPanel4, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&patternChanged);
    // Counted from the parts drawn, so a lost game ends at 0 as its picture does; nothing while
    // no word is on the board.
    const auto drawn = std::count_if(GallowsParts.begin(), GallowsParts.end(),
                                     [](const ShapeControl* part) { return part->isVisible(); });
    const QString left = SSPanel4->SpokenWord() == WordPanel::tr("No word")
                             ? QString()
                             : GuessesLeftText(int(10 - drawn));
    SSPanel4->setAccessibleDescription(left);
    Picture1->setAccessibleDescription(left);
}

QString Hangman::GuessesLeftText(int left)
{
    return left == 1 ? Hangman::tr("1 guess left") : Hangman::tr("%1 guesses left").arg(left);
}

void Hangman::ShowPicture(BoardPicture picture)
{
    Picture1->SetPicture(picture);
    switch (picture) {
    case BoardPicture::Gallows: GallowsPictureMenu->setChecked(true); break;
    case BoardPicture::Snowman: SnowmanPictureMenu->setChecked(true); break;
    case BoardPicture::Flower: FlowerPictureMenu->setChecked(true); break;
    }
}

void Hangman::HideGallows()
{
    for (ShapeControl* part : GallowsParts)
        part->hide();
}

void Hangman::SetLetterKeysEnabled(bool enabled)
{
    for (LetterKey* key : Label1) {
        key->setEnabled(enabled);
        key->SetGuess(LetterKey::Guess::None);
    }
}

void Hangman::ClearWordSlots()
{
    for (QLabel* slot : Letter) {
        slot->setText(QStringLiteral("   "));
        slot->hide();
    }
}
