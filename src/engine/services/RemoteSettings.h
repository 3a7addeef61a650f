#pragma once

#include "engine/core/Signal.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Values that replace the game's own without a new build: one flat JSON object, remote-settings.json in the data
/// folder. A key that is missing, or holds a value of another kind, gives the fallback.
class RemoteSettings {
public:
    /// Raised whenever the values have been replaced.
    static inline Signal<> Updated;

    /// The file is optional; a malformed one, or one that is no regular file of a sane size, is logged and counts as
    /// empty.
    static void Load(const std::filesystem::path& dataDir);
    static void LoadFromText(std::string_view json);
    static void Clear();

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    /// Nothing if the key holds no number.
    static std::optional<double> GetNumber(std::string_view key);
    static bool GetBool(std::string_view key, bool fallback = false);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
};

} // namespace engine
