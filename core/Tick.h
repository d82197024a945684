// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <memory>

// The system's millisecond tick since start-up, and a short idle used by busy waits.
class TickSource {
public:
    virtual ~TickSource() = default;
    virtual quint32 Now() = 0;
    // Called between reads of a busy wait; must not run any window events.
    virtual void Idle() = 0;
};

quint32 Tick();
void TickIdle();
// Replaces the tick (tests install a fake clock); returns the previous source.
std::unique_ptr<TickSource> InstallTickSource(std::unique_ptr<TickSource> source);

// Lets the pending window events run, once.
void DoEvents();
