/*
 * Fills the large headline of a pack from its first reward. `Show` sets the icon, then either
 * hands a hero's figurine to `ShowHero` or writes a plain name and amount.
 */
#include "events/packs/PackHeadline.h"

#include "data/ColorList.h"
#include "data/LanguageManager.h"
#include "data/tables/HeroDB.h"
#include "engine/services/Localization.h"

REGISTER_COMPONENT(PackHeadline);

void PackHeadline::Show(const GiftItem& item, bool dailyPack) {
    using Enums::ItemType;
    const std::optional<GiftLook> look = GiftLook::Of(item);
    // An item without a look leaves the headline untouched.
    if (!look) return;
    bigIconSprite->ShowAtNativeSize(look->sprite);
    bigIconSprite->SetScale(look->icon == GiftLook::Icon::Random ? 0.9f : 1.2f);
    // A figurine with a negative `bindID` names no hero, so it is shown like any other item.
    const bool hero = item.Kind() == ItemType::Figurine && item.bindID >= 0;
    otherInfoLabels->SetActive(!(hero && dailyPack));
    otherNumLabels->SetActive(!(hero && dailyPack));
    if (hero) {
        if (!dailyPack) ShowHero(item);
        return;
    }
    const bool plainKey = item.Kind() == ItemType::Key || item.Kind() == ItemType::DarkKey;
    // In the daily pack both `Key` and `DarkKey` get the same text; elsewhere each keeps its own
    // name.
    otherInfoLabels->SetText(dailyPack && plainKey ? LanguageManager::Get("Key") : look->name);
    otherNumLabels->SetText(LanguageManager::Get("amount_times", {item.num}));
}

void PackHeadline::ShowHero(const GiftItem& figurine) {
    const HeroPtr hero = HeroDB::GetData(figurine.bindID);
    figDetails->SetActive(true);
    figNameLabels->SetText(capitalName ? Localization::ToUpper(hero->DisplayName()) : hero->DisplayName());
    bigRewardNumLabels->SetText(LanguageManager::Get("amount_times", {figurine.num}));
    figInfoLabels->SetText(LanguageManager::Get("pack_mighty_" + ToString(hero->Class)));
    for (const Ref<Label>& label : {figNameLabels, bigRewardNumLabels, figInfoLabels}) {
        label->color = ColorList::GetFontColor(hero->TileType);
        label->outlineColor = ColorList::GetIdleColor(hero->TileType);
    }
    bigRewardStarBg->SetWidth(hero->StarMax * starWidth);
    bigRewardStar->SetWidth(hero->StarStart * starWidth);
    // With 5 stars at most and a width of 36, the background is 180 wide and the filled row sits
    // at x = -90.
    bigRewardStar->position.x = -(hero->StarMax * starWidth / 2);
}
