// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QtMath>

// Form layouts are measured in twips: 15 to a pixel at 96 dots per inch. Qt's device-independent
// pixels are 96-dpi pixels that Qt itself scales on a high-DPI screen, so one conversion serves.
constexpr int Twips(int twips) { return (twips * 2 + 15) / 30; }

inline QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}
