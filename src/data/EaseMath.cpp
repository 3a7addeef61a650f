/*
 * Computes interpolations and easing curves as pure functions without shared state. The public
 * easing functions each hand a sine and a power variant of their curve to Evaluate, which picks
 * one by type. Ease then mixes such a result with the straight line.
 */
#include "data/EaseMath.h"

#include "engine/Engine.h"

using EaseMath::MathHelper::HalfPi;
using EaseMath::MathHelper::Pi;

float InterpMath::Lerp(float start, float end, float value) {
    return (1 - value) * start + value * end;
}

// Halfway, the sine is about 0.71, so 0 to 10 has already reached 7.1; Coserp is then only at 2.9.
float InterpMath::Sinerp(float start, float end, float value) {
    return engine::Lerp(start, end, std::sin(value * HalfPi));
}

float InterpMath::Coserp(float start, float end, float value) {
    return engine::Lerp(start, end, 1 - std::cos(value * HalfPi));
}

namespace EaseMath {
namespace {

struct Sine {
    static double EaseIn(double s) { return std::sin(s * HalfPi - HalfPi) + 1; }
    static double EaseOut(double s) { return std::sin(s * HalfPi); }
    static double EaseInOut(double s) { return (std::sin(s * Pi - HalfPi) + 1) * 0.5; }
};

// The in-out form joins two half-size curves that meet at 0.5. With power 2, a step of 0.25 gives
// 0.125 and 0.75 gives 0.875.
struct Power {
    static double EaseIn(double s, int power) { return std::pow(s, power); }
    static double EaseOut(double s, int power) { return 1 - std::pow(1 - s, power); }
    static double EaseInOut(double s, int power) {
        return s < 0.5 ? EaseIn(2 * s, power) / 2 : (1 + EaseOut(2 * s - 1, power)) / 2;
    }
};

// Step and Linear ignore both function pointers, so they are the same for in, out and in-out.
float Evaluate(double s, EasingType type, double (*sine)(double), double (*power)(double, int)) {
    switch (type) {
    case EasingType::Step: return s >= 0.5 ? 1 : 0;
    case EasingType::Linear: return static_cast<float>(s);
    case EasingType::Sine: return static_cast<float>(sine(s));
    case EasingType::Quadratic: return static_cast<float>(power(s, 2));
    case EasingType::Cubic: return static_cast<float>(power(s, 3));
    case EasingType::Quartic: return static_cast<float>(power(s, 4));
    case EasingType::Quintic: return static_cast<float>(power(s, 5));
    }
    throw std::invalid_argument("no such easing type");
}

} // namespace

float MathHelper::Lerp(double from, double to, double step) {
    return static_cast<float>((to - from) * step + from);
}

float Easing::EaseIn(double linearStep, EasingType type) {
    return Evaluate(linearStep, type, Sine::EaseIn, Power::EaseIn);
}

float Easing::EaseOut(double linearStep, EasingType type) {
    return Evaluate(linearStep, type, Sine::EaseOut, Power::EaseOut);
}

float Easing::EaseInOut(double linearStep, EasingType type) {
    return Evaluate(linearStep, type, Sine::EaseInOut, Power::EaseInOut);
}

// Each type supplies its own half of an in-out curve; a step of exactly 0.5 belongs to the second.
float Easing::EaseInOut(double linearStep, EasingType easeInType, EasingType easeOutType) {
    return EaseInOut(linearStep, linearStep < 0.5 ? easeInType : easeOutType);
}

float Easing::Ease(double linearStep, float acceleration, EasingType type) {
    const float eased = acceleration > 0 ? EaseIn(linearStep, type) : EaseOut(linearStep, type);
    // The size of the acceleration is the share of the curve: a quadratic at step 0.5 with
    // acceleration 0.5 lies midway between 0.5 and 0.25, at 0.375. Zero gives the plain step, and
    // a size above 1 goes beyond the curve.
    return MathHelper::Lerp(linearStep, eased, std::abs(acceleration));
}

} // namespace EaseMath
