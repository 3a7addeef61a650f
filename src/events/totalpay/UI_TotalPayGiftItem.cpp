/*
 * Fills one tier's row from the table and the stored state, then fades it in. The state decides
 * which of the three buttons is active, and clicks are wired up only after the fade. A claim goes
 * through the popup, which may store a new state, so the row reads it back afterwards.
 */
#include "events/totalpay/UI_TotalPayGiftItem.h"

#include "data/Core.h"
#include "data/LanguageManager.h"
#include "events/totalpay/Gorvenne_TotalPayDB.h"
#include "events/totalpay/UI_TotalPayGiftItemToItem.h"
#include "events/totalpay/UI_TotalPayGiftPopup.h"
#include "profile/UserProfile.h"

REGISTER_COMPONENT(UI_TotalPayGiftItem);

void UI_TotalPayGiftItem::Init(int tierId) {
    giftID = tierId;
    const GiftEntry& tier = Gorvenne_TotalPayDB::Table().Entry(giftID);
    ShowProgress(tier.money, UserProfile::TotalPay());

    const auto cells = Core::Duplicate(simpleItem, static_cast<int>(tier.reward.size()), true);
    Core::AlignArray(cells, cellSpacing);
    for (int i = 0; i < std::ssize(cells); ++i) cells[i]->Show(Gorvenne_TotalPayDB::Table().Item(giftID, i));

    UpdateItemState();
    Run(FadeIn());
}

void UI_TotalPayGiftItem::ShowProgress(int threshold, int paid) {
    spendLabel->SetText(
        LanguageManager::Get("totalpay_spend", {fmt::format("[FFD66B]{}[-]", Core::MoneyPrice(threshold))}));
    // The amount paid is capped at the threshold: for 500, a total of 200 reads 200/500 and one of
    // 800 reads 500/500.
    totalPayProLabels->SetText(fmt::format("({}{}/{}[FFFFFF])", paid < threshold ? "[FF7F80]" : "[FFFFFF]",
                                           std::min(paid, threshold), threshold));
}

void UI_TotalPayGiftItem::UpdateItemState() {
    const int state = Gorvenne_TotalPayDB::GetSimpleStateTotalPayReward(giftID);
    unFinishButton->SetActive(state == GiftState::kLocked);
    getButton->SetActive(state == GiftState::kClaimable);
    readyButton->SetActive(state == GiftState::kDone);
}

Sequence UI_TotalPayGiftItem::FadeIn() {
    GetNode().SetAlpha(0);
    // Tier 1 waits 0.1 seconds and tier 3 waits 0.3, so the rows appear in order of id.
    co_await Seconds(giftID * 0.1f);
    co_await FadeTo(this, 1, 0.2f);
    PopupHelper::RegisterButton(getButton, this, &UI_TotalPayGiftItem::GetRewardClicked);
    PopupHelper::RegisterButton(unFinishButton, this, &UI_TotalPayGiftItem::UnfinishClicked);
}

void UI_TotalPayGiftItem::GetRewardClicked() {
    // Asks the stored state and not the button, so a late click on a claimed tier does nothing.
    if (Gorvenne_TotalPayDB::GetSimpleStateTotalPayReward(giftID) != GiftState::kClaimable) return;
    UI_TotalPayGiftPopup::Instance->OutPopup(giftID);
    UpdateItemState();
}

void UI_TotalPayGiftItem::UnfinishClicked() {
    UI_TotalPayGiftPopup::Instance->GoGems();
}
