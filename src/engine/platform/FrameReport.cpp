/*
 * Gathers a work time for each frame in Add, and boils them down to one line in TakeSummary, which
 * then starts a new period. A default time point means "not set yet".
 */
#include "engine/platform/FrameReport.h"

#include "engine/core/Clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <unistd.h>

namespace engine {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Milliseconds kFrame = std::chrono::seconds(1) / double(Time::kFramesPerSecond);

} // namespace

void FrameReport::Add(Stopwatch::time_point start, Stopwatch::time_point shown) {
    if (periodStart == Stopwatch::time_point()) periodStart = start;
    workMs.push_back(Milliseconds(shown - start).count());
    // Late means more than one and a half frames after the previous picture. The first frame after
    // a pause has no previous one and cannot be late.
    if (lastShown != Stopwatch::time_point() && shown - lastShown > kFrame * 1.5) ++late;
    lastShown = shown;
}

void FrameReport::Pause() {
    periodStart = lastShown = {};
    workMs.clear();
    late = 0;
}

std::string FrameReport::TakeSummary(std::size_t pages, std::size_t pageBytes, std::int64_t reads) {
    const Stopwatch::time_point now = Stopwatch::now();
    // Returning early leaves the tally untouched, so this can be called after every frame.
    if (workMs.empty() || now - periodStart < kPeriod) return {};

    // Sorted, the times can be picked by position: of 200 frames, index 100 is the median and 198
    // the p99.
    std::ranges::sort(workMs);
    const double seconds = std::chrono::duration<double>(now - periodStart).count();
    const std::string summary =
        fmt::format("frames: {:.1f} a second, work {:.1f} ms (p99 {:.1f}, worst {:.1f}), {} late; {} pages of {} MB, "
                    "{} read; {} MB "
                    "in all",
                    workMs.size() / seconds, workMs[workMs.size() / 2], workMs[workMs.size() * 99 / 100], workMs.back(),
                    late, pages, pageBytes >> 20, reads - readsBefore, ResidentBytes() >> 20);
    // The caller's count only grows, so the next summary subtracts this one.
    readsBefore = reads;
    workMs.clear();
    late = 0;
    periodStart = now;
    return summary;
}

std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t total = 0, resident = 0;
    if (!(statm >> total >> resident)) return 0;
    // The system counts in memory pages, so the figure is multiplied by their size.
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

} // namespace engine
