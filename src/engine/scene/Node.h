#pragma once

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Attributes.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Component;
class Widget;

/// The point of a node's box that lies on its position.
NAMED_ENUM(Pivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// Where a pivot lies in a box, from (0, 0) at the bottom left to (1, 1).
constexpr Vec2 PivotFraction(Pivot pivot) {
    return {ToInt(pivot) % 3 / 2.0f, 1 - ToInt(pivot) / 3 / 2.0f};
}

/// The area in which a node takes the pointer.
struct Collider {
    bool enabled = false;
    /// Otherwise a node that cannot be seen cannot be hit.
    bool atAnyAlpha = false;
    /// The node's own box unless given.
    std::optional<Vec2> size;
    /// Added to the width and height.
    Vec2 margin;
    Vec2 offset;
};

/// The values of a node that are free to change, and that a copy keeps.
struct NodeProperties {
    std::string name;
    std::string tag;

    /// In the parent's space.
    Vec2 position;
    Vec2 scale{1, 1};
    /// Degrees, anticlockwise.
    float rotation = 0;
    Pivot pivot = Pivot::Center;
    /// Tints this node alone, but its alpha multiplies down the tree.
    Color color;

    /// Paints, and takes taps, as one group above all lower layers and above earlier groups of the same layer.
    std::optional<int> layer;
    /// Order within the group; adds up down the tree. Equal depths go in tree order.
    int depth = 0;
    /// Cuts descendants off at this node's box.
    bool clips = false;
    /// Moves the children without moving the box: this is what scrolls.
    Vec2 contentOffset;

    Collider collider;
    /// A part of the scene that can do without what is built under it, as a popup can: a layout that fails to build
    /// anywhere below is this node's to answer for, in its components' `OnPartUnbuilt`, and the scene is whole.
    bool standalone = false;
};

using ComponentFactory = std::unique_ptr<Component> (*)();

/// An object of the scene tree: a box with a transform, children and components. A parent owns its children.
class Node : public Object, public NodeProperties {
public:
    Node();
    ~Node() override;

    /// The pointer went down and came up on this node without dragging.
    Signal<> clicked;
    /// The pointer went down on this node (true), or came up again anywhere (false).
    Signal<bool> pressed;

    virtual Vec2 Size() const { return size; }
    virtual void SetSize(Vec2 value) { size = value; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetWidth(float width) { SetSize({width, size.y}); }
    void SetHeight(float height) { SetSize({size.x, height}); }
    /// The box in the node's own space.
    Rect Box() const;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    /// With the ancestors' alpha multiplied in.
    float EffectiveAlpha() const;
    void SetScale(float uniform) { scale = {uniform, uniform}; }

    Affine ToParent() const;
    /// From this node's space to interface units.
    Affine ToScreen() const;
    /// From the space that `position` is in to interface units.
    Affine ParentToScreen() const;
    Vec2 ScreenPosition() const { return ParentToScreen().Apply(position); }
    void SetScreenPosition(Vec2 units) { position = ParentToScreen().Inverse().Apply(units); }
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 world);

    /// The node's own switch.
    bool IsActive() const { return active; }
    /// Active itself, in a scene, and under no inactive ancestor.
    bool IsActiveInTree() const { return activeInTree; }
    /// Hiding ends the sequences of the whole subtree. Showing wakes what has not woken yet.
    void SetActive(bool value);

    Ref<Node> Parent() const { return parent; }
    /// A snapshot, so the tree may be changed while going through it.
    std::vector<Ref<Node>> Children() const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Node> ChildAt(int index) const { return children.at(index).get(); }
    /// For walks that leave the tree alone.
    const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsWithin(const Node& ancestor) const;
    /// The names from the scene's root down, joined by '/'.
    std::string Path() const;

    /// Keeps the node's place, size, turn and mirroring on the screen.
    void SetParent(Ref<Node> newParent);

    /// Makes an empty child: a plain node, a sprite, a label.
    template <class T = Node>
    Ref<T> AddChild(std::string childName) {
        auto child = std::make_unique<T>();
        child->name = std::move(childName);
        return Adopt(std::move(child)).template As<T>();
    }
    /// Takes a detached subtree as the last child. If it shows there, its components wake inside this call.
    Ref<Node> Adopt(std::unique_ptr<Node> child);

    /// A deep copy as the last child of `newParent` (by default, of the same parent). Nodes keep their values;
    /// components are made anew, so they bind to the copy's nodes and start with fresh run-time fields, but keep
    /// their settings as they now are.
    Ref<Node> Clone(Ref<Node> newParent = {}) const;
    /// The same, still outside the tree: nothing has woken yet.
    std::unique_ptr<Node> DetachedCopy() const;

    /// Removes the subtree at the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool IsDoomed() const { return doomed; }

    /// The nearest descendant of that name; "a/b" is the nearest b under the nearest a. Absent if there is none.
    Ref<Node> Find(std::string_view path) const;
    /// Every descendant of that name, in tree order; "a/b" is every b under the nearest a.
    std::vector<Ref<Node>> FindAll(std::string_view path) const;

    /// This node as a `T`, or its first component that is one; absent if neither.
    template <class T>
    Ref<T> Get() const {
        if constexpr (std::derived_from<T, Node>) {
            return dynamic_cast<T*>(const_cast<Node*>(this));
        } else {
            for (const auto& component : components)
                if (T* found = dynamic_cast<T*>(component.get())) return found;
            return {};
        }
    }

    /// Like `Find` and `Get`, but for what must be there: throws a `LayoutError` otherwise.
    template <class T = Node>
    Ref<T> Child(std::string_view path) const {
        const Ref<Node> node = Find(path);
        if (!node) FailToBind("no node \"" + std::string(path) + "\"");
        return node->Require<T>();
    }

    template <class T>
    Ref<T> Require() const {
        const Ref<T> found = Get<T>();
        if (!found) FailToBind("no " + TypeName(typeid(T)));
        return found;
    }

    /// Every `T` of this node and its descendants, in tree order.
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> all;
        if (Ref<T> own = Get<T>()) all.push_back(own);
        for (const auto& child : children)
            for (Ref<T>& found : child->GetAll<T>()) all.push_back(std::move(found));
        return all;
    }

    /// The `T` of this node or of the nearest ancestor that has one.
    template <class T>
    Ref<T> GetAbove() const {
        for (const Node* node = this; node; node = node->parent)
            if (Ref<T> found = node->Get<T>()) return found;
        return {};
    }

    /// If the node shows, the component wakes inside this call.
    template <class T>
    Ref<T> AddComponent() {
        return dynamic_cast<T*>(&Attach([]() -> std::unique_ptr<Component> { return std::make_unique<T>(); }, nullptr));
    }
    Component& Attach(ComponentFactory factory, std::shared_ptr<const Attributes> settings);
    std::vector<Ref<Component>> Components() const;

    /// Takes its values from an element of a layout. A subclass reads its own attributes after calling this.
    virtual void Configure(const Attributes& attributes);
    virtual const Widget* AsWidget() const { return nullptr; }

protected:
    /// Copies the values, not the children, components or listeners.
    Node(const Node& other);
    /// Every subclass overrides this with its own copy.
    virtual std::unique_ptr<Node> CopySelf() const;

    Vec2 size;

private:
    friend class Scenes;
    friend class Layout;

    void RefreshActivity();
    /// Keeps the node where it is on the screen when its parent's space becomes another; `change` maps the old into
    /// the new.
    void MoveInto(const Affine& change);
    void MarkActivity(std::vector<Ref<Component>>& affected);
    std::unique_ptr<Node> Detach();
    void Remove(const Component& component);
    [[noreturn]] void FailToBind(const std::string& problem) const;

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    /// The layout element that the node was made from, for error messages.
    std::shared_ptr<const Attributes> source;
    bool active = true;
    bool activeInTree = false;
    bool doomed = false;
};

} // namespace engine
