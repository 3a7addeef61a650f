#pragma once

/// A plain class of which there is one, made on first use.
template <class T>
class OsvarinSDK_BaseManager {
public:
    static T* GetInstance() {
        static T instance;
        return &instance;
    }
};
