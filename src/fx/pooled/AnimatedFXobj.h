#pragma once

#include "fx/FrameAnimator.h"

/// A frame-animated burst or projectile.
class AnimatedFXobj : public FrameAnimator {
public:
    /// Takes on the frames, rate, scale and tint of that kind, as the town or a battle draws it.
    void UpdateByType(Enums::AnimatedFXtype type, bool inTown);
    /// Shows itself there, plays its frames once and hides again.
    void Burst(Vec2 position);

    /// Its parent carries `Scale`.
    const Ref<Sprite> texture = Child<Sprite>("texture");
    std::string Prefix;
    /// Frames a second.
    int Speed = 0;
    float Scale = 1;

private:
    void Wake() override { SetupFrameAnimator("", 0, false); }
    Sequence HideWhenPlayed();
};
