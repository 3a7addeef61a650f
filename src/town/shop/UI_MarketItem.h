#pragma once

#include "app/popups/PopupHelper.h"
#include "data/records/MarketItemData.h"

/// The card of one slot of the daily market. It follows its slot when the market is rolled anew.
class UI_MarketItem : public PopupHelper {
public:
    void InitItem(int slot, bool isDark);
    /// The prompt has made sure that the player can pay `cost`.
    void BuyItems(int amount, int cost, MarketItemPtr data);
    void ButtonClicked();
    void UpdatePriceColor();

    MarketItemPtr Data;

private:
    void Start() override;
    void Update() override;
    void ShowHeroPiece(bool token);
    void ShowKey();
    void ShowEnergy();
    void ShowRarity();
    void UpdatePrice();
    void UpdateQuantity(bool animate);
    Sequence AnimateBuy();

    Ref<Node> button = Child("button");
    Ref<Node> border = Child("border");
    Ref<Node> rarity = Child("rarity");
    Ref<Sprite> itemSprite = Child<Sprite>("item");
    Ref<Node> keyGlow = Child("keyGlow");
    Ref<Node> purchaseGlow = Child("purchaseGlow");
    Ref<Node> barHolder = Child("barHolder");
    Ref<Node> barBackground = Child("barBackground");
    Ref<Sprite> bar = Child<Sprite>("bar");
    Ref<Node> upgradeArrow = Child("upgradeArrow");
    Ref<Label> titleLabel = Child<Label>("title");
    Ref<Label> itemLabel = Child<Label>("itemName");
    Ref<Label> countLabel = Child<Label>("count");
    Ref<Label> energyLabel = Child<Label>("energyAmount");
    Ref<Label> leftLabel = Child<Label>("unitsLeft");
    Ref<Label> priceLabel = Child<Label>("price");
    Ref<Node> priceRow = Child("priceRow");
    Ref<Node> soldOutLabel = Child("soldOut");

    float fullbar = bar->Width();
    /// What the player holds, and what the next step takes.
    int count = 0;
    int countTotal = 1;
    bool animating = false;
};
