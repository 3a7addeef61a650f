#pragma once

#include "engine/render/DrawList.h"

#include <chrono>
#include <vector>

/// Wall-clock milliseconds that `work` takes.
double MillisecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The time it takes to read the atlas pages that the drawn frame paints from, side by side as the renderer does.
double MillisecondsToReadPages(const engine::DrawList& frame);

/// The time that 99 in 100 of them stay under. Sorts them.
double NinetyNinthPercentile(std::vector<double>& times);
