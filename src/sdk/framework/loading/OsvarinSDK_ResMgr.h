#pragma once

#include "sdk/framework/OsvarinSDK_BaseManager.h"
#include "sdk/framework/loading/SdkAssets.h"

/// Loads resources from the SDK's folder or from the game's. The clone of a template arrives in the present scene.
class OsvarinSDK_ResMgr : public OsvarinSDK_BaseManager<OsvarinSDK_ResMgr> {
public:
    template <class T>
    using Callback = std::function<void(SdkAsset<T>)>;

    template <class T>
    SdkAsset<T> Load(const std::string& name, bool isCloneGameObj = true, bool isSDKForder = false) {
        return LoadByPath<T>(PathOf(name, isSDKForder), isCloneGameObj);
    }

    template <class T>
    SdkAsset<T> LoadByPath(const std::string& path, bool isCloneGameObj = true) {
        if constexpr (std::same_as<T, Node>)
            if (isCloneGameObj) return SdkAssets<Node>::Instantiate(path);
        return SdkAssets<T>::Find(path);
    }

    /// Everything of the kind in a folder of the game's.
    template <class T>
    std::vector<SdkAsset<T>> LoadAll(const std::string& path) {
        std::vector<SdkAsset<T>> all;
        for (const std::string& file : Resources::List(std::string(SdkAssets<T>::kSources) + PathOf(path, false)))
            if (SdkAsset<T> asset = SdkAssets<T>::Find(file)) all.push_back(std::move(asset));
        return all;
    }

    // These answer on a later frame. For a missing resource they only warn.

    template <class T>
    void LoadAsync(const std::string& name, Callback<T> callback, bool isCloneGameObj = true,
                   bool isSDKForder = false) {
        LoadLater<T>(PathOf(name, isSDKForder), name, std::move(callback), isCloneGameObj);
    }

    template <class T>
    void LoadAsyncByPath(const std::string& path, Callback<T> callback, bool isCloneGameObj = true) {
        LoadLater<T>(path, "", std::move(callback), isCloneGameObj);
    }

private:
    template <class T>
    void LoadLater(std::string path, std::string nameInWarning, Callback<T> callback, bool clone) {
        OnNextFrame([=, this] {
            const SdkAsset<T> asset = LoadByPath<T>(path, clone);
            if (!asset) return Log::Warning(nameInWarning + "资源路径不存在 加载失败");
            if (callback) callback(asset);
        });
    }

    static std::string PathOf(const std::string& name, bool isSDKForder);
    static void OnNextFrame(std::function<void()> call);
};
