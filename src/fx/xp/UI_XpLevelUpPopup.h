#pragma once

#include "fx/xp/LevelUpCelebration.h"

/// The lobby's level-up. It grants one level, and opens another of its kind if a further one is due.
class UI_XpLevelUpPopup : public LevelUpCelebration {
public:
    static inline Ref<UI_XpLevelUpPopup> Instance;
    /// Where experience flies to while a level-up is due, in the world.
    static inline Vec2 XpTargetPos;

    /// Experience has arrived.
    void HighlightIcon();

private:
    void Wake() override;
    void Start() override;
    void Collect() override;
    void FlyRewards(int energyBefore) const;

    Ref<Node> xpIcon = Child("xpIcon");
};
