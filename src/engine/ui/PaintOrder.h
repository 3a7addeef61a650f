#pragma once

#include "engine/scene/Node.h"

namespace engine {

class DrawList;

/// Where and how a node appears on the screen.
struct Placement {
    const Node* node;
    Affine toScreen;
    float alpha;
    std::optional<Rect> clip;
    /// Greater is in front.
    std::tuple<int, int, int, int> order;
};

/// The one back-to-front order that both painting and the pointer go by: layer, group, depth, place in the tree.
class PaintOrder {
public:
    static void Paint(const Node& root, DrawList& list);

    /// The frontmost node whose collider takes the pointer there, leaving out the subtree of `ignored`.
    static Ref<Node> HitTest(const Node& root, Vec2 point, const Node* ignored = nullptr);
    /// All of them, from the front.
    static std::vector<Ref<Node>> HitTestAll(const Node& root, Vec2 point);

    /// A node's collider, in its own space.
    static Rect ColliderBox(const Node& node);
};

} // namespace engine
