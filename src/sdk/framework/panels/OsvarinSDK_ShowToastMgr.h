#pragma once

#include "sdk/framework/OsvarinSDK_SingletonMonoAddToDontCanvas.h"

class OsvarinSDK_ShowToastBase;

/// Shows toasts, the newest on top, from a pool of copies of the game's template.
class OsvarinSDK_ShowToastMgr : public OsvarinSDK_SingletonMonoAddToDontCanvas<OsvarinSDK_ShowToastMgr> {
public:
    void showToast(const std::string& des);
    void HideAllToast();

private:
    void EmptyPoolOfOtherGame();
    /// Absent if the game has no template.
    Ref<OsvarinSDK_ShowToastBase> SpareToast();

    std::vector<Ref<OsvarinSDK_ShowToastBase>> toastPool;
    std::string curGameName;
};
