#pragma once

#include "events/GiftCell.h"

/// One reward on a pass's page: locked, there to be claimed with a tap, or claimed.
class UI_PassPayRewardItem : public GiftCell {
public:
    UI_PassPayRewardItem() : GiftCell({0.7f, 0.7f, 0.6f}) {}

    /// Fills the cell and fades it in.
    void Init(int stageIndex, int levelid, int rewardIndex, Enums::GorvenneDBPassPayGiftType item);
    /// Shows the stored state.
    void ReflashWidge();

private:
    int State() const;
    void GetClicked();

    Ref<Node> payBgWidget = Child("payBgWidget");
    Ref<Node> freeBgWidget = Child("freeBgWidget");
    Ref<Node> getShowWidget = Child("getShowWidget");
    Ref<Node> readGetWidget = Child("readGetWidget");
    Ref<Node> lockWidget = Child("lockWidget");

    int nowStageIndex = 0;
    int levelID = 0;
    Enums::GorvenneDBPassPayGiftType itemType = Enums::GorvenneDBPassPayGiftType::free;
};
