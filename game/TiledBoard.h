// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>

class QPainter;
class QPixmap;

// The game window's client area, whose background the window draws itself (Paint), block by
// block, behind the child controls.
//
// Drawing is direct by default: every paint raises Paint, and the blocks go to the screen. With
// persistent drawing on, the board keeps an image of its background and repaints from it without
// raising Paint; a resize then raises Paint into that image.
class TiledBoard : public QWidget {
    Q_OBJECT

public:
    explicit TiledBoard(QWidget* parent = nullptr);

    // Copies `block` to `at` on the surface being drawn, plainly (no blending). Only while
    // Paint is being answered; elsewhere there is no surface and nothing is drawn.
    void CopyBlock(const QPixmap& block, QPoint at);
    bool IsDrawing() const { return Surface != nullptr; }

    // Draws the background now: into the kept image while persistent, otherwise on the screen
    // through a synchronous repaint.
    void Redraw();

    void SetPersistentDrawing(bool on);

signals:
    void Paint();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void DrawInto(QPaintDevice* device);
    void DrawIntoKeptImage();

    QPainter* Surface = nullptr;
    bool Persistent = false;
    QImage Kept;
};
