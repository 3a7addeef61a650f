#pragma once

#include "sdk/framework/tools/OsvarinSDK_TimeTool.h"

/// The platform object that the facade forwards to. This one has no native side, and tracks over HTTP.
class OsvarinSDKBase {
public:
    virtual ~OsvarinSDKBase() = default;

    virtual std::string getPlatformString() { return "base"; }
    virtual int getVersion() { return 1; }
    virtual std::string GetIsbnTest() { return isbn; }

    virtual void DotGameStart(const std::string& mode, int value) { setLevelTrack(value, mode, 0); }
    virtual void DotGameFinish(const std::string& mode, int value) { setLevelTrack(value, mode, 1); }
    virtual void DotGameFail(const std::string& mode, int value) { setLevelTrack(value, mode, 2); }
    virtual void CustomEventDot(const std::string& key) {
        setGameEventTrack(key, -1, OsvarinSDK_TimeTool::GetTimeStamp(false));
    }
    // In sdk/net/OsvarinSDKBaseTracking.cpp.
    virtual void setLevelTrack(int level, const std::string& mode, int action);
    virtual void setGameEventTrack(const std::string& eventName, int action, std::int64_t time);
    virtual void adTrackPust(const std::string& action, const std::string& type, const std::string& advertId);

    bool ad_track_log = true;
    bool haveTrack = false;
    bool Leveltrack = true;
    std::string isbn;
    int isProtocol = 2;
    std::int64_t gameStartTime = 0;
    bool isVerified = true;
    int gameVersion = 1;
    bool isOpenPayParam = false;
    bool isOpenPayIOSParam = false;
};
