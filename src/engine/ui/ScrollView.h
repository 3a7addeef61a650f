#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Scrolls its node's children along one axis, by drags that start on the node or on anything in it, and by the wheel.
/// The node's box is the window; give it `clip` to cut the content off and `hit` to drag from empty places.
/// A drag across the axis is left to whatever scrolls that way.
class ScrollView : public Component {
public:
    NAMED_MEMBER_ENUM(Axis, Horizontal, Vertical)

    /// How far the content is moved, right or up.
    float Offset() const;
    /// Stops any glide.
    void SetOffset(float offset);
    /// Shows the left or top end of the content.
    void ResetPosition();
    /// Eases there; `strength` is how much of the rest of the way it makes up per second.
    void SpringTo(float offset, float strength = kDefaultSpring);
    /// The offset that puts a descendant in the middle of the window.
    float OffsetCentring(const Node& item) const;
    /// The nearest offset that leaves no gap at either end.
    float Clamped(float offset) const;

    bool IsDragging() const { return dragging; }
    bool IsMoving() const { return dragging || velocity != 0 || spring; }
    /// Where the present momentum would leave it.
    float RestingOffset() const;

    Signal<> dragStarted;
    Signal<> dragEnded;
    /// A spring has reached its offset.
    Signal<> arrived;

    const Axis axis = Setting("axis", Axis::Horizontal);
    /// When off it ignores the player, but still goes where it is sent.
    bool scrollable = Setting("scrollable", true);
    /// Space kept before and after the content.
    float padding = Setting("padding", 0.0f);

    // Public so that a `DragScroller` can hand its drags on.
    bool OnDragStart(Vec2 motion) override;
    void OnDrag(Vec2 motion) override;
    void OnDragEnd() override;
    bool OnWheel(float notches) override;

    static constexpr float kDefaultSpring = 13;

private:
    struct Spring {
        float offset;
        float strength;
    };

    void CopySettings(const Component& original) override {
        Keep(original, &ScrollView::scrollable, &ScrollView::padding);
    }
    void Update() override;
    void Move(float offset);
    float Along(Vec2 vector) const { return axis == Axis::Horizontal ? vector.x : vector.y; }
    /// The lowest and the highest offset.
    std::pair<float, float> Limits() const;

    bool dragging = false;
    /// Units a frame.
    float velocity = 0;
    std::optional<Spring> spring;
};

/// Lets drags on this node move a scroll view that it is not inside. Two of these on one node, for views that scroll
/// across each other, each take the drags along their own axis.
class DragScroller : public Component {
public:
    /// Found when it starts, unless set before: the nearest node with the name in the `view` attribute.
    Ref<ScrollView> view;

private:
    void Start() override;
    bool OnDragStart(Vec2 motion) override { return view && view->IsRunning() && view->OnDragStart(motion); }
    void OnDrag(Vec2 motion) override { view->OnDrag(motion); }
    void OnDragEnd() override { view->OnDragEnd(); }
    bool OnWheel(float notches) override { return view && view->IsRunning() && view->OnWheel(notches); }

    std::string viewName = Setting<std::string>("view");
};

} // namespace engine
