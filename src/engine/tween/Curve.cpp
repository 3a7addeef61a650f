/*
 * Maps a time to a value, through points if the curve has some and through its ease otherwise. The
 * eases are built from their "in" forms alone, which EvaluateEase turns round or halves to get the
 * others. Splines are cubic between neighbouring points, with the tangents worked out anew at each
 * evaluation.
 */
#include "engine/tween/Curve.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// In the order of `Ease`, where each has its in, out and in-out form.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

// Four stretches of one parabola. As 7.5625 is 2.75 squared, they meet at exactly 1: at t = 2 /
// 2.75 the second gives 0.5 * 0.5 + 0.75, and the third 0.25 * 0.25 + 0.9375.
float BounceOut(float t) {
    const auto hop = [t](float apex, float height) {
        return 7.5625f * (t - apex / 2.75f) * (t - apex / 2.75f) + height;
    };
    if (t < 1 / 2.75f) return hop(0, 0);
    if (t < 2 / 2.75f) return hop(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

/// `halved` marks one half of an in-out ease, which swings wider to look the same at twice the speed.
float EaseIn(Family family, float t, bool halved) {
    const float overshoot = 1.70158f * (halved ? 1.525f : 1);
    const float period = halved ? 0.45f : 0.3f;
    switch (family) {
    case Family::Sine: return 1 - std::cos(t * kPi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    // This starts at 2^-10 rather than 0; EvaluateEase answers for t <= 0 itself, so the ends are
    // still exact.
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / period);
    case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

float EvaluateEase(Ease ease, float t) {
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return std::clamp(t, 0.0f, 1.0f);

    // `Ease` after Linear runs in threes, in the order of `Family`. OutCubic has index 7: 7 / 3 =
    // 2 is Cubic, and 7 % 3 = 1 is the out form. A new ease must keep both orders in step.
    const int index = ToInt(ease) - ToInt(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    if (index % 3 == 0) return EaseIn(family, t, false);
    if (index % 3 == 1) return 1 - EaseIn(family, 1 - t, false);
    return t < 0.5f ? EaseIn(family, 2 * t, true) / 2 : 1 - EaseIn(family, 2 - 2 * t, true) / 2;
}

float Slope(Vec2 from, Vec2 to) {
    return (to.y - from.y) / (to.x - from.x);
}

/// The harmonic mean of the slopes on both sides keeps each stretch between its two points.
float Tangent(const std::vector<Vec2>& points, size_t i) {
    if (i == 0) return Slope(points[0], points[1]);
    const float before = Slope(points[i - 1], points[i]);
    if (i + 1 == points.size()) return before;
    const float after = Slope(points[i], points[i + 1]);
    // Slopes of 1 and 3 give 1.5. Where the direction turns or a side is flat the tangent is 0,
    // which also keeps the divisor from being 0.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

float EvaluateSpline(const std::vector<Vec2>& points, float time) {
    if (time <= points.front().x) return points.front().y;
    if (time >= points.back().x) return points.back().y;

    // The search stops within the points because `time` lies before the last one. A single point
    // has been answered above, so Tangent has at least two to work with.
    size_t next = 1;
    while (points[next].x < time) ++next;
    const Vec2 a = points[next - 1], b = points[next];
    const float span = b.x - a.x, t = (time - a.x) / span, rest = 1 - t;
    // The tangents' share of a cubic Hermite curve. It vanishes at both points, and with just two
    // points it straightens the smoothstep below into a line.
    const float bend = Tangent(points, next - 1) * rest - Tangent(points, next) * t;
    return a.y + (b.y - a.y) * t * t * (3 - 2 * t) + span * t * rest * bend;
}

} // namespace

float Curve::Evaluate(float time) const {
    return points && !points->empty() ? EvaluateSpline(*points, time) : EvaluateEase(ease, time);
}

} // namespace engine
