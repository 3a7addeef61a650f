#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace spdlog {
class logger;
}

namespace engine {

/// A file of one JSON object a line, each stamped with the time. When it is full it replaces its one older sibling,
/// so the pair never outgrows twice `kFileBytes`. Until it is opened, and if that fails, entries are dropped.
class Journal {
public:
    static constexpr size_t kFileBytes = 256 * 1024;

    void Open(const std::filesystem::path& file);
    void Write(const nlohmann::ordered_json& entry) const;

private:
    std::shared_ptr<spdlog::logger> logger;
};

} // namespace engine
