#pragma once

#include "engine/Engine.h"
#include "engine/services/Native.h"

class OsvarinSDK_AndroidUtil {
public:
    static std::string GetStringValue(const std::string& key) { return Read<std::string>("getStringValue", key, ""); }
    static int isOpenInt(const std::string& key) { return Read("getValue2", key, -1); }
    static void Vibrate(int /*s*/) {} // UNBUILT

private:
    template <class T>
    static T Read(std::string_view method, const std::string& key, T fallback) {
        try {
            return Native::CallFor<T>("com.util.JsUtil", method, {key});
        } catch (const NativeError&) {
            return fallback;
        }
    }
};
