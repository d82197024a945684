// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QWidget>

// The program's windows, created on first use like forms that load when first referenced.
// A window destroyed by its close box is created afresh on the next use; one hidden keeps its state.
namespace FormRegistry {
void Register(QWidget* form);
// Destroys every window made through Form<T>() (program exit, and between tests).
void DestroyAll();
} // namespace FormRegistry

template <class T> QPointer<T>& FormSlot()
{
    static QPointer<T> slot;
    return slot;
}

template <class T> T& Form()
{
    QPointer<T>& slot = FormSlot<T>();
    if (!slot) {
        slot = new T;
        FormRegistry::Register(slot);
    }
    return *slot;
}

// The window if it is loaded now, without loading it.
template <class T> T* LoadedForm() { return FormSlot<T>().data(); }
