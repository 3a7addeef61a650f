#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Geometry.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace engine {

NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
           OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
           InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce)

/// A function of time: one of the standard eases, or a line drawn through points.
class Curve {
public:
    Curve(Ease ease = Ease::Linear) : ease(ease) {}
    /// Through (time, value) points in order of time. It is smooth, level at every peak and dip so that it never
    /// overshoots a point, and keeps the end values beyond the ends.
    Curve(std::initializer_list<Vec2> points) : points(std::make_shared<std::vector<Vec2>>(points)) {}

    float Evaluate(float time) const;

private:
    Ease ease = Ease::Linear;
    std::shared_ptr<const std::vector<Vec2>> points;
};

} // namespace engine
