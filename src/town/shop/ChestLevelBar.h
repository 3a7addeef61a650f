#pragma once

#include "engine/Engine.h"

/// The gold chest's progress towards its next level. It keeps a count of its own, as the profile's has already
/// wrapped round when the bar is seen to fill.
class ChestLevelBar : public Component {
public:
    /// Reads the profile.
    void Show(Color levelColor, Color nextLevelColor);
    /// Counts the chest that has just been opened, beside its prizes.
    Sequence CountChest(bool fillsBar);
    /// From full to the start of the next level, after `Show`.
    Sequence Empty();

    const Ref<Node> barFader = Child("barFader");
    const Ref<Node> infoFader = Child("infoFader");

private:
    float WidthFor(int count) const;
    void ShowCount(int count, bool punch);
    Sequence Celebrate();

    Ref<Node> bar = Child("bar");
    Ref<Label> barLabel = Child<Label>("barLabel");
    Ref<Label> progressLabel = Child<Label>("progressLabel");
    Ref<Label> nextChestLabel = Child<Label>("nextChestLabel");
    Ref<Sprite> nextChest = Child<Sprite>("nextChest");
    Ref<Label> gemBonus = Child<Label>("gemBonus");
    float fullWidth = bar->Width();
    int _chestCount = 0;
    int _chestReq = 1;
};
