#pragma once

#include "sdk/framework/OsvarinSDK_SingletonMonoAddToDontCanvas.h"

class OsvarinSDK_LoadingPanel;

/// Keeps the waiting overlay: the game's own template if it has one, or else the SDK's.
class OsvarinSDK_Loading : public OsvarinSDK_SingletonMonoAddToDontCanvas<OsvarinSDK_Loading> {
public:
    void showLoading();
    void hideLoading();

private:
    Ref<OsvarinSDK_LoadingPanel> loadingPanel;
};
