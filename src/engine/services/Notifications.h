#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A reminder for the platform to show while the game is not in front.
struct Notification {
    struct Light {
        Color color;
        int onMilliseconds = 0;
        int offMilliseconds = 0;
    };

    int id = 0;
    std::int64_t delaySeconds = 0;
    std::string title;
    std::string message;
    std::string ticker;
    bool sound = false;
    /// Pauses and pulses in turn, in milliseconds; empty for no vibration.
    std::vector<int> vibration;
    std::optional<Light> light;
    std::string smallIcon;
    Color smallIconColor;
    std::string largeIcon;
    bool exactTiming = false;
    std::string callbackData;
};

/// Local notifications. A desktop shows none: what is scheduled and cancelled goes to notifications.jsonl in the data
/// folder.
class Notifications {
public:
    static void Open(const std::filesystem::path& dataDir);

    /// An id that this run has not handed out before.
    static int NextId();
    /// Replaces a pending notification of the same id.
    static void Schedule(Notification notification);
    static void CancelAll();
    /// What this run has scheduled since it last cancelled.
    static const std::vector<Notification>& Pending();
};

} // namespace engine
