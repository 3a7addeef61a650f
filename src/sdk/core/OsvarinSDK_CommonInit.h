#pragma once

#include "sdk/framework/audio/OsvarinSDK_musInfo.h"

class OsvarinSDK_CommonInit {
public:
    static void Init(const std::string& gameName, OsvarinSDK_SoundTable soundInfo, bool isAddBuriedPointInfoModule);
};
