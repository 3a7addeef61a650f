#pragma once

#include <string>

struct OsvarinSDK_CoinAniNodeData;

/// Shortcuts to the overlays on the SDK's canvas.
class OsvarinSDK_CommonSimpleTool {
public:
    static void ShowLoading();
    static void HideLoading();
    static void ShowToast(const std::string& des);
    static void HideAllToast();
    static void ShowCoinAni(const OsvarinSDK_CoinAniNodeData& data);
};
