// SPDX-License-Identifier: MIT
#include "core/Tick.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace {

class SystemTick : public TickSource {
public:
    SystemTick() { Clock.start(); }
    quint32 Now() override { return quint32(Clock.elapsed()); }
    // Sleeping a millisecond keeps the wait precise to the tick without spinning a core.
    void Idle() override { QThread::usleep(500); }

private:
    QElapsedTimer Clock;
};

std::unique_ptr<TickSource>& Slot()
{
    static std::unique_ptr<TickSource> source = std::make_unique<SystemTick>();
    return source;
}

} // namespace

quint32 Tick() { return Slot()->Now(); }
void TickIdle() { Slot()->Idle(); }

std::unique_ptr<TickSource> InstallTickSource(std::unique_ptr<TickSource> source)
{
    std::swap(Slot(), source);
    return source;
}

void DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }
