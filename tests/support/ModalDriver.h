// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Drives a window that will be shown modally: polls every 10 ms for a visible top-level window of
// type T and runs `action` on it once. Gives up after `deadlineMs`; `Missed()` then reports it.
template <class T> class ModalDriver {
public:
    ModalDriver(std::function<void(T&)> action, int deadlineMs = 5000) : State(std::make_shared<Shared>())
    {
        State->Action = std::move(action);
        State->Clock.start();
        auto state = State;
        State->Poll = new QTimer;
        State->Poll->setInterval(10);
        QObject::connect(State->Poll, &QTimer::timeout, State->Poll, [state, deadlineMs] {
            if (T* window = Find()) {
                state->Poll->stop();
                ++state->Runs;
                state->Action(*window);
                state->Poll->deleteLater();
                return;
            }
            if (state->Clock.elapsed() > deadlineMs) {
                state->Poll->stop();
                state->GaveUp = true;
                state->Poll->deleteLater();
            }
        });
        State->Poll->start();
    }

    ~ModalDriver()
    {
        if (State->Poll)
            State->Poll->deleteLater();
    }

    bool Ran() const { return State->Runs > 0; }
    bool Missed() const { return State->GaveUp; }

    static T* Find()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<T*>(widget); window && window->isVisible())
                return window;
        }
        return nullptr;
    }

private:
    struct Shared {
        std::function<void(T&)> Action;
        QPointer<QTimer> Poll;
        QElapsedTimer Clock;
        int Runs = 0;
        bool GaveUp = false;
    };
    std::shared_ptr<Shared> State;
};
