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
    /// The length of the fresh data folder's path, when it is to be that long.
    std::size_t dataDirLength = 0;
};

inline Options options;

/// Folders, in names of at most 200 bytes, that make a path within `folder` that many bytes long.
std::filesystem::path FoldersToLength(const std::filesystem::path& folder, std::size_t bytes);

inline constexpr const char* kStoppedByFault = "stopped by a fault in the game (--keep-going plays on)";

} // namespace drive
