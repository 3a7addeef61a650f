/*
 * Turns the player's energy, gift timers and fixed comeback days into local notifications. On a
 * pause each kind of reminder is asked for its delay, and those that have one are built from their
 * text stem and scheduled. Old reminders are cancelled before new ones are set, and again on the
 * return, with one flag remembering which side of a pause the game is on.
 */
#include "sdk/services/PushNotifications.h"

#include "data/Core.h"
#include "data/LanguageManager.h"
#include "data/Tuning.h"
#include "engine/services/Localization.h"
#include "engine/services/Notifications.h"
#include "profile/UserProfile.h"

namespace {

using Type = PushNotifications::NotificationType;
using Delay = std::optional<std::int64_t>;

bool GetsReminders() {
    constexpr int kLeastLevel = 3;
    return UserProfile::XPLevel() >= kLeastLevel;
}

Delay UntilEnergyIsFull() {
    // Half is rounded down: with a maximum of 15, an energy of 7 gets no reminder, while 6 waits
    // (15 - 6 + 1) = 10 filling periods. The value is widened before the multiplication, so the
    // product is worked out in 64 bits.
    if (UserProfile::Energy() >= UserProfile::EnergyMax() / 2) return std::nullopt;
    return std::int64_t{Tuning::EnergyFillerSecs} * (UserProfile::EnergyMax() - UserProfile::Energy() + 1);
}

// A timer that has run out gives no reminder; one with 3600 seconds left gives 3660.
Delay MinuteAfter(int seconds) {
    return seconds > 0 ? Delay(std::int64_t{seconds} + 60) : std::nullopt;
}

// A setting of 0 or less turns that reminder off; 2 gives 172800 seconds.
Delay Days(int days) {
    return days > 0 ? Delay(std::int64_t{days} * 86400) : std::nullopt;
}

/// Nothing when there is no cause for that reminder.
Delay DelayOf(Type type) {
    switch (type) {
    case Type::Energy: return UntilEnergyIsFull();
    case Type::Gift: return MinuteAfter(UserProfile::HourlyGiftSecs());
    case Type::Chest: return MinuteAfter(UserProfile::DailyGiftSecs());
    case Type::Comeback1: return Days(Tuning::NotificationComeBackInDays1);
    case Type::Comeback2: return Days(Tuning::NotificationComeBackInDays2);
    default: return std::nullopt;
    }
}

Notification Reminder(const std::string& stem, std::int64_t delay) {
    const std::string content = LanguageManager::Get(stem + "_content");
    // Round brackets make the vibration six entries of 500; braces would make two entries, 6 and
    // 500.
    return {.id = Notifications::NextId(),
            .delaySeconds = delay,
            .title = LanguageManager::Get(stem + "_title"),
            .message = content,
            .ticker = content,
            .sound = true,
            .vibration = std::vector(6, 500),
            .light = Notification::Light{{1, 0, 0}, 1000, 1000},
            .smallIcon = "message",
            .smallIconColor = {0, 0.6f, 1},
            .largeIcon = "app_icon",
            .callbackData = "notification created at " + Clock::UtcNow().ToLocal().ToString()};
}

} // namespace

// Both comebacks share one text and differ in their delay alone.
const OrderedMap<Type, std::string> PushNotifications::NotificationIDS{
    {Type::Energy, "notification_energy"},      {Type::Gift, "notification_gift"},
    {Type::Chest, "notification_daily"},        {Type::Comeback1, "notification_comeback"},
    {Type::Comeback2, "notification_comeback"},
};

void PushNotifications::CancelAll() {
    Notifications::CancelAll();
}

void PushNotifications::ScheduleNotifications() {
    for (const auto& [type, stem] : NotificationIDS) {
        const Delay delay = DelayOf(type);
        if (!delay) continue;
        Notifications::Schedule(Reminder(stem, *delay));
        Core::Log("NotificationManager: sent " + stem);
    }
}

void PushNotifications::Start() {
    if (GetsReminders()) CancelAll();
}

void PushNotifications::OnApplicationPause(bool paused) {
    // A second pause without a return between is ignored, so the reminders keep the delays counted
    // from the first.
    if (!GetsReminders() || (paused && notified)) return;
    // Needed on the way out as well: the new set replaces what is pending instead of adding to it.
    CancelAll();
    paused ? ScheduleNotifications() : Core::Log("androidNotification: notified");
    notified = paused;
}
