// SPDX-License-Identifier: MIT
#include "game/SnowmanPainting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace {

// Paints the winter scene from back to front, so that later shapes cover earlier ones.
// PaintSnowman limits the step, looks up the ball sizes in tables, stacks the centres from the
// ground upwards and then calls the helpers for the parts that are left. Coordinates are the
// picture's own pixels, with y growing downwards and the horizon at GroundY. Most helpers leave
// their pen and brush set on the painter, so a new helper must choose its own before it draws.
constexpr double GroundY = 196;
const QColor Outline(70, 92, 122);
const QColor Snow(250, 252, 255);
const QColor SnowShade(214, 228, 242);
const QColor Coal(34, 34, 40);

void PaintSky(QPainter& painter)
{
    QLinearGradient sky(0, 0, 0, GroundY);
    sky.setColorAt(0, QColor(61, 120, 194));
    sky.setColorAt(0.6, QColor(140, 184, 228));
    sky.setColorAt(1, QColor(214, 230, 245));
    // The fill reaches one unit below the horizon; the field painted afterwards covers the
    // overlap, so no gap shows between them.
    painter.fillRect(QRectF(0, 0, 159, GroundY + 1), sky);
    // Far snowy hills behind the field.
    QPainterPath hills(QPointF(0, GroundY));
    hills.cubicTo(25, 168, 60, 170, 85, 184);
    hills.cubicTo(105, 172, 140, 162, 159, 178);
    hills.lineTo(159, GroundY);
    hills.closeSubpath();
    painter.fillPath(hills, QColor(226, 236, 248));
}

// Here x is the middle of the trunk and baseY its foot. The tiers start a quarter of the height
// apart but are 0.45 of it tall, so each overlaps the one above. For height 70 and baseY 200 they
// span 130 to 161.5, 147.5 to 179 and 165 to 196.5, which leaves 3.5 units of trunk in sight.
void PaintPine(QPainter& painter, double x, double baseY, double height)
{
    painter.fillRect(QRectF(x - 3, baseY - 8, 6, 8), QColor(110, 72, 40));
    for (int tier = 0; tier < 3; ++tier) {
        const double top = baseY - height + tier * height * 0.25;
        const double bottom = top + height * 0.45;
        const double half = height * (0.2 + tier * 0.07);
        QPolygonF green({QPointF(x, top), QPointF(x + half, bottom), QPointF(x - half, bottom)});
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(47, 100, 39));
        painter.drawPolygon(green);
        // Snow resting on each tier's upper edge.
        QPolygonF cap({QPointF(x, top), QPointF(x + half * 0.45, top + height * 0.2),
                       QPointF(x - half * 0.45, top + height * 0.2)});
        // The cap has nearly the tier's own slope: at 0.2 of the height the green is about 0.44 of
        // half wide on each side, and the cap 0.45.
        painter.setBrush(Snow);
        painter.drawPolygon(cap);
    }
}

void PaintField(QPainter& painter)
{
    QLinearGradient field(0, GroundY, 0, 247);
    field.setColorAt(0, Snow);
    field.setColorAt(1, SnowShade);
    painter.fillRect(QRectF(0, GroundY, 159, 247 - GroundY), field);
    // Both trees stand a little below the horizon, so they must follow the field's fill or it
    // would cover their feet.
    PaintPine(painter, 16, GroundY + 4, 70);
    PaintPine(painter, 148, GroundY + 6, 58);
    // Falling flakes, placed by hand so that none sits on the snowman's face.
    static constexpr std::array<QPointF, 14> Flakes{{{12, 20},
                                                     {40, 12},
                                                     {70, 28},
                                                     {120, 16},
                                                     {146, 38},
                                                     {28, 58},
                                                     {132, 70},
                                                     {20, 104},
                                                     {140, 112},
                                                     {46, 140},
                                                     {118, 150},
                                                     {10, 150},
                                                     {104, 40},
                                                     {56, 84}}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (const QPointF& flake : Flakes)
        painter.drawEllipse(flake, 1.6, 1.6);
}

void PaintBall(QPainter& painter, QPointF centre, double radius)
{
    // A radius of 0 in the tables means that the ball has melted away.
    if (radius <= 0)
        return;
    // The light spot sits up and to the left of the centre. The far lower right edge is about 1.49
    // radii from it, so the full shade at 1.4 is reached just inside the ball.
    QRadialGradient shade(centre + QPointF(-radius * 0.35, -radius * 0.35), radius * 1.4);
    shade.setColorAt(0, Snow);
    shade.setColorAt(1, SnowShade);
    painter.setPen(QPen(Outline, 1.5));
    painter.setBrush(shade);
    // Melting snow sags: each ball is a little wider than it is tall.
    painter.drawEllipse(centre, radius * 1.05, radius * 0.95);
}

void PaintPuddle(QPainter& painter, double width)
{
    if (width <= 0)
        return;
    painter.setPen(QPen(QColor(70, 130, 190), 1.5));
    painter.setBrush(QColor(150, 200, 240));
    // The puddle grows around a fixed centre: width 124 gives half axes of 62 and about 16.
    painter.drawEllipse(QPointF(80, GroundY + 14), width / 2, width * 0.13);
    painter.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(80 - width * 0.25, GroundY + 12), QPointF(80 - width * 0.1, GroundY + 11));
}

// The top hat, its brim's middle at `brim`, turned by `angle` degrees.
void PaintHat(QPainter& painter, QPointF brim, double angle)
{
    // The shift and the turn must end with the hat, or whatever is painted next would move with
    // it. In between, the origin is the middle of the brim, and a positive angle turns clockwise.
    painter.save();
    painter.translate(brim);
    painter.rotate(angle);
    painter.setPen(QPen(Coal, 1));
    painter.setBrush(Coal);
    painter.drawRoundedRect(QRectF(-19, -3, 38, 5), 2, 2);
    painter.drawRect(QRectF(-13, -27, 26, 25));
    painter.fillRect(QRectF(-13, -9, 26, 5), QColor(200, 50, 60));
    painter.restore();
}

void PaintFace(QPainter& painter, QPointF centre, double radius, bool nose)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Coal);
    // The features scale with the head. The smile's dots lie 0.58 of the radius below the centre
    // in the middle and 0.38 at the ends, which is 10.4 and 6.8 for radius 18.
    const double eye = radius * 0.15;
    painter.drawEllipse(centre + QPointF(-radius * 0.38, -radius * 0.3), eye, eye);
    painter.drawEllipse(centre + QPointF(radius * 0.38, -radius * 0.3), eye, eye);
    // A smile of coal: its corners higher than its middle.
    for (int i = -2; i <= 2; ++i)
        painter.drawEllipse(centre + QPointF(i * radius * 0.2, radius * (0.58 - 0.05 * i * i)), eye * 0.55,
                            eye * 0.55);
    if (!nose)
        return;
    painter.setBrush(QColor(240, 138, 36));
    painter.setPen(QPen(QColor(190, 90, 20), 1));
    // The tip lies 1.05 radii to the right, level with the side of the ball that PaintBall draws.
    painter.drawPolygon(QPolygonF({centre + QPointF(-1, -radius * 0.1),
                                   centre + QPointF(radius * 1.05, radius * 0.12),
                                   centre + QPointF(-1, radius * 0.18)}));
}

// The side is -1 for the left arm and 1 for the right; it mirrors the x offsets only, so both arms
// rise.
void PaintArm(QPainter& painter, QPointF shoulder, double side)
{
    painter.setPen(QPen(QColor(122, 74, 34), 3, Qt::SolidLine, Qt::RoundCap));
    const QPointF hand = shoulder + QPointF(side * 30, -18);
    painter.drawLine(shoulder, hand);
    painter.setPen(QPen(QColor(122, 74, 34), 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(hand, hand + QPointF(side * 5, -7));
    painter.drawLine(hand, hand + QPointF(side * 8, 1));
}

void PaintButtons(QPainter& painter, QPointF centre, double radius)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Coal);
    for (int i = -1; i <= 1; ++i)
        painter.drawEllipse(centre + QPointF(0, i * radius * 0.42), 2.8, 2.8);
}

// The band is centred on neck, and its loose end hangs 18 units down from there, whatever the
// width.
void PaintScarf(QPainter& painter, QPointF neck, double width)
{
    const QColor red(200, 50, 60);
    painter.setPen(QPen(red.darker(130), 1));
    painter.setBrush(red);
    painter.drawRoundedRect(QRectF(neck.x() - width / 2, neck.y() - 3.5, width, 7), 3, 3);
    painter.drawRoundedRect(QRectF(neck.x() + width * 0.15, neck.y(), 7, 18), 2, 2);
}

} // namespace

void PaintSnowman(QPainter& painter, int step)
{
    // The step indexes tables of 11 entries, so a value outside 0 to 10 would read past them.
    step = std::clamp(step, 0, 10);
    PaintSky(painter);
    PaintField(painter);

    // The balls' sizes as the snowman melts from the sixth miss on: the head first, then the body.
    static constexpr std::array<double, 11> Head{18, 18, 18, 18, 18, 18, 12, 0, 0, 0, 0};
    static constexpr std::array<double, 11> Middle{22, 22, 22, 22, 22, 22, 21, 16, 0, 0, 0};
    static constexpr std::array<double, 11> Bottom{30, 30, 30, 30, 30, 30, 30, 28, 23, 13, 0};
    static constexpr std::array<double, 11> Puddle{0, 0, 0, 0, 0, 0, 40, 62, 84, 104, 124};
    PaintPuddle(painter, Puddle[step]);

    const double bottom = Bottom[step];
    const double middle = Middle[step];
    const double head = Head[step];
    // A ball is 0.95 of its radius tall on each side of its centre, so this keeps its lowest point
    // at GroundY + 6 however far it melts: radius 30 puts the centre at 173.5 and the foot at 202.
    const QPointF bottomCentre(80, GroundY + 6 - bottom * 0.95);
    // The distances are shorter than the two half heights together, so the balls sink into each
    // other. At step 0 the middle centre is 173.5 - 24 - 16.5 = 133, and the head's is 133 - 17.6
    // - 14.4 = 101.
    const QPointF middleCentre(80, bottomCentre.y() - bottom * 0.8 - middle * 0.75);
    const QPointF headCentre(80, middleCentre.y() - middle * 0.8 - head * 0.8);

    // The arms come before the balls because the shoulders lie inside the middle one, which then
    // hides their inner ends. The left arm is gone from the fourth miss and the right from the
    // fifth.
    if (step < 4)
        PaintArm(painter, middleCentre + QPointF(-middle * 0.8, 0), -1);
    if (step < 5)
        PaintArm(painter, middleCentre + QPointF(middle * 0.8, 0), 1);
    PaintBall(painter, bottomCentre, bottom);
    PaintBall(painter, middleCentre, middle);
    if (step < 3)
        PaintButtons(painter, middleCentre, middle);
    // PaintScarf has no check for size 0 and would still draw its loose end, so a melted head must
    // skip the scarf and the face too.
    if (head > 0) {
        PaintBall(painter, headCentre, head);
        PaintScarf(painter, QPointF(80, headCentre.y() + head * 0.9), head * 2.1);
        PaintFace(painter, headCentre, head, step < 2);
    }
    // The first miss knocks the hat off into the snow, where it stays.
    if (step == 0)
        PaintHat(painter, headCentre - QPointF(0, head * 0.75), -8);
    else
        PaintHat(painter, QPointF(step == 10 ? 80 : 112, GroundY + 16), step == 10 ? 0 : 18);
}
