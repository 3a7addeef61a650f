/*
 * Passes each call on to the single instance of the overlay concerned and keeps no state of its
 * own. The overlays' headers are included here, so users of the shortcuts do not depend on them.
 */
#include "sdk/framework/tools/OsvarinSDK_CommonSimpleTool.h"

#include "sdk/framework/panels/OsvarinSDK_Loading.h"
#include "sdk/framework/panels/OsvarinSDK_ShowToastMgr.h"
#include "sdk/framework/rewards/OsvarinSDK_CoinAniNode.h"

void OsvarinSDK_CommonSimpleTool::ShowLoading() {
    OsvarinSDK_Loading::GetInstance()->showLoading();
}

void OsvarinSDK_CommonSimpleTool::HideLoading() {
    OsvarinSDK_Loading::GetInstance()->hideLoading();
}

void OsvarinSDK_CommonSimpleTool::ShowToast(const std::string& des) {
    OsvarinSDK_ShowToastMgr::GetInstance()->showToast(des);
}

void OsvarinSDK_CommonSimpleTool::HideAllToast() {
    OsvarinSDK_ShowToastMgr::GetInstance()->HideAllToast();
}

// The header only declares the data type, so a caller that fills one in also needs
// OsvarinSDK_CoinAniNode.h.
void OsvarinSDK_CommonSimpleTool::ShowCoinAni(const OsvarinSDK_CoinAniNodeData& data) {
    OsvarinSDK_CoinAniNode::GetInstance()->showAni(data);
}
