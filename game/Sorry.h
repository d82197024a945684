// SPDX-License-Identifier: MIT
#pragma once

#include "game/ResultDialog.h"

// The loss dialog: the word and its definition under "SORRY !" and a straight-faced smiley.
class Sorry : public ResultDialog {
    Q_OBJECT

public:
    Sorry();
};
