#pragma once

#include "engine/Engine.h"

class UI_BattleBackground : public Component {
public:
    Sequence AnimateIntroParallax(float, float) { co_return; } // UNBUILT
    void TurnNight() {}                                        // UNBUILT
    void TurnToArenaBossNight() {}                             // UNBUILT
};
