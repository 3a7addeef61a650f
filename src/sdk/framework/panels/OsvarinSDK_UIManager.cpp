/*
 * Keeps at most one registered panel for a name and shows it again on later requests. Only a name
 * with no registered panel is loaded, from a bundle or from the resources, at once or later. All
 * these routes end in ShowCopy, which clones the loaded original, shows the clone and registers it
 * in panelDic.
 */
#include "sdk/framework/panels/OsvarinSDK_UIManager.h"

#include "sdk/framework/OsvarinSDK_CanvasDontDestory.h"
#include "sdk/framework/loading/OsvarinSDK_ABLoadMgr.h"
#include "sdk/framework/loading/OsvarinSDK_ResMgr.h"

// The lookup has to come first, since removing the entry loses the way to the panel. A name that
// is not registered closes nothing.
void OsvarinSDK_UIManager::HidePanel(const std::string& panelName) {
    if (const Ref<Panel> panel = panelDic.Get(panelName)) panel->CloseMe();
    RemovePanel(panelName);
}

void OsvarinSDK_UIManager::Show(const Request& request) {
    if (ShowRegistered(request)) return;
    // The request is captured by value because an asynchronous load can answer after Show has
    // returned.
    const Callback<Node> arrive = [this, request](Ref<Node> original) { ShowCopy(request, original); };
    if (request.bundle) {
        OsvarinSDK_ABLoadMgr& bundles = *OsvarinSDK_ABLoadMgr::GetInstance();
        request.isAsyn ? bundles.LoadAsyn<Node>(request.panelName, *request.bundle, arrive)
                       : bundles.Load<Node>(request.panelName, *request.bundle, arrive);
    } else {
        OsvarinSDK_ResMgr& resources = *OsvarinSDK_ResMgr::GetInstance();
        const std::string path = "prefab/layer/" + request.panelName;
        request.isAsyn ? resources.LoadAsync<Node>(path, arrive, false) : arrive(resources.Load<Node>(path, false));
    }
}

bool OsvarinSDK_UIManager::ShowRegistered(const Request& request) {
    const Ref<Panel> panel = panelDic.Get(request.panelName);
    if (!panel) return false;
    // A reused panel shows first and is handed over afterwards; ShowCopy does it the other way
    // round.
    panel->ShowMe();
    request.callBack(panel);
    return true;
}

void OsvarinSDK_UIManager::ShowCopy(const Request& request, Ref<Node> original) {
    // An earlier request for the same name may have arrived meanwhile.
    if (ShowRegistered(request)) return;
    if (!original) return Log::Warning("there is no panel " + request.panelName);

    const Ref<Node> copy = original->Clone(request.parent ? request.parent : DefaultParent());
    copy->position = {};
    copy->SetScale(1);
    const Ref<Panel> panel = copy->Require<Panel>();
    // The panel is not in panelDic yet, so GetPanel does not find it by this name from inside the
    // callback.
    request.callBack(panel);
    panel->panelKey = request.panelName;
    panel->ShowMe();
    panelDic[request.panelName] = panel;
}

Ref<Node> OsvarinSDK_UIManager::DefaultParent() {
    // Only a node that was found is kept. While there is none, each call searches again before it
    // falls back.
    if (!canvas) canvas = Scenes::Root().Find("Canvas");
    return canvas ? canvas : OsvarinSDK_CanvasDontDestory::GetInstance()->GetCanvas();
}
