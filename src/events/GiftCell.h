#pragma once

#include "events/GiftLook.h"

/// Shows one reward of an offer: its icon, its amount and, where the layout has a label for it, its kind.
class GiftCell : public Component {
public:
    /// A kind that offers do not draw leaves the cell blank.
    void Show(const GiftItem& item);

protected:
    /// By `GiftLook::Icon`.
    using IconScales = std::array<float, 3>;

    explicit GiftCell(IconScales iconScales = {1.3f, 1.5f, 1.4f}) : iconScales(iconScales) {}

    Ref<Label> rewardLabels = Child<Label>("rewardLabels");

    /// The look's name, but one word for every evolution item.
    virtual std::string KindText(const GiftItem& item, const GiftLook& look) const;

private:
    const IconScales iconScales;
    Ref<Sprite> iconSprite = Child<Sprite>("iconSprite");
    Ref<Label> rewardInfoLabels = OptionalChild<Label>("rewardInfoLabels");
};
