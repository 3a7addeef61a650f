#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace engine {

/// A seeded sequence that is the same on every machine, which the standard distributions are not.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : generator(seed) {}

    /// In [from, below); `from` when that is empty.
    int Range(int from, int below) {
        if (below <= from) return from;
        return static_cast<int>(from + static_cast<std::int64_t>(generator() % (std::int64_t{below} - from)));
    }
    float Range(float from, float to) { return from + (to - from) * Value(); }
    /// Between 0 and 1.
    float Value() { return static_cast<float>(generator() >> 40) / (1 << 24); }

private:
    std::mt19937_64 generator;
};

/// The game's one source of chance.
class Random {
public:
    static void Seed(std::uint64_t seed) { stream = RandomStream(seed); }

    static int Range(int from, int below) { return stream.Range(from, below); }
    static float Range(float from, float to) { return stream.Range(from, to); }
    static float Value() { return stream.Value(); }

    /// One element of a list that is not empty.
    static auto Pick(const auto& list) { return list.at(Range(0, static_cast<int>(std::size(list)))); }

private:
    static inline RandomStream stream;
};

} // namespace engine
