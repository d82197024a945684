// SPDX-License-Identifier: MIT
#include "core/Random.h"

#include <chrono>
#include <random>

namespace {

std::mt19937& Engine()
{
    static std::mt19937 engine(std::random_device{}());
    return engine;
}

std::function<float()>& Override()
{
    static std::function<float()> source;
    return source;
}

} // namespace

void Randomize()
{
    // Mix the clock into the running state rather than restarting from it: draws made within
    // the same clock reading must still differ.
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    std::seed_seq seed{unsigned(Engine()()), unsigned(now), unsigned(now >> 32)};
    Engine().seed(seed);
}

float Rnd()
{
    if (Override())
        return Override()();
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(Engine());
}

void SetRndOverride(std::function<float()> source) { Override() = std::move(source); }
