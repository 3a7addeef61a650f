/*
 * Hands each custom event to a journal as a JSON object, then raises `Recorded` with the same name
 * and parameters.
 */
#include "engine/services/Analytics.h"

#include "engine/services/Journal.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

Journal journal;

} // namespace

void Analytics::Open(const std::filesystem::path& dataDir) {
    journal.Open(dataDir / "analytics.jsonl");
}

void Analytics::CustomEvent(std::string_view name, const Parameters& parameters) {
    // The ordered kind keeps the parameters in the map's order, where plain `json` would sort them
    // by key.
    auto values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters)
        values[key] = std::visit([](const auto& held) { return nlohmann::ordered_json(held); }, value);
    journal.Write({{"event", name}, {"parameters", values}});
    Recorded.Raise(name, parameters);
}

} // namespace engine
