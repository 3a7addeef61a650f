/*
 * Runs the two controls that switch campaign: the sliding switch and the town's button. Both end
 * in SwitchMode and ForceDarkModeChange, which changes the mode in StateManager first and then
 * refreshes both controls. Screen events decide when the sliding switch is in view, through
 * ToggleButton and buttonState, while the town's button appears only in the main lobby. The slide
 * runs on fader and the dip on moveNode, so neither stops the other's tween.
 */
#include "app/darkmode/UI_DarkModeButton.h"

#include "app/Boot.h"
#include "app/StateManager.h"
#include "app/darkmode/UI_DarkModeTransition.h"
#include "app/lobby/UI_DailyPopup.h"
#include "app/screen/iPhoneXAutoOffset.h"
#include "data/Events.h"
#include "data/ScreenUtil.h"
#include "data/Sounds.h"
#include "data/tables/AmuletDB.h"
#include "fx/results/UI_ResultsPopup.h"
#include "map/prompts/UI_ConfirmationPopup.h"
#include "profile/UserProfile.h"
#include "town/StoreManager.h"
#include "town/UI_StallUnlockPopup.h"
#include "town/UI_Store.h"
#include "tutorial/Tutorial.h"

using Enums::ScreenState;

REGISTER_COMPONENT(UI_DarkModeButton);

namespace {

constexpr int buttonOutY = 150;
constexpr int kStoreButtonRise = 20;

/// The item is found only in the campaign that is not being played.
bool BelongsToOtherMode(Enums::LevelDrop drop) {
    return StateManager::DarkMode ? Enums::IsDropSpice(drop)
                                  : Enums::IsDropMaterial(drop) && !AmuletDB::IsMaterialGold(drop);
}

} // namespace

void UI_DarkModeButton::Start() {
    if (!UserProfile::IsDarkModeUnlocked()) return Destroy();

    RegisterEvents();
    fader->position = posOut;
    // Both faces share a handler, so it does not matter which of them takes the tap.
    RegisterButton(darkButton, &UI_DarkModeButton::ButtonClicked);
    RegisterButton(lightButton, &UI_DarkModeButton::ButtonClicked);
    ShowFace(StateManager::DarkMode);
    ToggleButton(StateManager::DarkMode);
    UserProfile::IsDarkModeTutorialized() ? SetupStoreButton() : StoreButton->SetActive(false);
    Instance = this;
}

void UI_DarkModeButton::RegisterEvents() {
    // Only an entry counts: leaving Heroes for Shop does not move the switch. Zone, subscribed
    // below, follows its "off" too.
    const auto onEntry = [this](bool show) {
        return [this, show](bool on, const auto&...) {
            if (on) ToggleButton(show);
        };
    };
    Events& events = *Events::Instance;
    events.UI_On_Heroes.Subscribe(this, onEntry(true));
    events.UI_On_Shop.Subscribe(this, onEntry(true));
    events.UI_On_Chests.Subscribe(this, onEntry(true));
    events.UI_On_HeroDetails.Subscribe(this, onEntry(false));
    events.UI_On_Amulets.Subscribe(this, onEntry(false));
    events.UI_On_Lobby.Subscribe(this, onEntry(false));
    events.UI_On_Lobby.Subscribe(this, [this](bool on) { ShowStoreButton(on); });
    events.UI_On_LevelDetails.Subscribe(this, onEntry(false));
    events.UI_On_Zone.Subscribe(this, [this](bool on) { ToggleButton(on); });
    events.UI_On_ItemPopup.Subscribe(this, &UI_DarkModeButton::OnItemPopup);
    events.UI_On_ChestDropped.Subscribe(this, [this](bool on) {
        // Without this test the end of a chest drop would slide the switch into the lobby, where
        // the entry has slid it out.
        const ScreenState screen = StateManager::ScreenState;
        if (screen != ScreenState::MainLobby && screen != ScreenState::Loading) ToggleButton(!on);
    });
}

// The switch's layer is above the item finder's, so it has only to slide in there.
void UI_DarkModeButton::OnItemPopup(bool on, Enums::LevelDrop drop) {
    if (on && BelongsToOtherMode(drop)) {
        buttonParentIsOn = true;
        ToggleButton(true);
    } else if (!on && std::exchange(buttonParentIsOn, false)) {
        // Closing does not test the item again, as the mode may have changed while the popup was
        // open; the flag alone decides.
        ToggleButton(false);
    }
}

void UI_DarkModeButton::ToggleButton(bool on, bool force) {
    // A repeated request would restart the slide, so it ends here unless forced.
    if (std::exchange(buttonState, on) == on && !force) return;
    Tweens::Kill(fader);
    FadeTo(fader, on ? 1 : 0, 0.3f);
    MoveTo(fader, on ? pos : posOut, on ? 0.7f : 0.5f).Ease(Ease::InOutQuint);
}

void UI_DarkModeButton::ButtonClicked() {
    if (buttonState && IsAnimDone()) SwitchMode();
}

void UI_DarkModeButton::SwitchMode() {
    ForceDarkModeChange(!StateManager::DarkMode);
    PlaySfx(Enums::SoundClips::Click);
}

void UI_DarkModeButton::ForceDarkModeChange(bool isDark) {
    if (StateManager::DarkMode == isDark) return;
    StateManager::ToggleDarkMode(isDark);
    UpdateButtons(isDark);
    UpdateStoreButton(isDark);
}

void UI_DarkModeButton::UpdateButtons(bool isDark) {
    // A dip still waiting would raise the switch too early and with its old face.
    update.Stop();
    update = Run(Dip(isDark));
}

// Drops the switch at once by 150, or by 200 on an iPhone X, waits 1.02 seconds, just past the
// banner's stay, and raises it with the new face. The sequence ends as the rise starts, so
// IsAnimDone lets taps through from then on.
Sequence UI_DarkModeButton::Dip(bool isDark) {
    Tweens::Kill(moveNode);
    moveNode->position.y = -(buttonOutY + (Boot::IsiPhoneX ? 50.0f : 0));
    co_await Seconds(UI_DarkModeTransition::delay + 0.02f);
    MoveY(moveNode, 0, 0.3f).Ease(Ease::OutQuint);
    ShowFace(isDark);
}

void UI_DarkModeButton::ShowFace(bool isDark) {
    darkButton->SetAlpha(isDark ? 0 : 1);
    lightButton->SetAlpha(isDark ? 1 : 0);
}

// The town's button

void UI_DarkModeButton::SetupStoreButton() {
    RegisterButton(StoreButton, &UI_DarkModeButton::StoreButtonClicked, false);
    // The resting place is kept apart from the raised one: ShowStoreButton adds its 20 to this
    // same base each time, so repeated calls do not push the button ever higher.
    sbPos = VectorX::AddOffsetY(StoreButton->WorldPosition(), iPhoneXAutoOffset::Margin());
    UpdateStoreButton(StateManager::DarkMode);
    Run(WaitForLobbyEntrance());
}

Sequence UI_DarkModeButton::WaitForLobbyEntrance() {
    co_await Until([] { return StateManager::ScreenState == ScreenState::MainLobby; });
    storebuttonFirsty = true;
    ShowStoreButton(true);
}

void UI_DarkModeButton::UpdateStoreButton(bool isDark) {
    // The icon shows the mode that a tap leads to, not the current one.
    StoreButtonIcon->SetSprite(isDark ? "LightModeIcon" : "DarkModeIcon");
    StoreButtonGlow->color = StoreButtonGlowColors.at(isDark ? 0 : 1);
    StoreButtonFire->SetActive(!isDark);
}

void UI_DarkModeButton::ShowStoreButton(bool on, float addDelay) {
    // Returning here leaves storebuttonFirsty set, so the slow first fade is kept for the next
    // showing that gets through.
    if (on && (StateManager::ScreenState != ScreenState::MainLobby || UI_StallUnlockPopup::Showing)) return;

    Tweens::Complete(StoreButton);
    if (!on)
        FadeTo(StoreButton, 0, 0.2f).Ease(Ease::InOutQuart);
    else if (std::exchange(storebuttonFirsty, false))
        Fade(StoreButton, 0, 1, 3.2f).Ease(Ease::InOutExpo);
    else
        FadeTo(StoreButton, 1, addDelay + 0.8f).Ease(Ease::InOutQuart);
    StoreButton->SetWorldPosition(VectorX::AddOffsetY(sbPos, IsStoreButtonRaised() ? kStoreButtonRise : 0));
}

bool UI_DarkModeButton::IsStoreButtonRaised() {
    const Ref<UI_Store> stall = StoreManager::SelectedStore();
    return stall && stall->Data && stall->Data->IsCounting();
}

void UI_DarkModeButton::StoreButtonClicked() {
    const bool covered = (UI_ConfirmationPopup::Instance && UI_ConfirmationPopup::Instance->IsOn()) ||
                         Tutorial::Instance || UI_DailyPopup::Instance || UI_ResultsPopup::Instance;
    if (covered || StateManager::ScreenState != ScreenState::MainLobby) return;
    SwitchMode();
    // The 1.5 makes the usual fade last 2.3 seconds; it does not postpone it.
    ShowStoreButton(true, 1.5f);
}
