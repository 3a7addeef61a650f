#pragma once

#include "engine/Engine.h"

class UI_TotalPayGiftItemToItem;

/// A row of the total-payment popup: a tier's threshold, the progress towards it, its rewards and one button.
class UI_TotalPayGiftItem : public Component {
public:
    /// Fills the row, which fades in after those above it.
    void Init(int tierId);

private:
    void ShowProgress(int threshold, int paid);
    void UpdateItemState();
    Sequence FadeIn();
    void GetRewardClicked();
    void UnfinishClicked();

    Ref<Label> spendLabel = Child<Label>("spendLabel");
    Ref<Label> totalPayProLabels = Child<Label>("totalPayProLabels");
    Ref<Node> getButton = Child("getButton");
    Ref<Node> unFinishButton = Child("unFinishButton");
    Ref<Node> readyButton = Child("readyButton");
    Ref<UI_TotalPayGiftItemToItem> simpleItem = Child<UI_TotalPayGiftItemToItem>("simpleItem");
    int cellSpacing = Setting("cellSpacing", 100);

    int giftID = 0;
};
