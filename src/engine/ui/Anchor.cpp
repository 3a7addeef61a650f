#include "engine/ui/Anchor.h"

#include "engine/scene/Layout.h"

namespace engine {

REGISTER_COMPONENT(Anchor);

void Anchor::FindTarget() {
    for (Ref<Node> around = &GetNode(); around && !target; around = around->Parent())
        target = around->name == targetName ? around : around->Find(targetName);
    if (target) return;
    SetEnabled(false);
    throw LayoutError("no node \"" + targetName + "\" to anchor to");
}

void Anchor::Refresh() {
    if (!target) FindTarget();
    Node& node = GetNode();
    // Siblings share a space, so they stay right even while an ancestor is scaled to nothing.
    const Affine toParent =
        target->Parent() == node.Parent() ? target->ToParent() : node.ParentToScreen().Inverse() * target->ToScreen();
    const Rect box = toParent.Apply(target->Box());

    node.position = box.min + box.Size() * PivotFraction(side) + offset;
    if (fit) node.SetSize(box.Size() + *fit);
}

} // namespace engine
