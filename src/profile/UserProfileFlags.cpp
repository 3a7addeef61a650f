/*
 * Gives the rest of the game read and write access to one-off progress markers, the play count,
 * the tutorial position and the achievement record. Getters return the field from the shared
 * profile state as it stands, and setters hand the new value to Store together with a reference to
 * that field. No setter checks whether the value changed or reacts to it, so callers decide when a
 * marker is set.
 */
#include "profile/ProfileState.h"

using namespace profile;

bool UserProfile::IsDiagonals() {
    return state._isDiagonals;
}

void UserProfile::SetIsDiagonals(bool value) {
    Store(state._isDiagonals, value);
}

int UserProfile::TimesPlayed() {
    return state._timesPlayed;
}

// Negative counts become 0, so -3 is kept as 0; this matches the lower bound that the stored
// format sets on the play count.
void UserProfile::SetTimesPlayed(int value) {
    Store(state._timesPlayed, std::max(0, value));
}

bool UserProfile::isGetFirstPay() {
    return state._isGetFirstPay;
}

void UserProfile::SetIsGetFirstPay(bool value) {
    Store(state._isGetFirstPay, value);
}

bool UserProfile::isGetFirstDouble() {
    return state._isGetFirstDouble;
}

void UserProfile::SetIsGetFirstDouble(bool value) {
    Store(state._isGetFirstDouble, value);
}

bool UserProfile::IsFirstCollectStoreOver() {
    return state._isFirstCollectStoreOver;
}

void UserProfile::SetIsFirstCollectStoreOver(bool value) {
    Store(state._isFirstCollectStoreOver, value);
}

bool UserProfile::IsFirstNextLevelOver() {
    return state._isFirstNextLevelOver;
}

void UserProfile::SetIsFirstNextLevelOver(bool value) {
    Store(state._isFirstNextLevelOver, value);
}

bool UserProfile::IsFirstOpenStoreOver() {
    return state._isFirstOpenStoreOver;
}

void UserProfile::SetIsFirstOpenStoreOver(bool value) {
    Store(state._isFirstOpenStoreOver, value);
}

bool UserProfile::IsFirstPrimmGuideOver() {
    return state._isFirstPrimmGuideOver;
}

void UserProfile::SetIsFirstPrimmGuideOver(bool value) {
    Store(state._isFirstPrimmGuideOver, value);
}

bool UserProfile::IsFirstPopFirstPayOver() {
    return state._isFirstPopFirstPayOver;
}

void UserProfile::SetIsFirstPopFirstPayOver(bool value) {
    Store(state._isFirstPopFirstPayOver, value);
}

Enums::TutorialFlow UserProfile::TutorialFlow() {
    return state._tutorialFlow;
}

void UserProfile::SetTutorialFlow(Enums::TutorialFlow value) {
    Store(state._tutorialFlow, value);
}

Enums::TutorialMoment UserProfile::TutorialMomentState() {
    return state._tutorialMomentState;
}

// The stored format treats this value as a set of bits, and the setter replaces the whole set: to
// add one moment, a caller must combine it with the current value first.
void UserProfile::SetTutorialMomentState(Enums::TutorialMoment value) {
    Store(state._tutorialMomentState, value);
}

Enums::Achievement UserProfile::AchievementRecord() {
    return state._achievements;
}

// Also a bit set that is replaced whole, so passing a single achievement drops those recorded
// before it.
void UserProfile::SetAchievementRecord(Enums::Achievement value) {
    Store(state._achievements, value);
}
