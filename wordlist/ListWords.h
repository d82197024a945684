// SPDX-License-Identifier: MIT
#pragma once

#include "core/GameRound.h"

// The current list's records 1 to RecordCount, as the game round draws them.
class CurrentListWords final : public RoundWords {
public:
    int Count() const override;
    DrawnRecord Read(int record) override;
};
