/*
 * Fills a cell from the `GiftLook` of its item; without a look it hides the icon and stops.
 */
#include "events/GiftCell.h"

#include "data/LanguageManager.h"

void GiftCell::Show(const GiftItem& item) {
    const std::optional<GiftLook> look = GiftLook::Of(item);
    iconSprite->SetActive(look.has_value());
    if (!look) return;
    iconSprite->ShowAtNativeSize(look->sprite);
    // The scales follow the order of `Icon`: by default 1.3 for `Plain`, 1.5 for `Other`, 1.4 for
    // `Random`.
    iconSprite->SetScale(iconScales.at(ToInt(look->icon)));
    rewardLabels->SetText(LanguageManager::Get("amount_times", {item.num}));
    if (rewardInfoLabels) rewardInfoLabels->SetText(KindText(item, *look));
}

std::string GiftCell::KindText(const GiftItem& item, const GiftLook& look) const {
    return item.Kind() == Enums::ItemType::Evo ? LanguageManager::Get("gift_evo") : look.name;
}
