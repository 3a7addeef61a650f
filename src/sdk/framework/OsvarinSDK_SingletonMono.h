#pragma once

#include "engine/Engine.h"

/// A component of which a scene places one. It is absent until that wakes.
template <class T>
class OsvarinSDK_SingletonMono : public Component {
public:
    static Ref<T> GetInstance() { return instance; }

protected:
    void Wake() override { instance = static_cast<T*>(this); }

private:
    static inline Ref<T> instance;
};
