// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FormLook.h"

// The word list windows' controls, each placed in the forms' sans serif font.
namespace EditorLook {

template <class Control> Control* Place(Control* control, QWidget* parent, const char* name, QRect geometry)
{
    return FormLook::Place(control, parent, name, geometry, FormLook::SansSerif());
}

} // namespace EditorLook
