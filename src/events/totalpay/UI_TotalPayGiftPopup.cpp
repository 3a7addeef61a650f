/*
 * Builds one row per tier from a template node, launches the popup, and carries out the claims
 * that the rows send back.
 */
#include "events/totalpay/UI_TotalPayGiftPopup.h"

#include "app/GeneralManager.h"
#include "data/Events.h"
#include "data/tables/EnemyDB.h"
#include "engine/ui/SpriteAnimation.h"
#include "events/totalpay/Gorvenne_TotalPayDB.h"
#include "events/totalpay/UI_TotalPayGiftItem.h"

REGISTER_COMPONENT(UI_TotalPayGiftPopup);

UI_TotalPayGiftPopup::UI_TotalPayGiftPopup() : EventPopup(Enums::ScreenState::TotalPay) {}

void UI_TotalPayGiftPopup::Start() {
    for (const Ref<SpriteAnimation>& mushroom : mushRoomAni)
        mushroom->SetPrefix(EnemyDB::GetEnemyData(Enums::EnemyType::Mushroom)->IdleFrames());

    // Row i shows the tier with id i + 1, so the ids of the table have to run from 1 without gaps.
    for (int i = 0; i < Gorvenne_TotalPayDB::GetTotalPayReWardCountByID(); ++i) {
        const Ref<Node> row = totalPayGiftItem->Clone(itemParent);
        row->name = fmt::format("tier{}", i + 1);
        row->position = {0, -offsetItemY * i};
        row->SetActive(true);
        row->Require<UI_TotalPayGiftItem>()->Init(i + 1);
    }
    LaunchPopup(Events::Instance->UI_On_TotalPay, 0.8f);
}

void UI_TotalPayGiftPopup::OutPopup(int giftID) {
    if (closing) return;
    GeneralManager::NowStoreGiftType = Enums::GorvenneDBGiftType::TotalPay;
    GeneralManager::NowStoreGiftIndex = {giftID};
    // The tier becomes done only once `MayClaim` agrees; otherwise it stays claimable, and the row
    // shows so when it reads the state again.
    if (!MayClaim()) return;
    Gorvenne_TotalPayDB::SetTotalPayReWard(giftID, GiftState::kDone);
    ShowClaim();
}
