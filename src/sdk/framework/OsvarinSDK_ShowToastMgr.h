/*
 * Gives callers one shared component for toasts, added to the SDK's canvas on first access.
 */
#pragma once

#include "sdk/framework/OsvarinSDK_SingletonMonoAddToDontCanvas.h"

class OsvarinSDK_ShowToastMgr : public OsvarinSDK_SingletonMonoAddToDontCanvas<OsvarinSDK_ShowToastMgr> {
public:
    void showToast(const std::string& /*des*/) {} // UNBUILT
    void HideAllToast() {}                        // UNBUILT
};
