#pragma once

#include "engine/render/DrawList.h"

#include <chrono>
#include <vector>

/// A short pass, asked for with GORVENNE_BENCH_PASS=short, runs each benchmark for a round or two: it tells only that
/// each runs to its end, and its figures mean nothing.
bool IsShortPass();

/// `full`, or at most two on a short pass.
int Rounds(int full);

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
