// SPDX-License-Identifier: MIT
#pragma once

class QPainter;

// The flower in its pot on a summer meadow at `step` misses of ten: eight petals and two leaves,
// one falling to the grass with each miss while the stem droops, so that at ten it stands bare and
// wilted. Painted in the picture box's own pixels (159 x 247).
void PaintFlower(QPainter& painter, int step);
