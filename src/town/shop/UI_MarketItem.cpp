/*
 * Shows one market slot and sells from it. InitItem fetches the slot's offer and redraws the whole
 * card, and Update calls it again when the profile holds a different offer for that slot. A tap
 * opens the prompt, whose answer arrives in BuyItems: it books the purchase, takes the gold and
 * refreshes the price at once, while the new count appears only when AnimateBuy has flown a copy
 * of the item to the counter. The animating flag blocks taps until then.
 */
#include "town/shop/UI_MarketItem.h"

#include "data/ColorList.h"
#include "data/Core.h"
#include "data/Events.h"
#include "data/LanguageManager.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "data/tables/HeroDB.h"
#include "engine/services/Localization.h"
#include "map/prompts/UI_ConfirmationPopup.h"
#include "profile/UserProfile.h"
#include "town/TownCalls.h"
#include "town/shop/UI_ShopPopup.h"

using Enums::HeroTier;
using Enums::ItemType;
using Enums::TileType;

REGISTER_COMPONENT(UI_MarketItem);

namespace {

MarketItemPtr OfferIn(int slot, bool isDark) {
    return isDark ? UserProfile::GetDarkMarketItemData(slot) : UserProfile::GetMarketItemData(slot);
}

// An empty result means no mark at all: ShowRarity then hides both the rarity node and the border.
std::optional<Color> RarityColor(HeroTier tier) {
    switch (tier) {
    case HeroTier::Rare: return ColorList::EnergyFontColor;
    case HeroTier::Epic: return ColorList::GetHighlightColor(TileType::Purple);
    case HeroTier::Legendary: return ColorList::GetHighlightColor(TileType::Red);
    default: return std::nullopt;
    }
}

} // namespace

void UI_MarketItem::Start() {
    RegisterButton(button, &UI_MarketItem::ButtonClicked, false);
    Events::Instance->UI_On_MarketPurchased.Subscribe(this, &UI_MarketItem::UpdatePriceColor);
}

void UI_MarketItem::Update() {
    // Runs each frame, but redraws only when the slot holds another offer than the one on show.
    if (Data && Data != OfferIn(Data->Slot, Data->IsDark)) InitItem(Data->Slot, Data->IsDark);
}

void UI_MarketItem::InitItem(int slot, bool isDark) {
    Data = OfferIn(slot, isDark);
    // An empty slot hides the card, and the return below keeps the rest from reading a null Data.
    SetActive(Data != nullptr);
    if (!Data) return;

    const bool isEnergy = Data->Type == ItemType::Energy;
    itemLabel->SetActive(!isEnergy);
    barHolder->SetActive(!isEnergy);
    energyLabel->SetActive(isEnergy);
    keyGlow->SetActive(Data->Type == ItemType::Key);
    titleLabel->SetText(Localization::ToUpper(
        LanguageManager::Get(Data->Type == ItemType::Key ? "shop_market_item" : ToString(Data->Type))));
    if (isEnergy)
        ShowEnergy();
    else if (Data->Type == ItemType::Key)
        ShowKey();
    else
        ShowHeroPiece(Data->Type == ItemType::Token);
    ShowRarity();
    UpdatePrice();
    // Needs count and countTotal, which ShowKey and ShowHeroPiece set above.
    UpdateQuantity(false);
}

void UI_MarketItem::ShowHeroPiece(bool token) {
    const HeroData& hero = *Data->HeroData;
    itemSprite->ShowAtNativeSize((token ? hero.TokenSprite() : hero.FigurineSprite()));
    count = token ? UserProfile::GetTokens(hero.Index) : UserProfile::GetFigurines(hero.Index);
    countTotal = hero.TokenCost();
    bar->SetSprite("progress_bar_" + Localization::ToLower(ToString(hero.TileType)));
    itemLabel->SetText(Localization::ToUpper(hero.DisplayName()));
    itemLabel->color = ColorList::GetFontColor(hero.TileType);
}

void UI_MarketItem::ShowKey() {
    const bool isDark = Data->IsDark;
    itemSprite->ShowAtNativeSize(isDark ? "key_00_dark" : "key_00");
    count = isDark ? UserProfile::DarkKeys() : UserProfile::Keys();
    countTotal = isDark ? Tuning::GoldChestCostInDarkKeys : Tuning::GoldChestCostInKeys;
    bar->SetSprite(isDark ? "progress_bar2" : "progress_bar_yellow");
    itemLabel->SetText(LanguageManager::Get("xp_pop_key"));
    itemLabel->color = isDark ? ColorList::DarkGoldFontColor : ColorList::GetFontColor(TileType::Yellow);
}

void UI_MarketItem::ShowEnergy() {
    itemSprite->ShowAtNativeSize("energy_bundle_0");
    energyLabel->SetText(std::to_string(Tuning::MarketEnergyPerPotion));
}

void UI_MarketItem::ShowRarity() {
    const std::optional<Color> color =
        Data->Type == ItemType::Figurine ? RarityColor(Data->HeroData->Tier) : std::nullopt;
    rarity->SetActive(color.has_value());
    border->SetActive(color.has_value());
    if (!color) return;
    border->color = rarity->color = *color;
    rarity->Child<Label>("tier")->SetText(LanguageManager::Get(ToString(Data->HeroData->Tier)));
    Fade(rarity, 0, 1, 1).Ease(Ease::OutQuart);
}

void UI_MarketItem::UpdatePrice() {
    leftLabel->SetText(LanguageManager::Count("shop_market_left", Data->ItemsLeft));
    priceLabel->SetText(Core::GroupThousands(Data->Cost));
    // Exactly one of these two is on: with none left, the price gives way to the sold-out label.
    priceRow->SetActive(Data->ItemsLeft > 0);
    soldOutLabel->SetActive(Data->ItemsLeft <= 0);
    UpdatePriceColor();
}

void UI_MarketItem::UpdatePriceColor() {
    // The subscription in Start also reaches cards whose slot is empty.
    if (!Data) return;
    const int owned = Data->IsDark ? UserProfile::DarkGold() : UserProfile::Gold();
    const Color affordable = Data->IsDark ? ColorList::DarkGoldFontColor : ColorList::GoldFontColor;
    priceLabel->color = owned < Data->Cost ? ColorList::Bad : affordable;
}

void UI_MarketItem::UpdateQuantity(bool animate) {
    Core::SetAmountText(*countLabel, fmt::format("{}/{}", count, countTotal),
                        fmt::format("{}/{}", Core::ShortAmount(count), countTotal));
    // Without the test for a count above zero, a total of 0 would light the arrow with nothing
    // held.
    upgradeArrow->SetActive(Data->Type == ItemType::Token && count > 0 && count >= countTotal);
    bar->SetActive(count > 0);
    // Full once the total is reached, which also keeps a total of 0 out of the division. With a
    // full width of 200, 5 of 20 gives 50, and 30 of 20 stays at 200.
    const float width = count >= countTotal ? fullbar : fullbar * count / countTotal;
    // Ends a width tween from an earlier purchase, which would otherwise overwrite the width set
    // here.
    Tweens::Complete(bar);
    if (!animate) return bar->SetWidth(width);

    WidthTo(bar, width, 0.5f);
    Flash(bar, ColorList::Bleach, 0.5f);
    Flash(barBackground, ColorList::Bleach, 1);
    PunchScale(countLabel, 0.5f, 0.4f);
}

void UI_MarketItem::ButtonClicked() {
    // Taps are dropped while a copy is in flight, and when the shop is no longer the current
    // screen.
    if (animating || !UI_ShopPopup::isShop()) return;
    Flash(button, 2, 0.3f);
    Tweens::Complete(this);
    PunchScale(this, 0.05f, 0.25f, 1, 0.4f);
    if (Data->ItemsLeft > 0) return UI_ConfirmationPopup::Instance->LaunchBuyMarketItem(this);

    Tweens::Complete(leftLabel);
    Flash(leftLabel, Color::Red, 0.5f).Ease(Ease::InQuad);
    PunchScale(leftLabel, 0.4f, 0.4f, 4, 0.3f);
}

// Subtracts cost once, without multiplying it by amount, so it is the sum for all units: three at
// 100 come in as amount 3 and cost 300.
void UI_MarketItem::BuyItems(int amount, int cost, MarketItemPtr data) {
    if (!data) return Log::Warning("BuyItems data invalid!");
    if (data->IsDark) {
        UserProfile::PurchaseDarkItem(*data, amount, cost);
        UserProfile::SetDarkGold(UserProfile::DarkGold() - cost);
    } else {
        UserProfile::PurchaseItem(*data, amount, cost);
        UserProfile::SetGold(UserProfile::Gold() - cost);
    }
    count += amount;
    // Follows the change of gold, so that the price is coloured by the new balance.
    UpdatePrice();
    Run(AnimateBuy());
    // Other cards have to recolour their prices too, since they are paid from the same gold.
    Events::Instance->UI_MARKET_PURCHASED();
}

Sequence UI_MarketItem::AnimateBuy() {
    animating = true;
    const Ref<Node> copy = itemSprite->Clone();
    copy->depth = Data->Consumed + 160;
    Fade(purchaseGlow, 1, 0, 0.3f).Ease(Ease::InQuad);
    Flash(copy, 3, 0.25f).Ease(Ease::InQuart);
    ScaleTo(copy, 2, 0.2f).Ease(Ease::OutBack);
    MoveToWorld(copy, countLabel->WorldPosition(), 0.7f).Ease(Ease::InBack);
    PlayFX(Enums::AnimatedFXtype::SpecialPlin, copy);
    co_await Seconds(0.3f);

    ScaleTo(copy, 0.25f, 0.4f).Ease(Ease::InQuint);
    FadeTo(copy, 0, 0.4f).Ease(Ease::InQuint);
    // With the 0.3 seconds above this makes 0.7, the length of the flight, so the copy goes as it
    // lands.
    co_await Seconds(0.4f);

    copy->Destroy();
    PlayFX(Enums::AnimatedFXtype::Poof, countLabel);
    PlaySfx(Enums::SoundClips::ClickClassic);
    UpdateQuantity(true);
    animating = false;
}
