#pragma once

#include "app/popups/ItemHelper.h"
#include "data/records/HeroData.h"

/// A hero's tokens, or figurines, against what the next step costs. A tap leads to the item finder or to the unlock.
class UI_TokenWidget : public ItemHelper {
public:
    void UpdateToken(const HeroData& data, bool unlocked);
    /// The need of `counter` levels at once.
    void UpdateTokenRequirements(const HeroData& data, int counter);
    void AnimatePrimUnlock(int tokens, int cost);
    void BlinkToken(bool state);

    const Ref<Sprite> tokenSprite = Child<Sprite>("tokenSprite");

private:
    void Wake() override;

    Ref<Label> tokenlabels = Child<Label>("tokenlabels");
};
