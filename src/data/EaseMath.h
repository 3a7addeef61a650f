#pragma once

/// Interpolations between two values.
namespace InterpMath {
/// Runs on past the two ends.
float Lerp(float start, float end, float value);
/// A fast start and a slow end.
float Sinerp(float start, float end, float value);
/// A slow start and a fast end.
float Coserp(float start, float end, float value);
} // namespace InterpMath

/// Easing curves over a step from 0 to 1, for code that drives a value itself. Tweens bring their own.
namespace EaseMath {

enum class EasingType { Step, Linear, Sine, Quadratic, Cubic, Quartic, Quintic };

namespace MathHelper {
inline constexpr float Pi = 3.1415927f;
inline constexpr float HalfPi = 1.5707964f;
float Lerp(double from, double to, double step);
} // namespace MathHelper

namespace Easing {
float EaseIn(double linearStep, EasingType type);
float EaseOut(double linearStep, EasingType type);
float EaseInOut(double linearStep, EasingType type);
float EaseInOut(double linearStep, EasingType easeInType, EasingType easeOutType);
/// Blends the straight line with the ease-in (positive `acceleration`) or the ease-out (negative).
float Ease(double linearStep, float acceleration, EasingType type);
} // namespace Easing

} // namespace EaseMath
