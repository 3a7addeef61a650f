#pragma once

#include "engine/Engine.h"

/// One page dot. A tap on it, or a finger drawn over it, scrolls the town to its stall.
class UI_TrayDot : public Component {
public:
    int index = -1;

private:
    void OnClick() override { AttemptScroll(); }
    bool OnDragStart(Vec2) override { return true; }
    void OnDragOver(Ref<Node>) override { AttemptScroll(); }
    void AttemptScroll() const;
};
