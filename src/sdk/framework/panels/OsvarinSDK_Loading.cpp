/*
 * Loads the waiting overlay on first use, keeps it under its own node and passes on requests to
 * show and hide. Hiding only adds to the panel's count, and the panel decides when to go.
 */
#include "sdk/framework/panels/OsvarinSDK_Loading.h"

#include "sdk/core/OsvarinSDK_GlobalValue.h"
#include "sdk/framework/loading/OsvarinSDK_ResMgr.h"
#include "sdk/framework/panels/OsvarinSDK_LoadingPanel.h"

void OsvarinSDK_Loading::showLoading() {
    if (!loadingPanel) {
        const std::string path = "/prefab/other/loading";
        OsvarinSDK_ResMgr& resources = *OsvarinSDK_ResMgr::GetInstance();
        Ref<Node> overlay = resources.LoadByPath<Node>(OsvarinSDK_GlobalValue::GameName + path);
        // The game's own overlay may take the place of the SDK's, which must be there.
        if (!overlay)
            overlay = resources.LoadByPath<Node>(std::string(Layout::Named<"OsvarinSDK/prefab/other/loading">));
        // `loadingPanel` stays empty here, so `hideLoading` does nothing and the next
        // `showLoading` tries again.
        if (!overlay) return Log::Info(OsvarinSDK_GlobalValue::GameName + path + "不存在");
        overlay->SetParent(&GetNode());
        loadingPanel = overlay->Require<OsvarinSDK_LoadingPanel>();
    }
    loadingPanel->showLoading();
}

void OsvarinSDK_Loading::hideLoading() {
    // One of two steps: the other comes from the panel's own timer, and whichever is second brings
    // the count to 2 and hides it.
    if (loadingPanel) loadingPanel->SetFinishedStemp(loadingPanel->finishedStemp() + 1);
}
