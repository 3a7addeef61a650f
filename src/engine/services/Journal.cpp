/*
 * Keeps a journal as a rotating log that takes one JSON object a line; opening sets up the logger,
 * and writing does nothing without one.
 */
#include "engine/services/Journal.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/PlainFile.h"

#include <nlohmann/json.hpp>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace engine {

void Journal::Open(const std::filesystem::path& file) {
    // Let go first, so that a refused or failed opening leaves no logger and later entries don't
    // go to the earlier file.
    logger.reset();
    if (!IsPlainOrAbsent(file)) return Log::Error(file.string() + " is not a regular file, and is left alone");
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kFileBytes, 1);
        logger = std::make_shared<spdlog::logger>(file.stem().string(), std::move(sink));
        // The bare message: spdlog's usual prefix would stop the line from being JSON.
        logger->set_pattern("%v");
        logger->flush_on(spdlog::level::info);
    } catch (const spdlog::spdlog_ex& error) {
        Log::Error(error.what());
    }
}

void Journal::Write(const nlohmann::ordered_json& entry) const {
    if (!logger) return;
    nlohmann::ordered_json line{{"time", Clock::UtcNow().ToString()}};
    // An entry with a "time" of its own replaces the stamp.
    line.update(entry);
    // Text that is not UTF-8 gets replacement characters, where `dump` would by default throw.
    logger->info(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

} // namespace engine
