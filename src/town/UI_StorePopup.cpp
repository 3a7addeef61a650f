/*
 * Moves the stall popup between its details and its upgrade screen, and sells the star.
 * `upgradeScreen` tells which of the two is up, and changes at once while LaunchUpgradeScreen
 * animates from the next frame on. Most clicks are ignored unless the game is in the Stall state,
 * which turns away taps during a transition. A sale goes through OnUpgradeClicked: if spices are
 * short, RefuseUpgrade offers to buy them, and its callback comes back through OnUpgradeConfirmed
 * for a second try.
 */
#include "town/UI_StorePopup.h"

#include "app/StateManager.h"
#include "app/lobby/UI_HUD.h"
#include "app/lobby/UI_MainScreen.h"
#include "data/ColorList.h"
#include "data/Events.h"
#include "data/Sounds.h"
#include "heroes/items/UI_RecipeItemWidget.h"
#include "map/prompts/UI_ConfirmationPopup.h"
#include "profile/UserProfile.h"
#include "town/StoreManager.h"
#include "town/TownCalls.h"
#include "town/UI_Store.h"
#include "tutorial/TutorialManager.h"

REGISTER_COMPONENT(UI_StorePopup);

using Enums::ScreenState;
using Enums::SoundClips;
using Enums::TutorialMoment;

namespace {

bool IsCurrentScreen() {
    return StateManager::ScreenState == ScreenState::Stall;
}

// Tweens still running are finished first, so a quick change back and forth starts from settled
// values. The old screen goes in 0.05 seconds and the new one takes 0.2, which keeps them from
// overlapping for long.
void CrossFade(const Ref<Node>& leaving, const Ref<Node>& entering) {
    Tweens::Complete(leaving);
    Tweens::Complete(entering);
    FadeTo(leaving, 0, 0.05f).Ease(Ease::OutQuart);
    FadeTo(entering, 1, 0.2f).Ease(Ease::InQuart);
    PunchScale(entering, 0.1f, 0.3f);
}

} // namespace

void UI_StorePopup::Start() {
    Events::Instance->UI_On_ItemPopup.Subscribe(this, [this](bool on, Enums::LevelDrop) { Run(FollowItemPopup(on)); });
    Events::Instance->UI_On_Shop.Subscribe(this, [this](bool on) {
        if (on) QuitPopup(true);
    });
    Setup();
    Run(AnimateEntrance());
    if (data->IsReadyToUpgrade()) StartMomentOnce(TutorialMoment::StallUpgrade);
}

Sequence UI_StorePopup::AnimateEntrance() {
    co_await NextFrame();
    Fade(InfoFader, 0, 1, 0.15f);
    PunchScale(InfoFader, 0.12f, 0.4f);
    MoveY(QuitButtonAnchor, anchorY, 0.45f).Ease(Ease::InOutQuart);
    Tint(Blackout, InfoBgColor.WithAlpha(0), InfoBgColor, 0.1f);
    // Lifts the icon by 100 and keeps its old height as the place to fall back to: from 40 it
    // jumps to 140, then bounces down to 40.
    const float rest = std::exchange(StoreIconInfo->position.y, StoreIconInfo->position.y + 100);
    MoveY(StoreIconInfo, rest, 1).Ease(Ease::OutBounce);
    PunchScale(TitleLabelsInfo, 0.4f, 0.7f);
    Fade(PopupEdge, 1, 0, 1).Ease(Ease::InQuad);
}

void UI_StorePopup::OnGoToUpgradeClicked() {
    OnGoToUpgrade(false);
    // Evolution items still on the ground are collected on the way. `forceClick` is needed because
    // the stall would otherwise judge the click by the screen state, which is not the lobby here.
    if (const Ref<UI_Store> store = StoreManager::SelectedStore(); store->State == UI_Store::StoreStage::EvoDropped) {
        UI_Store::forceClick = true;
        store->StoreClicked();
    }
    if (OffersSixthStar()) StartMomentOnce(TutorialMoment::SixStarShop);
}

// `force` replays the move even if the flag already says that this screen is up.
void UI_StorePopup::OnGoToUpgrade(bool force) {
    if (!force && (!IsCurrentScreen() || upgradeScreen)) return;
    PlaySfx(SoundClips::SlideSoft);
    UI_HUD::Instance->TurnOff();
    upgradeScreen = true;
    Run(LaunchUpgradeScreen(true));
}

void UI_StorePopup::ReturnToStoreDetailsClicked() {
    PlaySfx(SoundClips::SlideSoftReverse);
    ReturnToStoreDetails(false);
}

void UI_StorePopup::ReturnToStoreDetails(bool force) {
    if (!force && (!IsCurrentScreen() || !upgradeScreen)) return;
    UI_HUD::Instance->ShowAllTops();
    upgradeScreen = false;
    Run(LaunchUpgradeScreen(false));
}

// The flag still names the screen that was left, so without force both calls would return at their
// guards and nothing would be shown again.
void UI_StorePopup::ReturnFromEvoScreen() {
    upgradeScreen ? OnGoToUpgrade(true) : ReturnToStoreDetails(true);
}

Sequence UI_StorePopup::LaunchUpgradeScreen(bool state) {
    co_await NextFrame();
    UI_MainScreen::Instance->ToggleFader(!state);
    CrossFade(state ? InfoFader : UpgradeFader, state ? UpgradeFader : InfoFader);
    Tweens::Kill(QuitButtonAnchor);
    MoveY(QuitButtonAnchor, state ? anchorOffY : anchorY, 0.25f).Ease(Ease::OutQuart);
    MoveY(ButtonsNode, state ? anchorY : anchorOffY, 0.25f).Ease(Ease::OutQuart);
    TintTo(Blackout, state ? ColorList::GetIdleColor(data->TileType()).WithAlpha(1) : InfoBgColor, 0.3f);
}

// The wait lets the state change that comes with the item popup take effect before it is read.
// `PreviousState` then tells whether that popup was opened from this one.
Sequence UI_StorePopup::FollowItemPopup(bool on) {
    co_await NextFrame();
    if (on && StateManager::PreviousState == ScreenState::Stall) {
        Tweens::Complete(UpgradeFader);
        FadeTo(UpgradeFader, 0, 0.2f);
        PlaySfx(SoundClips::ClickSmall);
    } else if (!on && IsCurrentScreen()) {
        co_await Seconds(0.1f);
        co_await LaunchUpgradeScreen(true);
    }
}

void UI_StorePopup::OnAndroidBack() {
    upgradeScreen ? ReturnToStoreDetailsClicked() : OnQuitClicked();
}

void UI_StorePopup::OnQuitClicked() {
    if (!IsCurrentScreen() || upgradeScreen) return;
    // Leaving the Stall state at once makes a second tap fail the guard above, although the popup
    // itself closes a frame later.
    StateManager::GoTo(ScreenState::MainLobby);
    Run(OnQuitClickedCoroutine());
}

Sequence UI_StorePopup::OnQuitClickedCoroutine() {
    co_await NextFrame();
    QuitPopup(true);
}

void UI_StorePopup::OnUpgradeConfirmed() {
    compliteStoreUp = true;
    OnUpgradeClicked();
}

// `upgraded` blocks a second sale while the popup is closing. `BoughtOut` replaces the check of
// the record, and the exchange clears it: it is static, so left set it would let the next popup
// skip the check too.
void UI_StorePopup::OnUpgradeClicked() {
    if (upgraded || !IsCurrentScreen() || !upgradeScreen) return;
    if (!BoughtOut && !data->IsReadyToUpgrade()) return RefuseUpgrade();
    if (std::exchange(BoughtOut, false)) CheckForTutorialSkippy();

    Gorvenne_PointConifg::Report(std::exchange(compliteStoreUp, false) ? Dot::Gorvenne_UpgradeStoreCompletion
                                                                       : Dot::Gorvenne_UpgradeStore);
    upgraded = true;
    UI_MainScreen::Instance->ToggleFader(true);
    PlaySfx(SoundClips::StallLevel);

    // The upgrade starts a new sale, so the one that it interrupts is paid in full.
    if (data->IsOpen()) UserProfile::SetGold(SaturatingSum(UserProfile::Gold(), data->GetPayout()));
    // The order matters: the payout above is read before the record changes, and
    // AnimateStarLevelUp below needs the new star already counted.
    UserProfile::UpgradeStore(*data);
    StoreManager::SelectedStore()->AnimateStarLevelUp();
    Run(OnQuitClickedCoroutine());
    StoreManager::Instance->RefreshAllStatus();
}

void UI_StorePopup::RefuseUpgrade() {
    PlaySfx(SoundClips::Error);
    // Marks just the items that fall short: with 10 needed, owning 7 shows the denial and owning
    // 10 does not.
    for (const auto& [item, needed] : data->RecipeItemsRequirements())
        if (UserProfile::GetRecipeItem(item) < needed) recipeWidgets[item]->ShowDeny();
    UI_ConfirmationPopup::Instance->LaunchOutOfSpices([popup = Ref(this)] { popup->OnUpgradeConfirmed(); }, data);
}

// Runs when the spices were bought, and completes the moment unless that has already happened.
void UI_StorePopup::CheckForTutorialSkippy() {
    if (!TutorialManager::IsTutorialized(TutorialMoment::StallUpgrade))
        TutorialManager::CompleteTutorialMoment(TutorialMoment::StallUpgrade);
}
