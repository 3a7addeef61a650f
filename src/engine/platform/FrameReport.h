#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace engine {

/// For developers: how long frames took, and the memory that the game holds, summed up every few seconds.
class FrameReport {
public:
    using Stopwatch = std::chrono::steady_clock;

    /// A frame whose work began at `start` and whose picture was handed to the display at `shown`.
    void Add(Stopwatch::time_point start, Stopwatch::time_point shown);
    /// Starts the next summary afresh, as after the window was minimised.
    void Pause();
    /// Every `kPeriod` the summary, such as "frames: 59.9 a second, work 2.1 ms (p99 6.0, worst 9.4), 0 late; 12 pages
    /// of 60 MB, 2 read; 231 MB in all"; otherwise empty. `reads` counts the pages read since the start.
    std::string TakeSummary(std::size_t pages, std::size_t pageBytes, std::int64_t reads);

    static constexpr auto kPeriod = std::chrono::seconds(5);

private:
    Stopwatch::time_point periodStart;
    Stopwatch::time_point lastShown;
    std::vector<double> workMs;
    /// Frames shown more than half a frame later than their turn.
    int late = 0;
    std::int64_t readsBefore = 0;
};

/// The resident memory of this process, in bytes; 0 where the system does not say.
std::size_t ResidentBytes();

} // namespace engine
