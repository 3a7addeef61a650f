/*
 * Turns time stamps into local dates, texts and spans. Stamps pass through InstantOf, which bounds
 * them, before any calendar or clock arithmetic. Calendar questions compare local dates, while
 * elapsed time is the plain difference in seconds from the current clock.
 */
#include "sdk/framework/tools/OsvarinSDK_TimeTool.h"

#include "engine/services/Culture.h"

#include <charconv>

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

// The stamp is held within the years 1 to 10000 before it is multiplied, as a very large one would
// overflow 64 bits in microseconds.
DateTime InstantOf(std::int64_t timeStamp) {
    constexpr std::int64_t kYearOne = -62'135'596'800, kYearTenThousand = 253'402'300'800;
    return DateTime::FromUnixMicroseconds(std::clamp(timeStamp, kYearOne, kYearTenThousand) * kMicrosecondsPerSecond);
}

// Positive for the past and negative for the future.
double SecondsFromNow(std::int64_t timeStamp) {
    return double(Clock::UtcNow().UnixMicroseconds() - InstantOf(timeStamp).UnixMicroseconds()) /
           kMicrosecondsPerSecond;
}

// Taking off the seconds since local midnight leaves a whole multiple of a day, so the division is
// exact, before 1970 too.
std::int64_t LocalDayNumber(DateTime instant) {
    const DateTime local = instant.ToLocal();
    return (local.UnixSeconds() - local.SecondOfDay()) / kDay;
}

} // namespace

std::int64_t OsvarinSDK_TimeTool::GetTimeStamp(bool bflag) {
    // Rounds to the nearest unit, so a result in seconds can be up to half a second ahead of the
    // clock.
    return std::llrint(double(Clock::UtcNow().UnixMicroseconds()) / (bflag ? kMicrosecondsPerSecond : 1000));
}

std::optional<std::int64_t> OsvarinSDK_TimeTool::ParseTimeStamp(std::string_view text) {
    text = Trim(text);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must reach the end of the text: "12a" stops early and is refused, as are an empty
    // text and a leading plus sign. "-5" is accepted.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

DateTime OsvarinSDK_TimeTool::NormalizeTimpstamp(std::int64_t timpStamp) {
    return InstantOf(timpStamp).ToLocal();
}

std::string OsvarinSDK_TimeTool::NormalizeStrTimpstamp(std::int64_t timpStamp) {
    const DateTime local = NormalizeTimpstamp(timpStamp);
    const auto [year, month, day] = local.UtcDate();
    const int second = local.SecondOfDay();
    // Maps hour 0 to 12, 12 to 12 and 13 to 1. Nothing in the text tells morning from afternoon.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, (second / kHour + 11) % 12 + 1,
                       second % kHour / kMinute, second % kMinute);
}

std::string OsvarinSDK_TimeTool::GetCurMonth(const std::string& langue, std::int64_t timpStamp) {
    return Culture::ShortMonthName(langue, InstantOf(timpStamp).LocalDate().month);
}

// Compares local dates, not distance in time: two moments ten minutes apart on either side of
// midnight are different days.
bool OsvarinSDK_TimeTool::IsSameDay(std::int64_t timpStamp1, std::int64_t timpStamp2) {
    return InstantOf(timpStamp1).LocalDate() == InstantOf(timpStamp2).LocalDate();
}

bool OsvarinSDK_TimeTool::IsSameDay(std::int64_t timpStamp1) {
    return InstantOf(timpStamp1).LocalDate() == Clock::UtcNow().LocalDate();
}

std::string OsvarinSDK_TimeTool::DateStringFromNow(std::string_view dt) {
    static constexpr std::pair<int, const char*> kRoundSpans[] = {
        {90, "3个月前"}, {60, "2个月前"}, {30, "1个月前"}, {14, "2周前"}, {7, "1周前"}};
    static constexpr std::pair<int, const char*> kUnits[] = {
        {kDay, "天前"}, {kHour, "小时前"}, {kMinute, "分钟前"}, {1, "秒前"}};

    const std::optional<std::int64_t> timeStamp = ParseTimeStamp(dt);
    if (!timeStamp) return "";
    const double span = SecondsFromNow(*timeStamp);
    Log::Info(fmt::format("{} s", span));
    // The longest span comes first and the first one exceeded wins, so 20 days give "2周前". The
    // limits are strict: exactly 7 days fall through to the units below and give "7天前".
    for (const auto& [days, text] : kRoundSpans)
        if (span > days * kDay) return text;
    // Takes the largest unit exceeded and drops the fraction: 3 hours 59 minutes give "3小时前".
    for (const auto& [seconds, suffix] : kUnits)
        if (span > seconds) return fmt::format("{}{}", TruncateToInt(span / seconds), suffix);
    // Reached for spans of a second or less, and so for stamps in the future too.
    return "1秒前";
}

// Years and months have no sign; the other units are negative for a future time. From 31 December
// to the next day is 1 year and also 1 month.
float OsvarinSDK_TimeTool::DateFloatFromNow(std::int64_t dt, OsvarinSDK_TimeUnit returnType, bool isDirect) {
    const Date then = InstantOf(dt).LocalDate(), today = Clock::UtcNow().LocalDate();
    const double span = SecondsFromNow(dt);
    switch (returnType) {
    case OsvarinSDK_TimeUnit::year: return float(std::abs(today.year - then.year));
    case OsvarinSDK_TimeUnit::month: return float(std::abs((today.year - then.year) * 12 + today.month - then.month));
    case OsvarinSDK_TimeUnit::day:
        // For 23:00 yesterday seen at 01:00 today, isDirect gives 1 and the plain span about 0.08.
        return isDirect ? float(LocalDayNumber(Clock::UtcNow()) - LocalDayNumber(InstantOf(dt))) : float(span / kDay);
    case OsvarinSDK_TimeUnit::hour: return float(span / kHour);
    case OsvarinSDK_TimeUnit::minute: return float(span / kMinute);
    case OsvarinSDK_TimeUnit::second: return float(span);
    }
    return 0;
}
