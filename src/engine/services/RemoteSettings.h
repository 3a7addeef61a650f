#pragma once

#include "engine/core/Signal.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Values that replace the game's own without a new build: one flat JSON object, remote-settings.json in the data
/// folder. A key that is missing, or holds a value of another kind, gives the fallback.
class RemoteSettings {
public:
    static constexpr std::string_view FileName = "remote-settings.json";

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
    /// Nothing if the key holds no text.
    static std::optional<std::string> GetText(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    /// The value under `key` as the file writes it, shortened for a message; empty if there is none.
    static std::string Written(std::string_view key);
    /// Logs that the value under `key` is refused, and why: once for each key of what was loaded, however often it is
    /// read.
    static void Refuse(std::string_view key, std::string_view why);
    /// Every key, in order.
    static std::vector<std::string> Keys();
    /// Whether a lookup has asked for the key since the values were loaded.
    static bool WasAsked(std::string_view key);
};

} // namespace engine
