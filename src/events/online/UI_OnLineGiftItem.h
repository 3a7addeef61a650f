#pragma once

#include "events/GiftCell.h"

/// A tier of the online-time gift: its reward over a countdown, a claim button or the mark of having been claimed.
class UI_OnLineGiftItem : public GiftCell {
public:
    /// Fills the cell, which fades in after those before it.
    void Init(int indexID);
    void UpdateItemState();
    /// Shows the time that is left, for this frame; when there is none, the tier becomes claimable.
    void UpdateTimeLabel();
    int State() const;

private:
    void ColorAmount(const GiftItem& item);
    Sequence LanuchShow();
    void Clicked();

    Ref<Node> getButton = Child("getButton");
    Ref<Label> timeOutLabels = Child<Label>("timeOutLabels");
    Ref<Node> waitingMark = Child("waitingMark");
    Ref<Node> claimedMark = Child("claimedMark");
    Ref<Node> lightSprite = Child("lightSprite");

    int giftID = 0;
};
