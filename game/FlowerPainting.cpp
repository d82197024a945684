// SPDX-License-Identifier: MIT
#include "game/FlowerPainting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Paints the flower scene as a pure function of the step, keeping nothing between calls.
// PaintFlower layers it from back to front: meadow, fallen pieces, stem, leaves, petals, head and
// pot, so the order of calls decides what covers what. One step number drives both halves:
// PaintFallen lays down the first pieces while PaintFlower leaves the same ones off the plant.
// Petals and leaves share one shape, PaintBlade, which takes pen and brush from its caller.
constexpr double GroundY = 200;
// Fallen is sized from this count and the leaf thresholds follow it, but the limit and the
// last-step test in PaintFlower are a literal 10, which must stay equal to Petals + 2.
constexpr int Petals = 8;
const QColor Petal(232, 80, 138);
const QColor PetalEdge(170, 40, 90);
const QColor Leaf(79, 143, 58);
const QColor LeafEdge(40, 90, 30);

void PaintMeadow(QPainter& painter)
{
    QLinearGradient sky(0, 0, 0, GroundY);
    sky.setColorAt(0, QColor(61, 120, 194));
    sky.setColorAt(0.5, QColor(121, 175, 224));
    sky.setColorAt(1, QColor(200, 228, 246));
    // The extra unit of height runs under the grass, which is painted over it afterwards, so no
    // gap shows at the horizon.
    painter.fillRect(QRectF(0, 0, 159, GroundY + 1), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 236, 140));
    painter.drawEllipse(QPointF(138, 22), 11, 11);
    painter.setBrush(QColor(255, 255, 255, 170));
    painter.drawEllipse(QPointF(30, 30), 18, 5);
    painter.drawEllipse(QPointF(40, 26), 10, 5);
    // A green hill behind the grass.
    QPainterPath hill(QPointF(0, GroundY));
    hill.cubicTo(30, 176, 90, 178, 159, 186);
    hill.lineTo(159, GroundY);
    hill.closeSubpath();
    painter.fillPath(hill, QColor(150, 200, 110));
    QLinearGradient grass(0, GroundY, 0, 247);
    grass.setColorAt(0, QColor(120, 186, 80));
    grass.setColorAt(1, QColor(78, 143, 52));
    painter.fillRect(QRectF(0, GroundY, 159, 247 - GroundY), grass);
    painter.setPen(QPen(QColor(60, 120, 40), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int x = 6; x < 159; x += 13) {
        // Scatters the tufts without random numbers, so each repaint puts them in the same place:
        // x = 6 gives 42 % 30 = 12, hence y = 220.
        const double y = GroundY + 8 + (x * 7 % 30);
        painter.drawLine(QPointF(x, y), QPointF(x - 2, y - 6));
        painter.drawLine(QPointF(x, y), QPointF(x + 3, y - 5));
    }
}

void PaintPot(QPainter& painter)
{
    painter.setPen(QPen(QColor(130, 60, 30), 1.5));
    painter.setBrush(QColor(200, 100, 60));
    painter.drawPolygon(QPolygonF({QPointF(60, 196), QPointF(100, 196), QPointF(95, 226), QPointF(65, 226)}));
    painter.drawRoundedRect(QRectF(56, 188, 48, 10), 2, 2);
}

// A petal or leaf shape from `base` pointing along `angle` degrees, `length` long.
void PaintBlade(QPainter& painter, QPointF base, double angle, double length, double width)
{
    // Saving and restoring confines the move and turn to this blade; without it the next shape
    // would start from this one's axes.
    painter.save();
    painter.translate(base);
    painter.rotate(angle);
    QPainterPath blade(QPointF(0, 0));
    blade.cubicTo(length * 0.3, -width, length * 0.8, -width * 0.8, length, 0);
    blade.cubicTo(length * 0.8, width * 0.8, length * 0.3, width, 0, 0);
    painter.drawPath(blade);
    painter.restore();
}

// Where petals and leaves lie on the grass once fallen, in the order they fall.
constexpr std::array<QPointF, Petals + 2> Fallen{{{20, 212},
                                                  {126, 214},
                                                  {38, 232},
                                                  {112, 236},
                                                  {16, 238},
                                                  {136, 230},
                                                  {44, 216},
                                                  {118, 222},
                                                  {24, 225},
                                                  {128, 238}}};

void PaintFallen(QPainter& painter, int step)
{
    for (int i = 0; i < step; ++i) {
        const bool leaf = i >= Petals;
        // A fallen leaf has dried yellow, so that it shows on the grass.
        painter.setPen(QPen(leaf ? QColor(140, 110, 30) : PetalEdge, 1));
        painter.setBrush(leaf ? QColor(214, 186, 70) : Petal);
        // The angle varies by index within -30 to 29 degrees: petal 1 lies at 47 - 30 = 17. Leaves
        // are turned by a further 180 and point left.
        PaintBlade(painter, Fallen[i], (i * 47) % 60 - 30 + (leaf ? 180 : 0), leaf ? 22 : 16, leaf ? 6 : 5);
    }
}

} // namespace

void PaintFlower(QPainter& painter, int step)
{
    // PaintFallen indexes Fallen with each number below step, so a step above its ten entries
    // would read past the end.
    step = std::clamp(step, 0, 10);
    PaintMeadow(painter);
    PaintFallen(painter, step);

    // From the fifth miss on the stem bows a little more each time, the head turning down.
    const double droop = std::max(0, step - 4) / 6.0;
    const QPointF base(80, 190);
    const QPointF head(80 + 38 * droop, 78 + 52 * droop);
    QPainterPath stem(base);
    // At full droop the second control point (100, 62) lies above the head (118, 130), so the stem
    // arches over and comes down to it.
    stem.cubicTo(QPointF(80, 140), QPointF(80 + 20 * droop, 80 - 18 * droop), head);
    painter.setPen(QPen(QColor(60, 130, 45).darker(100 + int(40 * droop)), 4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(stem);

    painter.setPen(QPen(LeafEdge, 1));
    painter.setBrush(Leaf);
    // Leaves are pieces 8 and 9 of Fallen: this one leaves the stem at step 9, the other at step
    // 10.
    if (step < Petals + 1)
        PaintBlade(painter, stem.pointAtPercent(0.3), 200 + 30 * droop, 30, 8);
    if (step < Petals + 2)
        PaintBlade(painter, stem.pointAtPercent(0.45), -20 + 30 * droop, 30, 8);

    // Petals go around the head, the first to fall at the top, and turn with it as it droops.
    const double turn = 150 * droop;
    painter.setPen(QPen(PetalEdge, 1));
    painter.setBrush(Petal);
    // At step 3 petals 3 to 7 remain here, while PaintFallen has drawn 0 to 2.
    for (int i = std::min(step, Petals); i < Petals; ++i)
        PaintBlade(painter, head, turn - 90 + i * 360.0 / Petals, 32, 10);
    painter.setPen(QPen(QColor(150, 90, 20), 1.5));
    painter.setBrush(step == 10 ? QColor(150, 110, 50) : QColor(245, 190, 30));
    painter.drawEllipse(head, 11, 11);
    // Painted last so that the pot's rim hides the foot of the stem, which starts at y = 190.
    PaintPot(painter);
}
