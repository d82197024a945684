// SPDX-License-Identifier: MIT
#pragma once

#include "core/Tick.h"

#include <functional>

// A millisecond tick that moves only when told, or by one millisecond each time a busy wait idles.
class FakeClock : public TickSource {
public:
    quint32 Now() override { return Time; }
    void Idle() override
    {
        ++Time;
        ++IdleCount;
        if (OnIdle)
            OnIdle();
    }
    void Advance(quint32 ms) { Time += ms; }

    quint32 Time = 100000;
    quint64 IdleCount = 0;
    std::function<void()> OnIdle;
};

class ScopedFakeClock {
public:
    ScopedFakeClock() : Clock(new FakeClock)
    {
        Previous = InstallTickSource(std::unique_ptr<TickSource>(Clock));
    }
    ~ScopedFakeClock() { InstallTickSource(std::move(Previous)); }
    FakeClock* operator->() { return Clock; }

private:
    FakeClock* Clock;
    std::unique_ptr<TickSource> Previous;
};
