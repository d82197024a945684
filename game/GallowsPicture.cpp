// SPDX-License-Identifier: MIT
#include "game/GallowsPicture.h"

#include "game/FlowerPainting.h"
#include "game/SnowmanPainting.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>

// Keeps the parts that misses reveal and paints the box from them. Showing or hiding a
// ShapeControl changes its flag and asks the owning picture for a repaint; paintEvent then reads
// the flags afresh. The gallows draws the visible shapes themselves, while the other pictures use
// only how many are visible as their step.
ShapeControl::ShapeControl(GallowsPicture* owner, Kind kind, QRectF geometry, int lineWidth)
    : Owner(owner), ShapeKindValue(kind), Bounds(geometry), Width(lineWidth)
{
}

void ShapeControl::setVisible(bool visible)
{
    // Hiding parts that are already hidden, as when a board is cleared, asks for no repaint.
    if (visible == Visible)
        return;
    Visible = visible;
    Owner->update();
}

GallowsPicture::GallowsPicture(QWidget* parent) : QLabel(parent)
{
    // A one-pixel border, as the picture box has: the parts' coordinates start inside it.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
}

// The shapes belong to the picture, so the pointers AddLine and AddCircle returned are dead once
// it is gone.
GallowsPicture::~GallowsPicture()
{
    for (ShapeControl* shape : Shapes)
        delete shape;
}

ShapeControl* GallowsPicture::AddLine(int x1, int y1, int x2, int y2, int lineWidth)
{
    // Fifteen twips make a pixel: 480, 1920 becomes 32, 128. The rectangle serves only to carry
    // two end points and may have a negative height, as for a line that rises; normalizing it
    // would swap corners and flip the slope.
    Shapes.push_back(new ShapeControl(this, ShapeControl::Kind::Line,
                                      QRectF(QPointF(x1 / 15.0, y1 / 15.0), QPointF(x2 / 15.0, y2 / 15.0)),
                                      lineWidth));
    return Shapes.back();
}

ShapeControl* GallowsPicture::AddCircle(int left, int top, int width, int height, int lineWidth)
{
    Shapes.push_back(new ShapeControl(this, ShapeControl::Kind::Circle,
                                      QRectF(left / 15.0, top / 15.0, width / 15.0, height / 15.0),
                                      lineWidth));
    return Shapes.back();
}

void GallowsPicture::SetPicture(BoardPicture picture)
{
    // The shapes are left as they are, so a change in mid-game shows the same number of misses in
    // the new picture.
    Current = picture;
    switch (picture) {
    case BoardPicture::Gallows: setAccessibleName(tr("Gallows")); break;
    case BoardPicture::Snowman: setAccessibleName(tr("Snowman")); break;
    case BoardPicture::Flower: setAccessibleName(tr("Flower")); break;
    }
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    update();
}

void GallowsPicture::paintEvent(QPaintEvent* event)
{
    // QLabel opens a painter of its own here, which has to end before the one below begins, since
    // a widget takes one active painter at a time.
    if (Current == BoardPicture::Gallows)
        QLabel::paintEvent(event); // the landscape
    QPainter painter(this);
    if (Current != BoardPicture::Gallows)
        drawFrame(&painter); // the border alone: the picture paints its own scene
    // Clipped while coordinates are still the widget's, then moved inside the border, so that
    // scenes start at 0, 0 and cannot paint over the frame.
    painter.setClipRect(contentsRect());
    painter.translate(contentsRect().topLeft());
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the count matters here, not which parts are shown: three visible parts give step 3.
    const auto step = int(std::count_if(Shapes.begin(), Shapes.end(),
                                        [](const ShapeControl* shape) { return shape->isVisible(); }));
    switch (Current) {
    case BoardPicture::Gallows: PaintShapes(painter); break;
    case BoardPicture::Snowman: PaintSnowman(painter, step); break;
    case BoardPicture::Flower: PaintFlower(painter, step); break;
    }
}

void GallowsPicture::PaintShapes(QPainter& painter) const
{
    for (const ShapeControl* shape : Shapes) {
        if (!shape->isVisible())
            continue;
        // Wide pens end round, so the base, upright and beam meet without notches.
        QPen pen(Qt::black, shape->LineWidth());
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const QRectF g = shape->Geometry();
        if (shape->ShapeKind() == ShapeControl::Kind::Line)
            painter.drawLine(g.topLeft(), g.bottomRight());
        else
            painter.drawEllipse(g);
    }
}
