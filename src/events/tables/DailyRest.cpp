/*
 * Keeps an offer's pause as two stored strings, a flag and a local time. Starting it takes both
 * StampPurchase and SetFlag(0). IsOpen reads the flag alone, so EndIfDayTurned has to be called
 * for a new day to count.
 */
#include "events/tables/DailyRest.h"

#include "profile/UserProfile.h"

bool DailyRest::IsOpen() const {
    if (UserProfile::getOtherLocalStorage(flagKey).empty()) SetFlag(1);
    return UserProfile::getOtherLocalStorage(flagKey) != "0";
}

void DailyRest::SetFlag(int value) const {
    UserProfile::setOtherLocalStorage(flagKey, std::to_string(value));
}

void DailyRest::StampPurchase() const {
    UserProfile::setOtherLocalStorage(timeKey, Clock::UtcNow().ToLocal().ToString());
}

bool DailyRest::EndIfDayTurned() const {
    const std::string flag = UserProfile::getOtherLocalStorage(flagKey);
    if (flag.empty() || flag == "1") return false;
    // The stamp is in local time already, so its plain date is the local one.
    const std::optional<DateTime> bought = DateTime::Parse(UserProfile::getOtherLocalStorage(timeKey));
    // An offer bought at 23:50 reopens ten minutes later. A stamp that cannot be parsed leaves it
    // resting.
    if (!bought || bought->UtcDate() == Clock::UtcNow().LocalDate()) return false;
    SetFlag(1);
    return true;
}

void DailyRest::Clear() const {
    SetFlag(1);
    UserProfile::setOtherLocalStorage(timeKey, "0");
}
