#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"

namespace engine {

/// An idle motion that a layout gives a node: a bob, a pulse, a spin. It plays while it is enabled, apart from the
/// node's other tweens.
///
///     <PropertyTween property="position" from="0 0" to="0 8" seconds="0.6"/>
class PropertyTween : public Component {
public:
    NAMED_MEMBER_ENUM(Property, Position, Scale, Rotation, Alpha, Color)
    NAMED_MEMBER_ENUM(Style, Once, Loop, PingPong)

    PropertyTween();

    void SetColors(Color from, Color to) { colors = {from, to}; }
    void SetVectors(Vec2 from, Vec2 to) { vectors = {from, to}; }
    /// Enables it and starts from the beginning.
    void Restart();

    float seconds = Setting("seconds", 1.0f);
    float delay = Setting("delay", 0.0f);

private:
    void CopySettings(const Component& original) override {
        Keep(original, &PropertyTween::seconds, &PropertyTween::delay, &PropertyTween::vectors, &PropertyTween::colors);
    }
    void Update() override;
    void Show(float progress);

    Property property = Setting("property", Property::Position);
    Style style = Setting("style", Style::PingPong);
    Curve curve = Setting("ease", style == Style::PingPong ? Ease::InOutSine : Ease::Linear);
    /// Single numbers are held in x.
    std::pair<Vec2, Vec2> vectors;
    std::pair<Color, Color> colors;
    int frames = 0;
};

} // namespace engine
