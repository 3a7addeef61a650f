/*
 * Prices the real-money products, checks that the profile can hold their goods and records what
 * was bought. `Deliver` books the price and then branches by kind: both packs mark themselves as
 * bought, start their rest until the next day and open the reward popup, while a pass only unlocks
 * its rewards for claiming later. Callers pass an index from 0; the tables are asked with ids from
 * 1.
 */
#include "events/packs/PaidGifts.h"

#include "app/GeneralManager.h"
#include "app/lobby/UI_HUD.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "events/Gorvenne_StoreGridWidget.h"
#include "events/UI_RewardPopup.h"
#include "events/packs/Gorvenne_DailyTimePayDB.h"
#include "events/packs/Gorvenne_NewUserRewardDB.h"
#include "events/pass/Gorvenne_PassPayDB.h"
#include "events/reward/GiftPrizes.h"
#include "profile/UserProfile.h"

using Enums::BundleTypes;
using Enums::GorvenneDBGiftType;

namespace {

// The kind and id are left in `GeneralManager` before the reward popup is shown, as `DealGiftType`
// takes no arguments.
void GrantAndShow(GorvenneDBGiftType type, int id) {
    GeneralManager::IsAviliableShowLobby = true;
    GeneralManager::NowStoreGiftType = type;
    GeneralManager::NowStoreGiftIndex = {id};
    UI_HUD::Instance->TurnOff();
    UI_RewardPopup::Show(UI_RewardPopup::DealGiftType());
    PlaySfx(Enums::SoundClips::MagicChest, true);
}

void DeliverNewUserPack(int id) {
    // The purchase is recorded in full, state, flag and time, before the reward popup opens.
    Gorvenne_NewUserRewardDB::SetNewUserReWard(id, GiftState::kDone);
    Gorvenne_NewUserRewardDB::SetNewUserRewardCDData(0);
    Gorvenne_NewUserRewardDB::SetNewUserRewardCDTimeData();
    GrantAndShow(GorvenneDBGiftType::NewUser, id);
}

void DeliverDailyPack(int id) {
    Gorvenne_DailyTimePayDB::SetDailTimePayLocal(GiftState::kDone);
    Gorvenne_DailyTimePayDB::SetDailyTimeRewardCDData(0);
    Gorvenne_DailyTimePayDB::SetDailyTimeRewardCDTimeData();
    GrantAndShow(GorvenneDBGiftType::DailyTimePay, id);
}

void DeliverPass(int stageId) {
    // The pass must be marked first: `CheckStageData` unlocks paid rewards only for a stage whose
    // pass is bought.
    Gorvenne_PassPayDB::SetSimpleStatePassPayStage(stageId, 1);
    Gorvenne_PassPayDB::CheckStageData(stageId);
    Gorvenne_StoreGridWidget::UpdateCheckButton();
}

} // namespace

int PaidGifts::Price(BundleTypes kind, int index) {
    if (kind == BundleTypes::NewUser) return Tuning::NewUserPrices().at(index);
    if (kind == BundleTypes::DailyTimePay) return Tuning::DailyTimePrices().at(index);
    const Tuning::IntList prices = Tuning::PassPayPrices();
    // With three prices, index 5 is cut to 2 and costs the third price.
    return prices.at(std::min<size_t>(index, prices.size() - 1));
}

bool PaidGifts::CanDeliver(BundleTypes kind, int index) {
    GiftItems goods;
    if (kind == BundleTypes::PassPay) {
        // A pass hands out its paid track entry by entry, but room is asked for all of it at once,
        // as the money is taken once.
        for (const GiftLevel& level : Gorvenne_PassPayDB::Table().Entry(index + 1).levels)
            goods.insert(goods.end(), level.pay.begin(), level.pay.end());
    } else {
        goods = (kind == BundleTypes::NewUser ? Gorvenne_NewUserRewardDB::Table() : Gorvenne_DailyTimePayDB::Table())
                    .Entry(index + 1)
                    .reward;
    }
    return UserProfile::CanTake(GiftPrizes::Foreseen(goods));
}

void PaidGifts::Deliver(BundleTypes kind, int index) {
    UserProfile::SetTotalPay(SaturatingSum(UserProfile::TotalPay(), Price(kind, index)));
    if (kind == BundleTypes::NewUser) return DeliverNewUserPack(index + 1);
    if (kind == BundleTypes::DailyTimePay) return DeliverDailyPack(index + 1);
    DeliverPass(index + 1);
}
