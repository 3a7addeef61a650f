#pragma once

#include "engine/Engine.h"

/// A component of which there is one, made on first use on a persistent node named after it.
template <class T>
class OsvarinSDK_SingletonAutoMono : public Component {
public:
    static Ref<T> GetInstance() {
        static Ref<T> instance;
        if (!instance) instance = Scenes::Persistent().AddChild(TypeName(typeid(T)))->template AddComponent<T>();
        return instance;
    }
};
