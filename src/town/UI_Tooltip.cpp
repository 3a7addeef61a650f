/*
 * Fills the stall popup's labels and icon from the StoreData passed in, so changed figures need
 * another call.
 */
#include "town/UI_Tooltip.h"

#include "data/Core.h"
#include "data/LanguageManager.h"
#include "town/TownRules.h"

REGISTER_COMPONENT(UI_Tooltip);

void UI_Tooltip::InitToolTip(const StoreData& data) {
    TimerLabels->SetText(LanguageManager::Count("stall_pop_min", data.GetDuration() / 60));
    IngredientLabels->SetText(fmt::format("{}/{}", data.EnemyBubbles(), data.GetEnemyBubbleReq()));
    IngredientIcon->ShowAtNativeSize(TownRules::BubbleSprite(data));

    CoinLabels->SetText(Core::GroupThousands(data.GetPayout()));
    GoldRewardTinyLabels->SetText(CoinLabels->Text());
    DarkGoldRewardTinyLabels->SetText(Core::GroupThousands(data.GetDarkPayout(data.Stars())));
    // Either the one large label shows, or the two small ones for gold and dark gold; texts are
    // set for all three regardless.
    CoinLabels->SetActive(!data.DropsDarkGold());
    GoldRewardTinyLabels->SetActive(data.DropsDarkGold());
    DarkGoldRewardTinyLabels->SetActive(data.DropsDarkGold());
}
