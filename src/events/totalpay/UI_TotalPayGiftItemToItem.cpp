/*
 * Names a figurine by its hero, in capitals; other kinds, and figurines whose hero is drawn at
 * random, keep the base text.
 */
#include "events/totalpay/UI_TotalPayGiftItemToItem.h"

#include "data/tables/HeroDB.h"
#include "engine/services/Localization.h"

REGISTER_COMPONENT(UI_TotalPayGiftItemToItem);

std::string UI_TotalPayGiftItemToItem::KindText(const GiftItem& item, const GiftLook& look) const {
    if (item.Kind() != Enums::ItemType::Figurine || item.bindID < 0) return GiftCell::KindText(item, look);
    return Localization::ToUpper(HeroDB::GetData(item.bindID)->DisplayName());
}
