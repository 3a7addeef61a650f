/*
 * Fills the strip from one BundleData and then shows it, with icons and colours chosen by the
 * bundle's campaign and the hero's tile type.
 */
#include "town/shop/UI_BundleRewardWidget.h"

#include "data/ColorList.h"
#include "data/Core.h"
#include "data/LanguageManager.h"

REGISTER_COMPONENT(UI_BundleRewardWidget);

void UI_BundleRewardWidget::ShowRewards(const BundleData& bundle) {
    goldSprite->SetSprite(bundle.IsDark ? "CoinIconUI3_1.5x_dark" : "CoinIconUI3_1.5x");
    goldLabels->SetText(Core::ConvertIntToAbbreviatedString(bundle.GoldReward, false));
    goldLabels->color = bundle.IsDark ? ColorList::DarkGoldFontColor : ColorList::GoldFontColor;
    // Reads through HeroData, so the bundle passed in must have a hero.
    figSprite->SetSprite(bundle.HeroData->FigurineSprite());
    figLabels->SetText(LanguageManager::Get("amount_times", {bundle.FigReward}));
    figLabels->color = ColorList::GetFontColor(bundle.HeroData->TileType);
    energyLabels->SetText(std::to_string(bundle.EnergyReward));
    SetActive(true);
}
