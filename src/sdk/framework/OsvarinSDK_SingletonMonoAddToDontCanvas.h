#pragma once

#include "sdk/framework/OsvarinSDK_CanvasDontDestory.h"

/// A component of which there is one, made on first use on the SDK's canvas.
template <class T>
class OsvarinSDK_SingletonMonoAddToDontCanvas : public Component {
public:
    static Ref<T> GetInstance() { return OsvarinSDK_CanvasDontDestory::GetInstance()->GetOtherInstance<T>(); }
};
