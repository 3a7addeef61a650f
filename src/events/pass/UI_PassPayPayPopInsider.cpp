/*
 * Runs the purchase panel of one stage's pass, which is reused for every stage. Setup resets the
 * panel, starts ShowRewards to add the preview cells one by one, and plays the entrance. Two flags
 * guard the buttons: Clicked stops a second close, and a purchase needs ableClicked set and
 * Clicked clear.
 */
#include "events/pass/UI_PassPayPayPopInsider.h"

#include "app/GeneralManager.h"
#include "data/Core.h"
#include "engine/ui/ScrollView.h"
#include "events/EventPopup.h"
#include "events/Purchaser.h"
#include "events/packs/PaidGifts.h"
#include "events/pass/Gorvenne_PassPayDB.h"
#include "events/pass/UI_PassPayPayInsiderItem.h"

REGISTER_COMPONENT(UI_PassPayPayPopInsider);

void UI_PassPayPayPopInsider::Start() {
    RegisterButton(closeButton, &UI_PassPayPayPopInsider::BackClicked);
    RegisterButton(payButton, &UI_PassPayPayPopInsider::PayPassPay);
}

void UI_PassPayPayPopInsider::Setup(int stageID) {
    nowStageID = stageID;
    // Closing is possible at once, but buying only when the timer below sets ableClicked again.
    ableClicked = Clicked = false;
    // A ShowRewards left from the last opening would go on adding its cells to the emptied grid.
    StopAllSequences();
    itemGrid->DestroyChildren();
    itemScrollView->SetOffset(0);
    Run(ShowRewards());
    // Bundles count from 0: stage 3 is priced here, and bought in PayPassPay, as index 2.
    payNumLabels->SetText(Core::MoneyPrice(PaidGifts::Price(Enums::BundleTypes::PassPay, stageID - 1)));

    GetNode().SetAlpha(1);
    Tweens::Complete(blackout);
    Tweens::Complete(contentFader);
    EventPopup::AnimateEntrance(blackout, 0.8f, contentFader, 0.2f, border);
    After(0.1f, [this] { ableClicked = true; });
}

Sequence UI_PassPayPayPopInsider::ShowRewards() {
    for (int i = 0; i < Gorvenne_PassPayDB::GetPassPayLevelItemReWardCountByID(nowStageID); ++i) {
        const Ref<Node> cell = insiderItem->Clone(itemGrid);
        cell->position = {itemOffsetX * i, 0};
        cell->SetActive(true);
        cell->Require<UI_PassPayPayInsiderItem>()->Init(nowStageID, i + 1, 0);
        co_await Seconds(0.1f);
    }
}

void UI_PassPayPayPopInsider::PayPassPay() {
    if (ableClicked && !Clicked) GeneralManager::Purchaser->BuyPassPayGift(nowStageID - 1);
}

void UI_PassPayPayPopInsider::BackClicked() {
    // The exchange sets the flag and returns its old value, so a repeated tap does not replay the
    // closing.
    if (std::exchange(Clicked, true)) return;
    Tweens::Complete(contentFader);
    Fade(blackout, 0.8f, 0.1f, 0.3f);
    Fade(contentFader, 1, 0, 0.3f);
    PunchScale(contentFader, 0.2f, 0.3f, 5, 1);
    After(0.1f, [this] { GetNode().SetAlpha(0); });
}
