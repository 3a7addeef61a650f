/*
 * Takes the game's name and sounds and brings the SDK up from them. The shorter Init overloads
 * fill in defaults and pass on to the one with six arguments, which stores the shared settings,
 * hands the sounds to the audio manager and ends in BaseInit. BaseInit loads the saved data, reads
 * the audit and video switches from the Android bridge and puts the SDK's components on its canvas
 * before it calls SDKInit.
 */
#include "sdk/core/OsvarinSDK_CommonInit.h"

#include "sdk/core/OsvarinSDKManager.h"
#include "sdk/core/OsvarinSDK_AndroidUtil.h"
#include "sdk/devpanel/OsvarinSDK_BuriedPointInfoManager.h"
#include "sdk/framework/OsvarinSDKTimer.h"
#include "sdk/framework/OsvarinSDK_CanvasDontDestory.h"
#include "sdk/framework/audio/OsvarinSDK_AudioMgr.h"
#include "sdk/framework/rewards/OsvarinSDK_CheckData.h"
#include "sdk/framework/rewards/OsvarinSDK_CoinData.h"

void OsvarinSDK_CommonInit::Init(const std::string& gameName, OsvarinSDK_SoundTable soundInfo,
                                 bool isAddBuriedPointInfoModule) {
    Init(gameName, std::move(soundInfo), false, false, isAddBuriedPointInfoModule);
}

void OsvarinSDK_CommonInit::Init(const std::string& gameName, OsvarinSDK_SoundTable soundInfo, bool isLoadWhenInit,
                                 bool isPlayOInit, bool isAddBuriedPointInfoModule) {
    Init(gameName, std::move(soundInfo), isLoadWhenInit, isPlayOInit, OsvarinSDK_CoinAniNodeType::Spread,
         isAddBuriedPointInfoModule);
}

void OsvarinSDK_CommonInit::Init(const std::string& gameName, OsvarinSDK_SoundTable soundInfo,
                                 OsvarinSDK_CoinAniNodeType coinType, bool isAddBuriedPointInfoModule) {
    Init(gameName, std::move(soundInfo), false, false, coinType, isAddBuriedPointInfoModule);
}

void OsvarinSDK_CommonInit::Init(const std::string& gameName, OsvarinSDK_SoundTable soundInfo, bool isLoadWhenInit,
                                 bool isPlayOInit, OsvarinSDK_CoinAniNodeType coinType,
                                 bool isAddBuriedPointInfoModule) {
    OsvarinSDK_GlobalValue::CoinType = coinType;
    // Must be set before the audio manager and BaseInit run: the storage manager puts this name in
    // front of prefixed keys, so anything read earlier would be looked up under the default name.
    OsvarinSDK_GlobalValue::GameName = gameName;
    OsvarinSDK_AudioMgr::GetInstance()->Init(std::move(soundInfo), isLoadWhenInit, isPlayOInit);
    BaseInit(isAddBuriedPointInfoModule);
}

void OsvarinSDK_CommonInit::BaseInit(bool isAddBuriedPointInfoModule) {
    OsvarinSDK_CoinData::OnInit();
    OsvarinSDK_CheckData::OnInit();
    if (isInitOver()) return;
    // Closes the guard above before the steps below run, so a BaseInit call made from within one
    // of them does not start the SDK a second time.
    startedFacade = OsvarinSDKManager::GetInstance();

    InitAuditStatue();
    OsvarinSDK_AndroidUtil::GetInstance();
    OsvarinSDK_CanvasDontDestory& canvas = *OsvarinSDK_CanvasDontDestory::GetInstance();
    if (isAddBuriedPointInfoModule) canvas.GetOtherInstance<OsvarinSDK_BuriedPointInfoManager>();
    canvas.GetOtherInstance<OsvarinSDKTimer>();
    OsvarinSDKManager::GetInstance()->SDKInit();
}

void OsvarinSDK_CommonInit::InitAuditStatue() {
    using Bridge = OsvarinSDK_AndroidUtil;
    try {
        OsvarinSDK_GlobalValue::isAudit = Bridge::getBoolValue("isAudit", true);
    } catch (const std::exception&) {
        Log::Warning("判断审核模式异常！");
        // The same value as the default in the call above: without an answer from the bridge the
        // game counts as under audit.
        OsvarinSDK_GlobalValue::isAudit = true;
    }
    OsvarinSDK_GlobalValue::isOpenVedio = Bridge::getBoolValue(Bridge::isOpenVideo, true);
}

void OsvarinSDK_CommonInit::SetInitGold(float gold) {
    // fmt writes the shortest text that reads back as the same float: 2.5f becomes "2.5", where
    // std::to_string would give "2.500000".
    OsvarinSDK_CoinData::CoinInitVal = fmt::format("{}", gold);
}

void OsvarinSDK_CommonInit::SetInitGold(int gold) {
    OsvarinSDK_CoinData::CoinInitVal = std::to_string(gold);
}
