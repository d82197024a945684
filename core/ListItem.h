// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// One item of a sorted list control: its text and its 32-bit item data.
struct ListItem {
    QString Text;
    qint32 Data = 0;
};
