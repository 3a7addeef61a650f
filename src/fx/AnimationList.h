#pragma once

#include "engine/Engine.h"

/// The curves that several screens share. Each runs over times 0 to 1.
struct AnimationList {
    /// An ease: gathers speed, lands, and hops once.
    static inline const Curve Falling{{0, 0}, {0.2f, 0.08f}, {0.5f, 0.52f}, {0.7f, 1}, {0.85f, 0.96f}, {1, 1}};
    /// An ease that swings about one half and ends there, for a tween aimed at twice its distance.
    static inline const Curve Elastic{{0, 0}, {0.25f, 0.6f}, {0.5f, 0.46f}, {0.75f, 0.515f}, {1, 0.5f}};
    /// Swings between 0 and 1, from the middle and back to it.
    static inline const Curve Shake{{0, 0.5f},    {0.0625f, 1}, {0.1875f, 0}, {0.3125f, 1}, {0.4375f, 0},
                                    {0.5625f, 1}, {0.6875f, 0}, {0.8125f, 1}, {0.9375f, 0}, {1, 0.5f}};
    /// A wobble about one half.
    static inline const Curve TilePunch{{0, 0.3f}, {0.2f, 0.8f}, {0.5f, 0.4f}, {0.75f, 0.55f}, {1, 0.5f}};
    /// One flash: up at once, and slowly back to 0.
    static inline const Curve Blink{{0, 0}, {0.2f, 1}, {0.6f, 0.7f}, {1, 0}};
    /// One arch.
    static inline const Curve Bridge{{0, 0}, {0.2f, 0.64f}, {0.5f, 1}, {0.8f, 0.64f}, {1, 0}};
    /// A hit that dies away.
    static inline const Curve Damage{{0, 0}, {0.1f, 1}, {0.4f, 0.3f}, {1, 0}};
    /// An ease that draws back before it flies.
    static inline const Curve FlyCollectionMove{{0, 0}, {0.3f, -0.08f}, {0.7f, 0.3f}, {1, 1}};
    /// Shows at once, and is all but gone on arrival.
    static inline const Curve FlyCollectionAlpha{{0, 0}, {0.1f, 1}, {0.85f, 1}, {1, 0.4f}};
    /// Swells, then shrinks into its target.
    static inline const Curve FlyCollectionScale{{0, 0}, {0.3f, 1}, {0.7f, 0.5f}, {1, 0}};
    /// Up, down, a small hop, and back where it began.
    static inline const Curve BounceJump{{0, 0}, {0.28f, 1}, {0.6f, 0}, {0.78f, 0.25f}, {1, 0}};
    /// An ease that rests half way.
    static inline const Curve Chicane{{0, 0}, {0.2f, 0.45f}, {0.8f, 0.55f}, {1, 1}};
};
