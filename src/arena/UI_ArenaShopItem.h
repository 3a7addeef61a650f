#pragma once

#include "app/popups/PopupHelper.h"
#include "data/records/ArenaOfferData.h"

/// The card of one offer in the arena's shop. A tap asks whether to buy it.
class UI_ArenaShopItem : public PopupHelper {
public:
    using Data = ArenaOfferData;

    /// Guards all cards, from a tap to the end of what follows from it.
    static inline bool clicked = false;

    void Init(ArenaOfferPtr data);
    Sequence AnimateEntrance(int index);
    Sequence ShowItemPurchased();
    /// Reddens a price that the player cannot pay.
    void UpdateFontColor();

    ArenaOfferPtr ItemData;
    const Ref<Sprite> IconSprite = Child<Sprite>("IconSprite");
    const Ref<Node> Glow = Child("Glow");
    const Ref<Node> PurchaseGlow = Child("PurchaseGlow");

private:
    void ShowGoods();
    void ShowHeroGoods(bool isFigurine);
    void ShowEnergy();
    void SetColors(Color glow, Color quantityFace, Color quantityShade);
    void ChangeFontSize(float factor, bool center);
    void UpdatePurchasezeness();
    void ItemPressed();

    Ref<Node> Fader = Child("Fader");
    Ref<Node> ContentFader = Child("ContentFader");
    Ref<Node> Button = Child("Button");
    Ref<Node> Border = Child("Border");
    Ref<Sprite> IconShadow = Child<Sprite>("IconShadow");
    Ref<Node> EnergyIcon = Child("EnergyIcon");
    Ref<Label> TitleLabels = Child<Label>("TitleLabels");
    Ref<Label> QuantityLabels = Child<Label>("QuantityLabels");
    Ref<Label> PriceLabels = Child<Label>("PriceLabels");
    Ref<Node> PurchasedNode = Child("PurchasedNode");
    Ref<Node> RareNode = Child("RareNode");
    Ref<Node> EpicNode = Child("EpicNode");
    Ref<Node> LegendaryNode = Child("LegendaryNode");

    /// The quantity's face and shade, and the glow.
    const std::vector<Color> EnergyColors = Setting<std::vector<Color>>("EnergyColors");
    const Color CheckmarkColor = Setting<Color>("CheckmarkColor");
    const Color CheckmarkColorDarker = Setting<Color>("CheckmarkColorDarker");
    const Color priceColor = PriceLabels->color;
    const Color borderColor = Border->color;

    /// The player has no use for these goods.
    bool invalid = false;
};
