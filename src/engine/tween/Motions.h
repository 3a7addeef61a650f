#pragma once

#include "engine/tween/Tween.h"

namespace engine {

// Positions are in the parent's space unless the name says world.

Tween MoveTo(NodeArg target, Vec2 position, float seconds);
Tween MoveX(NodeArg target, float x, float seconds);
Tween MoveY(NodeArg target, float y, float seconds);
Tween MoveToWorld(NodeArg target, Vec2 position, float seconds);
Tween MoveWorldX(NodeArg target, float x, float seconds);
Tween MoveWorldY(NodeArg target, float y, float seconds);
Tween ScaleTo(NodeArg target, float scale, float seconds);
Tween ScaleTo(NodeArg target, Vec2 scale, float seconds);
/// Straight to that angle, so 0 to 360 is a full turn.
Tween RotateTo(NodeArg target, float degrees, float seconds);
Tween ResizeTo(NodeArg target, Vec2 size, float seconds);
Tween WidthTo(NodeArg target, float width, float seconds);

/// Moves in `hops` arcs of that height.
Tween JumpTo(NodeArg target, Vec2 position, float height, int hops, float seconds);
Tween JumpToWorld(NodeArg target, Vec2 position, float height, int hops, float seconds);

// A punch swings out by `amount` and dies away, `vibrato` swings a second (two at least). `elasticity` is how far it
// swings to the other side: 0 not at all, 1 equally.

Tween PunchScale(NodeArg target, float amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(NodeArg target, Vec2 amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(NodeArg target, Vec2 amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(NodeArg target, float degrees, float seconds, int vibrato = 10, float elasticity = 1);

/// Jolts to and fro in changing directions, dying away. `strength` is the reach along each axis.
Tween ShakePosition(NodeArg target, Vec2 strength, float seconds, int vibrato = 10);

// These are on the colour channel. With a `from`, it is set at once.

Tween FadeTo(NodeArg target, float alpha, float seconds);
Tween Fade(NodeArg target, float from, float to, float seconds);
Tween TintTo(NodeArg target, Color color, float seconds);
Tween Tint(NodeArg target, Color from, Color to, float seconds);
/// Completes the running colour tweens, then goes from `from` back to the colour that the target has.
Tween Flash(NodeArg target, Color from, float seconds);
/// The same, from its own colour times `brightness`.
Tween Flash(NodeArg target, float brightness, float seconds);

/// Any number: a count-up, a fill. `write` may use only what lives as long as `target`.
Tween Animate(NodeArg target, float from, float to, float seconds, std::function<void(float)> write,
              Channel channel = Channel::Transform);

} // namespace engine
