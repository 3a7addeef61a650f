#pragma once

#include "engine/Engine.h"

/// An icon in flight: a claimed tile, a coin, a bubble, a reward. Positions are in the world.
class CollectionFXobj : public Component {
public:
    /// Starts afresh with that icon, at its native size unless a width is given.
    void Dress(std::string sprite, Color glow, std::optional<float> width = {});
    void DimGlow() { FadeTo(Glow, 0.1f, 0.35f); }

    /// A tile's way: draws back, swells, flies in and flashes.
    Sequence Swoop(Vec2 from, Vec2 to, float seconds);
    /// A coin's way: bounces along the ground over its shadow.
    void Drop(Vec2 from, Vec2 to, float seconds);
    /// A reward's way: hangs in the air, then darts off.
    void Dart(Vec2 from, Vec2 to, float seconds);

    const Ref<Sprite> Icon = Child<Sprite>("Icon");
    const Ref<Sprite> Glow = Child<Sprite>("Glow");
    const Ref<Sprite> Shadow = Child<Sprite>("Shadow");
};
