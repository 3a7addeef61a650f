/*
 * Keeps a total of the time played in the profile's local storage and opens gift tiers as the
 * total reaches them. SaveOnLineData, called repeatedly, adds the time since the stored stamp,
 * renews the stamp and lets CheckData unlock a tier. On entry it renews the stamp without adding,
 * so time spent away is not counted.
 */
#include "events/online/Gorvenne_OnLineDB.h"

#include "data/Core.h"
#include "events/Gorvenne_StoreGridWidget.h"
#include "profile/UserProfile.h"

#include <charconv>

namespace {

/// `fallback` for a text that is no number.
std::int64_t Read(std::string_view key, std::int64_t fallback) {
    const std::string text = UserProfile::getOtherLocalStorage(key);
    std::int64_t value = fallback;
    // On text that is no number, or one too large, from_chars leaves `value` as it was, which is
    // the fallback.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void Write(std::string_view key, std::int64_t value) {
    UserProfile::setOtherLocalStorage(key, std::to_string(value));
}

} // namespace

void Gorvenne_OnLineDB::Init() {
    SaveOnLineData(true);
    table.Load(DataPath);
    saveOnLineReWard();
}

void Gorvenne_OnLineDB::clearOnLineDB() {
    Write(nowTimeOnLine, 0);
    // A negative total means that counting has not begun: the next save adds nothing and stores 0.
    Write(pivarimeOnLine, -1);
    states.Clear();
}

void Gorvenne_OnLineDB::SaveOnLineData(bool bEnter) {
    const std::int64_t now = Clock::UtcNow().UnixMicroseconds() / 1000;
    const bool counting = !bEnter && Read(pivarimeOnLine, -1) >= 0;
    // A clock that was set back takes nothing away.
    const std::int64_t elapsed = counting ? std::max<std::int64_t>(0, now - Read(nowTimeOnLine, now)) : 0;
    Write(pivarimeOnLine, GetNowPivarimOnLineTime() + elapsed);
    Write(nowTimeOnLine, now);
    CheckData();
}

std::int64_t Gorvenne_OnLineDB::GetNowPivarimOnLineTime() {
    return std::max<std::int64_t>(0, Read(pivarimeOnLine, 0));
}

std::int64_t Gorvenne_OnLineDB::MillisecondsUntil(int id) {
    // Durations are in seconds and the total in milliseconds: a tier of 60 seconds with 45000
    // counted has 15000 left. Widening comes first so that the product cannot overflow an int.
    return std::int64_t{GetOnLineDurationByID(id)} * 1000 - GetNowPivarimOnLineTime();
}

void Gorvenne_OnLineDB::CheckData() {
    for (const GiftEntry& tier : table.Entries()) {
        if (MillisecondsUntil(tier.id) > 0 || states.Get(tier.id) != GiftState::kLocked) continue;
        states.Set(tier.id, GiftState::kClaimable);
        Gorvenne_StoreGridWidget::UpdateCheckButton();
        // One tier is unlocked per call; if several are due, the rest follow on later calls.
        return;
    }
}

std::string Gorvenne_OnLineDB::FormatTimeHMS(std::int64_t dateDiff) {
    return Core::HoursMinutesSeconds(dateDiff / 1000);
}

std::string Gorvenne_OnLineDB::formatNumber(std::int64_t n) {
    return fmt::format("{:02}", n);
}
