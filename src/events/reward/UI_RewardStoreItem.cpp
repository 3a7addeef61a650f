/*
 * Draws the card of a GiftPrize. Init keeps the whole prize, and ShowPrize chooses a look by its
 * type, leaving the kinds without a case to the base card. Key cards also get the player's balance
 * and the price of the matching chest.
 */
#include "events/reward/UI_RewardStoreItem.h"

#include "data/ColorList.h"
#include "data/Tuning.h"
#include "data/tables/EnemyDB.h"
#include "events/UI_RewardPopup.h"

using Enums::ItemType;

REGISTER_COMPONENT(UI_RewardStoreItem);

void UI_RewardStoreItem::Init(const Data& data) {
    // Stored before the base's Init, so that ShowPrize finds this prize even when it is called
    // from there.
    prize = data;
    UI_RewardItem::Init(data);
}

void UI_RewardStoreItem::ShowPrize() {
    constexpr int kEvoColors = 5;
    const bool dark = prize.IsDark;
    const std::string amount = std::to_string(prize.Amount);
    switch (prize.Type) {
    case ItemType::Gold:
    case ItemType::DarkGold: return ShowGold(dark, 1);
    case ItemType::Key:
    case ItemType::DarkKey: return ShowGoldChestKey(dark);
    case ItemType::GemKey:
    case ItemType::DarkGemKey:
        // BalanceOf reads the profile when the card is shown, so the figure includes whatever was
        // granted by then. The type picks the balance and the flag the cost; GiftPrizes sets the
        // two to agree.
        return ShowKey(1, dark, BalanceOf(prize.Type),
                       dark ? Tuning::GemChestCostInDarkKeys : Tuning::GemChestCostInKeys);
    case ItemType::SuperGemKey:
    case ItemType::DarkSuperGemKey:
        return ShowKey(2, dark, BalanceOf(prize.Type),
                       dark ? Tuning::GemSuperChestCostInDarkKeys : Tuning::GemSuperChestCostInKeys);
    case ItemType::Bubble:
        return ShowCurrency(EnemyDB::GetEnemyData(static_cast<Enums::EnemyType>(prize.BindID))->BubbleSprite(), amount,
                            {Color::White});
    case ItemType::Evo:
        // Colours repeat every five evolution items: BindID 7 gives 7 % 5 = 2, the same colour as
        // BindID 2.
        return ShowCurrency(ToString(static_cast<Enums::Evos>(prize.BindID)), amount,
                            {ColorList::GetFontColor(static_cast<Enums::TileType>(prize.BindID % kEvoColors))});
    default: return UI_RewardItem::ShowPrize();
    }
}

float UI_RewardStoreItem::spd() const {
    return UI_RewardPopup::SkipAnims ? 0.65f : 1;
}
