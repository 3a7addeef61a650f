#pragma once

#include "engine/Engine.h"

NAMED_ENUM(OsvarinSDK_TimeUnit, year, month, day, hour, minute, second)

/// Time stamps, which are seconds since the Unix epoch, and the player's calendar.
class OsvarinSDK_TimeTool {
public:
    /// Now, in seconds if `bflag` and else in milliseconds.
    static std::int64_t GetTimeStamp(bool bflag = true);
    /// Nothing unless the whole text is a whole number.
    static std::optional<std::int64_t> ParseTimeStamp(std::string_view text);

    /// An instant whose fields read as the local ones.
    static DateTime NormalizeTimpstamp(std::int64_t timpStamp);
    /// "yyyy-MM-dd hh:mm:ss", on a 12-hour clock.
    static std::string NormalizeStrTimpstamp(std::int64_t timpStamp);
    /// The month's short name in a culture such as "en-US".
    static std::string GetCurMonth(const std::string& langue, std::int64_t timpStamp);

    static bool IsSameDay(std::int64_t timpStamp1, std::int64_t timpStamp2);
    static bool IsSameDay(std::int64_t timpStamp1);

    /// How long ago, in Chinese. Empty for a text that is no time stamp.
    static std::string DateStringFromNow(std::string_view dt);
    /// Years and months are differences of the calendar's numbers, and so are days if `isDirect`.
    static float DateFloatFromNow(std::int64_t dt, OsvarinSDK_TimeUnit returnType, bool isDirect = false);
};
