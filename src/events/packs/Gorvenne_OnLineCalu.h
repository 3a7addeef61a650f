#pragma once

#include "engine/Engine.h"

/// Watches the clock for the gift events: puts the packs on sale again when the day turns, and counts the time that
/// the game is in front.
class Gorvenne_OnLineCalu : public Component {
private:
    void Start() override { Run(CountOnLineTime()); }
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    static Sequence CountOnLineTime();

    bool inBackground = false;
};
