// SPDX-License-Identifier: MIT
#pragma once

// What screen readers see of the game board's own controls: the letter keys as push buttons
// with a press action and the word panel as one text. Installed once, by the first game window.
void InstallBoardAccessibility();
