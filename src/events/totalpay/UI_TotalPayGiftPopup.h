/*
 * Declares the popup that clones its rows from a template node; the rows reach it through the
 * static `Instance`, which `Wake` sets.
 */
#pragma once

#include "events/EventPopup.h"

namespace engine {
class SpriteAnimation;
}

/// Lists the tiers of the total-payment gift.
class UI_TotalPayGiftPopup : public EventPopup {
public:
    static inline Ref<UI_TotalPayGiftPopup> Instance;

    UI_TotalPayGiftPopup();

    /// Claims a tier.
    void OutPopup(int giftID);

private:
    void Wake() override { Instance = this; }
    void Start() override;

    // The step from one row down to the next.
    static constexpr int offsetItemY = 110;

    Ref<Node> itemParent = Child("itemParent");
    Ref<Node> totalPayGiftItem = Child("totalPayGiftItem");
    std::vector<Ref<SpriteAnimation>> mushRoomAni = Children<SpriteAnimation>("mushRoomAni");
};
