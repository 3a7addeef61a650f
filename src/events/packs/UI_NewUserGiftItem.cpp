#include "events/packs/UI_NewUserGiftItem.h"

REGISTER_COMPONENT(UI_NewUserGiftItem);

void UI_NewUserGiftItem::Init(const GiftItem& item) {
    /// By `GiftLook::Icon`.
    constexpr std::array kIconScales{1.3f, 1.5f, 1.4f};
    const std::optional<GiftLook> look = GiftLook::Of(item);
    if (!look) return;
    iconSprite->ShowAtNativeSize(look->sprite);
    iconSprite->SetScale(kIconScales.at(ToInt(look->icon)));
    rewardLabels->SetText(fmt::format("x{}", item.num));
}
