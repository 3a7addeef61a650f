#pragma once

#include "sdk/core/OsvarinSDKBase.h"
#include "sdk/core/OsvarinSDK_AndroidUtil.h"

class OsvarinSDKForAndroid : public OsvarinSDKBase { // UNBUILT
public:
    std::string getPlatformString() override { return OsvarinSDK_AndroidUtil::GetStringValue("channel"); }
    std::string GetIsbnTest() override { return OsvarinSDK_AndroidUtil::GetStringValue("isbn"); }
};
