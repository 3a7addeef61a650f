/*
 * Opens the shared pack popup on entry 1 of the daily table and passes purchases on to the store
 * by index.
 */
#include "events/packs/UI_DailyTimePayGiftPopup.h"

#include "app/GeneralManager.h"
#include "data/Events.h"
#include "events/Purchaser.h"
#include "events/packs/Gorvenne_DailyTimePayDB.h"

REGISTER_COMPONENT(UI_DailyTimePayGiftPopup);

void UI_DailyTimePayGiftPopup::Start() {
    Open(Gorvenne_DailyTimePayDB::Table().Entry(1), Events::Instance->UI_On_DailyTimePay,
         Events::Instance->UI_On_PurchaseDailyTimeGiftFinished);
    if (Gorvenne_DailyTimePayDB::GetDailyTimePayLocal() == 0) return;
    // Has to follow `Open`, which shows the buy button for a pack that has rewards and would undo
    // the hiding.
    buyButton->SetActive(false);
    buttonTip->SetActive(false);
    alreadyBuyButton->SetActive(true);
}

void UI_DailyTimePayGiftPopup::RequestPurchase(int index) const {
    GeneralManager::Purchaser->BuyDailyTimePayGift(index);
}

int UI_DailyTimePayGiftPopup::IndexOf(std::string_view productId) const {
    return Purchaser::GetDailyTimePayProductIDByPayRewardString(productId);
}
