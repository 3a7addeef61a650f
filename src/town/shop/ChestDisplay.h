#pragma once

#include "town/shop/ChestOffer.h"

/// The contents of one page of the chests screen: the chest, what it holds and the button with its price.
class ChestDisplay : public Component {
public:
    /// The picture of the gold chest of that level.
    static std::string GoldChestSprite(int level) { return fmt::format("golden_chest_{:02}", level); }

    void Show(bool isDark);
    void UpdateKeys();
    /// A price that the fairy is about to pay counts as affordable.
    void UpdatePriceColor(bool isGift);
    void RefuseForKeys();
    /// The gold and the rays show only on the page in the middle.
    void ShowCentred(bool centred);
    Sequence Drop(bool isFirst);

    const Ref<Node> chestButton = Child("chestButton");
    const Ref<Node> chestGlow = Child("chestGlow");
    const Ref<Node> newLevel = Child("newLevel");

private:
    ChestOffer Offer() const { return ChestOffer::For(page, dark); }
    std::string ChestSprite() const;
    void ShowRewards();
    void ShowCount(std::string_view prize, int count, std::string_view key);
    void ShowGemPrice(int price);

    ChestsPages page = static_cast<ChestsPages>(Setting("page", 0));
    Ref<Sprite> chest = Child<Sprite>("chest");
    Ref<Node> starburst = Child("starburst");
    Ref<Node> goldPrize = Child("goldPrize");
    Ref<Node> keyNode = Child("keyNode");
    Ref<Label> keyCount = Child<Label>("keyCount");
    Ref<Node> gemNode = Child("gemNode");
    Ref<Label> gemPrice = Child<Label>("gemPrice");
    Ref<Node> gemGlow = Child("gemGlow");
    Ref<Node> priceShifter = Child("priceShifter");
    Ref<Label> slashedPrice = Child<Label>("slashedPrice");
    Color gemPriceColor = gemPrice->color;
    float priceShift = priceShifter->position.x;
    float chestY = chest->position.y;
    bool dark = false;
};
