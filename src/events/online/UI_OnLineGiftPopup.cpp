/*
 * Lays out a cell for each tier, keeps the online time counting while the popup runs, and records
 * claims. A click on a cell arrives through OutPopup with one tier, and the button for all gathers
 * every claimable tier. Both go through RecordClaim, which marks tiers as done only after the
 * goods are accepted.
 */
#include "events/online/UI_OnLineGiftPopup.h"

#include "app/GeneralManager.h"
#include "data/Events.h"
#include "events/online/Gorvenne_OnLineDB.h"
#include "events/online/UI_OnLineGiftItem.h"

REGISTER_COMPONENT(UI_OnLineGiftPopup);

namespace {

constexpr int kCellsInRow = 3;

/// Marks the tiers claimed, unless their goods cannot all be taken.
bool RecordClaim(std::vector<int> tiers) {
    // MayClaim is given no arguments, so the gift type and tiers are set down before it is asked.
    // They stay set after a refusal.
    GeneralManager::NowStoreGiftType = Enums::GorvenneDBGiftType::OnLine;
    GeneralManager::NowStoreGiftIndex = tiers;
    if (!EventPopup::MayClaim()) return false;
    for (const int id : tiers) Gorvenne_OnLineDB::setOnLineReWard(id, GiftState::kDone);
    return true;
}

} // namespace

void UI_OnLineGiftPopup::Start() {
    for (int i = 0; i < Gorvenne_OnLineDB::GetOnLineReWardCountByID(); ++i) {
        const Ref<Node> cell = onLineGiftItem->Clone(itemParent);
        cell->name = fmt::format("tier{}", i + 1);
        // Fills rows from left to right and downwards: index 4 lands in column 1 of row 1. Tier
        // ids start at 1, hence the `i + 1` around it.
        cell->position = {i % kCellsInRow * offsetItemX, -(i / kCellsInRow) * offsetItemY};
        cell->SetActive(true);
        childItems.push_back(cell->Require<UI_OnLineGiftItem>());
        childItems.back()->Init(i + 1);
    }
    RegisterButton(allGetButton, &UI_OnLineGiftPopup::Clicked);
    Run(CountTime());
    LaunchPopup(Events::Instance->UI_On_OnLine, 0.8f);
}

/// The count is otherwise kept too coarsely for a countdown.
Sequence UI_OnLineGiftPopup::CountTime() {
    while (true) {
        Gorvenne_OnLineDB::SaveOnLineData(false);
        co_await Seconds(1);
    }
}

void UI_OnLineGiftPopup::UpdateShowGiftItem() {
    for (const Ref<UI_OnLineGiftItem>& cell : childItems) {
        // Stops at the first locked tier, so one countdown shows at a time and the later cells
        // keep their waiting mark. This relies on the cells being stored in tier order.
        if (cell->State() == GiftState::kLocked) return cell->UpdateTimeLabel();
        cell->UpdateItemState();
    }
}

void UI_OnLineGiftPopup::OutPopup(int giftID) {
    if (closing) return;
    if (RecordClaim({giftID})) ShowClaim();
}

void UI_OnLineGiftPopup::Clicked() {
    std::vector<int> due;
    for (const GiftEntry& tier : Gorvenne_OnLineDB::Table().Entries())
        if (Gorvenne_OnLineDB::GetSimpleStateOnLineReward(tier.id) == GiftState::kClaimable) due.push_back(tier.id);
    // With nothing due, or with the popup already closing, no claim is recorded, so a repeated
    // click cannot claim twice.
    if (closing || due.empty()) return;
    if (RecordClaim(std::move(due))) CloseWithClaim();
}
