/*
 * Carries a node with the pointer by moving it under the current scene on a high layer, and on
 * release hands it to the container under the pointer or back to its former parent.
 */
#include "engine/ui/DragDrop.h"

#include "engine/scene/Layout.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Input.h"
#include "engine/ui/PaintOrder.h"

namespace engine {
namespace {

constexpr int kCarriedLayer = 10'000;

} // namespace

REGISTER_COMPONENT(DragDropItem);
REGISTER_COMPONENT(DragDropContainer);

bool DragDropItem::OnDragStart(Vec2 motion) {
    // Equal motion both ways counts as horizontal.
    const Restriction along =
        std::abs(motion.x) >= std::abs(motion.y) ? Restriction::Horizontal : Restriction::Vertical;
    if (restriction != Restriction::None && restriction != along) return false;
    OnDragDropStart();
    return true;
}

void DragDropItem::OnDrag(Vec2 motion) {
    GetNode().SetScreenPosition(GetNode().ScreenPosition() + motion);
}

void DragDropItem::OnDragDropStart() {
    Node& node = GetNode();
    home = node.Parent();
    homeLayer = std::exchange(node.layer, kCarriedLayer);
    node.SetParent(&Scenes::Current());
}

void DragDropItem::OnDragDropEnd() {
    Node& node = GetNode();
    const Ref<Node> surface = PaintOrder::HitTest(Scenes::Root(), Input::Position(), &node);
    const Ref<DragDropContainer> container = surface ? surface->GetAbove<DragDropContainer>() : nullptr;
    // Emptying `home` is what makes `IsCarried` false again.
    const Ref<Node> formerParent = std::exchange(home, {});

    node.layer = homeLayer;
    // The node is destroyed when the chosen parent is empty, as when its former parent has gone
    // meanwhile.
    if (const Ref<Node> parent = container ? container->reparentTarget : formerParent)
        node.SetParent(parent);
    else
        node.Destroy();
}

} // namespace engine
