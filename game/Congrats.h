// SPDX-License-Identifier: MIT
#pragma once

#include "game/ResultDialog.h"

// The win dialog: the word and its definition under "CONGRATULATIONS !" and a thumbs-up.
class Congrats : public ResultDialog {
    Q_OBJECT

public:
    Congrats();
};
