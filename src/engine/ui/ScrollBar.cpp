/*
 * Each frame, fits the thumb to the view's window and content, and hides the bar when the range is
 * under one unit.
 */
#include "engine/ui/ScrollBar.h"

#include "engine/core/Math.h"
#include "engine/scene/Layout.h"

namespace engine {

REGISTER_COMPONENT(ScrollBar);

void ScrollBar::Start() {
    view = GetNode().Parent()->Child<ScrollView>(viewName);
}

void ScrollBar::LateUpdate() {
    constexpr float kFar = std::numeric_limits<float>::max();
    const float lowest = view->Clamped(-kFar);
    const float range = view->Clamped(kFar) - lowest;
    GetNode().SetAlpha(range >= 1 ? 1 : 0);
    if (range < 1) return;

    const bool sideways = view->axis == ScrollView::Axis::Horizontal;
    const float window = sideways ? view->GetNode().Width() : view->GetNode().Height();
    // A window of 300 with a range of 600 leaves two thirds of the bar as slack, so the thumb
    // fills one third.
    const Vec2 slack =
        (sideways ? Vec2(GetNode().Width(), 0) : Vec2(0, GetNode().Height())) * (range / (window + range));
    thumb->SetSize(GetNode().Size() - slack);
    // The lowest offset shows the right or top end, so it puts the thumb there.
    thumb->position = slack * (0.5f - Clamp01((view->Offset() - lowest) / range));
}

} // namespace engine
