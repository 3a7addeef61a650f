/*
 * Runs a stall's sale cycle, from the tap to the payout. StoreClicked chooses the action by
 * `State`: a closed stall opens, an open one offers a speed-up, and a finished sale is collected
 * through CollectSales, which pays the profile and closes the record. UpdateTimers follows a
 * running sale and hands over to FinishSale when the time is up. A paid speed-up sets the state
 * itself and sends a forced click down the same collecting path. The record changes before the
 * visuals are refreshed, and the animations check `State` again after their waits.
 */
#include "app/StateManager.h"
#include "app/darkmode/UI_DarkModeButton.h"
#include "app/lobby/UI_MainScreen.h"
#include "data/ColorList.h"
#include "data/Core.h"
#include "data/Sounds.h"
#include "map/prompts/UI_ConfirmationPopup.h"
#include "profile/UserProfile.h"
#include "sdk/services/AnalyticsManager.h"
#include "town/StoreManager.h"
#include "town/TownCalls.h"
#include "town/TownRules.h"
#include "town/UI_Store.h"
#include "town/UI_StoreButton.h"
#include "tutorial/TutorialManager.h"

using Enums::ScreenState;
using Enums::SoundClips;

namespace {

bool TakesTaps() {
    // IsUpgrading is shared by all stalls, so an upgrade of one blocks taps on the others too.
    return !UI_Store::IsUpgrading && StateManager::ScreenState == ScreenState::MainLobby;
}

void FlashGlow(const Ref<Node>& glow, Enums::TileType colour, float seconds) {
    const Color bright = ColorList::GetFontColor(colour);
    // Fades to the same hue at alpha 0, so the glow ends invisible without passing through another
    // colour.
    Tint(glow, bright, bright.WithAlpha(0), seconds);
}

} // namespace

void UI_Store::OpenStorePopupUpgrade() {
    if (!TakesTaps()) return;
    // A locked stall has no popup to open, so the tap gets the ordinary answer of StoreClicked.
    if (Data->IsLocked()) return StoreClicked();
    StateManager::GoTo(ScreenState::Stall);
}

void UI_Store::StoreClicked() {
    // The exchange comes first in the condition, so the flag is used up by this one click whatever
    // follows. A forced click passes both the ribbon and the screen check.
    if (!std::exchange(forceClick, false) && (cuttingRibbon || !TakesTaps())) return;

    switch (State) {
    case StoreStage::ToCollect: ClickToCollect(); break;
    case StoreStage::Closed: ClickClosed(); break;
    case StoreStage::EvoDropped:
        // The items are still appearing; returning here also skips the bounce at the end.
        if (AnimatingEvos) return;
        CollectEvos();
        break;
    case StoreStage::Open:
        storeWidget->BounceStall(0.4f);
        return UI_ConfirmationPopup::Instance->LaunchSpeedUpStore(
            [store = Ref(this)] { store->SpeedUpStoreSalesCallback(); }, Data);
    case StoreStage::Locked: return ClickLocked();
    default: return;
    }
    storeWidget->BounceStall(1);
}

void UI_Store::ClickToCollect() {
    // quickRecovery is set by SpeedUpStoreSales just before its forced click. Resetting it here
    // keeps the next ordinary collection from being reported as a paid one.
    Gorvenne_PointConifg::Report(std::exchange(quickRecovery, false) ? Dot::Gorvenne_Liquidate
                                                                     : Dot::Gorvenne_Recovery);
    if (!UserProfile::IsFirstCollectStoreOver()) {
        UserProfile::SetIsFirstCollectStoreOver(true);
        UI_MainScreen::Instance->ShowTutorial_03_CollectGold(false);
    }
    GlowStore(false);
    CollectSales(false);
    storeWidget->AnimateClick();
    storeWidget->UpdateCollectFont();
    PlaySfx(SoundClips::Collect);
    // This has to follow CollectSales, which removes the stall's notification; a stall that can
    // open again at once gets a new one.
    if (Data->IsReadyToOpen()) UI_StoreButton::AddToNotications(Data->LevelIndex());
}

void UI_Store::ClickClosed() {
    if (!Data->IsReadyToOpen()) {
        storeWidget->BounceStall(0.2f);
        return UI_ConfirmationPopup::Instance->LaunchNotEnoughBubbles(Data, IngredientIcon->SpriteName());
    }
    Gorvenne_PointConifg::Report(Dot::Gorvenne_Prepare);
    GlowStore(false);
    OpenStore(true);
    storeWidget->AnimateClick();
}

void UI_Store::ClickLocked() {
    // Finishes a punch that is still running, so that quick taps do not start from a half-scaled
    // label.
    Tweens::Complete(LockedDetailLabel);
    PunchScale(LockedDetailLabel, 0.3f, 0.3f);
    Flash(LockedDetailLabel, Color::Red, 2);
    PlaySfx(SoundClips::Error);
}

void UI_Store::OpenStore(bool animate) {
    // The record opens first, because the refreshes below show a sale that is already running.
    Data->OpenStore(false);
    storeWidget->UpdateStatus(true);
    UpdateStatus();
    storeWidget->AnimateOpening(true);
    if (animate) Run(AnimateReadyButton());

    UI_StoreButton::RemoveNotication(Data->LevelIndex(), false);
    StoreManager::Instance->ToggleRain(false);
    if (animate && IsSelected()) PlaySfx(SoundClips::StallOpen);
    // The lobby button may not exist, hence the check of Instance.
    if (UserProfile::IsDarkModeTutorialized() && UI_DarkModeButton::Instance)
        UI_DarkModeButton::Instance->ShowStoreButton(true, 0);
}

Sequence UI_Store::AnimateReadyButton() {
    ReadyNode->SetActive(true);
    Fade(ReadyNode, 1, 0, 0.3f);
    OpenNode->SetActive(false);
    FlashGlow(ClickGlow, Enums::TileType::Blue, 0.6f);
    co_await Seconds(0.3f);

    // The sale can have ended or been collected during the wait; the open sign then stays hidden.
    if (State != StoreStage::Open) co_return;
    OpenNode->SetActive(true);
    PunchScale(OpenNode, 0.05f, 0.5f);
}

void UI_Store::CollectSales(bool instantly) {
    // The amounts are read before CloseStore and passed on as plain numbers, so the collecting
    // animation does not depend on the record afterwards.
    const int gold = Data->GetPayout();
    const int xp = Data->GetXpReward();
    const int darkGold = Data->GetDarkPayout(Data->Stars());
    // The sums saturate, so a nearly full purse stops at its limit instead of overflowing.
    UserProfile::SetGold(SaturatingSum(UserProfile::Gold(), gold));
    UserProfile::SetXP(SaturatingSum(UserProfile::XP(), xp));
    if (darkGold > 0) UserProfile::SetDarkGold(SaturatingSum(UserProfile::DarkGold(), darkGold));
    UserProfile::AddToEvoCounter(Data->EvoDrop(), Data->Stars());

    // A counter at 0 right after an addition is taken as a completed set that has started over. An
    // instant collection skips this step along with the animations.
    if (!instantly && UserProfile::GetEvoCounter(Data->EvoDrop()) == 0) {
        State = StoreStage::EvoDropped;
        AnimatingEvos = true;
        FadeTo(EvoButtonNode, 1, 0.2f);
        if (TutorialManager::IsTutorialAvailable) CheckForEvoTutorial();
    }

    if (!instantly) storeWidget->Run(storeWidget->AnimateCollecting(gold, xp, darkGold));
    Data->CloseStore();
    UpdateStatus();
    if (instantly) return;
    Run(AnimateCollectButton());
    UI_StoreButton::RemoveNotication(Data->LevelIndex(), false);
}

void UI_Store::CheckForEvoTutorial() {
    StartMomentOnce(Enums::TutorialMoment::EvoCollect);
}

Sequence UI_Store::AnimateCollectButton() {
    Fade(CollectUI, 1, 0, 0.2f);
    ReadyNode->SetAlpha(0);
    CloseNode->SetActive(false);
    FlashGlow(ClickGlow, Enums::TileType::Yellow, 0.15f);
    co_await Seconds(0.15f);
    PlayFX(Enums::AnimatedFXtype::Sparkles, storeWidget->StoreSprite, {0, 90});
    co_await Seconds(0.15f);

    // Checked 0.3 seconds after the start. If evos dropped or the stall has opened meanwhile,
    // neither sign comes back. Otherwise a stall with enough bubbles shows the ready sign, and one
    // without shows the closed sign.
    if (State != StoreStage::Closed) co_return;
    if (Data->IsReadyToOpen()) {
        FadeTo(ReadyNode, 1, 0.2f);
    } else {
        CloseNode->SetActive(true);
        PunchScale(CloseNode, 0.05f, 0.2f);
    }
}

void UI_Store::SpeedUpStoreSalesCallback() {
    // The gems buy the takings now: a purse that cannot take them is not charged.
    const bool fits = UserProfile::CanTake(
        {{Enums::ItemType::Gold, Data->GetPayout()}, {Enums::ItemType::DarkGold, Data->GetDarkPayout(Data->Stars())}});
    if (!fits) return UI_ConfirmationPopup::Instance->RefuseGoods();
    // The sale may have run out while the prompt was up. Then no gems are taken and the prompt
    // just closes.
    if (Data->IsOpen()) SpeedUpStoreSales();
    UI_ConfirmationPopup::Instance->CallItQuits();
}

void UI_Store::SpeedUpStoreSales() {
    // The price is fixed before the click below closes the record, and the same figure is charged
    // and reported.
    const int cost = TownRules::SpeedUpCost(*Data);
    UserProfile::SetGems(UserProfile::Gems() - cost);
    quickRecovery = true;
    // Sends the forced click into ClickToCollect, although the timer has not run out.
    State = StoreStage::ToCollect;
    // The gems are gone, so the takings are due in whatever state the screen is.
    forceClick = true;
    StoreClicked();
    storeWidget->UpdateStatus(false);
    AnalyticsManager::ReportShopSpeedup(ToInt(Data->Type), cost);
}

Sequence UI_Store::UpdateTimers() {
    // A width tween left over from before would overwrite the width set next.
    Tweens::Kill(ProgressBar, Channel::Transform);
    ProgressBar->SetWidth(kLeastBarWidth);
    storeWidget->UpdateCollectedGold(true);

    for (int shown = 0;; co_await Seconds(0.2f)) {
        // A sale that ended while nobody was watching gives a negative time, which counts as 0.
        const int remaining = std::max(0, TownRules::RemainingTime(*Data));
        // Polls five times a second but writes only when the second changes: 65 is written once
        // and left alone until 64. Starting `shown` at 0 means a finished sale writes nothing.
        if (std::exchange(shown, remaining) != remaining) TimeLabel->SetText(Core::TimerFromSeconds(remaining));
        if (remaining == 0) break;
    }
    // Holds the end of the sale back until the upgrade is over, so the stall does not change its
    // look in the middle of it.
    co_await While([] { return IsUpgrading; });
    FinishSale();

    // The prompt cannot be closed while it is still opening.
    const Ref<UI_ConfirmationPopup> prompt = UI_ConfirmationPopup::Instance;
    // Asks again on each frame until the speed-up prompt has gone, as there is nothing left to
    // speed up.
    for (; prompt && prompt->IsOnSpeedUp(); co_await NextFrame()) prompt->CallItQuits();
}

void UI_Store::FinishSale() {
    UpdateStatus();
    storeWidget->UpdateStatus(false);
    // An unselected stall leaves a notification, and a selected one plays its moment in the lobby.
    // A selected stall behind another screen does neither.
    if (!IsSelected())
        UI_StoreButton::AddToNotications(Data->LevelIndex());
    else if (StateManager::ScreenState == ScreenState::MainLobby)
        storeWidget->AnimateTimerUpMoment();
}
