/*
 * Moves a node's content offset in answer to drags, the wheel and calls from code. At most one of
 * three things drives it: a drag, a spring towards a goal, or a glide on the velocity that a drag
 * left. `Update` runs the last two and turns a glide that passes an end into a spring back. The
 * limits are measured afresh from the children at each use, so content may change at any time.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/scene/Layout.h"
#include "engine/ui/CenterOnChild.h"

namespace engine {
namespace {

/// The share of its speed that a glide keeps from frame to frame.
constexpr float kGlide = 0.93f;
/// The share of the pointer's motion that the content follows beyond its ends.
constexpr float kOverscrollGrip = 0.4f;
constexpr float kWheelStep = 110;
/// Less than this, in units, is no longer worth moving.
constexpr float kAtRest = 0.25f;

/// A child that has a size stands for its whole subtree, so a page's overhanging scenery does not stretch the content.
void GrowBounds(const Node& holder, const Affine& toContent, std::optional<Rect>& bounds) {
    for (const auto& child : holder.OwnedChildren()) {
        if (!child->IsActive() || child->IsDoomed()) continue;
        const Affine transform = toContent * child->ToParent();
        // A child without a size is only a holder, so its own children are measured instead.
        if (child->Box().IsEmpty()) {
            GrowBounds(*child, transform, bounds);
            continue;
        }
        const Rect box = transform.Apply(child->Box());
        bounds = bounds ? bounds->Union(box) : box;
    }
}

} // namespace

REGISTER_COMPONENT(ScrollView);
REGISTER_COMPONENT(DragScroller);

float ScrollView::Offset() const {
    return Along(GetNode().contentOffset);
}

void ScrollView::Move(float offset) {
    GetNode().contentOffset = axis == Axis::Horizontal ? Vec2(offset, 0) : Vec2(0, offset);
}

void ScrollView::SetOffset(float offset) {
    velocity = 0;
    spring.reset();
    Move(offset);
}

// The highest offset pushes content furthest right and so shows its left end, while the lowest
// shows the top.
void ScrollView::ResetPosition() {
    const auto [lowest, highest] = Limits();
    SetOffset(axis == Axis::Horizontal ? highest : lowest);
}

void ScrollView::SpringTo(float offset, float strength) {
    velocity = 0;
    spring = {offset, strength};
}

float ScrollView::OffsetCentring(const Node& item) const {
    Vec2 point = item.position;
    // The item must be inside this node, or the climb runs past the root.
    for (Ref<Node> holder = item.Parent(); holder != &GetNode(); holder = holder->Parent())
        point = holder->ToParent().Apply(point);
    return Along(GetNode().Box().Centre() - point);
}

std::pair<float, float> ScrollView::Limits() const {
    std::optional<Rect> content;
    GrowBounds(GetNode(), {}, content);
    if (!content) return {0, 0};

    const Rect window = GetNode().Box();
    // Offsets are measured from unscrolled content. For a window from -100 to 100, content from 0
    // to 500 and padding of 10, they run from -410 to -90.
    const float lowest = Along(window.max - content->max) - padding;
    const float highest = Along(window.min - content->min) + padding;
    if (lowest <= highest) return {lowest, highest};
    // Content that fits stays at the left or the top.
    const float start = axis == Axis::Horizontal ? highest : lowest;
    return {start, start};
}

float ScrollView::Clamped(float offset) const {
    const auto [lowest, highest] = Limits();
    return std::clamp(offset, lowest, highest);
}

float ScrollView::RestingOffset() const {
    // The sum of a glide's shrinking steps: a velocity of 7 carries about 100 units further. The
    // result may lie beyond the ends.
    return spring ? spring->offset : Offset() + velocity / (1 - kGlide);
}

bool ScrollView::OnDragStart(Vec2 motion) {
    const bool sideways = std::abs(motion.x) >= std::abs(motion.y);
    if (!scrollable || sideways != (axis == Axis::Horizontal)) return false;
    // Setting the same offset moves nothing but stops any glide or spring.
    SetOffset(Offset());
    dragging = true;
    dragStarted.Raise();
    return true;
}

void ScrollView::OnDrag(Vec2 motion) {
    const float step = Along(GetNode().ToScreen().Inverse().ApplyToVector(motion));
    // Beyond an end, a step of 10 moves the content by 4.
    Move(Offset() + step * (Clamped(Offset()) == Offset() ? 1 : kOverscrollGrip));
    // Blending evens out jerky motion: steps of 10 from rest give 4, then 6.4.
    velocity = Lerp(velocity, step, 0.4f);
}

void ScrollView::OnDragEnd() {
    dragging = false;
    // Within the limits the velocity is left for `Update` to glide on. The signal comes last, so a
    // listener can replace this spring with its own.
    if (Clamped(Offset()) != Offset()) SpringTo(Clamped(Offset()));
    dragEnded.Raise();
}

bool ScrollView::OnWheel(float notches) {
    if (!scrollable) return false;
    const float forward = axis == Axis::Horizontal ? notches : -notches;
    dragStarted.Raise();
    if (const Ref<CenterOnChild> pager = GetNode().Get<CenterOnChild>(); pager && pager->IsRunning())
        pager->TurnPage(forward);
    else
        SpringTo(Clamped(RestingOffset() + forward * kWheelStep));
    return true;
}

void ScrollView::Update() {
    if (dragging) return;
    if (spring) {
        // The default strength closes about 22% of the gap per frame at 60 frames a second.
        Move(Lerp(Offset(), spring->offset, spring->strength * Time::Delta));
        if (std::abs(spring->offset - Offset()) > kAtRest) return;
        // Lands exactly and clears the spring before the signal, so a listener may start a new
        // one.
        SetOffset(spring->offset);
        arrived.Raise();
    } else if (velocity != 0) {
        Move(Offset() + velocity);
        velocity = std::abs(velocity) > kAtRest ? velocity * kGlide : 0;
        if (Clamped(Offset()) != Offset()) SpringTo(Clamped(Offset()));
    }
}

void DragScroller::Start() {
    // Searches below each ancestor in turn, starting from this node, and stops at the first match.
    // A view set beforehand or an empty name skips the search.
    for (Ref<Node> around = &GetNode(); around && !view && !viewName.empty(); around = around->Parent())
        if (const Ref<Node> named = around->Find(viewName)) view = named->Require<ScrollView>();
}

} // namespace engine
