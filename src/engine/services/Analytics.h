#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Custom events. They go to analytics.jsonl in the data folder and never leave the machine.
class Analytics {
public:
    using Parameters = OrderedMap<std::string, std::variant<int, float, std::string>>;

    static inline Signal<std::string_view, const Parameters&> Recorded;

    static void Open(const std::filesystem::path& dataDir);
    static void CustomEvent(std::string_view name, const Parameters& parameters = {});
};

} // namespace engine
