// SPDX-License-Identifier: MIT
#pragma once

class QPainter;

// The snowman on a winter field at `step` misses of ten: whole at 0; the hat, the nose, the buttons
// and the arms go first, then the head and the body melt into a growing puddle, and at ten only
// the puddle and the hat are left. Painted in the picture box's own pixels (159 x 247).
void PaintSnowman(QPainter& painter, int step);
