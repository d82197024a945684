// SPDX-License-Identifier: MIT
#include "platform/Panel3D.h"

#include <QPainter>

Panel3D::Panel3D(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(false);
    // It paints every pixel itself: nothing beneath it is painted first, and a window drawing
    // around it leaves out one rectangle, not one for each opaque control on it (the letter keys
    // made the game board's clip sixty rectangles, a third of a megabyte at every paint).
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel3D::SetBevel(Bevel bevel)
{
    Outer = bevel;
    update();
}

void Panel3D::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), QColor(192, 192, 192));
    // Light from the top left: the lit edges are white, the shaded ones dark grey with a softer
    // grey inside them. Edges are filled one pixel wide so that they stay whole at any scale.
    const QColor light(255, 255, 255);
    const QColor shadow(128, 128, 128);
    const QColor dark(64, 64, 64);
    const bool raised = Outer == Bevel::Raised;
    const QColor lit = raised ? light : shadow;
    const QColor shaded = raised ? dark : light;
    painter.fillRect(0, 0, w - 1, 1, lit);
    painter.fillRect(0, 0, 1, h - 1, lit);
    painter.fillRect(0, h - 1, w, 1, shaded);
    painter.fillRect(w - 1, 0, 1, h, shaded);
    if (raised) {
        painter.fillRect(1, h - 2, w - 2, 1, shadow);
        painter.fillRect(w - 2, 1, 1, h - 2, shadow);
    }
}
