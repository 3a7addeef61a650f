/*
 * Keeps the states of a gift table as one JSON text per key in the profile's local storage, with
 * ids and states both written as strings. The methods that read states parse that text anew, and
 * writers store the whole object back, so no copy in memory can go stale. `Merge` has to come
 * before `Set`, which changes only ids that are already stored.
 */
#include "events/tables/GiftStates.h"

#include "events/tables/GiftJson.h"
#include "profile/UserProfile.h"

using namespace GiftJson;

namespace {

/// What `Clear` leaves, so that the next `Merge` starts afresh.
constexpr std::string_view kCleared = "0";

Json Stored(std::string_view key) {
    return Parse(UserProfile::getOtherLocalStorage(key));
}

Json StoredOrEmpty(std::string_view key) {
    const Json states = Stored(key);
    return states.is_object() ? states : Json::object();
}

} // namespace

void GiftStates::Merge() const {
    const std::string text = UserProfile::getOtherLocalStorage(key);
    Json states = Parse(text);
    // An empty text and the cleared mark are the normal ways to have no states, so neither counts
    // as damage.
    bool damaged = !states.is_object() && !text.empty() && text != kCleared;
    if (!states.is_object()) states = Json::object();
    for (const GiftEntry& entry : table.Entries()) {
        const std::string id = std::to_string(entry.id);
        // A state that is no number reads as locked; it is stored so, and said.
        if (states.contains(id) && !ParseInt(TextAt(states, id))) {
            damaged = true;
            states[id] = std::to_string(GiftState::kLocked);
        }
        // `emplace` leaves a key that exists alone, so a stored "2" survives and only new entries
        // become "0".
        states.emplace(id, std::to_string(GiftState::kLocked));
    }
    // Comes before the write below, while the key still holds the damaged text.
    if (damaged) UserProfile::KeepDamagedOtherLocalStorage(key);
    UserProfile::setOtherLocalStorage(key, states.dump());
}

int GiftStates::Get(int id) const {
    const Json states = Stored(key);
    return states.is_object() ? IntAt(states, std::to_string(id)) : -1;
}

void GiftStates::Set(int id, int state) const {
    const Json before = Stored(key);
    if (!before.contains(std::to_string(id))) return;
    Json after = Json::object();
    for (const GiftEntry& entry : table.Entries()) {
        const std::string name = std::to_string(entry.id);
        after[name] = std::to_string(entry.id == id ? state : IntAt(before, name));
    }
    UserProfile::setOtherLocalStorage(key, after.dump());
}

// States 2, 0, 1 give 1, and 2, 0 give 0. With nothing stored the loop never runs and the answer
// is done.
int GiftStates::RollUp() const {
    int summary = GiftState::kDone;
    for (const Json& value : StoredOrEmpty(key)) {
        const int state = IntOf(value);
        if (state == GiftState::kClaimable) return state;
        if (state == GiftState::kLocked) summary = state;
    }
    return summary;
}

int GiftStates::StoredCount() const {
    return static_cast<int>(StoredOrEmpty(key).size());
}

void GiftStates::Clear() const {
    UserProfile::setOtherLocalStorage(key, std::string(kCleared));
}
