/*
 * Turns a node tree into placements, then paints from them or tests the pointer against them. One
 * depth-first walk hands transform, alpha, clip and order down the tree, and its callback decides
 * whether a subtree is entered. Painting goes up the order and the hit tests prefer its far end,
 * so what is drawn on top also takes the pointer first.
 */
#include "engine/ui/PaintOrder.h"

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

/// Less than the display can show.
constexpr float kInvisible = 0.002f;

/// Walks the active nodes. `visit` says whether to go on into a node's children.
template <class Visit>
class Walk {
public:
    Walk(const Node& root, Visit visit) : visit(std::move(visit)) { Enter(root, {nullptr, {}, 1, {}, {}}); }

private:
    // The placement comes by value, so what one child changes never reaches its siblings.
    void Enter(const Node& node, Placement placement) {
        auto& [layer, group, depth, index] = placement.order;
        index = ++visited;
        // A node with a layer starts a group of its own. Visited fifth, with layer 2 and depth 3,
        // it gets (2, 5, 3, 5), and a child of depth 1 visited next gets (2, 5, 4, 6).
        if (node.layer) std::tie(layer, group, depth) = std::tuple(*node.layer, index, 0);
        depth += node.depth;
        placement.node = &node;
        placement.toScreen = placement.toScreen * node.ToParent();
        placement.alpha *= Clamp01(node.color.a);
        if (!visit(placement) || node.OwnedChildren().empty()) return;

        // The node has been visited by now, so its clip cuts only its descendants.
        if (node.clips) {
            const Rect box = placement.toScreen.Apply(node.Box());
            placement.clip = placement.clip ? placement.clip->Intersection(box) : box;
            if (placement.clip->IsEmpty()) return;
        }
        placement.toScreen.origin = placement.toScreen.Apply(node.contentOffset);
        for (const auto& child : node.OwnedChildren())
            if (child->IsActive()) Enter(*child, placement);
    }

    Visit visit;
    int visited = 0;
};

bool Takes(const Placement& placement, Vec2 point) {
    const Collider& collider = placement.node->collider;
    if (!collider.enabled || (placement.alpha < kInvisible && !collider.atAnyAlpha)) return false;
    // A node scaled to nothing has no inverse, so this must come before the test below.
    if (placement.toScreen.Determinant() == 0 || (placement.clip && !placement.clip->Contains(point))) return false;
    return PaintOrder::ColliderBox(*placement.node).Contains(placement.toScreen.Inverse().Apply(point));
}

} // namespace

void PaintOrder::Paint(const Node& root, DrawList& list) {
    static std::vector<Placement> widgets;
    widgets.clear();
    Walk(root, [](const Placement& placement) {
        // Alpha can only fall on the way down, so nothing below would show either. The hit tests
        // do go on, since a collider may work at any alpha.
        if (placement.alpha < kInvisible) return false;
        if (placement.node->AsWidget()) widgets.push_back(placement);
        return true;
    });

    // Places in the tree are unique within a walk, so there are no ties for the unstable sort to
    // shuffle.
    const auto inOrder = [](const Placement& a, const Placement& b) { return a.order < b.order; };
    if (!std::is_sorted(widgets.begin(), widgets.end(), inOrder)) std::sort(widgets.begin(), widgets.end(), inOrder);

    for (const Placement& placement : widgets) {
        list.SetClip(placement.clip);
        placement.node->AsWidget()->Draw(list, placement.toScreen, placement.node->color.WithAlpha(placement.alpha));
    }
    list.SetClip(std::nullopt);
}

Ref<Node> PaintOrder::HitTest(const Node& root, Vec2 point, const Node* ignored) {
    std::optional<Placement> front;
    Walk(root, [&](const Placement& placement) {
        if (placement.node == ignored) return false;
        if (Takes(placement, point) && (!front || front->order < placement.order)) front = placement;
        return true;
    });
    return front ? front->node->Get<Node>() : nullptr;
}

std::vector<Ref<Node>> PaintOrder::HitTestAll(const Node& root, Vec2 point) {
    std::vector<Placement> hits;
    Walk(root, [&](const Placement& placement) {
        if (Takes(placement, point)) hits.push_back(placement);
        return true;
    });
    std::ranges::sort(hits, std::greater(), &Placement::order);
    std::vector<Ref<Node>> nodes;
    for (const Placement& hit : hits) nodes.push_back(hit.node->Get<Node>());
    return nodes;
}

Rect PaintOrder::ColliderBox(const Node& node) {
    const Rect box = node.Box();
    const Collider& collider = node.collider;
    // The margin is shared by both sides: a width of 100 with a margin of 20 gives 120, 10 more at
    // each end.
    return Rect::Around(box.Centre() + collider.offset, collider.size.value_or(box.Size()) + collider.margin);
}

} // namespace engine
