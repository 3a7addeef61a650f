#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A day of the calendar.
struct Date {
    int year = 1;
    int month = 1;
    int day = 1;

    auto operator<=>(const Date&) const = default;
};

/// An instant. One that was never set is the first of year 1, so it is long past.
class DateTime {
public:
    static constexpr DateTime FromUnixMicroseconds(std::int64_t value) {
        DateTime instant;
        instant.microseconds = value;
        return instant;
    }
    /// Reads UTC as "yyyy-MM-dd HH:mm:ss" or "yyyy-MM-ddTHH:mm:ssZ".
    static std::optional<DateTime> Parse(std::string_view text);

    /// UTC as "yyyy-MM-dd HH:mm:ss", in every locale.
    std::string ToString() const;
    constexpr std::int64_t UnixMicroseconds() const { return microseconds; }
    constexpr std::int64_t UnixSeconds() const { return microseconds / kMicrosecondsPerSecond; }

    DateTime AddSeconds(double seconds) const;
    /// Whole seconds, toward zero; negative if `earlier` is in fact later.
    constexpr std::int64_t SecondsSince(DateTime earlier) const {
        return (microseconds - earlier.microseconds) / kMicrosecondsPerSecond;
    }

    /// Moved by the player's time zone, so that its UTC fields read as the local ones.
    DateTime ToLocal() const;
    Date UtcDate() const;
    Date LocalDate() const { return ToLocal().UtcDate(); }
    int SecondOfDay() const;

    auto operator<=>(const DateTime&) const = default;

private:
    static constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;
    static constexpr std::int64_t kYearOne = -62'135'596'800 * kMicrosecondsPerSecond;

    std::int64_t microseconds = kYearOne;
};

/// The one wall clock: the machine's, unless a virtual one is put in its place.
class Clock {
public:
    static DateTime UtcNow();
    static std::int64_t SecondsSince(DateTime instant) { return UtcNow().SecondsSince(instant); }

    /// From here on the clock moves only by `Advance`, which every frame calls.
    static void SetVirtual(DateTime now);
    /// Does nothing to the machine's clock.
    static void Advance(double seconds);
};

/// Game time. It moves in fixed steps, whatever the display or the wall clock does.
class Time {
public:
    static constexpr int kFramesPerSecond = 60;
    /// The length of every frame, in seconds.
    static constexpr float Delta = 1.0f / kFramesPerSecond;

    static std::int64_t Frame() { return frame; }
    /// Seconds since the game started.
    static float Now() { return static_cast<float>(frame) / kFramesPerSecond; }
    /// How many frames a wait of that length takes: at least one.
    static std::int64_t FramesIn(float seconds);

    static void Step() { ++frame; }

private:
    static inline std::int64_t frame = 0;
};

} // namespace engine
