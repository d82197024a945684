// SPDX-License-Identifier: MIT
#pragma once

// Makes screen readers see the program's windows as what they are: a window of the dialog type
// as a dialog, any other program window as a frame (Qt would give both the role of a plain
// client area). Installed once, by the first program window made.
void InstallWindowAccessibility();
