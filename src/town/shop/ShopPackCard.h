#pragma once

#include "engine/Engine.h"

/// The card of a pack of gold, dark gold or gems.
class ShopPackCard : public Component {
public:
    struct Pack {
        std::string_view nameKey;
        std::string sprite;
        int reward;
        std::string price;
        /// The share saved against the smallest pack, in percent; a pack that saves nothing says nothing.
        int savingPercent = 0;
    };

    void Show(const Pack& pack);
    void ShowAffordable(bool affordable);
    void ShowDoubling(bool on) { doublingMark->SetActive(on); }
    void ShowSaleTab(std::string text);
    void AnimateClick();

private:
    Ref<Sprite> item = Child<Sprite>("item");
    Ref<Label> title = Child<Label>("title");
    Ref<Label> reward = Child<Label>("reward");
    Ref<Label> bottomLine = Child<Label>("bottomLine");
    Ref<Label> price = Child<Label>("price");
    Ref<Node> doublingMark = Child("sale_red");
    Ref<Node> saleTab = Child("saleTab");
    Color priceColor = price->color;
};
