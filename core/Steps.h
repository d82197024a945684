// SPDX-License-Identifier: MIT
#pragma once

#include "core/RunError.h"

#include <optional>

// Runs one step of a routine whose failing steps are skipped silently; returns whether it worked.
template <class Step> bool TryStep(Step&& step)
{
    try {
        step();
        return true;
    } catch (const RunError&) {
        return false;
    }
}

// Runs one step and hands a failure to `report`; returns whether it worked.
template <class Step, class Report> bool TryStep(Step&& step, Report&& report)
{
    try {
        step();
        return true;
    } catch (const RunError& error) {
        report(error);
        return false;
    }
}
