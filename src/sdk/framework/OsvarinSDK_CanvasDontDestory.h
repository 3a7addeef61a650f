#pragma once

#include "sdk/core/OsvarinSDK_ConfigData.h"
#include "sdk/framework/OsvarinSDK_SingletonAutoMono.h"

/// The SDK's canvas, which lies over the game and outlasts its scenes. It is in interface units, like the game.
class OsvarinSDK_CanvasDontDestory : public OsvarinSDK_SingletonAutoMono<OsvarinSDK_CanvasDontDestory> {
public:
    /// The screen for which the SDK's own measures are given.
    static Vec2 ReferenceSize() { return OsvarinSDK_ConfigData::isVertical ? Vec2(720, 1280) : Vec2(1280, 720); }
    /// Interface units to one of those, when the two screens are made equally wide or equally high.
    static float ReferenceScale(bool matchWidth = OsvarinSDK_ConfigData::isVertical) {
        return matchWidth ? Screen::Width() / ReferenceSize().x : Screen::Height() / ReferenceSize().y;
    }

    Ref<Node> GetCanvas() const { return &GetNode(); }

    /// The canvas's own component of that kind, added if need be.
    template <class T>
    Ref<T> GetOtherInstance() {
        return GetOrAdd<T>(GetNode());
    }

    /// The same on the canvas's child of that name. If it has none, on a new node: under `pa`, or else persistent.
    template <class T>
    Ref<T> GetOtherInstance(const std::string& name, Ref<Node> pa = {}) {
        for (const Ref<Node>& child : GetNode().Children())
            if (child->name == name) return GetOrAdd<T>(*child);
        return GetOrAdd<T>(*(pa ? *pa : Scenes::Persistent()).AddChild(name));
    }

    template <class T>
    void RemoveOtherInstance() {
        if (const Ref<T> found = GetNode().Get<T>()) found->RemoveComponent();
    }

private:
    void Wake() override { GetNode().layer = 100; }

    template <class T>
    static Ref<T> GetOrAdd(Node& holder) {
        const Ref<T> found = holder.Get<T>();
        return found ? found : holder.AddComponent<T>();
    }
};
