/*
 * Routes each line through Write to the log file, or to a waiting list while no file is open, and
 * also to the listener or, for a fault without one, to standard error. The logger, the list and
 * the listener are shared by the whole process. OpenFile replays the waiting lines in their order;
 * if it fails, they stay in the list and the game runs on.
 */
#include "engine/core/Log.h"

#include "engine/core/PlainFile.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr size_t kFileBytes = 512 * 1024;
constexpr size_t kOlderFiles = 1;
/// Lines from before the file opens, such as the one that tells of a damaged save being moved aside.
constexpr size_t kMostEarlyLines = 200;

std::unique_ptr<spdlog::logger> logger;
std::vector<std::pair<Log::Level, std::string>> earlyLines;
Log::Listener currentListener;

// The level is the index, so the table must keep the order of Log::Level: Fault is 3 and gives
// critical.
spdlog::level::level_enum Severity(Log::Level level) {
    constexpr spdlog::level::level_enum kSeverities[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                         spdlog::level::critical};
    return kSeverities[static_cast<int>(level)];
}

} // namespace

void Log::OpenFile(const std::filesystem::path& file) {
    if (!IsPlainOrAbsent(file)) {
        fmt::print(stderr, "Running without a log file: {} is not a regular file\n", file.string());
        return;
    }
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kFileBytes, kOlderFiles);
        logger = std::make_unique<spdlog::logger>("game", std::move(sink));
        logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
        // Info is the lowest severity used here, so each line is flushed as it is written and none
        // waits in a buffer.
        logger->flush_on(spdlog::level::info);
        // The exchange empties the list as the replay begins. Replayed lines bear the time of the
        // replay.
        for (const auto& [level, message] : std::exchange(earlyLines, {})) logger->log(Severity(level), message);
    } catch (const spdlog::spdlog_ex& error) {
        fmt::print(stderr, "Running without a log file: {}\n", error.what());
    }
}

void Log::CloseFile() {
    logger.reset();
    earlyLines.clear();
}

void Log::SetListener(Listener listener) {
    currentListener = std::move(listener);
}

void Log::Missing(std::string_view kind, std::string_view name) {
    Fault(fmt::format("missing {} \"{}\"", kind, name));
}

void Log::Write(Level level, std::string_view message) {
    // Once the list is full, later lines are dropped and the earliest are kept.
    if (logger)
        logger->log(Severity(level), message);
    else if (earlyLines.size() < kMostEarlyLines)
        earlyLines.emplace_back(level, message);
    if (currentListener)
        currentListener(level, message);
    else if (level == Level::Fault)
        fmt::print(stderr, "{}\n", message);
}

} // namespace engine
