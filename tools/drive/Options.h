#pragma once

#include "desktop/Launch.h"
#include "engine/core/Clock.h"

#include <cstdint>
#include <filesystem>

namespace drive {

/// What the command line says about this run.
struct Options {
    LaunchOptions launch;
    std::uint64_t seed = 1;
    /// Where the wall clock stood when the script began.
    engine::DateTime startTime;
    /// Where `shot` puts a file with a relative path.
    std::filesystem::path shotsDir = ".";
    /// Faults in the game are reported and fail the run at its end, but do not stop the script.
    bool keepGoing = false;
};

inline Options options;

inline constexpr const char* kStoppedByFault = "stopped by a fault in the game (--keep-going plays on)";

} // namespace drive
