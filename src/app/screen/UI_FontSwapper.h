#pragma once

#include "engine/Engine.h"

/// Sets the labels on and below its node tighter in the languages with long words. One face serves every language,
/// so there is no font to change.
class UI_FontSwapper : public Component {
    void Start() override;
};
