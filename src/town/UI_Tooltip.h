#pragma once

#include "data/records/StoreData.h"

/// A stall's three figures in its popup: takings, sale time and bubbles.
class UI_Tooltip : public Component {
public:
    void InitToolTip(const StoreData& data);

private:
    Ref<Label> CoinLabels = Child<Label>("CoinLabels");
    Ref<Label> GoldRewardTinyLabels = Child<Label>("GoldRewardTinyLabels");
    Ref<Label> DarkGoldRewardTinyLabels = Child<Label>("DarkGoldRewardTinyLabels");
    Ref<Label> TimerLabels = Child<Label>("TimerLabels");
    Ref<Label> IngredientLabels = Child<Label>("IngredientLabels");
    Ref<Sprite> IngredientIcon = Child<Sprite>("IngredientIcon");
};
