/*
 * Keeps the state of each reward of the stage passes as JSON text in the profile's local storage.
 * `Init` loads the table, rebuilds the records to match it and then unlocks what the player's
 * progress has earned. From there a reward goes from locked to claimable in `CheckStageData`, and
 * to done when a claim sets it. Getters parse the stored text anew on every call and setters write
 * it back, so nothing is cached between calls.
 */
#include "events/pass/Gorvenne_PassPayDB.h"

#include "events/tables/GiftJson.h"
#include "profile/UserProfile.h"

using namespace GiftJson;
using namespace GiftState;
using Track = Gorvenne_PassPayDB::Track;

namespace {

Json StoredStages() {
    return Parse(UserProfile::getOtherLocalStorage(Gorvenne_PassPayDB::PassPayReWardDataName));
}

/// No array if the stage has none stored.
Json RecordsOf(int stageID) {
    return Parse(TextAt(StoredStages(), std::to_string(stageID)));
}

void StoreRecords(int stageID, const Json& records) {
    // The whole map is read and written back, which keeps the records of the other stages.
    Json stages = StoredStages();
    if (!stages.is_object()) stages = Json::object();
    stages[std::to_string(stageID)] = records.dump();
    UserProfile::setOtherLocalStorage(Gorvenne_PassPayDB::PassPayReWardDataName, stages.dump());
}

bool HasRecord(const Json& records, int levelID) {
    // Records are reached by position, entry 1 at index 0. This holds as long as the table numbers
    // its entries from 1 in order.
    return records.is_array() && levelID >= 1 && levelID <= std::ssize(records) && records[levelID - 1].is_object();
}

std::optional<Json> FindLocalDataByID(int id, const Json& records) {
    if (!records.is_array()) return std::nullopt;
    for (const Json& record : records)
        if (IntAt(record, "id") == id) return std::optional<Json>(std::in_place, record);
    return std::nullopt;
}

/// The state that stands for two: claimable before locked before done.
int RollUp(int a, int b) {
    // A claimable reward wins over everything. Done is the neutral value: it gives way to either
    // of the others, which is why the summaries below start from it.
    if (a == kClaimable || b == kClaimable) return kClaimable;
    return a == kLocked || b == kLocked ? kLocked : kDone;
}

/// A blank entry for one that the table lacks.
const GiftLevel& EntryOf(int stageID, int levelID) {
    // Static because the function returns a reference, which must stay valid after the call.
    static const GiftLevel blank;
    const std::vector<GiftLevel>& entries = Gorvenne_PassPayDB::Table().Entry(stageID).levels;
    const auto found = std::ranges::find(entries, levelID, &GiftLevel::id);
    return found == entries.end() ? blank : *found;
}

const GiftItems& ItemsOf(int stageID, int levelID, Track track) {
    const GiftLevel& entry = EntryOf(stageID, levelID);
    return track == Track::pay ? entry.pay : entry.free;
}

/// A stage's records are stored as the text of a JSON array.
bool IsRecordList(const Json& records) {
    return records.is_string() && Parse(records.get<std::string>()).is_array();
}

/// Said before the records are made again from the table: stored records that are neither nothing nor what the
/// clearing leaves, and cannot be read.
void KeepIfDamaged() {
    const std::string text = UserProfile::getOtherLocalStorage(Gorvenne_PassPayDB::PassPayReWardDataName);
    const Json stages = Parse(text);
    // An empty object passes as whole. An empty text and the "0" that the clearing writes are the
    // two other texts that are not damage.
    const bool damaged = stages.is_object() ? !std::ranges::all_of(stages, IsRecordList) : !text.empty() && text != "0";
    if (damaged) UserProfile::KeepDamagedOtherLocalStorage(Gorvenne_PassPayDB::PassPayReWardDataName);
}

} // namespace

void Gorvenne_PassPayDB::Init() {
    table.Load(DataPath);
    // The order matters: `CheckData` unlocks only records that exist already, and reads which
    // passes are bought.
    savePassPayReWard();
    savePassPayStage();
    CheckData();
}

void Gorvenne_PassPayDB::savePassPayReWard() {
    // Must come before the loop, which overwrites the stored text.
    KeepIfDamaged();
    for (const GiftEntry& stage : table.Entries()) {
        const Json stored = RecordsOf(stage.id);
        Json records = Json::array();
        // Follows the table, not the stored list. With entries 1 to 3 in the table and 1 and 2
        // stored, those two keep their states, 3 starts with its id alone, and a stored entry that
        // the table lacks is dropped.
        for (const GiftLevel& entry : stage.levels)
            records.push_back(FindLocalDataByID(entry.id, stored).value_or(Json{{"id", std::to_string(entry.id)}}));
        StoreRecords(stage.id, records);
    }
}

void Gorvenne_PassPayDB::clearPassPayRewardDB() {
    // "0" is not a JSON object, so the next `StoreRecords` starts a new map.
    UserProfile::setOtherLocalStorage(PassPayReWardDataName, "0");
    bought.Clear();
}

void Gorvenne_PassPayDB::CheckData() {
    // Stops at the first stage that is not open, and later ones are not looked at.
    for (int stageID = 1; stageID <= table.Count(); ++stageID)
        if (!CheckStageData(stageID)) return;
}

bool Gorvenne_PassPayDB::CheckStageData(int stageID) {
    // Stage ids count from 1, the enum from 0.
    const auto won = UserProfile::GetLevelProgress(static_cast<Enums::StageType>(stageID - 1), true);
    if (!won) return false;

    const Json before = RecordsOf(stageID);
    Json records = before;
    const auto unlock = [&](int levelID, Track track) {
        // Only a locked reward moves on. One that is claimable or done stays as it is, so the
        // check can run again and again without giving a reward twice.
        if (HasRecord(records, levelID) && IntAt(records[levelID - 1], ToString(track)) == kLocked)
            records[levelID - 1][ToString(track)] = std::to_string(kClaimable);
    };
    for (const GiftLevel& entry : table.Entry(stageID).levels) {
        // Relies on the entries being sorted by level. With 5 levels won and entries at 3, 5 and
        // 8, the first two are unlocked and the loop ends at 8.
        if (entry.level > std::ssize(*won)) break;
        unlock(entry.id, Track::free);
        // The paid track waits for the pass. Once it is bought, this same walk makes up for all
        // levels won before.
        if (IsBought(stageID)) unlock(entry.id, Track::pay);
    }
    // Writes only when something changed, and never stores a list for a stage that has none.
    if (records.is_array() && records != before) StoreRecords(stageID, records);
    return true;
}

int Gorvenne_PassPayDB::GetPassPayStageLevelItemRewardState(int stageID, int levelID, Track itemType) {
    const Json records = RecordsOf(stageID);
    return HasRecord(records, levelID) ? IntAt(records[levelID - 1], ToString(itemType)) : -1;
}

void Gorvenne_PassPayDB::SetPassPayStageLevelItemReWardState(int stageID, int levelID, Track itemType, int value) {
    Json records = RecordsOf(stageID);
    // A missing record is not created here; the value is dropped.
    if (!HasRecord(records, levelID)) return;
    records[levelID - 1][ToString(itemType)] = std::to_string(value);
    StoreRecords(stageID, records);
}

int Gorvenne_PassPayDB::GetUtilLockLevelID(int stageID) {
    const Json records = RecordsOf(stageID);
    if (!records.is_array()) return -1;
    for (const Json& record : records)
        if (IntAt(record, "free") == kLocked) return IntAt(record, "id");
    // Reached when no free reward is locked. -2 means that the last one still waits to be claimed;
    // an empty list gives -2 as well.
    return !records.empty() && IntAt(records.back(), "free") == kDone ? -1 : -2;
}

int Gorvenne_PassPayDB::GetStageStatePassPayRewardState(int stageID) {
    const Json records = RecordsOf(stageID);
    // Without readable records the stage counts as locked, so it cannot pass for finished.
    if (!records.is_array()) return kLocked;
    int summary = kDone;
    // Both tracks count: with every free reward claimed but the paid ones still locked, the stage
    // is locked, not done.
    for (const Json& record : records) summary = RollUp(summary, RollUp(IntAt(record, "free"), IntAt(record, "pay")));
    return summary;
}

int Gorvenne_PassPayDB::GetStateAllPassPayRewardState() {
    int summary = kDone;
    for (const GiftEntry& stage : table.Entries()) summary = RollUp(summary, GetStageStatePassPayRewardState(stage.id));
    return summary;
}

int Gorvenne_PassPayDB::GetPassPayLevelItemReWardCountByID(int stageID) {
    return static_cast<int>(table.Entry(stageID).levels.size());
}

int Gorvenne_PassPayDB::GetPassPayLevelItemLevelNum(int stageID, int levelID) {
    return EntryOf(stageID, levelID).level;
}

int Gorvenne_PassPayDB::GetPassPayItemCountByIndex(int stageID, int levelID, Track itemType) {
    return static_cast<int>(ItemsOf(stageID, levelID, itemType).size());
}

GiftItem Gorvenne_PassPayDB::Item(int stageID, int levelID, Track itemType, int rewardIndex) {
    const GiftItems& items = ItemsOf(stageID, levelID, itemType);
    // An index outside the list, negative ones included, gives a default item. The result is a
    // copy, so callers hold no reference into the table.
    return rewardIndex >= 0 && rewardIndex < std::ssize(items) ? items[rewardIndex] : GiftItem{};
}

int Gorvenne_PassPayDB::GetSimplePassPayItemInfromatinoByName(int stageID, int levelID, Track itemType, int rewardIndex,
                                                              Enums::GorvenneDBItemPro property) {
    // Two kinds of nothing: a level id below 1 gives `kMissing`, while a missing item on a valid
    // level gives 0.
    if (levelID <= 0) return GiftItem::kMissing;
    const GiftItem item = Item(stageID, levelID, itemType, rewardIndex);
    return item.id == GiftItem::kMissing ? 0 : item.Property(property);
}
