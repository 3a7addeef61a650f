/*
 * Makes components and drives their life cycle. `Create` parks the node and settings in `pending`,
 * and the base constructor takes them up while the factory runs, before a subclass's fields are
 * initialised. Afterwards `RefreshActivity` compares the node's and the component's switches with
 * the flags of what was already reported, and sends the callbacks that are due through `Call`.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scenes.h"

namespace engine {
namespace {

/// Handed to the base constructor, so that subclasses need no constructor of their own to reach their node.
struct {
    Node* node = nullptr;
    std::shared_ptr<const Attributes> settings;
} pending;

Node& TakePendingNode() {
    if (!pending.node) throw std::logic_error("a component is made by a layout or by Node::AddComponent");
    return *std::exchange(pending.node, nullptr);
}

// Takes its arguments by value, as the coroutine outlives the call in `After` and references would
// dangle across the wait.
Sequence CallLater(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

} // namespace

Component::Component() : node(TakePendingNode()), settings(std::move(pending.settings)) {
    enabled = Setting("enabled", true);
}

std::unique_ptr<Component> Component::Create(Node& node, ComponentFactory factory,
                                             std::shared_ptr<const Attributes> settings) {
    pending = {&node, std::move(settings)};
    std::unique_ptr<Component> component = factory();
    component->factory = factory;
    return component;
}

void Component::SetEnabled(bool value) {
    enabled = value;
    RefreshActivity();
}

void Component::RemoveComponent() {
    Scenes::RemoveAtEndOfFrame(this);
}

SequenceHandle Component::Run(Sequence sequence) {
    if (node.IsActiveInTree()) return Scheduler::Start(*this, std::move(sequence), Scheduler::Lifetime::WhileShown);
    Log::Warning("a sequence was not started on the hidden " + Describe());
    return {};
}

SequenceHandle Component::After(float seconds, std::function<void()> call) {
    return Scheduler::Start(*this, CallLater(seconds, std::move(call)), Scheduler::Lifetime::WhileOwnerExists);
}

std::string Component::Describe() const {
    return TypeName(typeid(*this)) + " of " + node.Path();
}

void Component::RefreshActivity() {
    // The flag is set before `Wake` runs, so a nested refresh from inside it cannot wake twice.
    if (node.IsActiveInTree() && !removed && !std::exchange(awake, true)) Call(&Component::Wake);

    // Worked out after `Wake`, which may itself disable the component: then neither `OnEnable` nor
    // `Start` is due.
    const bool runs = enabled && !removed && node.IsActiveInTree();
    if (runs == running) return;
    running = runs;
    if (runs && !started) Scenes::StartSoon(*this);
    Call(runs ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Call(void (Component::*callback)()) {
    try {
        (this->*callback)();
    } catch (const std::exception& error) {
        Log::Fault(Describe() + ": " + error.what());
    }
}

} // namespace engine
