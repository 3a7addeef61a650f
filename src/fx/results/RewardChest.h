#pragma once

#include "engine/Engine.h"

namespace engine {
class ParticleEmitter;
class SpriteAnimation;
} // namespace engine

/// A chest on stage: it drops in, springs open and coughs up its cards. Heights are those of its foot.
class RewardChest : public Component {
public:
    /// Where it stands while it is being emptied.
    static constexpr int kOpeningHeight = -210;

    /// The player presses the screen, and not to work the pause popup.
    static Wait Tapped();

    /// `opened` is the stem of the sprites of its open body and its lid.
    void Dress(std::string shut, std::string opened);
    /// Onto the place that the layout gives it.
    void DropIntoPanel();
    /// Straight to where it opens.
    void DropOntoFloor();
    void Land();
    /// Leaps down from the panel.
    Sequence MakeRoom();
    void Open();
    void CoughUp(float speed);
    void FadeAway();
    /// Where cards come from, in the world.
    Vec2 Mouth() const;

    const Ref<Node> ChestGlow = Child("ChestGlow");
    const Ref<Node> ChestOpenGlow = Child("ChestOpenGlow");

private:
    void Drop(float height);
    void RaiseDust(std::string frames, int framesPerSecond, float alpha);

    Ref<Sprite> Chest = Child<Sprite>("Chest");
    Ref<Sprite> ChestLid = Child<Sprite>("ChestLid");
    Ref<Node> ChestShadow = Child("ChestShadow");
    Ref<SpriteAnimation> ChestDust = Child<SpriteAnimation>("ChestDust");
    Ref<ParticleEmitter> sparks = Child<ParticleEmitter>("sparks");
    Ref<Node> rays = Child("chestRays");
    Ref<Node> shockwave = Child("shockwave");
    std::string openedStem;
};
