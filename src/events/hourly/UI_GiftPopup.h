#pragma once

#include <optional>

#include "app/popups/PopupHelper.h"
#include "events/hourly/HourlyGift.h"

namespace engine {
class ParticleEmitter;
}

/// The free gift. Its reward is granted with the claim, before the popup is built; then a parcel drops in, for the
/// player to open.
class UI_GiftPopup : public PopupHelper {
public:
    /// Draws and grants the gift, in the frame that marks it claimed. False, with nothing granted, where the purse
    /// cannot take what was drawn.
    static bool GrantReward();

private:
    void Start() override;
    void ShowReward();
    void StyleForDarkMode();
    Sequence AnimateGift();
    Sequence DropParcel();
    void BurstParcel();
    Sequence Countdown();
    void ContinueClicked();
    void OnDisable() override;

    Ref<Node> fader = Child("fader");
    Ref<Node> blackout = Child("blackout");
    Ref<Sprite> itemIcon = Child<Sprite>("itemIcon");
    Ref<Sprite> giftIcon = Child<Sprite>("giftIcon");
    Ref<Node> giftShadow = Child("giftShadow");
    Ref<Node> border = Child("border");
    Ref<Label> titleLabels = Child<Label>("titleLabels");
    Ref<Node> collectButton = Child("collectButton");
    Ref<Node> giftGlow = Child("giftGlow");
    Ref<Node> fairyNode = Child("fairyNode");
    Ref<Node> giftNode = Child("giftNode");
    Ref<Node> tokenNode = Child("tokenNode");
    Ref<Label> timerLabels = Child<Label>("timerLabels");
    Ref<ParticleEmitter> particles = Child<ParticleEmitter>("particles");
    std::vector<Ref<Sprite>> bgs = Children<Sprite>("bg");

    HourlyGift::Reward reward;
    // What `GrantReward` granted, for the popup that shows it.
    static inline std::optional<HourlyGift::Reward> granted;
};
