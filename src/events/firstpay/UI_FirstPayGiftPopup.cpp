/*
 * Shows the first-purchase gift and lets the player claim it after paying anything, or sends them
 * to the gems before that. Claiming describes the gift in `GeneralManager`, checks it, stores it
 * as done and closes into the reward.
 */
#include "events/firstpay/UI_FirstPayGiftPopup.h"

#include "app/GeneralManager.h"
#include "data/Core.h"
#include "data/Events.h"
#include "events/firstpay/Gorvenne_FirstPayDB.h"
#include "events/packs/PackHeadline.h"
#include "profile/UserProfile.h"

using Enums::ItemType;

REGISTER_COMPONENT(UI_FirstPayGiftPopup);

UI_FirstPayGiftPopup::UI_FirstPayGiftPopup() : EventPopup(Enums::ScreenState::FirstPay) {}

void UI_FirstPayGiftPopup::Start() {
    RegisterButton(goGemsButton, &EventPopup::GoGems);
    RegisterButton(getButton, &UI_FirstPayGiftPopup::GetReward);
    InitData();
    LaunchPopup(Events::Instance->UI_On_FirstPay, 0.9f);
}

void UI_FirstPayGiftPopup::InitData() {
    const bool hasPaid = UserProfile::TotalPay() > 0;
    getButton->SetActive(hasPaid);
    goGemsButton->SetActive(!hasPaid);

    for (const GiftItem& item : Gorvenne_FirstPayDB::Table().Entry(Gorvenne_FirstPayDB::kGiftID).reward) {
        if (item.Kind() == ItemType::Figurine && item.bindID >= 0) headline->Show(item);
        if (item.Kind() == ItemType::Gold)
            goldLabels->SetText("+" + Core::ConvertIntToAbbreviatedString(item.num, false));
    }
}

void UI_FirstPayGiftPopup::GetReward() {
    if (closing) return;
    // Written before `MayClaim`, since `UI_RewardPopup::ClaimFits` and the later grant read the
    // claim from these two fields.
    GeneralManager::NowStoreGiftType = Enums::GorvenneDBGiftType::FirstPay;
    GeneralManager::NowStoreGiftIndex = {Gorvenne_FirstPayDB::kGiftID};
    if (!MayClaim()) return;
    // Reached when the claim was accepted; a refused one leaves the gift claimable for another
    // try.
    Gorvenne_FirstPayDB::setFirstPayLocal(GiftState::kDone);
    UserProfile::SetIsGetFirstPay(true);
    FadeAway();
    CloseWithClaim();
}
