#pragma once

#include "data/Enums.h"
#include "engine/Engine.h"

/// Spares the drawing of a screen-wide page while it is scrolled well out of sight. It owns its node's alpha.
class UI_ScrollOptimizer : public Component {
    void Start() override;
    void LateUpdate() override;

    /// It acts only in this screen state.
    Enums::ScreenState myScreen = Setting("screen", Enums::ScreenState::MainLobby);
    bool tick = false;
};
