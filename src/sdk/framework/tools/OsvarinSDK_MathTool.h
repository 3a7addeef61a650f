/*
 * Converts between degrees and radians by constant factors, 180 degrees being about 3.14159, and
 * adds vectors.
 */
#pragma once

#include "engine/Engine.h"

/// Angles and vectors.
struct OsvarinSDK_MathTool {
    static constexpr float AngleToRadians(float angle) { return angle * 0.017453292f; }
    static constexpr float RadiansToAngle(float radians) { return radians * 57.295776f; }
    static constexpr Vec2 VecAdd(Vec2 a, Vec2 b) { return a + b; }
};
