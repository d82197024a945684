// SPDX-License-Identifier: MIT
#pragma once

#include "core/RunError.h"

#include <QString>

#include <functional>
#include <vector>

// One word of a list as the printed sheets show it: trimmed word and definition.
struct SheetWord {
    QString Word;
    QString Definition;
};

// The live words of the list at `path` as the file holds them now, with their definitions, in
// the order the list windows show them (CompareListText; equal words in record order). Throws
// RunError when the list cannot be opened; a record that cannot be read is skipped and handed to
// `report`, when given.
std::vector<SheetWord> ReadSheetWords(const QString& path,
                                      const std::function<void(const RunError&)>& report = {});
