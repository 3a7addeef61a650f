#pragma once

#include "events/GiftLook.h"

/// A cell that shows one of a pack's lesser rewards.
class UI_NewUserGiftItem : public Component {
public:
    void Init(const GiftItem& item);

private:
    Ref<Label> rewardLabels = Child<Label>("rewardLabels");
    Ref<Sprite> iconSprite = Child<Sprite>("iconSprite");
};

using UI_DailyTimePayItem = UI_NewUserGiftItem;
