/*
 * Opens the shared pack popup on the next unsold pack of the ladder and translates between product
 * ids and indexes for it.
 */
#include "events/packs/UI_NewUserGiftPopup.h"

#include "app/GeneralManager.h"
#include "data/Events.h"
#include "events/Purchaser.h"
#include "events/packs/Gorvenne_NewUserRewardDB.h"

REGISTER_COMPONENT(UI_NewUserGiftPopup);

void UI_NewUserGiftPopup::Start() {
    const int id = Gorvenne_NewUserRewardDB::GetNowGiftID();
    // Having no pack left is only logged: `Open` still runs, so the popup launches then too.
    if (id < 0) Log::Info("haven't newUserGift now");
    Open(Gorvenne_NewUserRewardDB::Table().Entry(id), Events::Instance->UI_On_NewUser,
         Events::Instance->UI_On_PurchaseNewUserGiftFinished);
}

void UI_NewUserGiftPopup::RequestPurchase(int index) const {
    GeneralManager::Purchaser->BuyNewUserGift(index);
}

int UI_NewUserGiftPopup::IndexOf(std::string_view productId) const {
    return Purchaser::GetNewUserProductIDByPayRewardString(productId);
}
