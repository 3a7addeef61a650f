/*
 * Keeps the first-purchase gift's state as text in the profile's storage, from locked to claimable
 * to done.
 */
#include "events/firstpay/Gorvenne_FirstPayDB.h"

#include "profile/UserProfile.h"

void Gorvenne_FirstPayDB::Init() {
    table.Load(DataPath);
    if (getFirstPayLocal().empty()) setFirstPayLocal(GiftState::kLocked);
}

std::string Gorvenne_FirstPayDB::getFirstPayLocal() {
    return UserProfile::getOtherLocalStorage(FirstPayDataName);
}

void Gorvenne_FirstPayDB::setFirstPayLocal(int value) {
    UserProfile::setOtherLocalStorage(FirstPayDataName, std::to_string(value));
}

void Gorvenne_FirstPayDB::CheckData() {
    // Testing for "0" keeps a gift that was already claimed from becoming claimable again.
    if (UserProfile::TotalPay() > 0 && getFirstPayLocal() == "0") setFirstPayLocal(GiftState::kClaimable);
}
