#pragma once

#include "engine/Engine.h"

/// The row of page dots under the town, one for each stall.
class UI_TrayDots : public Component {
public:
    void CreateDotTray(int amount);
    void SelectDot(int index);

private:
    Ref<Node> dotModel = Child("dotModel");
    Color colorOn = Setting<Color>("colorOn");
    Color colorOff = Setting<Color>("colorOff");
    float trayOffset = Setting<float>("trayOffset");
    std::vector<Ref<Node>> dots;
    int _selected = -1;
};
