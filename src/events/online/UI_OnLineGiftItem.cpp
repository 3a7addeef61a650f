/*
 * Runs one cell of the online-time gifts: Init fills it for a tier, and the two update methods
 * redraw it from the state stored in Gorvenne_OnLineDB. The cell keeps just the tier's id and asks
 * for the state each time, so a change made elsewhere appears at the next update. A click on a
 * claimable cell goes to the popup, which records the claim. The helpers at the top choose the
 * colours of the amount by the kind of goods.
 */
#include "events/online/UI_OnLineGiftItem.h"

#include "data/ColorList.h"
#include "data/tables/HeroDB.h"
#include "events/online/Gorvenne_OnLineDB.h"
#include "events/online/UI_OnLineGiftPopup.h"

REGISTER_COMPONENT(UI_OnLineGiftItem);

namespace {

/// How an amount is lettered. `foot` is the lower end of its gradient, if it has one.
struct Lettering {
    Color face;
    Color shade;
    std::optional<Color> foot = std::nullopt;
};

constexpr Lettering kRandomLettering{Color::White, Color::Bytes(123, 104, 158), Color::Bytes(206, 186, 236)};
constexpr Lettering kDarkLettering{ColorList::DarkGoldFontColor, Color::Grey};
constexpr std::array kEvoColors{Color::Red, Color::Yellow, Color{0, 0, 1, 1}, Color{1, 0, 1, 1}, Color::Green};

Lettering LetteringOf(const GiftItem& item) {
    using enum Enums::ItemType;
    switch (item.Kind()) {
    case Token:
    case Figurine: {
        // A negative id names no particular hero, so there is none to look up and the neutral
        // colours are used.
        if (item.bindID < 0) return kRandomLettering;
        const Enums::TileType colour = HeroDB::GetData(item.bindID)->TileType;
        return {ColorList::GetFontColor(colour), ColorList::GetIdleColor(colour)};
    }
    case Gold:
    case DarkGold:
        // The item's own flag decides here, not whether its kind is Gold or DarkGold; the keys
        // below do the same.
        return item.isDark ? kDarkLettering
                           : Lettering{Color::Rgb(0xfff2a8), Color::Rgb(0xb9741c), Color::Rgb(0xffd66b)};
    case Gems: return {Color::Rgb(0xffe6ff), Color::Rgb(0x9a3fa8), Color::Rgb(0xf7b6ff)};
    case Bubble: return {Color::Rgb(0xe6fbff), Color::Rgb(0x2f7fb8), Color::Rgb(0xa8e2ff)};
    case Energy: return {Color::Rgb(0xffe9d6), Color::Rgb(0xc4542e), Color::Rgb(0xffb98c)};
    case Key:
    case DarkKey:
    case GemKey:
    case DarkGemKey:
    case SuperGemKey:
    case DarkSuperGemKey: return item.isDark ? kDarkLettering : Lettering{ColorList::GoldFontColor, Color::Yellow};
    case ArenaCoins: return {ColorList::ArenaKeyFontColor, ColorList::ArenaKeyFontColorDarker};
    case Evo: {
        // Ids beyond the palette wrap around: with five colours, 7 takes index 2, blue. Negative
        // ids are caught first, because the modulo with an unsigned size would turn them into an
        // unrelated index.
        const Color colour = item.bindID < 0 ? Color::White : kEvoColors[item.bindID % kEvoColors.size()];
        return {colour, colour};
    }
    default: return kRandomLettering;
    }
}

} // namespace

void UI_OnLineGiftItem::Init(int indexID) {
    // Set before anything else, as the state, the reward and the fade-in delay are all looked up
    // by it.
    giftID = indexID;
    for (const GiftItem& item : Gorvenne_OnLineDB::Table().Entry(giftID).reward) {
        Show(item);
        // Every item colours the same label, so for a tier with several the last one's colours
        // remain.
        ColorAmount(item);
    }
    UpdateItemState();
    Run(LanuchShow());
}

void UI_OnLineGiftItem::ColorAmount(const GiftItem& item) {
    const Lettering lettering = LetteringOf(item);
    rewardLabels->color = lettering.face;
    rewardLabels->shadowColor = lettering.shade;
    rewardLabels->gradient = lettering.foot.has_value();
    // White is a mere filler when there is no foot, since the gradient is switched off on the line
    // above.
    rewardLabels->gradientBottom = lettering.foot.value_or(Color::White);
}

Sequence UI_OnLineGiftItem::LanuchShow() {
    GetNode().SetAlpha(0);
    // The delay grows with the tier, so the cells appear one after another: tier 3 starts at 0.3
    // seconds and is full at 0.5. The clicks are registered after that, so a cell that is still
    // fading in does not respond.
    co_await Seconds(giftID * 0.1f);
    co_await FadeTo(this, 1, 0.2f);
    PopupHelper::RegisterButton(getButton, this, &UI_OnLineGiftItem::Clicked);
    // The whole cell takes clicks as well as the button, and in any state; Clicked sorts out those
    // that come too early or too late.
    PopupHelper::RegisterButton(this, this, &UI_OnLineGiftItem::Clicked, false);
}

int UI_OnLineGiftItem::State() const {
    return Gorvenne_OnLineDB::GetSimpleStateOnLineReward(giftID);
}

void UI_OnLineGiftItem::UpdateItemState() {
    const int state = State();
    // Hidden in every state; UpdateTimeLabel brings it back for the tier that is being counted
    // down.
    timeOutLabels->SetActive(false);
    waitingMark->SetActive(state == GiftState::kLocked);
    lightSprite->SetActive(state == GiftState::kClaimable);
    getButton->SetActive(state == GiftState::kClaimable);
    claimedMark->SetActive(state == GiftState::kDone);
}

void UI_OnLineGiftItem::UpdateTimeLabel() {
    const std::int64_t remaining = Gorvenne_OnLineDB::MillisecondsUntil(giftID);
    // Reaching the time unlocks the tier here as well as in CheckData, so the cell need not wait
    // for the next save. The redraw then replaces the countdown with the claim button.
    if (remaining <= 0) {
        Gorvenne_OnLineDB::setOnLineReWard(giftID, GiftState::kClaimable);
        return UpdateItemState();
    }
    // The waiting mark and the countdown exclude each other: a locked cell shows the mark until it
    // is given a time.
    waitingMark->SetActive(false);
    timeOutLabels->SetActive(true);
    timeOutLabels->SetText(Gorvenne_OnLineDB::FormatTimeHMS(remaining));
}

void UI_OnLineGiftItem::Clicked() {
    if (State() != GiftState::kClaimable) return;
    UI_OnLineGiftPopup::Instance->OutPopup(giftID);
    // Reads the state again instead of assuming success, as a refused claim leaves the tier
    // claimable.
    UpdateItemState();
}
