#pragma once

#include "engine/Engine.h"

/// Turns a press on its node into a click on the nodes under it.
class OsvarinSDK_UIClickPermeate : public Component {
public:
    void PassEvent(Vec2 point) const;

private:
    void OnPress(bool down) override;

    bool isPermeateAll = Setting("isPermeateAll", true);
    /// Otherwise, how many get the click; 0 is all again.
    int permeateNum = Setting("permeateNum", 1);
};
