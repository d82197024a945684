// SPDX-License-Identifier: MIT
#pragma once

// Makes screen readers see the program's windows as what they are: a window of the dialog type
// as a dialog, any other program window as a frame (Qt would give both the role of a plain
// client area), and so any other plain widget that is a window of its own. Installed once, by the
// first window made.
void InstallWindowAccessibility();
