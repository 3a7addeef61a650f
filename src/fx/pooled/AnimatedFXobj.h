#pragma once

#include "fx/FrameAnimator.h"

class AnimatedFXobj : public FrameAnimator {
public:
    std::string Prefix;
    int Speed = 0;
};
