// SPDX-License-Identifier: MIT
#include "game/Hangman.h"

#include "game/TiledBoard.h"

#include <QLabel>

void Hangman::Tilepaper()
{
    if (!Board->IsDrawing()) {
        // Outside the board's own drawing there is no surface: draw through it, which calls back.
        Board->Redraw();
        return;
    }
    const QPixmap tile = TileBox->pixmap();
    const int w = TileBox->width();
    const int h = TileBox->height();
    if (tile.isNull() || w <= 0 || h <= 0)
        return;
    // A tile may start exactly on the far edge; it draws nothing there.
    for (int y = 0; y <= Board->height(); y += h)
        for (int x = 0; x <= Board->width(); x += w)
            Board->CopyBlock(tile, QPoint(x, y));
}

void Hangman::SetPersistentDrawing(bool on) { Board->SetPersistentDrawing(on); }
