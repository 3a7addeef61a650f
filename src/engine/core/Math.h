#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace engine {

/// The nearest int, for a count that may be larger than one.
constexpr int SaturateToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// A sum of counts: it stops at the ends of int's range instead of wrapping.
constexpr int SaturatingSum(std::int64_t a, std::int64_t b) {
    return SaturateToInt(a + b);
}

/// Toward zero. Unlike a cast it is defined for every value: it saturates, and not-a-number is 0.
constexpr int TruncateToInt(std::floating_point auto value) {
    if (value != value) return 0;
    return SaturateToInt(static_cast<std::int64_t>(std::clamp<double>(value, -4e9, 4e9)));
}

/// Halves go to the even neighbour.
int RoundToInt(std::floating_point auto value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(std::floating_point auto value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(std::floating_point auto value) {
    return TruncateToInt(std::ceil(value));
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}

/// Stays between the two ends, whatever `t` is.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

} // namespace engine
