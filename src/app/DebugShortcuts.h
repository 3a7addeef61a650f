#pragma once

#include "engine/Engine.h"

/// Keys that cheat, for developers. They exist only under --editor.
class DebugShortcuts : public Component {
    void Wake() override;
    void Update() override;

    static inline bool loaded = false;
};
