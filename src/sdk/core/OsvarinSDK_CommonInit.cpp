#include "sdk/core/OsvarinSDK_CommonInit.h"

#include "sdk/core/OsvarinSDKForAndroid.h"
#include "sdk/core/OsvarinSDKManager.h"
#include "sdk/core/OsvarinSDK_ConfigData.h"
#include "sdk/core/OsvarinSDK_GlobalValue.h"
#include "sdk/devpanel/OsvarinSDK_BuriedPointInfoManager.h"
#include "sdk/framework/OsvarinSDK_CanvasDontDestory.h"
#include "sdk/framework/audio/OsvarinSDK_AudioMgr.h"
#include "sdk/framework/rewards/OsvarinSDK_CheckData.h"
#include "sdk/framework/rewards/OsvarinSDK_CoinData.h"

void OsvarinSDK_CommonInit::Init(const std::string& gameName, OsvarinSDK_SoundTable soundInfo,
                                 bool isAddBuriedPointInfoModule) {
    OsvarinSDK_GlobalValue::GameName = gameName;
    OsvarinSDK_AudioMgr::GetInstance()->Init(std::move(soundInfo));
    OsvarinSDK_CoinData::OnInit();
    OsvarinSDK_CheckData::OnInit();
    if (isAddBuriedPointInfoModule)
        OsvarinSDK_CanvasDontDestory::GetInstance()->GetOtherInstance<OsvarinSDK_BuriedPointInfoManager>();

    // UNBUILT: the rest of the start-up, and SDKInit, of which this is only what the notices and the headers read.
    OsvarinSDKManager& manager = *OsvarinSDKManager::GetInstance();
    manager.sdk = std::make_unique<OsvarinSDKForAndroid>();
    manager.platform = "2";
    manager.platformString = manager.sdk->getPlatformString();
    manager.openid_uuid = OsvarinSDK_ConfigData::openid_uuid = Preferences::GetString("osvarin_sdk_openid_uuid");
    OsvarinSDK_ConfigData::osvarin_AgeAppropriate = OsvarinSDK_AndroidUtil::isOpenInt("AgeAppropriate");
}
