/*
 * Reuses hidden toasts and loads a new one when all are showing. The pool belongs to one game, and
 * a change of `GameName` empties it before the next toast is picked.
 */
#include "sdk/framework/panels/OsvarinSDK_ShowToastMgr.h"

#include "sdk/core/OsvarinSDK_GlobalValue.h"
#include "sdk/framework/loading/OsvarinSDK_ResMgr.h"
#include "sdk/framework/panels/OsvarinSDK_ShowToastBase.h"

void OsvarinSDK_ShowToastMgr::showToast(const std::string& des) {
    // Destroyed toasts go first, because the steps below use the pool's entries without checking
    // them.
    std::erase_if(toastPool, [](const auto& toast) { return !toast; });
    EmptyPoolOfOtherGame();
    const Ref<OsvarinSDK_ShowToastBase> toast = SpareToast();
    if (!toast) return Log::Warning(curGameName + " has no toast template");
    toast->showToast(des);
    // The last sibling is painted over the others, and a reused toast may stand anywhere among
    // them.
    toast->GetNode().SetSiblingIndex(GetNode().ChildCount() - 1);
}

void OsvarinSDK_ShowToastMgr::HideAllToast() {
    // Hidden toasts are passed over, as they have already left.
    for (const auto& toast : toastPool)
        if (toast && toast->GetNode().IsActive()) toast->hideQuick();
}

void OsvarinSDK_ShowToastMgr::EmptyPoolOfOtherGame() {
    if (curGameName == OsvarinSDK_GlobalValue::GameName) return;
    // The pool is emptied before the first toast is destroyed.
    for (const auto& toast : std::exchange(toastPool, {})) toast->Destroy();
    curGameName = OsvarinSDK_GlobalValue::GameName;
}

Ref<OsvarinSDK_ShowToastBase> OsvarinSDK_ShowToastMgr::SpareToast() {
    // A toast turns inactive only when its leaving is over, so one still on screen is not taken.
    for (const auto& toast : toastPool)
        if (!toast->GetNode().IsActive()) return toast;
    const Ref<Node> fresh = OsvarinSDK_ResMgr::GetInstance()->Load<Node>("prefab/other/toastNode");
    if (!fresh) return nullptr;
    fresh->SetParent(&GetNode());
    return toastPool.emplace_back(fresh->Require<OsvarinSDK_ShowToastBase>());
}
