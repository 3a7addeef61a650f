#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The gateway between the profile's text and the preference store.
class SaveLoadManager {
public:
    static constexpr std::string_view AndroidCloudProgressPrefix = "GORVENNE_SAVE";

    /// Stores the text and, beside it, the progress number. An empty key or text is refused.
    static void Save(std::string_view key, std::string value);
    /// Empty when nothing is stored.
    static std::string Load(std::string_view key);
    /// Tells the preference store that the profile is the player's whole state, and how far a stored one has come, so
    /// that a save without one is taken for damage and its last good copy is never replaced by less.
    static void KeepProfileWhole();
    /// No profile has been stored yet.
    static bool IsNewBuild();

    /// One number that grows with the player's level and experience.
    static std::int64_t GetProgressValue();
    /// The one of two profile texts that is further on; the local one when they are level.
    static std::string CrossTestSave(const std::string& cloudSave, const std::string& localSave);
};
