#pragma once

#include "sdk/framework/OsvarinSDK_BaseManager.h"
#include "sdk/framework/loading/SdkAssets.h"

#include <set>

/// Loads assets from bundles, which are the folders under content/bundles. A bundle that fails to load is tried again
/// the next time. Templates arrive uncloned.
class OsvarinSDK_ABLoadMgr : public OsvarinSDK_BaseManager<OsvarinSDK_ABLoadMgr> {
public:
    template <class T>
    using Callback = std::function<void(SdkAsset<T>)>;

    /// In a browser the bundles are fetched by request, so that every first load answers on a later frame.
    bool isWebPlayer = false;

    /// `resovel` hears that the bundle is loaded, and nothing of a failure.
    void LoadAB(const std::string& assetBundleName, std::function<void()> resovel);
    void LoadABAsyn(const std::string& assetBundleName, std::function<void()> resovel);

    /// Outside a browser it answers at once, and also when the bundle is missing.
    template <class T>
    void Load(const std::string& resName, const std::string& assetBundleName, Callback<T> resovel,
              bool shouldRelease = false) {
        if (!isWebPlayer) return resovel(LocalLoad<T>(resName, assetBundleName, shouldRelease));
        StartAssetLoad(assetBundleName, Delivery<T>(resName, assetBundleName, resovel), false, shouldRelease);
    }

    template <class T>
    void LoadAsyn(const std::string& resName, const std::string& assetBundleName, Callback<T> resovel,
                  bool shouldRelease = false) {
        StartAssetLoad(assetBundleName, Delivery<T>(resName, assetBundleName, resovel), true, shouldRelease);
    }

    bool IsCached(const std::string& assetBundleName) const { return abCache.contains(assetBundleName); }

private:
    using Action = std::function<void()>;

    template <class T>
    SdkAsset<T> LocalLoad(const std::string& resName, const std::string& bundle, bool shouldRelease) {
        if (!OpenFile(bundle)) return {};
        const SdkAsset<T> asset = SdkAssets<T>::Find(FolderOf(bundle) + "/" + resName);
        SetCached(bundle, !shouldRelease);
        return asset;
    }

    template <class T>
    static Action Delivery(const std::string& resName, const std::string& bundle, Callback<T> resovel) {
        return [resovel, path = FolderOf(bundle) + "/" + resName] { resovel(SdkAssets<T>::Find(path)); };
    }

    static std::string FolderOf(const std::string& bundle) { return "bundles/" + bundle; }
    /// Logs a failure.
    bool OpenFile(const std::string& bundle) const;
    void SetCached(const std::string& bundle, bool cached);

    Sequence LoadAsynABIE(std::string bundle, Action resovel);
    Sequence LocalABFileLoad(std::string bundle, Action resovel);
    void StartAssetLoad(const std::string& bundle, Action deliver, bool isAsyn, bool shouldRelease);
    Sequence LoadAsset(std::string bundle, Action deliver, bool isAsyn, bool shouldRelease);

    std::set<std::string> abCache;
};
