/*
 * Shows one reward of a pass and passes a tap on to the popup. The cell keeps only its stage,
 * level and track; whether it is claimable or done is read from the database on each refresh and
 * tap, so ReflashWidge must run after the stored state changes.
 */
#include "events/pass/UI_PassPayRewardItem.h"

#include "events/pass/Gorvenne_PassPayDB.h"
#include "events/pass/UI_PassPayGiftPopup.h"

using Track = Gorvenne_PassPayDB::Track;

REGISTER_COMPONENT(UI_PassPayRewardItem);

void UI_PassPayRewardItem::Init(int stageIndex, int levelid, int rewardIndex, Track item) {
    nowStageIndex = stageIndex;
    levelID = levelid;
    itemType = item;

    PopupHelper::RegisterButton(this, this, &UI_PassPayRewardItem::GetClicked, false);
    Show(Gorvenne_PassPayDB::Item(nowStageIndex, levelID, itemType, rewardIndex));
    payBgWidget->SetActive(itemType == Track::pay);
    freeBgWidget->SetActive(itemType == Track::free);
    ReflashWidge();
    Fade(this, 0, 1, 0.3f);
}

int UI_PassPayRewardItem::State() const {
    return Gorvenne_PassPayDB::GetPassPayStageLevelItemRewardState(nowStageIndex, levelID, itemType);
}

void UI_PassPayRewardItem::ReflashWidge() {
    const int state = State();
    // The lock depends on the purchase alone, so an unbought paid reward shows it whatever its
    // state, and a free one never does.
    lockWidget->SetActive(itemType == Track::pay && !Gorvenne_PassPayDB::IsBought(nowStageIndex));
    readGetWidget->SetActive(state == GiftState::kClaimable);
    getShowWidget->SetActive(state == GiftState::kDone);
}

void UI_PassPayRewardItem::GetClicked() {
    // The state is read anew, so a reward already claimed by other means is not claimed again.
    if (!UI_PassPayGiftPopup::Instance->ableClicked() || State() != GiftState::kClaimable) return;
    UI_PassPayGiftPopup::Instance->GetSimpleReward(nowStageIndex, levelID, itemType);
    ReflashWidge();
}
