#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Shows a share of its "fill" by narrowing the clipping "window" round it, so a rounded fill keeps its shape.
class ProgressBar : public Component {
public:
    float Value() const { return window->Width() / fill->Width(); }
    void SetValue(float share) { window->SetWidth(fill->Width() * std::clamp(share, 0.0f, 1.0f)); }

private:
    Ref<Node> window = Child("window");
    Ref<Node> fill = Child("fill");
};

} // namespace engine
