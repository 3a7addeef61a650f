#include "engine/ui/CenterOnChild.h"

#include "engine/scene/Layout.h"

namespace engine {
namespace {

/// A drag or flick that would carry the content this far turns the page, even if the old one is still the nearest.
constexpr float kPageTurnDistance = 60;

} // namespace

REGISTER_COMPONENT(CenterOnChild);

void CenterOnChild::Wake() {
    view->dragEnded.Subscribe(this, &CenterOnChild::SettleAfterDrag);
}

void CenterOnChild::CenterOn(NodeArg child) {
    if (!child) return;
    view->SpringTo(view->OffsetCentring(*child), springStrength);
    if (std::exchange(current, child) != child) centred.Raise(child);
}

void CenterOnChild::JumpTo(NodeArg child) {
    view->SetOffset(view->OffsetCentring(*child));
    CenterOn(child);
}

void CenterOnChild::Recenter() {
    CenterOn(Nearest(view->Offset()));
}

void CenterOnChild::TurnPage(float direction) {
    const Ref<Node> from = current ? current : Nearest(view->Offset());
    if (!from) return;
    const Ref<Node> neighbour = Nearest(view->OffsetCentring(*from), direction);
    CenterOn(neighbour ? neighbour : from);
}

void CenterOnChild::SettleAfterDrag() {
    const Ref<Node> nearest = Nearest(view->Offset());
    if (!IsEnabled() || !nearest) return;

    const float carried = view->RestingOffset() - view->OffsetCentring(*nearest);
    if (nearest == current && std::abs(carried) > kPageTurnDistance)
        TurnPage(carried);
    else
        CenterOn(nearest);
}

/// With a `side`, only children that need an offset on that side of the given one count.
Ref<Node> CenterOnChild::Nearest(float offset, float side) const {
    Ref<Node> nearest;
    float shortest = INFINITY;
    for (const auto& child : GetNode().OwnedChildren()) {
        const float way = view->OffsetCentring(*child) - offset;
        if (!child->IsActive() || (side != 0 && way * side <= 0) || std::abs(way) >= shortest) continue;
        nearest = child.get();
        shortest = std::abs(way);
    }
    return nearest;
}

} // namespace engine
