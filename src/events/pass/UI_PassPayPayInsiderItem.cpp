/*
 * Fills a preview cell from the paid track of a pass and fades it in. Tokens and figurines get
 * their own localized kind text, while other kinds keep the text that GiftCell gives them.
 */
#include "events/pass/UI_PassPayPayInsiderItem.h"

#include "data/LanguageManager.h"
#include "events/pass/Gorvenne_PassPayDB.h"

REGISTER_COMPONENT(UI_PassPayPayInsiderItem);

void UI_PassPayPayInsiderItem::Init(int stageID, int level, int rewardIndex) {
    Show(Gorvenne_PassPayDB::Item(stageID, level, Gorvenne_PassPayDB::Track::pay, rewardIndex));
    Fade(this, 0, 1, 0.3f);
}

std::string UI_PassPayPayInsiderItem::KindText(const GiftItem& item, const GiftLook& look) const {
    if (item.Kind() == Enums::ItemType::Token) return LanguageManager::Get("Tokens");
    if (item.Kind() == Enums::ItemType::Figurine) return LanguageManager::Get("chest_figurines");
    return GiftCell::KindText(item, look);
}
