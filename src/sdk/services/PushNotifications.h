#pragma once

#include "engine/Engine.h"

/// Schedules reminders when the game goes to the background, and cancels them when it comes back. A new player gets
/// none.
class PushNotifications : public Component {
public:
    enum class NotificationType { None, Energy, Gift, Chest, Comeback1, Comeback2 };

    /// The stems of the reminders' text keys.
    static const OrderedMap<NotificationType, std::string> NotificationIDS;

    static void CancelAll();
    static void ScheduleNotifications();

private:
    void Start() override;
    void OnApplicationPause(bool paused) override;

    bool notified = false;
};
