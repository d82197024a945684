// SPDX-License-Identifier: MIT
#include "game/TiledBoard.h"

#include <QPaintEvent>
#include <QPainter>

TiledBoard::TiledBoard(QWidget* parent) : QWidget(parent)
{
    // Paint covers every pixel, so Qt need not fill the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TiledBoard::CopyBlock(const QPixmap& block, QPoint at)
{
    if (Surface)
        Surface->drawPixmap(at, block);
}

void TiledBoard::Redraw()
{
    if (Persistent) {
        DrawIntoKeptImage();
        update();
    } else {
        repaint();
    }
}

void TiledBoard::SetPersistentDrawing(bool on)
{
    if (on == Persistent)
        return;
    Persistent = on;
    // The kept image starts as the background the window shows now.
    if (on)
        DrawIntoKeptImage();
    else
        Kept = QImage();
}

void TiledBoard::paintEvent(QPaintEvent* event)
{
    if (Persistent && !Kept.isNull()) {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const QRect area = event->rect();
        painter.drawImage(area, Kept,
                          QRectF(area.topLeft() * Kept.devicePixelRatio(),
                                 area.size() * Kept.devicePixelRatio()));
        return;
    }
    DrawInto(this);
}

void TiledBoard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A direct board is repainted whole after every resize; a persistent one is drawn anew in
    // its kept image, since no paint will draw it.
    if (Persistent)
        DrawIntoKeptImage();
}

void TiledBoard::DrawInto(QPaintDevice* device)
{
    QPainter painter(device);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    Surface = &painter;
    emit Paint();
    Surface = nullptr;
}

void TiledBoard::DrawIntoKeptImage()
{
    const qreal ratio = devicePixelRatioF();
    Kept = QImage(size() * ratio, QImage::Format_RGB32);
    Kept.setDevicePixelRatio(ratio);
    Kept.fill(palette().color(QPalette::Window));
    DrawInto(&Kept);
}
