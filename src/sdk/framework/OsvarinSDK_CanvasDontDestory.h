#pragma once

#include "sdk/framework/OsvarinSDK_SingletonAutoMono.h"

/// The SDK's canvas, which lies over the game and outlasts its scenes.
class OsvarinSDK_CanvasDontDestory : public OsvarinSDK_SingletonAutoMono<OsvarinSDK_CanvasDontDestory> {
public:
    Ref<Node> GetCanvas() const { return &GetNode(); }

    /// The canvas's own component of that kind, added if need be.
    template <class T>
    Ref<T> GetOtherInstance() {
        const Ref<T> found = GetNode().Get<T>();
        return found ? found : GetNode().AddComponent<T>();
    }

private:
    void Wake() override { GetNode().layer = 100; }
};
