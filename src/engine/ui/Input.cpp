/*
 * Turns reported pointer and key events into one consistent state per frame and into callbacks on
 * nodes. The `Feed` methods only collect, and `Step` takes over all collected keys at once but
 * pointer events only up to the next press or release. It then runs `Press` or `FollowPointer`,
 * and after that `Release`, which reach components through `Offer` and `Notify`. All of it shares
 * the single `state`.
 */
#include "engine/ui/Input.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/DragDrop.h"
#include "engine/ui/PaintOrder.h"

#include <deque>
#include <set>

namespace engine {
namespace {

/// How far the pointer moves before it is offered as a drag.
constexpr float kDragSlop = 10;
/// How far it may stray, when nothing takes the drag, and still click.
constexpr float kClickSlop = 50;

struct PointerEvent {
    enum class Kind { Move, Press, Release } kind;
    Vec2 position;
};

using KeyNames = std::set<std::string, std::less<>>;

// What belongs to one frame: one set is collected while the other is being read.
struct Keys {
    std::vector<Input::Key> down;
    KeyNames namedDown;
    KeyNames namedUp;
    std::string text;
    float wheel = 0;
};

struct State {
    std::deque<PointerEvent> fedPointer;
    Keys fedKeys;
    Keys keys;
    // Outlives the frame, unlike the sets in `Keys`, and changes as soon as a key is fed.
    KeyNames heldKeys;

    Vec2 position;
    bool wentDown = false;
    bool held = false;
    bool wentUp = false;

    Ref<Node> selected;
    Vec2 pressPosition;
    /// Where the pointer was when the drag was last reported.
    Vec2 dragPosition;
    bool dragging = false;
    // The component that took the drag, empty while none has.
    Ref<Component> dragger;
    Ref<Node> hovered;
} state;

/// What a drag carries: the item that was picked up, even by one of its parts, or else what the pointer went down on.
Ref<Node> Carried() {
    if (const Ref<DragDropItem> item = state.dragger.As<DragDropItem>()) return &item->GetNode();
    return state.selected;
}

} // namespace

void Input::FeedMove(Vec2 position) {
    state.fedPointer.push_back({PointerEvent::Kind::Move, position});
}

void Input::FeedPress(Vec2 position) {
    state.fedPointer.push_back({PointerEvent::Kind::Press, position});
}

void Input::FeedRelease(Vec2 position) {
    state.fedPointer.push_back({PointerEvent::Kind::Release, position});
}

void Input::FeedWheel(float notches) {
    state.fedKeys.wheel += notches;
}

void Input::FeedKey(Key key) {
    state.fedKeys.down.push_back(key);
}

void Input::FeedKey(std::string name, bool down) {
    // A key tapped between two steps ends up in both `namedDown` and `namedUp`, though no longer
    // in `heldKeys`.
    if (down)
        state.heldKeys.insert(name);
    else
        state.heldKeys.erase(name);
    (down ? state.fedKeys.namedDown : state.fedKeys.namedUp).insert(std::move(name));
}

void Input::FeedText(std::string_view text) {
    state.fedKeys.text += text;
}

bool Input::IsDrained() {
    return state.fedPointer.empty();
}

bool Input::WentDown() {
    return state.wentDown;
}

bool Input::IsHeld() {
    return state.held;
}

bool Input::WentUp() {
    return state.wentUp;
}

Vec2 Input::Position() {
    return state.position;
}

Ref<Node> Input::Selected() {
    return state.selected;
}

bool Input::IsDragging() {
    return state.dragging;
}

bool Input::KeyWentDown(Key key) {
    return std::find(state.keys.down.begin(), state.keys.down.end(), key) != state.keys.down.end();
}

bool Input::KeyWentDown(std::string_view name) {
    return state.keys.namedDown.contains(name);
}

bool Input::KeyWentUp(std::string_view name) {
    return state.keys.namedUp.contains(name);
}

bool Input::KeyIsHeld(std::string_view name) {
    // A key that went up in this frame still counts, so even a tap that fell between two steps is
    // seen as held once.
    return state.heldKeys.contains(name) || KeyWentUp(name);
}

const std::string& Input::TypedText() {
    return state.keys.text;
}

Ref<Node> Input::NodeAt(Vec2 position) {
    return PaintOrder::HitTest(Scenes::Root(), position);
}

void Input::Reset() {
    // Drops queued events and held keys too, without telling any node that a press or drag is
    // over.
    state = {};
}

void Input::Step() {
    // Leaves an empty set behind, so whatever is fed from here on belongs to the next frame.
    state.keys = std::exchange(state.fedKeys, {});
    state.wentDown = state.wentUp = false;
    // Moves are merged, but a press or release ends the frame's share: move, move, press, release
    // takes two steps, the first ending at the press.
    while (!state.fedPointer.empty() && !state.wentDown && !state.wentUp) {
        const PointerEvent event = state.fedPointer.front();
        state.fedPointer.pop_front();
        state.position = event.position;
        // A second press while held, or a release without a press, only moves the pointer, and the
        // loop goes on.
        state.wentDown = event.kind == PointerEvent::Kind::Press && !state.held;
        state.wentUp = event.kind == PointerEvent::Kind::Release && state.held;
    }

    if (state.wentDown)
        Press();
    else if (state.held)
        FollowPointer();
    // `held` is still true on the frame of the release, so `FollowPointer` has already passed on
    // the last motion before the drag ends.
    if (state.wentUp) Release();

    if (state.keys.wheel != 0 && !state.held)
        Offer(NodeAt(state.position), [](Component& component) { return component.OnWheel(state.keys.wheel); });
}

void Input::Press() {
    state.held = true;
    state.pressPosition = state.dragPosition = state.position;
    // Replaced even when nothing is hit, so that an earlier node cannot receive this press's drag
    // or release.
    state.selected = NodeAt(state.position);
    if (!state.selected) return;

    state.selected->pressed.Raise(true);
    Notify(state.selected, [](Component& component) { component.OnPress(true); });
}

void Input::FollowPointer() {
    const Vec2 travel = state.position - state.pressPosition;
    // Travel of (6, 8) is exactly 10 and not yet a drag, (8, 8) is about 11.3 and is. If nobody
    // takes it, it is offered again in each later frame beyond the slop, with the travel so far.
    if (!state.dragging && travel.Length() > kDragSlop) {
        state.dragger = Offer(state.selected, [&](Component& component) { return component.OnDragStart(travel); });
        state.dragging = static_cast<bool>(state.dragger);
    }
    if (!state.dragger) return;

    // `dragPosition` still holds the point of the press at first, so the first motion includes the
    // slop and the carried node does not lag behind the pointer.
    const Vec2 motion = state.position - std::exchange(state.dragPosition, state.position);
    Guarded("drag", [&] { state.dragger->OnDrag(motion); });
    HoverOver(PaintOrder::HitTest(Scenes::Root(), state.position, Carried().Get()));
}

void Input::HoverOver(Ref<Node> node) {
    if (node == state.hovered) return;
    const Ref<Node> carried = Carried();
    // The old node hears that the drag left before the new one hears that it came. An empty `node`
    // just ends the hovering.
    Notify(std::exchange(state.hovered, node), [&](Component& component) { component.OnDragOut(carried); });
    Notify(node, [&](Component& component) { component.OnDragOver(carried); });
}

void Input::Release() {
    state.held = false;
    const bool dragged = std::exchange(state.dragging, false);
    // Must come before `dragger` is emptied, because `Carried` reads it to name the item.
    HoverOver({});
    if (const Ref<Component> dragger = std::exchange(state.dragger, {})) dragger->Call(&Component::OnDragEnd);

    const Ref<Node> node = state.selected;
    if (!node) return;
    // The end of the press is reported even if no click follows.
    node->pressed.Raise(false);
    Notify(node, [](Component& component) { component.OnPress(false); });

    // Asked again, because the node may have faded or been covered while the pointer was down.
    const auto stillTakes = [&](Vec2 point) { return NodeAt(point) == node; };
    if (dragged || Distance(state.position, state.pressPosition) > kClickSlop) return;
    // The centre is tried as well, so a finger that slid off the node still clicks it if its
    // middle can be hit.
    if (!stillTakes(state.position) && !stillTakes(node->ToScreen().Apply(PaintOrder::ColliderBox(*node).Centre())))
        return;
    Click(node);
}

void Input::Click(const Ref<Node>& node) {
    node->clicked.Raise();
    Notify(node, [](Component& component) { component.OnClick(); });
}

// Asks the node's components and then those of each parent, and returns the first that accepts.
// `Notify` cannot be stopped midway, hence the test of `taker` in the lambda.
Ref<Component> Input::Offer(Ref<Node> node, const std::function<bool(Component&)>& takes) {
    Ref<Component> taker;
    for (; node && !taker; node = node->Parent())
        Notify(node, [&](Component& component) {
            if (!taker && takes(component)) taker = &component;
        });
    return taker;
}

void Input::Notify(const Ref<Node>& node, const std::function<void(Component&)>& call) {
    if (!node) return;
    // Each component is checked just before its own call, so one that an earlier callback stopped
    // is passed over.
    for (const Ref<Component>& component : node->Components())
        if (component->IsRunning()) Guarded("pointer", [&] { call(*component); });
}

} // namespace engine
