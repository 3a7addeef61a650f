#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Sequence.h"

namespace engine {

/// Behaviour on a node. A component is made after the nodes and components below it, so it binds to them, and reads
/// its settings, in its field initialisers:
///
///     Ref<Label> caption = Child<Label>("caption");
///     float speed = Setting("speed", 1.0f);
///
/// Whatever lies above or beside it is looked up from `Wake` or `Start`.
class Component : public Object {
public:
    Component();
    Component(const Component&) = delete;

    Node& GetNode() const { return node; }
    /// Shows or hides the whole node.
    void SetActive(bool value) { node.SetActive(value); }
    bool IsActiveInTree() const { return node.IsActiveInTree(); }
    /// Removes the whole node at the end of the frame.
    void Destroy() { node.Destroy(); }

    /// A disabled component gets no per-frame or pointer callbacks; its sequences go on.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on a node that shows.
    bool IsRunning() const { return running; }
    /// Takes only this component off its node, at the end of the frame.
    void RemoveComponent();

    /// Runs the sequence to its first wait. It ends when the node is hidden or removed, and never starts on a hidden
    /// one.
    SequenceHandle Run(Sequence sequence);
    void StopAllSequences() { ++sequenceGeneration; }
    /// A delayed call. Unlike a sequence, it also comes when the node is hidden.
    SequenceHandle After(float seconds, std::function<void()> call);

    /// The class and the node, for messages.
    std::string Describe() const;

protected:
    template <class T = Node>
    Ref<T> Child(std::string_view path) const {
        return node.Child<T>(path);
    }

    /// For a node that only some of a class's layouts have.
    template <class T = Node>
    Ref<T> OptionalChild(std::string_view path) const {
        const Ref<Node> found = node.Find(path);
        return found ? found->Require<T>() : nullptr;
    }

    /// Every descendant of that name, in layout order; there must be at least one.
    template <class T = Node>
    std::vector<Ref<T>> Children(std::string_view path) const {
        std::vector<Ref<T>> all;
        for (const Ref<Node>& found : node.FindAll(path)) all.push_back(found->Require<T>());
        if (all.empty()) node.Child(path);
        return all;
    }

    /// The node itself as a `T`, or a component listed before this one.
    template <class T>
    Ref<T> Own() const {
        return node.Require<T>();
    }

    /// An attribute of the component's element in the layout.
    template <class T>
    T Setting(std::string_view name, T fallback = {}) const {
        return settings ? settings->Get(name, std::move(fallback)) : fallback;
    }

    /// Where the layout gave a setting, for messages: "file:line, name"; see `Attributes::Place`.
    std::optional<std::string> SettingPlace(std::string_view name) const {
        return settings ? settings->Place(name) : std::nullopt;
    }

    /// For `CopySettings`: takes these fields from the original.
    template <class T, class... Fields>
    void Keep(const Component& original, Fields T::*... fields) {
        T& self = static_cast<T&>(*this);
        const T& from = static_cast<const T&>(original);
        ((self.*fields = from.*fields), ...);
    }

private:
    friend class Input;
    friend class Node;
    friend class Scenes;
    friend struct Task;

    /// Once, when the node first shows.
    virtual void Wake() {}
    virtual void OnEnable() {}
    /// Once, after everything loaded with it has woken, and before its first `Update`.
    virtual void Start() {}
    virtual void Update() { wantsUpdate = false; }
    /// After the frame's sequences and tweens.
    virtual void LateUpdate() { wantsLateUpdate = false; }
    /// On hiding and disabling, and so also before removal.
    virtual void OnDisable() {}
    /// Only if it woke.
    virtual void OnDestroy() {}
    /// On a `standalone` node: a layout failed to build somewhere under it. Heard once the scene has started, or at the
    /// end of the frame, once for each failure; `Layout::LastFailure` says why.
    virtual void OnPartUnbuilt() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// A copy reads its settings from the layout as the original did, and its other fields start afresh. A class
    /// whose settings code may change takes them over here, from an original of the same class, before the copy
    /// wakes:
    ///
    ///     void CopySettings(const Component& original) override { Keep(original, &Toggle::on); }
    virtual void CopySettings(const Component& /*original*/) {}

    virtual void OnPress(bool /*down*/) {}
    virtual void OnClick() {}
    /// Offered to the pressed node and then to its ancestors. Whoever takes the drag hears the rest of it.
    virtual bool OnDragStart(Vec2 /*motion*/) { return false; }
    /// Every frame of the drag, in interface units.
    virtual void OnDrag(Vec2 /*motion*/) {}
    virtual void OnDragEnd() {}
    /// The node that is being dragged came over this one, or left it.
    virtual void OnDragOver(Ref<Node> /*dragged*/) {}
    virtual void OnDragOut(Ref<Node> /*dragged*/) {}
    /// Offered like a drag. Positive is away from the player.
    virtual bool OnWheel(float /*notches*/) { return false; }

    static std::unique_ptr<Component> Create(Node& node, ComponentFactory factory,
                                             std::shared_ptr<const Attributes> settings);
    /// Brings the life-cycle callbacks in line with the node's and the component's switches.
    void RefreshActivity();
    void Call(void (Component::*callback)());

    Node& node;
    std::shared_ptr<const Attributes> settings;
    ComponentFactory factory = nullptr;
    int sequenceGeneration = 0;
    bool enabled = true;
    bool awake = false;
    bool started = false;
    bool running = false;
    bool removed = false;
    /// Cleared by the callbacks' defaults, so a component that has none costs nothing from its second frame on.
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
};

/// Lets a function take a node, a component or a reference to either, and mean the node.
class NodeArg : public Ref<Node> {
public:
    NodeArg() = default;
    NodeArg(Node& node) : Ref(&node) {}
    NodeArg(Node* node) : Ref(node) {}
    NodeArg(const Component* component) : Ref(component ? &component->GetNode() : nullptr) {}
    template <class T>
    NodeArg(const Ref<T>& reference) : NodeArg(reference.Get()) {}
};

} // namespace engine
