/*
 * Supplies the 2D arithmetic for points, boxes and the transforms between nested spaces. Rect is
 * made of two Vec2 corners, and Affine of two Vec2 axes and an origin, so both build on Vec2's
 * operators. A point passes from an inner space to an outer one through Apply, operator* joins a
 * chain of spaces into one, and Inverse leads back.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

/// A point or a size. y is up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any mix of ints and floats, as layout arithmetic has both.
    template <class X, class Y>
    constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    float Length() const { return std::hypot(x, y); }

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator*(float k, Vec2 a) { return a * k; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float k) { return *this = *this * k; }
};

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

// Corners are stored as given: nothing swaps them if max lies below min, and such a box counts as
// empty.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // Strict comparisons, so boxes that only share an edge do not overlap, although Contains
    // accepts points on that edge for both.
    constexpr bool Overlaps(const Rect& r) const {
        return min.x < r.max.x && r.min.x < max.x && min.y < r.max.y && r.min.y < max.y;
    }
    constexpr Rect Union(const Rect& r) const {
        return {{std::min(min.x, r.min.x), std::min(min.y, r.min.y)},
                {std::max(max.x, r.max.x), std::max(max.y, r.max.y)}};
    }
    // Boxes that lie apart give an inverted result, which IsEmpty detects: x spans 0..1 and 3..4
    // yield min 3, max 1.
    constexpr Rect Intersection(const Rect& r) const {
        return {{std::max(min.x, r.min.x), std::max(min.y, r.min.y)},
                {std::min(max.x, r.max.x), std::min(max.y, r.max.y)}};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Borders of a box.
struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// Scale, rotation and translation: where the two axes and the origin of a space lie in another.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Positive degrees turn anticlockwise.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const float c = std::cos(radians), s = std::sin(radians);
        // Scale acts before rotation, along the space's own axes: 90 degrees with scale (2, 3)
        // gives axes of about (0, 2) and (-3, 0).
        return {Vec2{c, s} * scale.x, Vec2{-s, c} * scale.y, position};
    }

    constexpr Vec2 ApplyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }

    /// The upright box round the transformed one.
    Rect Apply(const Rect& box) const {
        // The transformed sides may point any way, so their absolute components add up to the
        // extent: a unit square turned 45 degrees needs about 0.707 + 0.707 = 1.414 each way.
        const Vec2 a = xAxis * box.Width(), b = yAxis * box.Height();
        return Rect::Around(Apply(box.Centre()), {std::abs(a.x) + std::abs(b.x), std::abs(a.y) + std::abs(b.y)});
    }

    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// A space scaled to nothing has no inverse; everything then maps to its origin.
    constexpr Affine Inverse() const {
        const float determinant = Determinant();
        // Empty braces mean zero vectors here, not the identity axes of the defaults.
        if (determinant == 0) return {{}, {}, {}};
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        // Needs the inverse axes just set. With scale 2 and origin (6, 0) the new origin is (-3,
        // 0), so (10, 0) maps to x = 5 - 3 = 2.
        inverse.origin = -inverse.ApplyToVector(origin);
        return inverse;
    }

    // Applies `inner` first, so the order of the factors matters.
    friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.ApplyToVector(inner.xAxis), outer.ApplyToVector(inner.yAxis), outer.Apply(inner.origin)};
    }
};

} // namespace engine
