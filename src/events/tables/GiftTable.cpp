#include "events/tables/GiftTable.h"

#include "events/tables/GiftJson.h"

#include "data/tables/EnemyDB.h"
#include "data/tables/HeroDB.h"
#include "engine/services/ContentError.h"

using namespace GiftJson;

namespace {

Json ArrayAt(const Json& object, const std::string& key) {
    return object.contains(key) && object[key].is_array() ? object[key] : Json::array();
}

GiftItem ReadItem(const Json& item) {
    if (!item.is_object()) return {};
    return {IntAt(item, "id"), IntAt(item, "num"), IntAt(item, "isDark"), IntAt(item, "bindID")};
}

GiftItems ReadItems(const Json& owner, const std::string& key) {
    GiftItems items;
    for (const Json& item : ArrayAt(owner, key)) items.push_back(ReadItem(item));
    return items;
}

GiftEntry ReadEntry(const Json& row) {
    GiftEntry entry{.id = IntAt(row, "id"),
                    .money = IntAt(row, "money"),
                    .ordmoney = IntAt(row, "ordmoney"),
                    .duration = IntAt(row, "duration"),
                    .stageName = TextAt(row, "StageName")};
    for (const Json& reward : ArrayAt(row, "reward")) {
        if (reward.contains("level"))
            entry.levels.push_back(
                {IntAt(reward, "id"), IntAt(reward, "level"), ReadItems(reward, "free"), ReadItems(reward, "pay")});
        else
            entry.reward.push_back(ReadItem(reward));
    }
    return entry;
}

/// Why the game could not give or show the item, and the key at fault: an amount below nothing, which would be taken
/// from the player, or a `bindID` that names what is not in the tables. No problem for an item that the game can give.
struct Problem {
    std::string_view key;
    std::string text;
};

Problem ProblemOf(const GiftItem& item) {
    using enum Enums::ItemType;
    if (item.num < 0) return {"num", fmt::format("{} is less than 0", item.num)};
    const bool hero = item.Kind() == Token || item.Kind() == Figurine;
    if (hero && item.bindID >= 0 && !HeroDB::GetData(item.bindID))
        return {"bindID", fmt::format("there is no hero {}", item.bindID)};
    if (item.Kind() == Bubble && !EnemyDB::GetEnemyData(Enums::EnemyType{item.bindID}))
        return {"bindID", fmt::format("there is no enemy {}", item.bindID)};
    if (item.Kind() == Evo && (item.bindID < 0 || item.bindID >= ToInt(Enums::Evos::None)))
        return {"bindID", fmt::format("there is no evolution item {}", item.bindID)};
    return {};
}

Problem ProblemOf(const GiftEntry& entry) {
    std::vector<const GiftItems*> lists{&entry.reward};
    for (const GiftLevel& level : entry.levels) lists.insert(lists.end(), {&level.free, &level.pay});
    for (const GiftItems* items : lists)
        for (const GiftItem& item : *items)
            if (Problem problem = ProblemOf(item); !problem.text.empty()) return problem;
    return {};
}

} // namespace

int GiftItem::Property(Enums::GorvenneDBItemPro property) const {
    return std::array{id, num, isDark, bindID}.at(ToInt(property));
}

void GiftTable::Load(std::string_view path) {
    entries.clear();
    const Json rows = LoadArray(path);
    for (size_t index = 0; index < rows.size(); ++index) {
        GiftEntry entry = ReadEntry(rows[index]);
        if (const Problem problem = ProblemOf(entry); !problem.text.empty()) {
            const std::string place = fmt::format("{}, line {}, key \"{}\"", Resources::FileOf(path, ".json").string(),
                                                  LineOfEntry(path, index), problem.key);
            if (StrictContent::IsOn()) throw ContentError(fmt::format("{}: {}", place, problem.text));
            Log::Error(fmt::format("{}: {}", place, problem.text));
        }
        if (Entry(entry.id).id != entry.id) {
            entries.push_back(std::move(entry));
        } else if (StrictContent::IsOn()) {
            throw ContentError(fmt::format("{}, line {}, key \"id\": the id {} is missing or repeated",
                                           Resources::FileOf(path, ".json").string(), LineOfEntry(path, index),
                                           entry.id));
        } else {
            Log::Error(fmt::format("{}: the id {} is missing or repeated; the entry is skipped", path, entry.id));
        }
    }
}

const GiftEntry& GiftTable::Entry(int id) const {
    static const GiftEntry blank;
    const auto found = std::ranges::find(entries, id, &GiftEntry::id);
    return found == entries.end() ? blank : *found;
}

GiftItem GiftTable::Item(int id, int index) const {
    return index >= 0 && index < ItemCount(id) ? Entry(id).reward[index] : GiftItem{};
}
