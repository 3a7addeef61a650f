/*
 * Turns the stored states of the gift events into lobby buttons. A change of the total paid
 * reaches `checkStoreData`, which updates the tables before the buttons are redrawn; a refresh
 * hides finished events, sets the badges and closes the gaps. Taps and the one-time offer on
 * entering the lobby lead to the event screens, and both are held back while a tutorial, reward
 * popup or confirmation is up. Paid packs that arrive from elsewhere are handed on to `PaidGifts`.
 */
#include "events/Gorvenne_StoreGridWidget.h"

#include "app/StateManager.h"
#include "app/lobby/UI_HUD.h"
#include "data/Events.h"
#include "data/Tuning.h"
#include "events/Purchaser.h"
#include "events/UI_RewardPopup.h"
#include "events/firstpay/Gorvenne_FirstPayDB.h"
#include "events/packs/Gorvenne_DailyTimePayDB.h"
#include "events/packs/Gorvenne_NewUserRewardDB.h"
#include "events/packs/PaidGifts.h"
#include "events/pass/Gorvenne_PassPayDB.h"
#include "events/totalpay/Gorvenne_TotalPayDB.h"
#include "map/prompts/UI_ConfirmationPopup.h"
#include "profile/ProfileSignals.h"
#include "profile/UserProfile.h"
#include "tutorial/Tutorial.h"

using Enums::BundleTypes;
using Enums::ScreenState;

REGISTER_COMPONENT(Gorvenne_StoreGridWidget);

namespace {

/// Listens for the whole run: gems can be bought in a battle too.
struct TotalPayListener : Object {
    // A static function can be subscribed before a widget exists: the tables are updated, and
    // `UpdateCheckButton` skips the redraw while `Instance` is empty.
    TotalPayListener() { ProfileSignals::TotalPayChanged.Subscribe(this, Gorvenne_StoreGridWidget::checkStoreData); }
} totalPayListener;

int FirstPayState() {
    // Text that is not a number, an empty one included, counts as locked, so the button shows
    // without a badge.
    return ParseInt(Gorvenne_FirstPayDB::getFirstPayLocal()).value_or(GiftState::kLocked);
}

bool IsNewUserPackOnOffer() {
    return UserProfile::XPLevel() >= Tuning::StoreNewUserXpLevelRequirement &&
           Gorvenne_NewUserRewardDB::GetNewUserRewardCDData() &&
           Gorvenne_NewUserRewardDB::GetStateAllNewUserReward() != GiftState::kDone;
}

bool MayOpenEvent() {
    return StateManager::ScreenState == ScreenState::MainLobby && !Tutorial::Instance && !UI_RewardPopup::Instance &&
           !UI_ConfirmationPopup::Instance->IsOn();
}

/// An event that is done has no button; one with something to claim has a badge.
void ShowState(Node& button, int state) {
    button.SetActive(state != GiftState::kDone);
    button.Child("Notification")->SetActive(state == GiftState::kClaimable);
}

} // namespace

void Gorvenne_StoreGridWidget::Wake() {
    Instance = this;
    Events::Instance->UI_On_Lobby.Subscribe(this, &Gorvenne_StoreGridWidget::CheckStrongPopStore);
}

void Gorvenne_StoreGridWidget::Start() {
    CheckGiftTran();
    // `CheckGiftTran` has drawn the buttons already; this draws them again with whatever the table
    // checks have unlocked.
    checkStoreData();
}

void Gorvenne_StoreGridWidget::checkStoreData() {
    Gorvenne_FirstPayDB::CheckData();
    Gorvenne_TotalPayDB::CheckData();
    Gorvenne_PassPayDB::CheckData();
    UpdateCheckButton();
}

void Gorvenne_StoreGridWidget::UpdateCheckButton() {
    if (Instance) Instance->Refresh();
}

void Gorvenne_StoreGridWidget::CheckGiftTran() {
    const std::pair<Ref<Node>, ScreenState> leads[] = {
        {newUserButton, ScreenState::NewUser},   {onLineButton, ScreenState::OnLine},
        {totalPayButton, ScreenState::TotalPay}, {firstPayButton, ScreenState::FirstPay},
        {passPayButton, ScreenState::PassPay},   {dailyTimeButton, ScreenState::DailyTimePay}};
    // `lead` is captured by value because the array is gone by the time a button is tapped.
    for (const auto& lead : leads)
        RegisterButton(lead.first, this, [this, lead] { GiftClicked(lead.first, lead.second); });

    // This edition does not offer the online-time gift.
    onLineButton->SetActive(false);
    Gorvenne_NewUserRewardDB::SaveNewUserCDData();
    Refresh();
}

void Gorvenne_StoreGridWidget::Refresh() {
    using namespace GiftState;
    ShowState(*firstPayButton, FirstPayState());
    ShowState(*totalPayButton, Gorvenne_TotalPayDB::GetStateAllTotalPayReward());
    // This pack has no locked look: it is claimable while on offer and hidden otherwise.
    ShowState(*newUserButton, IsNewUserPackOnOffer() ? kClaimable : kDone);
    ShowState(*passPayButton, Gorvenne_PassPayDB::GetStateAllPassPayRewardState());
    // A daily pack already taken is drawn as locked, since `kDone` would hide its button.
    ShowState(*dailyTimeButton, Gorvenne_DailyTimePayDB::GetDailyTimePayLocal() == kDone ? kLocked : kClaimable);
    Restack();
}

void Gorvenne_StoreGridWidget::Restack() {
    float place = 0;
    // `place` advances for active buttons alone. With the default offset and the second of four
    // hidden, the others stand at 0, -40 and -80.
    for (const auto& button : GetNode().OwnedChildren())
        if (button->IsActive()) button->position = itemOffset * place++;
}

void Gorvenne_StoreGridWidget::GiftClicked(Ref<Node> button, ScreenState screen) {
    if (!MayOpenEvent()) return;
    Tweens::Complete(button);
    PunchScale(button, 0.2f, 0.3f, 3, 1);
    StateManager::GoTo(screen);
}

void Gorvenne_StoreGridWidget::CheckStrongPopStore(bool on) {
    if (on && UserProfile::IsFirstPrimmGuideOver() && !UserProfile::IsFirstPopFirstPayOver()) Run(ShowFirstOffer());
}

Sequence Gorvenne_StoreGridWidget::ShowFirstOffer() {
    co_await Seconds(0.5f);
    // The half second may have brought up a popup or another screen, so the conditions are tested
    // again. Leaving because of a popup keeps the flag unset, and a later lobby signal can try
    // again.
    if (!MayOpenEvent() || UserProfile::IsFirstPopFirstPayOver()) co_return;
    // Set before the choice below, so the offer counts as made even when both gifts are done.
    UserProfile::SetIsFirstPopFirstPayOver(true);
    if (FirstPayState() != GiftState::kDone)
        StateManager::GoTo(ScreenState::FirstPay);
    else if (Gorvenne_NewUserRewardDB::GetSimpleStateNewUserReward(1) != GiftState::kDone)
        StateManager::GoTo(ScreenState::NewUser);
}

bool Gorvenne_StoreGridWidget::outSideOpenStorePayOutReward(BundleTypes kind, std::string_view productId) {
    if (kind == BundleTypes::PassPay) {
        PaidGifts::Deliver(kind, Purchaser::GetPassPayProductIDByPayRewardString(productId));
        return true;
    }
    if (kind != BundleTypes::NewUser && kind != BundleTypes::DailyTimePay) return false;
    UI_HUD::Instance->SwitchRightAnchor(false);
    PaidGifts::Deliver(kind, kind == BundleTypes::NewUser
                                 ? Purchaser::GetNewUserProductIDByPayRewardString(productId)
                                 : Purchaser::GetDailyTimePayProductIDByPayRewardString(productId));
    return true;
}
