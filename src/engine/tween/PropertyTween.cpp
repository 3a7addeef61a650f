/*
 * A component that moves one property of its node between two values, in a single run, in a loop
 * or to and fro. Update turns counted frames into progress, and Show eases it and writes the
 * value.
 */
#include "engine/tween/PropertyTween.h"

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/scene/Layout.h"

namespace engine {

REGISTER_COMPONENT(PropertyTween);

PropertyTween::PropertyTween() {
    // `property` must be set by now, since it decides the type in which the settings are read.
    if (property == Property::Color)
        SetColors(Setting<Color>("from"), Setting<Color>("to"));
    else
        SetVectors(Setting<Vec2>("from"), Setting<Vec2>("to"));
}

void PropertyTween::Restart() {
    frames = 0;
    // Shows the first value at once, even if a delay follows.
    Show(0);
    SetEnabled(true);
}

void PropertyTween::Update() {
    // Stays 0 during the delay. `seconds` must be above 0.
    const float runs = std::max(0.0f, ++frames * Time::Delta - delay) / seconds;
    switch (style) {
    case Style::Once:
        Show(runs);
        SetEnabled(runs < 1);
        break;
    case Style::Loop: Show(std::fmod(runs, 1.0f)); break;
    // Folds the second run back: 1.25 runs give 1 - 0.25 = 0.75.
    case Style::PingPong: Show(1 - std::abs(std::fmod(runs, 2.0f) - 1)); break;
    }
}

void PropertyTween::Show(float progress) {
    const float eased = curve.Evaluate(progress);
    const Vec2 value = LerpUnclamped(vectors.first, vectors.second, eased);
    Node& node = GetNode();
    switch (property) {
    case Property::Position: node.position = value; break;
    case Property::Scale: node.scale = value; break;
    case Property::Rotation: node.rotation = value.x; break;
    case Property::Alpha: node.color.a = value.x; break;
    case Property::Color: node.color = LerpUnclamped(colors.first, colors.second, eased); break;
    }
}

} // namespace engine
