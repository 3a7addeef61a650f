/*
 * Checks the numbers shown while an amount is counted up: every number where the steps suffice,
 * and otherwise a rising row that ends on the total.
 */
#include "fx/CountSteps.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

std::vector<int> Shown(int total, int most) {
    const CountSteps steps(total, most);
    std::vector<int> shown;
    for (int step = 1; step <= steps.Count(); ++step) shown.push_back(steps.At(step));
    return shown;
}

TEST(CountSteps, CountsEachNumberOfAnOrdinaryAmount) {
    EXPECT_EQ(Shown(5, 150), (std::vector{1, 2, 3, 4, 5}));
    EXPECT_EQ(Shown(3, 3), (std::vector{1, 2, 3}));
    EXPECT_TRUE(Shown(0, 150).empty());
    EXPECT_TRUE(Shown(-7, 150).empty());
}

TEST(CountSteps, ALargeAmountTakesTheMostStepsAndEndsOnIt) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // The last pair allows no steps at all, and one is still expected.
    for (const auto& [total, most] : {std::pair(4, 3), {1372140, 150}, {kMax, 150}, {kMax, 1}, {10, 0}}) {
        const std::vector<int> shown = Shown(total, most);
        EXPECT_EQ(std::ssize(shown), std::max(1, most)) << total;
        EXPECT_EQ(shown.back(), total) << total;
        EXPECT_TRUE(std::ranges::is_sorted(shown)) << total;
        EXPECT_GT(shown.front(), 0) << total;
    }
    // Steps round down: 10 * 1 / 4 gives 2, and 7.5 gives 7.
    EXPECT_EQ(Shown(10, 4), (std::vector{2, 5, 7, 10}));
}

} // namespace
