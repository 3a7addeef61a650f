#pragma once

#include "fx/xp/LevelUpCelebration.h"

/// The level-up inside a battle's results, which show it and call `Setup`. It replays for every level that is due.
class UI_ResultInsiderXPLevelUpPopup : public LevelUpCelebration {
public:
    static inline Ref<UI_ResultInsiderXPLevelUpPopup> Instance;

private:
    void Wake() override { Instance = this; }
    void OnEnable() override { GetNode().SetAlpha(1); }
    void Collect() override;
    Sequence Outro();
};
