#pragma once

#include "engine/Engine.h"
#include "sdk/framework/OsvarinSDK_BaseManager.h"

/// Loads scenes by name. An unknown name is logged, and nothing is called.
class OsvarinSDK_ScenesMgr : public OsvarinSDK_BaseManager<OsvarinSDK_ScenesMgr> {
public:
    using LoadCallback = std::function<void(std::shared_ptr<BackgroundLoad>)>;

    /// `fun` is called at once, while the old scene is still there.
    void LoadScene(const std::string& name, const std::function<void()>& fun = {});
    /// `fun` gets the load a frame after it began. A preloaded scene waits until the load's `held` is cleared.
    void LoadSceneAsyn(const std::string& name, LoadCallback fun = {}, bool isPreLoad = false);
};
