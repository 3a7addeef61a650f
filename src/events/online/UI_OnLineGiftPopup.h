#pragma once

#include "events/EventPopup.h"

class UI_OnLineGiftItem;

/// The tiers of the online-time gift, three to a row. The lowest that is still waiting counts down.
class UI_OnLineGiftPopup : public EventPopup {
public:
    static inline Ref<UI_OnLineGiftPopup> Instance;

    UI_OnLineGiftPopup() : EventPopup(Enums::ScreenState::OnLine) {}

    /// Claims a tier.
    void OutPopup(int giftID);

private:
    void Wake() override { Instance = this; }
    void Start() override;
    Sequence CountTime();
    void LateUpdate() override { UpdateShowGiftItem(); }
    void UpdateShowGiftItem();
    /// Claims all that can be claimed.
    void Clicked();

    static constexpr int offsetItemX = 90;
    static constexpr int offsetItemY = 95;

    Ref<Node> itemParent = Child("itemParent");
    Ref<Node> onLineGiftItem = Child("onLineGiftItem");
    Ref<Node> allGetButton = Child("allGetButton");
    std::vector<Ref<UI_OnLineGiftItem>> childItems;
};
