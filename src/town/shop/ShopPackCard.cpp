/*
 * Fills a shop card from a Pack and lets its owner recolour the price, add a sale tab and play the
 * click. Show leaves the price colour and the tab alone, so they are set by their own calls.
 */
#include "town/shop/ShopPackCard.h"

#include "data/ColorList.h"
#include "data/Core.h"
#include "data/LanguageManager.h"

REGISTER_COMPONENT(ShopPackCard);

void ShopPackCard::Show(const Pack& pack) {
    title->SetText(LanguageManager::Get(pack.nameKey));
    item->ShowAtNativeSize(pack.sprite);
    reward->SetText(Core::GroupThousands(pack.reward));
    price->SetText(pack.price);
    doublingMark->Child<Label>("doubling")->SetText(LanguageManager::Get("multiplier", {2}));
    // A pack with no saving gets an empty line, which also clears the text of an earlier pack.
    bottomLine->SetText(pack.savingPercent > 0 ? LanguageManager::Get("shop_gem_save", {pack.savingPercent}) : "");
}

void ShopPackCard::ShowAffordable(bool affordable) {
    price->color = affordable ? priceColor : ColorList::Bad;
}

void ShopPackCard::ShowSaleTab(std::string text) {
    saleTab->Child<Label>("saleLabel")->SetText(std::move(text));
    saleTab->SetActive(true);
}

void ShopPackCard::AnimateClick() {
    // Settles the card's scale first, so quick taps do not add up.
    Tweens::Complete(this);
    PunchScale(this, 0.05f, 0.2f, 3, 0.5f);
    Flash(item, 3, 0.25f);
}
