/*
 * Decides what the arena's lobby icon shows and does, from the state of the current run.
 * CheckForArenaStatus is the hub: it sorts the run into active, cooling down or over, and starts
 * the countdown, the pulse, the finale or a new run. When a countdown ends it calls the hub again,
 * so the widget moves from state to state by itself. The two sequence handles keep a second
 * countdown or finale from starting beside the first.
 */
#include "arena/UI_ArenaWidget.h"

#include "app/StateManager.h"
#include "app/lobby/IdleLobby.h"
#include "app/lobby/UI_HUD.h"
#include "arena/UI_ArenaFinalePopup.h"
#include "arena/UI_ArenaPopup.h"
#include "data/ColorList.h"
#include "data/Core.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "data/tables/ArenaDB.h"
#include "events/Gorvenne_PointConifg.h"
#include "map/prompts/UI_ConfirmationPopup.h"
#include "profile/BoolPrefs.h"
#include "profile/UserProfile.h"

using Enums::ScreenState;

REGISTER_COMPONENT(UI_ArenaWidget);

namespace {

// The stored flag defaults to true, so a changed key would make every profile count as new to the
// arena again.
constexpr std::string_view kFirstArenaKey = "firstArena";

} // namespace

bool UI_ArenaWidget::IsFirstArena() {
    return BoolPrefs::GetBool(kFirstArenaKey, true);
}

void UI_ArenaWidget::SetIsFirstArena(bool value) {
    BoolPrefs::SetBool(kFirstArenaKey, value);
}

void UI_ArenaWidget::Start() {
    if (!UserProfile::IsArenaPossible()) Destroy();

    // A profile that already has coins or progress keeps its run, even if the flag was never
    // stored.
    const bool untouched =
        UserProfile::ArenaCoins() == 0 && UserProfile::ArenaProgress() == 0 && UserProfile::ArenaLevelProgress() == 0;
    if (untouched && IsFirstArena()) {
        SetIsFirstArena(false);
        UserProfile::CreateNewArena(true);
    }
    RegisterButton(this, &UI_ArenaWidget::OnIconClicked, false);
    CheckForArenaStatus();
}

void UI_ArenaWidget::CheckForArenaStatus() {
    const bool floorReached = UserProfile::ArenaLevelProgress() >= 1;
    if (UserProfile::ArenaRemainingSecs() >= 1) {
        UserProfile::CheckForArenaKeys();
        const bool affordable = UserProfile::IsArenaAffordable();
        // A player who can enter sees a countdown only when the run is about to end; one who
        // cannot sees it while keys are below the cap.
        if (affordable ? UserProfile::IsArenaEnding() : UserProfile::ArenaKeys() < Tuning::ArenaKeysCap)
            StartCountdown();
        // With the countdown started first, ShowIcon finds the timer running and leaves the
        // label's background on.
        if (affordable) GetReady();
    } else if (UserProfile::IsArenaCoolingDown()) {
        cooldown = true;
        StartCountdown();
        // The finale needs at least one beaten floor; a run without any just cools down.
        if (floorReached) StartFinale();
    } else if (floorReached) {
        StartFinale();
    } else {
        StartNewRun();
    }
}

void UI_ArenaWidget::StartNewRun() {
    // Its cards would go on selling the offers of the run that is over.
    if (UI_ArenaPopup::Instance) UI_ArenaPopup::Instance->ForceQuitScreen();
    UserProfile::CreateNewArena(true);
    GetReady();
}

void UI_ArenaWidget::GetReady() {
    ShowIcon();
    notificationIcon->SetActive(true);
    Tint(icon, Color::White * 1.3f, Color::White, 0.5f).Loops(Tween::kForever, Loop::Yoyo);
    PunchScale(icon, 0.2f, 0.5f);
}

void UI_ArenaWidget::GetUnready() {
    ShowIcon();
    notificationIcon->SetActive(false);
}

/// The key or the coin, at rest.
void UI_ArenaWidget::ShowIcon() {
    cooldown = UserProfile::IsArenaCoolingDown();
    Tweens::Complete(icon);
    // The pulse of GetReady loops forever and so has no end to be completed to; it has to be
    // killed.
    Tweens::Kill(icon);
    icon->ShowAtNativeSize(cooldown ? "skull_coin" : "skull_key_lean");
    labelBg->SetActive(timer.IsRunning());
}

Color UI_ArenaWidget::IdleColor() const {
    return cooldown || UserProfile::IsArenaAffordable() ? idleIconColor : idleIconColorRed;
}

void UI_ArenaWidget::StartCountdown() {
    if (!timer.IsRunning()) timer = Run(Countdown());
}

Sequence UI_ArenaWidget::Countdown() {
    ShowIcon();
    // Set outright, since ShowIcon goes by the timer handle, which StartCountdown assigns only
    // once Run has returned.
    labelBg->SetActive(true);
    icon->color = IdleColor();
    // Of the two deadlines the nearer one wins: with 600 seconds left in the run and 900 until the
    // keys are full, the label shows the 600 in red.
    const bool toRunEnd = !cooldown && (UserProfile::IsArenaEnding() ||
                                        UserProfile::ArenaRemainingSecs() < UserProfile::ArenaTotalKeysTimerSecs());
    label->color = toRunEnd ? Color::Red : Color::White;
    // Chosen once, so a countdown keeps its goal to the end. Each pass asks for the time left anew
    // instead of subtracting, so late frames add no drift.
    const auto secondsLeft = cooldown   ? UserProfile::ArenaCoolDownRemainingSecs
                             : toRunEnd ? UserProfile::ArenaRemainingSecs
                                        : UserProfile::ArenaTotalKeysTimerSecs;
    do {
        remaining = secondsLeft();
        label->SetText(Core::TimerFromSeconds(std::max(0, remaining)));
        co_await Seconds(0.35f);
    } while (remaining > 0);

    remaining = -1;
    if (UI_ArenaPopup::Instance) UI_ArenaPopup::Instance->UpdateKeys();
    co_await While(IsPlayerOccupied);
    // This sequence is still running here, and StartCountdown refuses while the handle says so.
    // Dropping the handle lets the status check below start the next countdown.
    timer = {};
    GetUnready();
    CheckForArenaStatus();
}

void UI_ArenaWidget::OnIconClicked() {
    if (StateManager::ScreenState != ScreenState::MainLobby || IsPlayerOccupied()) return;
    Gorvenne_PointConifg::Report(Gorvenne_PointConifg::PointConifgEnum::Gorvenne_Arena);
    PlaySfx(Enums::SoundClips::TickHigh);
    Tweens::Complete(icon);
    PunchScale(icon, 1, 0.5f);
    Tint(icon, ColorList::Bleach, IdleColor(), 0.5f);

    // Progress equal to the number of floors means that all are beaten: 10 out of 10. This is
    // tested before the cooldown, so a finished run leads to its finale even then.
    if (UserProfile::ArenaLevelProgress() >= std::ssize(ArenaDB::GetCurrentArena())) {
        StartFinale();
    } else if (cooldown) {
        UI_ConfirmationPopup::Instance->LaunchArenaCooldown();
    } else {
        UI_HUD::Instance->TurnOff();
        StateManager::GoTo(ScreenState::Arena);
    }
}

void UI_ArenaWidget::StartFinale() {
    // Both the status check and a tap can ask for the finale, so it must neither be pending nor on
    // screen already.
    if (!finale.IsRunning() && !UI_ArenaFinalePopup::Instance) finale = Run(ShowFinale());
}

Sequence UI_ArenaWidget::ShowFinale() {
    // Waits for an open arena screen to return to its own lobby state, so that the screen is not
    // closed in the middle of something else.
    co_await Until([] { return !UI_ArenaPopup::Instance || UI_ArenaPopup::State == UI_ArenaPopup::ArenaState::Lobby; });
    if (UI_ArenaPopup::Instance) UI_ArenaPopup::Instance->ForceQuitScreen();
    co_await Until([] {
        return StateManager::ScreenState == ScreenState::MainLobby || StateManager::ScreenState == ScreenState::Loading;
    });

    PopupHelper::LoadPopup<Enums::Popups::ArenaFinalePopup>(PopupNest ? PopupNest : Scenes::Find("popupNest"));
}
