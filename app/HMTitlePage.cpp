// SPDX-License-Identifier: MIT
#include "app/HMTitlePage.h"

#include "core/DialogService.h"
#include "core/Tick.h"
#include "game/Hangman.h"
#include "platform/FormLook.h"
#include "platform/FormRegistry.h"
#include "platform/Twips.h"
#include "wordlist/Hangman1.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>

using namespace Hangman1;

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::SetPicture(const QImage& picture)
{
    Image = picture.convertToFormat(QImage::Format_RGB32);
    resize(Image.size());
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, Image);
}

int RoundedQuotient(int a, int b)
{
    const int quotient = a / b;
    const int twiceRest = 2 * (a % b);
    if (twiceRest > b || (twiceRest == b && quotient % 2 != 0))
        return quotient + 1;
    return quotient;
}

HMTitlePage::HMTitlePage()
{
    setObjectName(QStringLiteral("HMTitlePage"));
    setWindowTitle(QStringLiteral("Title"));
    // A screen reader names the window for the program, not for its caption.
    setAccessibleName(QStringLiteral("Lumo Hangman"));
    setAccessibleDescription(HMTitlePage::tr("Starting"));
    // No border, no title bar, no task bar entry.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setFixedSize(Twips(6225), Twips(1980));
    move(Twips(1305), Twips(2025));
    SetPicture(FormLook::PictureImage(QStringLiteral("title_banner")));

    TitlePicture = new PictureBox(this);
    TitlePicture->setObjectName(QStringLiteral("TitlePicture"));
    TitlePicture->move(0, 0);
    // Sized now, decoded once the banner has been painted: the first paint waits only for it.
    TitlePicture->resize(FormLook::PictureSize(QStringLiteral("title_art")));
    TitlePicture->hide();

    // The load: the art is still to be revealed, and the timer runs from here.
    TitleState = TitleStates::Reveal;
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &HMTitlePage::Timer1_Timer);
    Timer1->start();
}

void HMTitlePage::SetPicture(const QImage& picture)
{
    if (picture.format() == QImage::Format_RGB32 && picture.width() >= width() &&
        picture.height() >= height()) {
        // An opaque picture that covers the window is its surface as it stands, shared, not copied
        // (the banner, before the first paint); what lies past the window is never shown.
        SurfaceImage = picture;
    } else {
        SurfaceImage = QImage(size(), QImage::Format_RGB32);
        SurfaceImage.fill(Qt::black);
        QPainter painter(&SurfaceImage);
        painter.drawImage(0, 0, picture);
    }
    update();
}

void HMTitlePage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, SurfaceImage);
    if (!ArtLoaded)
        QTimer::singleShot(0, this, &HMTitlePage::LoadArt);
}

void HMTitlePage::LoadArt()
{
    if (ArtLoaded)
        return;
    ArtLoaded = true;
    TitlePicture->SetPicture(FormLook::PictureImage(QStringLiteral("title_art")));
    // The program's icon too waits for the banner's first paint: the title, a splash window,
    // shows none, and decoding its pictures would hold the banner back. Every later window has it.
    QApplication::setWindowIcon(FormLook::ProgramIcon());
}

void HMTitlePage::FormActivate()
{
    Dialogs().SetBusyPointer(true);
    if (!Timer1->isActive())
        Timer1->start();
}

void HMTitlePage::Timer1_Timer()
{
    if (TitleState == TitleStates::Reveal) {
        LoadArt();
        DoEvents();
        VenetianBlindVert(TitlePicture, 15, 1500);
        // The picture box itself now covers the window, so a repaint keeps the finished art.
        TitlePicture->show();
        TitleState = TitleStates::Waiting;
        WaitTicks = 0;
        return;
    }
    ++WaitTicks;
    if (WaitTicks < 4)
        return;
    Timer1->stop();
    Dialogs().SetBusyPointer(false);
    HideForm();
    // Never shown again: its pictures, and the window system's surface behind it, need not stay
    // in memory beside the game's. Shown again, the window would be made anew.
    SurfaceImage = QImage();
    TitlePicture->SetPicture(QImage());
    FormLook::ReleasePicture(QStringLiteral("title_banner"));
    destroy();
    Hangman& game = Form<Hangman>();
    game.FormLoad();
    game.ShowModeless();
}

void HMTitlePage::VenetianBlindVert(PictureBox* Source, qint16 StripeWidth, qint16 msecdelay)
{
    if (StripeWidth <= 0)
        return;
    const QImage& art = Source->Picture();
    const int stripes = RoundedQuotient(art.width(), StripeWidth);
    const qint16 pause = qint16(RoundedQuotient(msecdelay, StripeWidth));
    const QPoint origin = Source->pos();
    for (int step = 1; step <= StripeWidth; ++step) {
        MarkTime();
        QPainter painter(&SurfaceImage);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (int stripe = 0; stripe < stripes; ++stripe) {
            // A last stripe reaching past the art copies only what the art has.
            const QRect block = QRect(stripe * StripeWidth, 0, step, art.height()) & art.rect();
            painter.drawImage(origin + block.topLeft(), art, block);
        }
        painter.end();
        // Painted now, without running the event loop.
        repaint();
        WaitSinceMark(pause);
    }
}
