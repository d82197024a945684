// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

// The game's pseudo-random generator: single-precision values in [0, 1), reseeded from the clock.
void Randomize();
float Rnd();

// Tests script the draw; an empty function restores the generator.
void SetRndOverride(std::function<float()> source);
