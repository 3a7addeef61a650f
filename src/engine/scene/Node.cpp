/*
 * Places nodes on the screen, moves them between parents, copies, searches and hides them.
 * Transforms and alpha are not cached: each call works them out up the parent chain. Whether a
 * node shows is cached in `activeInTree`, which SetActive and Adopt refresh by marking the subtree
 * first and telling its components after. A change of parent is Detach, which hands over ownership
 * and leaves that flag alone, then Adopt. Destroy only queues the node with Scenes, which removes
 * it at the end of the frame.
 */
#include "engine/scene/Node.h"

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"

#include <numbers>
#include <span>

namespace engine {
namespace {

NAMED_ENUM(Hit, Never, Visible, Always)

void CollectNamed(const Node& node, std::string_view name, std::vector<Ref<Node>>& found) {
    for (const auto& child : node.OwnedChildren()) {
        if (child->name == name) found.emplace_back(child.get());
        CollectNamed(*child, name, found);
    }
}

} // namespace

Node::Node() = default;

// `parent`, `activeInTree` and `doomed` keep their defaults, so a copy starts outside the tree,
// not showing and not queued for removal, whatever the original's state.
Node::Node(const Node& other)
    : Object(other), NodeProperties(other), size(other.size), source(other.source), active(other.active) {}

Node::~Node() {
    Expire();
}

std::unique_ptr<Node> Node::CopySelf() const {
    return std::unique_ptr<Node>(new Node(*this));
}

void Node::Configure(const Attributes& attributes) {
    attributes.Read("name", name);
    attributes.Read("tag", tag);
    attributes.Read("active", active);
    attributes.Read("at", position);
    attributes.Read("scale", scale);
    attributes.Read("rotation", rotation);
    attributes.Read("size", size);
    attributes.Read("pivot", pivot);
    attributes.Read("color", color);
    // Has to follow `color`, which would otherwise overwrite the alpha set here.
    attributes.Read("alpha", color.a);
    attributes.Read("layer", layer);
    attributes.Read("depth", depth);
    attributes.Read("clip", clips);
    attributes.Read("standalone", standalone);

    const Hit hit = attributes.Get("hit", Hit::Never);
    collider.enabled = hit != Hit::Never;
    collider.atAnyAlpha = hit == Hit::Always;
    attributes.Read("hitSize", collider.size);
}

Rect Node::Box() const {
    const Vec2 extent = Size();
    // The y axis points up: a box of 100 by 40 with pivot TopLeft, fraction (0, 1), runs from (0,
    // -40) to (100, 0).
    const Vec2 corner = -extent * PivotFraction(pivot);
    return {corner, corner + extent};
}

float Node::EffectiveAlpha() const {
    return Clamp01(color.a) * (parent ? parent->EffectiveAlpha() : 1);
}

Affine Node::ToParent() const {
    return Affine::From(position, rotation, scale);
}

Affine Node::ToScreen() const {
    return ParentToScreen() * ToParent();
}

Affine Node::ParentToScreen() const {
    // The offset is applied before the parent's own transform, so it is in the parent's units: (0,
    // 30) under a scale of 2 shifts the children by 60.
    return parent ? parent->ToScreen() * Affine{.origin = parent->contentOffset} : Affine{};
}

Vec2 Node::WorldPosition() const {
    return Screen::ToWorld(ScreenPosition());
}

void Node::SetWorldPosition(Vec2 world) {
    SetScreenPosition(Screen::FromWorld(world));
}

void Node::SetActive(bool value) {
    active = value;
    RefreshActivity();
}

// The whole subtree is marked before any callback runs, since callbacks may change the tree again.
void Node::RefreshActivity() {
    std::vector<Ref<Component>> affected;
    MarkActivity(affected);
    for (const Ref<Component>& component : affected)
        if (component) component->RefreshActivity();
}

void Node::MarkActivity(std::vector<Ref<Component>>& affected) {
    // A node without a parent cannot show, so a detached subtree stays asleep. The root's flag is
    // set by hand in Scenes::Root.
    const bool shows = active && parent && parent->activeInTree;
    // Nothing below can change either, since descendants depend on this node only through its
    // flag.
    if (shows == activeInTree) return;

    activeInTree = shows;
    for (const auto& component : components) {
        if (!shows) component->StopAllSequences();
        affected.emplace_back(component.get());
    }
    for (const auto& child : children) child->MarkActivity(affected);
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> snapshot;
    for (const auto& child : children) snapshot.emplace_back(child.get());
    return snapshot;
}

int Node::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& sibling) { return sibling.get() == this; }) -
        siblings.begin());
}

// The node must have a parent. The index counts among the other siblings, after this one is taken
// out: in A B C, moving A to 1 gives B A C, and to 9 gives B C A. Adopt is bypassed, so no
// component wakes or sleeps.
void Node::SetSiblingIndex(int index) {
    Node& holder = *Parent();
    std::unique_ptr<Node> self = Detach();
    parent = &holder;
    holder.children.insert(holder.children.begin() + std::clamp(index, 0, holder.ChildCount()), std::move(self));
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::string Node::Path() const {
    const std::string above = parent ? parent->Path() : "";
    // Unnamed nodes add no slash: "", "", "menu", "ok" gives "menu/ok".
    return above.empty() || name.empty() ? above + name : above + '/' + name;
}

void Node::SetParent(Ref<Node> newParent) {
    if (newParent == parent) return;
    if (newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot go under itself");

    // Both spaces are measured while the node still hangs under its old parent. If either is
    // squashed flat, the local values stay as they are. The values are settled before Adopt, so
    // components that wake there see the final place.
    const Affine from = ParentToScreen();
    const Affine to = newParent->ToScreen() * Affine{.origin = newParent->contentOffset};
    if (from.Determinant() != 0 && to.Determinant() != 0) MoveInto(to.Inverse() * from);
    newParent->Adopt(Detach());
}

void Node::MoveInto(const Affine& change) {
    position = change.Apply(position);

    // Parents that differ only in place and size: exact, as this is nearly every move.
    const float grown = change.xAxis.x;
    if (change.xAxis.y == 0 && change.yAxis.x == 0 && change.yAxis.y == grown && grown > 0) {
        scale = scale * grown;
        return;
    }

    const Affine shape = change * Affine::From({}, rotation, scale);
    const float length = shape.xAxis.Length();
    // A flattened shape has no direction to read a turn from, so only the lengths carry over and
    // the rotation stays.
    if (shape.Determinant() == 0 || length == 0) {
        scale = scale * Vec2{change.xAxis.Length(), change.yAxis.Length()};
        return;
    }
    // Unless the new space is a mirror image of the old, a flip stays a flip. If it is, one axis turns over: the one
    // that turns the node the least, x on a tie. A shear, which unequal scales under a turn make, cannot be kept.
    const float kept = scale.x < 0 ? -length : length;
    const float xScales[] = {-kept, kept};
    float best = INFINITY;
    // The kept sign is last, so it alone is tried unless the change mirrors. Mirroring x with no
    // turn and scale (1, 1): -1 gives a turn of 0 and scale (-1, 1); then 1 would need 180 degrees
    // and loses.
    for (const float xScale : std::span(xScales).last(change.Determinant() < 0 ? 2 : 1)) {
        const Vec2 along = shape.xAxis / xScale;
        // The remainder takes the short way round: from 170 to -170 is 20, not -340.
        const float turn =
            std::remainder(std::atan2(along.y, along.x) * 180 / std::numbers::pi_v<float> - rotation, 360);
        if (std::abs(turn) >= std::abs(best)) continue;
        best = turn;
        scale = {xScale, shape.yAxis.y * along.x - shape.yAxis.x * along.y};
    }
    rotation += best;
}

// Needs a parent. The pointer is moved out before its slot is erased, or the erase would destroy
// the node. A caller that drops the result destroys the subtree.
std::unique_ptr<Node> Node::Detach() {
    const auto slot = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*slot);
    parent->children.erase(slot);
    parent = nullptr;
    return self;
}

Ref<Node> Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *children.emplace_back(std::move(child));
    adopted.parent = this;
    // Comes after `parent` is set, which MarkActivity reads. A move between two showing parents
    // leaves the flag equal, so nothing wakes again.
    adopted.RefreshActivity();
    return &adopted;
}

Ref<Node> Node::Clone(Ref<Node> newParent) const {
    return (newParent ? newParent : Parent())->Adopt(DetachedCopy());
}

std::unique_ptr<Node> Node::DetachedCopy() const {
    std::unique_ptr<Node> copy = CopySelf();
    for (const auto& child : children)
        if (!child->doomed) copy->Adopt(child->DetachedCopy());
    for (const auto& component : components) {
        // The copy has no parent yet, so attaching wakes nothing, and the settings below are in
        // place before it can.
        Component& made = copy->Attach(component->factory, component->settings);
        made.enabled = component->enabled;
        made.CopySettings(*component);
    }
    return copy;
}

void Node::Destroy() {
    // Repeated calls queue the node once.
    if (!std::exchange(doomed, true)) Scenes::RemoveAtEndOfFrame(this);
}

void Node::DestroyChildren() {
    for (const auto& child : children) child->Destroy();
}

// Only the nearest match for the first name is followed: if it holds no match for the rest, the
// result is absent even when a farther one does. The search goes level by level and skips the node
// itself.
Ref<Node> Node::Find(std::string_view path) const {
    if (const size_t slash = path.find('/'); slash != path.npos) {
        const Ref<Node> first = Find(path.substr(0, slash));
        return first ? first->Find(path.substr(slash + 1)) : nullptr;
    }
    std::vector<const Node*> queue{this};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children) {
            if (child->name == path) return child.get();
            if (!child->children.empty()) queue.push_back(child.get());
        }
    }
    return {};
}

std::vector<Ref<Node>> Node::FindAll(std::string_view path) const {
    std::vector<Ref<Node>> found;
    const size_t slash = path.rfind('/');
    if (slash == path.npos)
        CollectNamed(*this, path, found);
    else if (const Ref<Node> holder = Find(path.substr(0, slash)))
        CollectNamed(*holder, path.substr(slash + 1), found);
    return found;
}

Component& Node::Attach(ComponentFactory factory, std::shared_ptr<const Attributes> settings) {
    Component& component = *components.emplace_back(Component::Create(*this, factory, std::move(settings)));
    component.RefreshActivity();
    return component;
}

std::vector<Ref<Component>> Node::Components() const {
    std::vector<Ref<Component>> snapshot;
    for (const auto& component : components) snapshot.emplace_back(component.get());
    return snapshot;
}

void Node::Remove(const Component& component) {
    std::erase_if(components, [&](const auto& held) { return held.get() == &component; });
}

void Node::FailToBind(const std::string& problem) const {
    throw LayoutError((source ? source->Origin() + ": " : "") + problem + " in \"" + name + "\"");
}

} // namespace engine
