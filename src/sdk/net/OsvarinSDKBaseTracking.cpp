// The tracking records that a platform without a native tracker posts to the publisher's service.

#include "sdk/core/OsvarinSDKBase.h"
#include "sdk/framework/tools/OsvarinSDK_TimeTool.h"
#include "sdk/net/OsvarinSDK_WebRequest.h"

namespace {

// The numbers 0, 1 and 2 are sent as the record's "type", so the order must stay as it is.
enum LevelAction { kStart, kFinish, kFail };

// An exception thrown while the record is being logged or posted ends here as a log line and does
// not reach the game. The reply is only logged, whether the request failed or not.
void PostRecord(const std::string& path, const PublisherService::Fields& record, std::string_view errorLine) {
    try {
        Log::Info("-=======打点上报：" + PublisherService::ToJson(record));
        OsvarinSDK_WebRequest::GetInstance()->Post(
            path, record, [](bool, const std::string& text) { Log::Info("-=======打点上报back：" + text); });
    } catch (const std::exception&) {
        Log::Info(errorLine);
    }
}

/// 0 for a span that no level can have taken.
int SecondsPlayed(std::int64_t milliseconds) {
    // Part seconds are dropped, so 999 ms count as 0 and 61,500 ms as 61. A span too long for an
    // int saturates and is then reported as 0.
    const int seconds = SaturateToInt(milliseconds / 1000);
    return seconds < 1 || seconds == std::numeric_limits<int>::max() ? 0 : seconds;
}

} // namespace

void OsvarinSDKBase::setLevelTrack(int level, const std::string& mode, int action) {
    if (!haveTrack || !Leveltrack) return;
    // In milliseconds, as SecondsPlayed expects.
    const std::int64_t now = OsvarinSDK_TimeTool::GetTimeStamp(false);
    int seconds = 0;
    if (action == kStart) {
        gameStartTime = now;
    } else if (action == kFinish || action == kFail) {
        // Zero means that no level is running, so an end without a start sends no record.
        if (gameStartTime == 0) return Log::Info("游戏时长异常");
        // Reading the start also clears it, so a second end for the same level stops at the check
        // above.
        seconds = SecondsPlayed(now - std::exchange(gameStartTime, 0));
    }
    PostRecord("/events/levelRecord",
               {{"gameVersion", std::to_string(gameVersion)},
                {"level", std::to_string(level)},
                {"model", mode},
                {"time", std::to_string(seconds)},
                {"type", std::to_string(action)}},
               "------setLevelTrack err");
}

// Needs only haveTrack, not Leveltrack. The time goes out as the caller gave it.
void OsvarinSDKBase::setGameEventTrack(const std::string& eventName, int action, std::int64_t time) {
    if (!haveTrack) return;
    PostRecord(
        "/events/customCheckpointRecord",
        {{"event", eventName}, {"gameVersion", "-1"}, {"time", std::to_string(time)}, {"type", std::to_string(action)}},
        "-------setGameEventTrack  error");
}

void OsvarinSDKBase::adTrackPust(const std::string& action, const std::string& type, const std::string& advertId) {
    // Ad records have a switch of their own, which holds them back when it is set; haveTrack plays
    // no part.
    if (ad_track_log) return;
    OsvarinSDK_WebRequest::GetInstance()->Post(
        "/events/adRecord",
        {{"action", action}, {"clickLocation", ""}, {"location", ""}, {"advertId", advertId}, {"type", type}},
        [](bool, const std::string& text) { Log::Info(text + "-----adTrackPust"); });
}
