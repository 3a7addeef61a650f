/*
 * Drives the lobby's gift button between counting down and ready. CheckForGift chooses the state
 * from the profile, and Countdown polls the seconds left until it can hand over to GetReady. Both
 * keep `remaining` up to date, and a click reads it to choose between Claim and Refuse. A claim
 * and a change of mode each pass through ResetButton first, which stops the old timer so that two
 * countdowns do not write to the same label.
 */
#include "events/hourly/UI_GiftWidget.h"

#include "app/StateManager.h"
#include "app/lobby/IdleLobby.h"
#include "app/lobby/UI_HUD.h"
#include "data/ColorList.h"
#include "data/Core.h"
#include "data/Events.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "events/Gorvenne_PointConifg.h"
#include "events/hourly/UI_GiftPopup.h"
#include "profile/UserProfile.h"

using Enums::ScreenState;

REGISTER_COMPONENT(UI_GiftWidget);

namespace {

/// The arena's button takes the first place in the column.
constexpr float kArenaButtonRoom = 48;

int SecondsToGo() {
    return StateManager::DarkMode ? UserProfile::HourlyGiftSecs_Dark() : UserProfile::HourlyGiftSecs();
}

bool IsGiftReady() {
    return StateManager::DarkMode ? UserProfile::IsHourlyRewardReady_Dark() : UserProfile::IsHourlyRewardReady();
}

} // namespace

void UI_GiftWidget::Start() {
    // Below the required level the button removes itself before it registers a click or subscribes
    // to the mode event.
    if (UserProfile::XPLevel() < Tuning::GiftXpLevelRequirement) return Destroy();

    if (UserProfile::IsArenaPossible()) GetNode().position.y -= kArenaButtonRoom;
    RegisterButton(this, &UI_GiftWidget::OnIconClicked, false);
    Events::Instance->UI_On_DarkMode.Subscribe(this, &UI_GiftWidget::OnDarkMode);
    CheckForGift();
}

void UI_GiftWidget::CheckForGift() {
    if (UserProfile::IsDarkModeUnlocked()) StyleForMode();
    notificationIcon->SetActive(false);
    if (IsGiftReady())
        GetReady();
    else
        timer = Run(Countdown());
}

void UI_GiftWidget::StyleForMode() {
    const bool dark = StateManager::DarkMode;
    icon->SetSprite(dark ? "gift_icon_dark" : "gift_icon");
    labelBg->color = Color::Rgb(dark ? 0x383740 : 0x363a63);
    glow->color = dark ? Color::White * 0.3f : Color{1, 0.6f, 0.6f, 1};
}

void UI_GiftWidget::GetReady() {
    // Needed when the gift is ready without a countdown having run: after a change of mode the
    // field could still hold the other mode's seconds, and a click would be refused.
    remaining = -1;
    notificationIcon->SetActive(true);
    labelBg->SetActive(false);
    // Loops until it is killed, which ResetButton does.
    Tint(icon, Color::White * 1.3f, Color::White, 0.5f).Loops(Tween::kForever, Loop::Yoyo);
}

void UI_GiftWidget::ResetButton() {
    timer.Stop();
    notificationIcon->SetActive(false);
    labelBg->SetActive(true);
    // The endless pulse has to end before the colour is set, or it would go on overwriting it. The
    // scale is reset as well, because a punch may have been cut off halfway.
    Tweens::Kill(icon);
    icon->SetScale(1);
    icon->color = idleIconColor;
}

Sequence UI_GiftWidget::Countdown() {
    icon->color = idleIconColor;
    // Asks the profile five times a second instead of subtracting, so the label follows the stored
    // time and does not drift.
    while ((remaining = SecondsToGo()) > 0) {
        label->SetText(Core::TimerFromSeconds(remaining));
        co_await Seconds(0.2f);
    }
    label->SetText(Core::TimerFromSeconds(0));
    // The gift may come due while the player is busy; the pulse and the punch then wait. Clicks
    // are turned away by the same test in the meantime.
    co_await While(IsPlayerOccupied);
    GetReady();
    PunchScale(icon, 0.2f, 0.5f);
}

void UI_GiftWidget::OnDarkMode() {
    ResetButton();
    CheckForGift();
}

void UI_GiftWidget::OnIconClicked() {
    if (StateManager::ScreenState != ScreenState::MainLobby || IsPlayerOccupied()) return;
    remaining <= 0 ? Claim() : Refuse();
}

void UI_GiftWidget::Claim() {
    // The gift is paid in the frame, and so in the commit, that marks it claimed, before its popup is built. A gift
    // that the purse cannot take stays on the button.
    if (!UI_GiftPopup::GrantReward()) return UI_HUD::TellGoodsRefused();
    Gorvenne_PointConifg::Report(Gorvenne_PointConifg::PointConifgEnum::Gorvenne_OnlineRewards);
    // Has to happen before Countdown starts below, which reads the time left from the profile and
    // would otherwise find the old, expired one.
    UserProfile::ResetHourlyGift();
    StateManager::GoTo(ScreenState::Gift);
    UI_HUD::Instance->TurnOff();

    ResetButton();
    timer = Run(Countdown());
    PunchScale(icon, 1, 0.5f);
    Tint(icon, ColorList::Bleach, idleIconColor, 0.5f);
}

void UI_GiftWidget::Refuse() {
    // Running effects are brought to their end first, so that quick repeated clicks start each
    // punch and flash from the resting look and do not pile up.
    Tweens::Complete(icon);
    Tweens::Complete(label);
    PunchScale(icon, 0.2f, 0.5f);
    Flash(icon, Color::Red, 0.5f);
    Flash(label, Color::Red, 1).Ease(Ease::InQuad);
    PunchScale(label, 0.2f, 0.4f, 2, 0.2f);
    PlaySfx(Enums::SoundClips::Error);
}
