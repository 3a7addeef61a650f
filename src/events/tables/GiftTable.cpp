#include "events/tables/GiftTable.h"

#include "events/tables/GiftJson.h"

#include "data/tables/EnemyDB.h"
#include "data/tables/HeroDB.h"
#include "data/tables/WaveTable.h"
#include "engine/services/ContentError.h"
#include "events/reward/GiftPrizes.h"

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

/// Why the game could not give or show an entry, and the key at fault, in the object at `at` within the entry: "" for
/// the entry itself, "/reward/1" for its second reward. No problem for an entry that it can.
struct Problem {
    std::string_view key;
    std::string text;
    std::string at;
};

/// The problem of an object at `at`, within the entry.
Problem Within(std::string at, Problem problem) {
    problem.at = std::move(at) + problem.at;
    return problem;
}

/// Of one reward: more than sixty times the richest that ships. Balances stop at the top of their range.
constexpr int kMostOfAReward = 10'000'000;
/// Of a price or a total paid.
constexpr int kMostMoney = 1'000'000;
/// Of the time online that a gift waits for: a week.
constexpr int kMostSeconds = 7 * 24 * 60 * 60;

// The kind of a reward is checked apart, against what the game gives. A hero, an enemy or an evolution item is named
// by its number, which ProblemOf checks against its table; below 0 a hero is drawn at random.
const Number kItemNumbers[] = {
    {"id", 0, ToInt(Enums::ItemType::DarkSuperGemKey), true},
    {"num", 0, kMostOfAReward, true},
    {"isDark", 0, 1},
    {"bindID", -1, 9999},
};
const Number kEntryNumbers[] = {
    {"id", 0, 9999}, {"money", 0, kMostMoney}, {"ordmoney", 0, kMostMoney}, {"duration", 0, kMostSeconds}};
// A rung of a stage pass opens at a level of its stage.
const Number kLevelNumbers[] = {{"id", 0, 9999}, {"level", 0, WaveTable::kMostNumber}};

template <size_t N>
Problem ProblemOf(const Json& object, const Number (&numbers)[N]) {
    if (!object.is_object()) return {};
    for (const Number& number : numbers)
        if (std::string text = NumberProblem(object, number); !text.empty()) return {number.key, std::move(text)};
    return {};
}

/// What the values of the item, read as numbers, say of it: an amount of a kind that the game gives, of what is
/// in the tables.
Problem ProblemOf(const Json& json, const GiftItem& item) {
    using enum Enums::ItemType;
    if (!json.is_object()) return {"reward", fmt::format("{} is no reward", json.dump())};
    if (Problem problem = ProblemOf(json, kItemNumbers); !problem.text.empty()) return problem;
    if (!GiftPrizes::Gives(item.Kind()))
        return {"id", fmt::format("{} is no kind of reward that a gift gives", item.id)};
    const bool hero = item.Kind() == Token || item.Kind() == Figurine;
    if (hero && item.bindID >= 0 && !HeroDB::GetData(item.bindID))
        return {"bindID", fmt::format("there is no hero {}", item.bindID)};
    if (item.Kind() == Bubble && !EnemyDB::GetEnemyData(Enums::EnemyType{item.bindID}))
        return {"bindID", fmt::format("there is no enemy {}", item.bindID)};
    if (item.Kind() == Evo && (item.bindID < 0 || item.bindID >= ToInt(Enums::Evos::None)))
        return {"bindID", fmt::format("there is no evolution item {}", item.bindID)};
    return {};
}

Problem ProblemOfItems(const Json& owner, const std::string& key) {
    const Json items = ArrayAt(owner, key);
    for (size_t index = 0; index < items.size(); ++index)
        if (Problem problem = ProblemOf(items[index], ReadItem(items[index])); !problem.text.empty())
            return Within(fmt::format("/{}/{}", key, index), std::move(problem));
    return {};
}

/// The first fault of an entry of the table, as it stands in the file.
Problem ProblemOf(const Json& row) {
    if (Problem problem = ProblemOf(row, kEntryNumbers); !problem.text.empty()) return problem;
    const Json rewards = ArrayAt(row, "reward");
    for (size_t index = 0; index < rewards.size(); ++index) {
        const Json& reward = rewards[index];
        const std::string at = fmt::format("/reward/{}", index);
        if (!reward.is_object() || !reward.contains("level")) {
            if (Problem problem = ProblemOf(reward, ReadItem(reward)); !problem.text.empty())
                return Within(at, std::move(problem));
            continue;
        }
        for (Problem problem :
             {ProblemOf(reward, kLevelNumbers), ProblemOfItems(reward, "free"), ProblemOfItems(reward, "pay")})
            if (!problem.text.empty()) return Within(at, std::move(problem));
    }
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
        if (const Problem problem = ProblemOf(rows[index]); !problem.text.empty()) {
            const int line = LineOf(path, fmt::format("/{}{}/{}", index, problem.at, problem.key));
            const std::string place =
                fmt::format("{}, line {}, key \"{}\"", Resources::FileOf(path, ".json").string(), line, problem.key);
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
