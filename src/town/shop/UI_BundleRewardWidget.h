#pragma once

#include "data/records/BundleData.h"

/// The strip of a figurine bundle's contents in the confirmation popup.
class UI_BundleRewardWidget : public Component {
public:
    void ShowRewards(const BundleData& bundle);

private:
    Ref<Sprite> goldSprite = Child<Sprite>("gold/icon");
    Ref<Label> goldLabels = Child<Label>("gold/number");
    Ref<Sprite> figSprite = Child<Sprite>("fig/icon");
    Ref<Label> figLabels = Child<Label>("fig/number");
    Ref<Label> energyLabels = Child<Label>("energy/number");
};
