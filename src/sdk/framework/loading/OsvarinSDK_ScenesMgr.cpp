/*
 * Turns scene names into indexes and loads by index, either at once or in a sequence run by
 * `OsvarinSDK_MonoMgr`. Both ways go through `FindScene`, so an unknown name ends there with an
 * error in the log.
 */
#include "sdk/framework/loading/OsvarinSDK_ScenesMgr.h"

#include "sdk/framework/OsvarinSDK_EventCenter.h"
#include "sdk/framework/loading/OsvarinSDK_MonoMgr.h"

namespace {

std::optional<int> FindScene(const std::string& name) {
    const std::optional<int> index = Scenes::IndexOf(name);
    if (!index) Log::Error("There is no scene called " + name);
    return index;
}

Sequence LoadInBackground(int index, OsvarinSDK_ScenesMgr::LoadCallback fun, bool isPreLoad) {
    const std::shared_ptr<BackgroundLoad> load = Scenes::LoadInBackground(index);
    // Set before the sequence first waits, so that a preloaded scene is held from the frame its
    // load begins.
    load->held = isPreLoad;
    OsvarinSDK_EventCenter::GetInstance()->EventTrigger("progressUpdate", load->progress);
    co_await NextFrame();
    if (fun) fun(load);
}

} // namespace

void OsvarinSDK_ScenesMgr::LoadScene(const std::string& name, const std::function<void()>& fun) {
    const std::optional<int> index = FindScene(name);
    if (!index) return;
    Scenes::Load(*index);
    if (fun) fun();
}

void OsvarinSDK_ScenesMgr::LoadSceneAsyn(const std::string& name, LoadCallback fun, bool isPreLoad) {
    // The callback is moved into the sequence, which needs it a frame after this method has
    // returned.
    if (const std::optional<int> index = FindScene(name))
        OsvarinSDK_MonoMgr::GetInstance()->StartSequence(LoadInBackground(*index, std::move(fun), isPreLoad));
}
