/*
 * Shows the stage passes as one page per stage and lets the player switch pages, claim rewards and
 * buy the pass. `Start` builds the pages and opens on the current stage. Single and joint claims
 * both end in `Claim`, which marks the rewards as done and shows them. Buying goes through the
 * `payFader` overlay, and the result comes back by signal to `OnPurchaseFinished`.
 * `nowPassPayIndex` counts from 0 and picks the page, while the stage ids given to the data class
 * count from 1.
 */
#include "events/pass/UI_PassPayGiftPopup.h"

#include "app/GeneralManager.h"
#include "battle/fight/LevelManager.h"
#include "data/Events.h"
#include "data/Sounds.h"
#include "engine/ui/ScrollView.h"
#include "events/Purchaser.h"
#include "events/packs/PaidGifts.h"
#include "events/pass/Gorvenne_PassPayDB.h"
#include "events/pass/UI_PassPayMiddlePage.h"
#include "events/pass/UI_PassPayPayPopInsider.h"

using Passes = Gorvenne_PassPayDB;
using Track = Passes::Track;

REGISTER_COMPONENT(UI_PassPayGiftPopup);

namespace {

// Gathers ids from the table's entries and asks the stored state of each; the list is empty when
// nothing is due.
std::vector<int> ClaimableEntries(int stage, Track track) {
    std::vector<int> ids;
    for (const GiftLevel& entry : Passes::Table().Entry(stage).levels)
        if (Passes::GetPassPayStageLevelItemRewardState(stage, entry.id, track) == GiftState::kClaimable)
            ids.push_back(entry.id);
    return ids;
}

} // namespace

UI_PassPayGiftPopup::UI_PassPayGiftPopup() : EventPopup(Enums::ScreenState::PassPay) {}

void UI_PassPayGiftPopup::Start() {
    // The new-user popup listens to this same signal, so the handler has to sort the products by
    // kind.
    Events::Instance->UI_On_PurchaseNewUserGiftFinished.Subscribe(this, &UI_PassPayGiftPopup::OnPurchaseFinished);
    // Comes first, as the two refreshes need the list of pages and the chosen index.
    SetupStages();
    ReflashTop();
    ReflashBottom();

    RegisterButton(getAllButton, &UI_PassPayGiftPopup::GetAllReward);
    RegisterButton(payButton, &UI_PassPayGiftPopup::PayPassPay);
    RegisterButton(leftArrowButton, this, [this] { Run(SwitchTopIndex(-1)); });
    RegisterButton(rightArrowButton, this, [this] { Run(SwitchTopIndex(+1)); });
    LaunchPopup(Events::Instance->UI_On_PassPay, 0.8f);
}

void UI_PassPayGiftPopup::SetupStages() {
    for (int i = 0; i < topStageWidget->ChildCount(); ++i) {
        topStageWidget->Child<Label>(fmt::format("ZoneLabel{}", i + 1))
            ->SetText(LevelManager::GetStageName(static_cast<Enums::StageType>(i), false));
        pages.push_back(Child<UI_PassPayMiddlePage>(fmt::format("page{}", i + 1)));
        pages.back()->Init(i + 1);
    }
    // A current stage beyond the last label opens the last page: with 4 labels, stage index 6
    // becomes 3.
    nowPassPayIndex = std::min(topStageWidget->ChildCount() - 1, ToInt(LevelManager::CurrentStage));
    topStageWidget->position.x = -nowPassPayIndex * stageOffsetX;
    pages[nowPassPayIndex]->GetNode().SetAlpha(1);
    pages[nowPassPayIndex]->Setup();
}

void UI_PassPayGiftPopup::ReflashTop() {
    leftArrowButton->SetActive(nowPassPayIndex > 0);
    // Hidden on the last page: with 5 pages, stage 5 is not less than 5.
    rightArrowButton->SetActive(nowStageID() < std::ssize(pages));
}

void UI_PassPayGiftPopup::ReflashBottom() {
    const bool bought = Passes::IsBought(nowStageID());
    const bool anyDue = Passes::GetStageStatePassPayRewardState(nowStageID()) == GiftState::kClaimable;
    topPayShowLabel->SetActive(!bought);
    payButton->SetActive(!bought);
    // Without the pass this button stays hidden even when free rewards are due; those can still be
    // claimed one at a time.
    getAllButton->SetActive(bought && anyDue);
}

Sequence UI_PassPayGiftPopup::SwitchTopIndex(int step) {
    if (!ableClicked()) co_return;
    // Held until the new page has faded in, so that the back key does nothing during the switch.
    allClicked = true;
    // Not awaited: the old page fades out while the strip slides and the new page fades in, all
    // within the same 0.2 seconds.
    FadeTo(pages.at(nowPassPayIndex), 0, 0.2f);
    nowPassPayIndex += step;
    ReflashTop();
    ReflashBottom();

    MoveX(topStageWidget, -nowPassPayIndex * stageOffsetX, 0.2f);
    // The page is set up before its fade begins, so it already shows the stored states when it
    // becomes visible.
    pages.at(nowPassPayIndex)->Setup();
    middleWidget->SetOffset(0);
    co_await FadeTo(pages[nowPassPayIndex], 1, 0.2f);
    allClicked = false;
}

void UI_PassPayGiftPopup::GetSimpleReward(int stage, int levelID, Track itemType) {
    itemType == Track::free ? Claim(stage, {levelID}, {}) : Claim(stage, {}, {levelID});
}

void UI_PassPayGiftPopup::GetAllReward() {
    const int stage = nowStageID();
    // Asked again at the click, since the state may have changed after the button was drawn.
    if (!ableClicked() || Passes::GetStageStatePassPayRewardState(stage) != GiftState::kClaimable) return;
    Claim(stage, ClaimableEntries(stage, Track::free), ClaimableEntries(stage, Track::pay));
    pages[nowPassPayIndex]->ReflashRewardItem();
}

void UI_PassPayGiftPopup::Claim(int stage, std::vector<int> freeIds, std::vector<int> paidIds) {
    // The claim is laid out in `GeneralManager` before `MayClaim` and `ShowClaim`, neither of
    // which takes arguments.
    GeneralManager::NowStoreGiftType = Enums::GorvenneDBGiftType::PassPay;
    GeneralManager::NowwPassPayStageIndex = stage;
    GeneralManager::NowStorePassPayFreeGiftIndex = freeIds;
    GeneralManager::NowStorePassPayPayGiftIndex = paidIds;
    // A refusal leaves the rewards claimable, so the player can try again later.
    if (!MayClaim()) return;
    // Marked as done before the rewards are shown, so the same entry is no longer claimable by
    // then.
    for (const int id : freeIds) Passes::SetPassPayStageLevelItemReWardState(stage, id, Track::free, GiftState::kDone);
    for (const int id : paidIds) Passes::SetPassPayStageLevelItemReWardState(stage, id, Track::pay, GiftState::kDone);
    ShowClaim();
    ReflashBottom();
}

void UI_PassPayGiftPopup::PayPassPay() {
    // The exchange drops a second click within 0.1 seconds, which would set up the overlay twice.
    if (!ableClicked() || std::exchange(clicked, true)) return;
    payFader->Setup(nowStageID());
    After(0.1f, [this] { clicked = false; });
}

void UI_PassPayGiftPopup::OnPurchaseFinished(bool success, std::string productId) {
    if (!success) return PlaySfx(Enums::SoundClips::Error);
    if (Purchaser::KindOf(productId) != Enums::BundleTypes::PassPay) return;
    // The pass of another page is left to the lobby to deliver.
    if (Purchaser::GetPassPayProductIDByPayRewardString(productId) != nowPassPayIndex) return;

    Purchaser::MarkCredited();
    // Delivery comes before the refreshes below, which read the unlocked rewards and the bought
    // mark from storage.
    PaidGifts::Deliver(Enums::BundleTypes::PassPay, nowPassPayIndex);
    payFader->BackClicked();
    pages[nowPassPayIndex]->ReflashRewardItem();
    ReflashBottom();
    Events::Instance->UI_MARKET_PURCHASED();
}

void UI_PassPayGiftPopup::OnBackKey() {
    if (allClicked) return;
    // The first press closes the open pay overlay; only the next one leaves the popup.
    payFader->IsOpen() ? payFader->BackClicked() : BackClicked();
}
