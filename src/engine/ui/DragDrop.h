#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A node that the player can pick up and drop. While it is carried it is in front of everything and cut off by
/// nothing, and the nodes under the pointer hear `OnDragOver` and `OnDragOut`.
class DragDropItem : public Component {
public:
    /// Which first motion picks it up; any other is left to the scroll view round it.
    NAMED_MEMBER_ENUM(Restriction, None, Horizontal, Vertical)

    Restriction restriction = Setting("restriction", Restriction::None);
    bool IsCarried() const { return static_cast<bool>(home); }

protected:
    /// An override calls these.
    virtual void OnDragDropStart();
    /// Leaves the node where it was let go: under the target of the container there, else under its former parent.
    virtual void OnDragDropEnd();

private:
    void CopySettings(const Component& original) override { Keep(original, &DragDropItem::restriction); }
    bool OnDragStart(Vec2 motion) override;
    void OnDrag(Vec2 motion) override;
    void OnDragEnd() override { OnDragDropEnd(); }

    Ref<Node> home;
    std::optional<int> homeLayer;
};

/// Takes in an item that is dropped on its node, or on anything in it.
class DragDropContainer : public Component {
public:
    /// The item's new parent.
    Ref<Node> reparentTarget = &GetNode();
};

} // namespace engine
