// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Panel3D.h"

#include <QLabel>

// A word slot: its character standing on an underline, a blank slot the underline alone. The
// line is drawn apart from the font, with a clear gap below the letter: a font's own underline
// touches the foot of bold capitals, and T then reads as I.
class WordSlot : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The panel that holds the word slots. Screen readers read it as one text, the word's pattern
// ("T R U blank blank E T, 7 letters"), instead of eleven slots.
class WordPanel : public Panel3D {
    Q_OBJECT

public:
    using Panel3D::Panel3D;

    // The pattern of the slots shown: each character, "blank" for one not yet guessed and
    // "space" between words, then the number of letters; "No word" while no slot is shown.
    QString SpokenWord() const;
};
