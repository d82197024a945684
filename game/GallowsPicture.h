// SPDX-License-Identifier: MIT
#pragma once

#include "core/GameSettings.h"

#include <QLabel>
#include <QLineF>
#include <QRectF>

class GallowsPicture;

// One part of the gallows figure: a line or an unfilled circle drawn over the picture.
class ShapeControl {
public:
    enum class Kind { Line, Circle };

    ShapeControl(GallowsPicture* owner, Kind kind, QRectF geometry, int lineWidth);

    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool isVisible() const { return Visible; }

    Kind ShapeKind() const { return ShapeKindValue; }
    // Line: from topLeft to bottomRight; circle: its bounding box. Pixels of the picture.
    QRectF Geometry() const { return Bounds; }
    int LineWidth() const { return Width; }

private:
    GallowsPicture* Owner;
    Kind ShapeKindValue;
    QRectF Bounds;
    int Width;
    bool Visible = false;
};

// The picture box that misses draw in. It holds the gallows parts: the gallows draws the visible
// ones over the landscape; the snowman and the flower draw the step of ten that as many parts
// shown make.
class GallowsPicture : public QLabel {
    Q_OBJECT

public:
    explicit GallowsPicture(QWidget* parent = nullptr);
    ~GallowsPicture() override;

    // Geometry in the picture's own twips, as laid out on the form.
    ShapeControl* AddLine(int x1, int y1, int x2, int y2, int lineWidth);
    ShapeControl* AddCircle(int left, int top, int width, int height, int lineWidth);

    // Draws the parts shown in `picture` from now on; its name is the box's accessible name.
    void SetPicture(BoardPicture picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintShapes(QPainter& painter) const;

    std::vector<ShapeControl*> Shapes;
    BoardPicture Current = BoardPicture::Gallows;
};
