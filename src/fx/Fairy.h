#pragma once

#include "engine/tween/PropertyTween.h"
#include "fx/FrameAnimator.h"

/// The fairy companion. Whenever she is shown she appears in a puff, waves her wand, and then hovers.
class Fairy : public FrameAnimator {
public:
    static constexpr int IdleFPS = 7;
    static constexpr int attackFPS = 16;

private:
    void Wake() override { SetupFrameAnimator(FairyPrefix, IdleFPS, true); }
    void OnEnable() override { Run(DoMagic()); }
    Sequence DoMagic();

    const std::string FairyPrefix = "Fairy";
    Ref<Node> sprite = Child("sprite");
    Ref<Node> glow = Child("glow");
    Ref<PropertyTween> idleTween = Child<PropertyTween>("sprite");
};
