#pragma once

#include <algorithm>
#include <cstdint>

/// The numbers that a count-up shows on its way to `total`: each in turn while there are at most `most` of them, and
/// past that `most` evenly spaced ones that end on `total`. So every count looks as it always has for the amounts that
/// play hands out, and one of any size still ends within `most` steps.
class CountSteps {
public:
    /// What shows one step a frame for about two and a half seconds.
    static constexpr int kMost = 150;

    explicit CountSteps(int total, int most = kMost)
        : total(std::max(0, total)), count(std::min(this->total, std::max(1, most))) {}

    /// How many steps the count takes; none for nothing to count.
    int Count() const { return count; }
    /// The number shown at `step`, from 1 to Count(): the last is the total.
    int At(int step) const { return count == total ? step : static_cast<int>(std::int64_t{total} * step / count); }

private:
    int total;
    int count;
};
