#pragma once

#include "app/popups/PopupHelper.h"

/// The lobby's button for the free gift: it counts down to the current mode's next one, and pulses once that is ready.
class UI_GiftWidget : public PopupHelper {
private:
    void Start() override;
    void CheckForGift();
    void StyleForMode();
    void GetReady();
    void ResetButton();
    Sequence Countdown();
    void OnDarkMode();
    void OnIconClicked();
    void Claim();
    void Refuse();

    static constexpr Color idleIconColor{1, 1, 1, 0.6f};

    Ref<Sprite> icon = Child<Sprite>("giftIcon");
    Ref<Label> label = Child<Label>("label");
    Ref<Node> labelBg = Child("labelBg");
    Ref<Node> notificationIcon = Child("notificationIcon");
    Ref<Node> glow = Child("glow");

    /// Seconds left when last looked at; at 0 or less the gift can be claimed.
    int remaining = 0;
    SequenceHandle timer;
};
