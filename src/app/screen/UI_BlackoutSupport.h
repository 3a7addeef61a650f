#pragma once

#include "engine/Engine.h"

/// Sizes the halves "top" and "bottom" of a full-screen dimmer, which meet `offset` below the centre.
class UI_BlackoutSupport : public Component {
    void Start() override;

    Ref<Node> top = Child("top");
    Ref<Node> bottom = Child("bottom");
    int offset = Setting("offset", 60);
    int aditionalOffset = Setting("additionalOffset", 0);
};
