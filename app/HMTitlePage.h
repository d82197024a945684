// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ProgramWindow.h"

#include <QImage>

class QTimer;

// A picture box with a persistent image, sized to its picture. Its image can be copied from while
// the box itself is invisible.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return Image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage Image;
};

// The title window: a background banner over which the title art is revealed in vertical stripes;
// four ticks later it hides itself and shows the game window. It takes no input.
class HMTitlePage : public ProgramWindow {
    Q_OBJECT

public:
    enum class TitleStates { Reveal, Waiting };

    HMTitlePage();

    PictureBox* TitlePicture = nullptr;
    QTimer* Timer1 = nullptr;

    TitleStates TitleState = TitleStates::Reveal;
    qint16 WaitTicks = 0;

    void Timer1_Timer();
    // Reveals the image of `Source` on this window's surface: StripeWidth steps, each widening
    // every stripe by one pixel, pausing msecdelay / StripeWidth ms per step. Runs no events.
    void VenetianBlindVert(PictureBox* Source, qint16 StripeWidth, qint16 msecdelay);

    // The window's background picture; setting it repaints the whole surface.
    void SetPicture(const QImage& picture);
    // The window's own drawing surface as shown: the background picture and whatever was copied
    // onto it.
    QImage Surface() const
    {
        return SurfaceImage.size() == size() ? SurfaceImage : SurfaceImage.copy(rect());
    }

protected:
    void FormActivate() override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Decodes the title art into TitlePicture, once.
    void LoadArt();

    QImage SurfaceImage;
    bool ArtLoaded = false;
};

// a / b for b > 0, to the nearest whole number, an exact half going to the even neighbour.
int RoundedQuotient(int a, int b);
