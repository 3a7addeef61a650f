/*
 * Forwards each call unchanged to an engine tween and returns that tween to the caller.
 */
#pragma once

#include "engine/Engine.h"

/// The studio's names for the engine's fades and tints.
namespace TarnvelTools {

inline Tween DOAlpha(NodeArg widget, float endValue, float duration) {
    return FadeTo(widget, endValue, duration);
}
// With a start value the fade begins there; the shorter overload gives only the end.
inline Tween DOAlpha(NodeArg widget, float startValue, float endValue, float duration) {
    return Fade(widget, startValue, endValue, duration);
}
inline Tween DoColor(NodeArg widget, Color endColor, float duration) {
    return TintTo(widget, endColor, duration);
}
inline Tween DoColor(NodeArg widget, Color startColor, Color endColor, float duration) {
    return Tint(widget, startColor, endColor, duration);
}

} // namespace TarnvelTools
