/*
 * A bundle counts as loaded once its folder has been found; `abCache` then keeps its name, which
 * spares later calls the search and the waiting. Outside a browser `LoadAB` answers within the
 * call, while the other loads here run as sequences on the controller of `OsvarinSDK_MonoMgr`. In
 * these, a missing folder is logged and ends the sequence without a callback.
 */
#include "sdk/framework/loading/OsvarinSDK_ABLoadMgr.h"

#include "sdk/framework/loading/OsvarinSDK_MonoMgr.h"

namespace {

constexpr std::string_view kRequestError = "404 Not Found";

void StartSequence(Sequence sequence) {
    OsvarinSDK_MonoMgr::GetInstance()->StartSequence(std::move(sequence));
}

} // namespace

void OsvarinSDK_ABLoadMgr::LoadAB(const std::string& assetBundleName, Action resovel) {
    if (isWebPlayer) return StartSequence(LocalABFileLoad(assetBundleName, std::move(resovel)));
    if (!OpenFile(assetBundleName)) return;
    SetCached(assetBundleName, true);
    resovel();
}

void OsvarinSDK_ABLoadMgr::LoadABAsyn(const std::string& assetBundleName, Action resovel) {
    StartSequence(isWebPlayer ? LocalABFileLoad(assetBundleName, resovel) : LoadAsynABIE(assetBundleName, resovel));
}

bool OsvarinSDK_ABLoadMgr::OpenFile(const std::string& bundle) const {
    if (IsCached(bundle) || Resources::FindFolder(FolderOf(bundle))) return true;
    Log::Info("Failed to load AssetBundle!");
    return false;
}

void OsvarinSDK_ABLoadMgr::SetCached(const std::string& bundle, bool cached) {
    if (cached)
        abCache.insert(bundle);
    else
        abCache.erase(bundle);
}

Sequence OsvarinSDK_ABLoadMgr::LoadAsynABIE(std::string bundle, Action resovel) {
    // A cached bundle skips the wait, so its callback does not need another frame.
    if (!IsCached(bundle)) co_await NextFrame();
    if (!OpenFile(bundle)) co_return;
    SetCached(bundle, true);
    resovel();
}

Sequence OsvarinSDK_ABLoadMgr::LocalABFileLoad(std::string bundle, Action resovel) {
    if (!IsCached(bundle)) {
        co_await NextFrame();
        if (!Resources::FindFolder(FolderOf(bundle)))
            co_return Log::Info(fmt::format("AB包:{} 加载失败:{}", bundle, kRequestError));
        co_await NextFrame();
        SetCached(bundle, true);
    }
    resovel();
}

void OsvarinSDK_ABLoadMgr::StartAssetLoad(const std::string& bundle, Action deliver, bool isAsyn, bool shouldRelease) {
    StartSequence(LoadAsset(bundle, std::move(deliver), isAsyn, shouldRelease));
}

// An uncached bundle in a browser takes three frames with `isAsyn` and two without; a cached one
// takes one or none.
Sequence OsvarinSDK_ABLoadMgr::LoadAsset(std::string bundle, Action deliver, bool isAsyn, bool shouldRelease) {
    if (!IsCached(bundle)) {
        co_await NextFrame();
        if (isWebPlayer && !Resources::FindFolder(FolderOf(bundle))) co_return Log::Info(kRequestError);
        if (!OpenFile(bundle)) co_return;
        if (isWebPlayer) co_await NextFrame();
        if (!shouldRelease) SetCached(bundle, true);
    }
    if (isAsyn) co_await NextFrame();
    deliver();
    // This also drops a mark that an earlier load left, so the next load opens the bundle anew.
    if (shouldRelease) SetCached(bundle, false);
}
