/*
 * Fills one shop card from its offer and keeps its look in step with the player's balance and with
 * whether the offer is sold. Init runs the setup in a fixed order: the goods choose the sprite,
 * the colours and whether the offer is of use, and the later steps build on that. A tap hands the
 * offer to the confirmation popup and locks all cards through one static flag. Once an offer is
 * bought, ShowItemPurchased plays the change and redraws the card from the offer itself.
 */
#include "arena/UI_ArenaShopItem.h"

#include "arena/UI_ArenaPopup.h"
#include "data/ColorList.h"
#include "data/Core.h"
#include "data/LanguageManager.h"
#include "data/Sounds.h"
#include "data/tables/HeroDB.h"
#include "engine/services/Localization.h"
#include "map/prompts/UI_ConfirmationPopup.h"
#include "profile/UserProfile.h"

using Enums::ItemType;
using Enums::TileType;

REGISTER_COMPONENT(UI_ArenaShopItem);

void UI_ArenaShopItem::Init(ArenaOfferPtr data) {
    ItemData = data;
    RegisterButton(Button, &UI_ArenaShopItem::ItemPressed);
    // Goes first: the shadow copies the sprite name chosen here, and UpdatePurchasezeness reads
    // the invalid flag that hero goods set.
    ShowGoods();
    IconShadow->ShowAtNativeSize(IconSprite->SpriteName());

    const bool isEnergy = data->Type == ItemType::Energy;
    TitleLabels->SetText(
        Localization::ToUpper(LanguageManager::Get(isEnergy ? "gift_pop_stamina" : ToString(data->Type))));
    QuantityLabels->SetText(isEnergy ? std::to_string(data->Amount)
                                     : LanguageManager::Get("amount_times", {data->Amount}));
    PriceLabels->SetText(Core::GroupThousands(data->Price));
    UpdateFontColor();
    UpdatePurchasezeness();
}

void UI_ArenaShopItem::ShowGoods() {
    const int item = ItemData->ItemIndex;
    switch (ItemData->Type) {
    case ItemType::Token: return ShowHeroGoods(false);
    case ItemType::Figurine: return ShowHeroGoods(true);
    case ItemType::Energy: return ShowEnergy();
    case ItemType::Spice:
    case ItemType::Material: {
        const bool isSpice = ItemData->Type == ItemType::Spice;
        const TileType colour = isSpice ? TileType::Yellow : TileType::Purple;
        IconSprite->ShowAtNativeSize(ToString(Enums::LevelDrop{item}));
        SetColors(ColorList::GetSecondaryColor(colour, 0.1f),
                  isSpice ? ColorList::IngredientFontColor : ColorList::GetFontColor(colour),
                  ColorList::GetSecondaryColor(colour));
        return ChangeFontSize(0.9f, false);
    }
    case ItemType::Evo: {
        // Five colours repeat through the index, so items 2 and 7 both get colour 2.
        const TileType colour{item % 5};
        IconSprite->ShowAtNativeSize(ToString(Enums::Evos{item}));
        IconSprite->position.y += 4;
        IconShadow->SetActive(true);
        return SetColors(ColorList::GetFontColor(colour, 0.2f), ColorList::GetFontColor(colour),
                         ColorList::GetIdleColor(colour));
    }
    default: return;
    }
}

void UI_ArenaShopItem::ShowHeroGoods(bool isFigurine) {
    const HeroPtr hero = HeroDB::GetData(ItemData->ItemIndex);
    IconSprite->ShowAtNativeSize((isFigurine ? hero->FigurineSprite() : hero->TokenSprite()));
    Glow->color = ColorList::GetFontColor(hero->TileType, 0.2f);
    // Tokens keep the quantity colours of the layout; only figurines take the hero's.
    if (isFigurine)
        SetColors(Glow->color, ColorList::GetFontColor(hero->TileType), ColorList::GetIdleColor(hero->TileType));
    ChangeFontSize(isFigurine ? 1.1f : 0.9f, false);

    const Enums::HeroTier tier{ItemData->TierArrayIndex};
    // A tier other than these three leaves all the badges off.
    RareNode->SetActive(tier == Enums::HeroTier::Rare);
    EpicNode->SetActive(tier == Enums::HeroTier::Epic);
    LegendaryNode->SetActive(tier == Enums::HeroTier::Legendary);
    // A figurine is of no use once the hero is unlocked or can be, a token once the hero is maxed
    // out.
    invalid = isFigurine ? hero->IsUnlocked() || hero->IsReadyToUnlock() : hero->IsMaxedOut();
}

void UI_ArenaShopItem::ShowEnergy() {
    const bool large = ItemData->TierArrayIndex > 0;
    IconSprite->ShowAtNativeSize(large ? "energy_item_0" : "energy_item_2");
    IconSprite->position.y += large ? 1 : 3;
    EnergyIcon->SetActive(true);
    // The setting lists face, shade, glow, while SetColors wants the glow first. It needs at least
    // three entries, as at throws on a missing one.
    SetColors(EnergyColors.at(2), EnergyColors.at(0), EnergyColors.at(1));
    ChangeFontSize(large ? 0.75f : 0.65f, true);
}

void UI_ArenaShopItem::SetColors(Color glow, Color quantityFace, Color quantityShade) {
    Glow->color = glow;
    QuantityLabels->color = quantityFace;
    QuantityLabels->shadowColor = quantityShade;
}

void UI_ArenaShopItem::ChangeFontSize(float factor, bool center) {
    // Rounds down to an even size: 35 at a factor of 0.9 gives 31.5, cut to 31, then 30. It scales
    // the present size, so repeated calls add up.
    QuantityLabels->fontSize = TruncateToInt(QuantityLabels->fontSize * factor) / 2 * 2;
    if (center) QuantityLabels->position = {5, QuantityLabels->position.y - 1};
}

void UI_ArenaShopItem::UpdateFontColor() {
    // A balance equal to the price is enough.
    const bool affordable = UserProfile::ArenaCoins() >= ItemData->Price;
    PriceLabels->color = affordable ? priceColor : ColorList::Bad;
    PriceLabels->shadowColor = affordable ? ColorList::ArenaKeyFontColorDarker : ColorList::GetIdleColor(TileType::Red);
}

// Derives the card's state afresh from the offer, so it can be called again after a purchase. An
// offer that is useless and unsold is only dimmed and keeps its price.
void UI_ArenaShopItem::UpdatePurchasezeness() {
    const bool purchased = ItemData->Purchased;
    // Buying can itself make an offer useless, as when its figurines complete a hero; it then still shows as sold.
    if (invalid && !purchased) return ContentFader->SetAlpha(0.3f);

    ContentFader->SetAlpha(purchased ? 0.5f : 1);
    PurchasedNode->SetActive(purchased);
    PriceLabels->SetActive(!purchased);
    // Finishes a flash that may still be running on the button, which would otherwise go on
    // writing over the colour set next.
    Tweens::Complete(Button);
    Button->color = purchased ? CheckmarkColorDarker : Color::White;
    Border->color = purchased ? CheckmarkColor : borderColor;
    TitleLabels->color = purchased ? CheckmarkColor : Color::White;
}

void UI_ArenaShopItem::ItemPressed() {
    // The price is not checked here: a tap on an offer that is too dear still opens the
    // confirmation.
    if (clicked || ItemData->Purchased || invalid) return;
    // This class only ever sets the flag. Whatever ends the purchase must clear it, or no card
    // answers a tap again.
    clicked = true;
    Tweens::Complete(Fader);
    PunchScale(Fader, 0.4f, 0.2f);
    Flash(Button, ColorList::Bleach, 0.2f);
    UI_ConfirmationPopup::Instance->LaunchBuyArenaItem(ItemData);
    UI_ArenaPopup::SelectedItem = ItemData;
}

Sequence UI_ArenaShopItem::AnimateEntrance(int index) {
    Tweens::Complete(Fader);
    Fader->SetAlpha(0);
    // Staggers the cards by a thirtieth of a second: index 0 waits 0.1 seconds, index 3 waits 0.2.
    // The float divisor matters, since whole numbers would drop the fraction.
    co_await Seconds(index / 30.0f + 0.1f);
    FadeTo(Fader, 1, 0.2f);
    PunchScale(Fader, 0.2f, 0.25f);
    Flash(Button, ColorList::Bleach / 3, 0.3f).Ease(Ease::OutQuart);
}

Sequence UI_ArenaShopItem::ShowItemPurchased() {
    // Fades to the same 0.5 that UpdatePurchasezeness sets for a sold card, so there is no jump at
    // the end. The offer must be marked as purchased before that call, or the card returns to its
    // unsold look.
    FadeTo(ContentFader, 0.5f, 0.3f);
    PlaySfx(Enums::SoundClips::BuyWithGold);
    co_await Seconds(0.85f);
    PlaySfx(Enums::SoundClips::MagicChest);
    UpdatePurchasezeness();
}
