/*
 * Instants are microseconds from 1970 in UTC, and their calendar fields are worked out through
 * std::chrono when asked for. UtcNow reads the machine's clock until SetVirtual stores an instant,
 * which from then on moves only by Advance. The frame count of Time depends on neither.
 */
#include "engine/core/Clock.h"

#include "engine/core/Math.h"
#include "engine/core/Text.h"

#include <chrono>
#include <ctime>
#include <fmt/core.h>

namespace engine {
namespace {

namespace chrono = std::chrono;

std::optional<DateTime> virtualNow;

chrono::sys_time<chrono::microseconds> ToChrono(DateTime instant) {
    return chrono::sys_time<chrono::microseconds>(chrono::microseconds(instant.UnixMicroseconds()));
}

template <class Duration>
DateTime FromChrono(chrono::sys_time<Duration> instant) {
    return DateTime::FromUnixMicroseconds(chrono::floor<chrono::microseconds>(instant).time_since_epoch().count());
}

} // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (text.ends_with('Z')) text.remove_suffix(1);
    constexpr std::string_view kShape = "0000-00-00 00:00:00";
    const auto fits = [](char c, char shape) {
        return shape == '0' ? c >= '0' && c <= '9' : c == shape || (shape == ' ' && c == 'T');
    };
    // This compares the lengths too, so past here every field is made of digits and ParseInt's
    // result is taken without a check.
    if (!std::ranges::equal(text, kShape, fits)) return std::nullopt;

    const auto field = [&](size_t at, size_t digits = 2) { return *ParseInt(text.substr(at, digits)); };
    const chrono::year_month_day date = chrono::year(field(0, 4)) / field(5) / field(8);
    const int hour = field(11), minute = field(14), second = field(17);
    // ok() turns down days such as 30 February, and year 0 lies before the earliest DateTime.
    if (!date.ok() || field(0, 4) < 1 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return FromChrono(chrono::sys_days(date) + chrono::seconds((hour * 60 + minute) * 60 + second));
}

std::string DateTime::ToString() const {
    const Date date = UtcDate();
    const int second = SecondOfDay();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", date.year, date.month, date.day, second / 3600,
                       second / 60 % 60, second % 60);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // A step back past the first of year 1 stops there, at the value of an instant that was never
    // set.
    return FromUnixMicroseconds(std::max<std::int64_t>(kYearOne, microseconds + std::llround(seconds * 1e6)));
}

DateTime DateTime::ToLocal() const {
    const std::time_t seconds = UnixSeconds();
    std::tm local{};
    // tm_gmtoff is in seconds east of UTC, so 7200 at UTC+2. If the conversion fails, the instant
    // is given back unmoved.
    return localtime_r(&seconds, &local) ? AddSeconds(static_cast<double>(local.tm_gmtoff)) : *this;
}

Date DateTime::UtcDate() const {
    // Floors rather than cutting toward zero, so that one microsecond before 1970 falls on 31
    // December 1969.
    const chrono::year_month_day date(chrono::floor<chrono::days>(ToChrono(*this)));
    return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day()))};
}

int DateTime::SecondOfDay() const {
    // Both floors go down, so the result stays within 0 to 86399 before 1970 as well.
    const auto instant = chrono::floor<chrono::seconds>(ToChrono(*this));
    return static_cast<int>((instant - chrono::floor<chrono::days>(instant)).count());
}

DateTime Clock::UtcNow() {
    return virtualNow ? *virtualNow : FromChrono(chrono::system_clock::now());
}

void Clock::SetVirtual(DateTime now) {
    virtualNow = now;
}

void Clock::Advance(double seconds) {
    if (virtualNow) virtualNow = virtualNow->AddSeconds(seconds);
}

std::int64_t Time::FramesIn(float seconds) {
    // 0.1f is a hair more than six frames, and must not take seven.
    constexpr float kSlack = 1e-3f;
    // 0.11 seconds are 6.6 frames and take 7; a wait of 0 still takes 1.
    return std::max(1, CeilToInt(seconds * kFramesPerSecond - kSlack));
}

} // namespace engine
