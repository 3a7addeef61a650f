#include "data/records/WhispData.h"
#include "data/tables/HeroDB.h"
#include "data/tables/LevelDB.h"
#include "data/tables/StoreDB.h"
#include "engine/core/JsonReader.h"
#include "profile/storage/ProfileFormat.h"

#include <nlohmann/json.hpp>

namespace profile {
namespace {

using Enums::ItemType;
using Enums::LevelDrop;
/// Ordered, so that keys that this build does not store keep their place.
using Json = nlohmann::ordered_json;

constexpr int kAny = std::numeric_limits<int>::max();
constexpr int kMaxLevelStars = 3;
constexpr int kMaxAmuletLevel = 24;

Json ParseLeniently(std::string_view text) {
    return engine::ReadJson<Json>(text).value_or(Json::value_t::discarded);
}

/// Finds `"key":"value"` in a text that is no longer JSON as a whole.
Json Salvage(std::string_view text, std::string_view key) {
    const std::string label = fmt::format("\"{}\":", key);
    const size_t found = text.find(label);
    if (found == std::string_view::npos) return nullptr;
    const std::string_view rest = Trim(text.substr(found + label.size()));
    size_t end = 1;
    while (end < rest.size() && rest[end] != '"') end += rest[end] == '\\' ? 2 : 1;
    return ParseLeniently(rest.substr(0, end + 1));
}

std::vector<std::string> NonEmptyParts(std::string_view text, char separator) {
    std::vector<std::string> parts = Split(text, separator);
    std::erase(parts, "");
    return parts;
}

std::optional<int> Within(std::optional<int> number, int first, int last) {
    return number && *number >= first && *number <= last ? number : std::nullopt;
}

bool Exists(Names names, int number) {
    const auto drop = static_cast<LevelDrop>(number);
    switch (names) {
    case Names::Heroes: return HeroDB::GetData(number) != nullptr;
    case Names::RecipeItems: return Enums::IsDropSpice(drop) || Enums::IsDropMaterial(drop);
    case Names::Drops: return HasName(drop);
    case Names::Chapters: return number >= 0 && number < Tuning::MaxStages * Tuning::ChaptersPerStage;
    }
    return false;
}

bool IsArenaGoods(ItemType type, int item) {
    switch (type) {
    case ItemType::Token:
    case ItemType::Figurine: return Exists(Names::Heroes, item);
    case ItemType::Spice:
    case ItemType::Material: return Exists(Names::RecipeItems, item);
    case ItemType::Evo: return item >= 0 && item < ToInt(Enums::Evos::None);
    default: return type == ItemType::Energy;
    }
}

/// Goods of a hero, whom a later build's tables or a damaged table may not have.
bool IsHeroGoods(ItemType type) {
    return type == ItemType::Token || type == ItemType::Figurine;
}

bool IsMarketGoods(ItemType type, int index) {
    using enum ItemType;
    if (type == Token || type == Figurine) return Exists(Names::Heroes, index);
    return type == Energy || type == Key || type == GemKey || type == SuperGemKey;
}

/// The comma-separated fields of one element. A field that is not there reads as one that cannot be parsed.
class Fields {
public:
    explicit Fields(std::vector<std::string> fields) : fields(std::move(fields)) {}

    std::string Text(size_t position) const { return position < fields.size() ? fields[position] : ""; }
    std::optional<int> Int(size_t position) const { return ParseInt(Text(position)); }
    std::optional<int> Count(size_t position) const { return Within(Int(position), 0, kAny); }

    /// Any value before the enumeration's `None`.
    template <class E>
    std::optional<E> Name(size_t position) const {
        const std::optional<E> value = ParseEnum<E>(Text(position));
        return value && HasName(*value) && *value != E::None ? value : std::nullopt;
    }

private:
    std::vector<std::string> fields;
};

/// Reads one key's text into its member. `Read` is false when nothing of it could be used and the member is as it
/// was; `damaged` is set when only a part of it had to be dropped or defaulted. A sound entry that names what the
/// tables do not have goes to `unknown` instead, as it was stored.
class ValueReader {
public:
    ValueReader(std::string text, StoredEntries& unknown) : text(std::move(text)), unknown(unknown) {}

    bool damaged = false;

    // A number or flag that does not parse reads as the format says, and the whole text is kept as damaged.
    bool Read(int& number) { return Take(number, std::optional(OrDefault(ParseInt(text), 0))); }
    bool Read(bool& flag) { return Take(flag, std::optional(OrDefault(ParseBool(text), true))); }
    bool Read(DateTime& instant) { return Take(instant, DateTime::Parse(text)); }

    bool Read(Enums::TutorialFlow& flow) {
        const auto step = ParseEnum<Enums::TutorialFlow>(text);
        return step && HasName(*step) && Take(flow, step);
    }

    template <class T>
    bool Read(Ranged<T> ranged) {
        const auto value = static_cast<T>(OrDefault(ParseInt(text), 0));
        return value >= ranged.first && value <= ranged.last && Take(ranged.value, std::optional(value));
    }

    template <class T>
    bool Read(Bounded<T> bounded) {
        const auto value = static_cast<T>(OrDefault(ParseInt(text), 0));
        bounded.value = std::clamp(value, bounded.first, bounded.last);
        Sound(bounded.value == value);
        return true;
    }

    template <class E>
    bool Read(BitSet<E> set) {
        int bits = 0;
        for (const std::string& name : Split(text, ',')) bits |= ToInt(OrDefault(ParseEnum<E>(name), E::None));
        set.bits = static_cast<E>(bits);
        return true;
    }

    bool Read(DeckList deck) {
        std::vector<int> heroes;
        for (const std::string& entry : Split(text, ',')) {
            const std::optional<int> hero = ParseInt(entry);
            if (!Sound(hero && heroes.size() + unknown.size() < kDeckSize)) continue;
            // The dark deck's placeholder stands for any number of empty places; a hero stands in one.
            if (!Sound(hero == WhispData::Index || std::ranges::count(heroes, *hero) == 0)) continue;
            if (hero == WhispData::Index || Exists(Names::Heroes, *hero))
                heroes.push_back(*hero);
            else
                unknown.push_back({.position = heroes.size() + unknown.size(), .text = entry});
        }
        return (!heroes.empty() || !unknown.empty()) && Take(deck.heroes, std::optional(heroes));
    }

    bool Read(ChapterList chapters) {
        chapters.byStage.clear();
        for (const std::string& entry : Split(text, ','))
            chapters.byStage.push_back(
                OrDefault(Capped(Within(ParseInt(entry), 0, kAny), Tuning::ChaptersPerStage), 0));
        return true;
    }

    bool Read(NumberArray list) {
        return ReadArray([&](const Fields& fields) {
            const std::optional<int> number = fields.Int(0);
            if (!Sound(number.has_value())) return;
            if (Exists(list.names, *number))
                list.numbers.push_back(*number);
            else if (Sound(list.names == Names::Heroes))
                KeepElement(list.numbers.size());
        });
    }

    bool Read(CountArray map) {
        return ReadArray([&](const Fields& fields) {
            const std::optional<int> key = fields.Int(0), count = fields.Count(1);
            if (!Sound(key && count)) return;
            if (Exists(map.names, *key))
                Insert(map.counts, key, count);
            else if (Sound(map.names == Names::Heroes))
                KeepElement(map.counts.size(), key);
        });
    }

    bool Read(EvoCounts& counts) {
        return ReadArray([&](const Fields& fields) { Insert(counts, fields.Name<Enums::Evos>(0), fields.Count(1)); });
    }

    bool Read(OrderedMap<Enums::HeroClass, int>& amulets) {
        return ReadArray([&](const Fields& fields) {
            Insert(amulets, fields.Name<Enums::HeroClass>(0), Capped(fields.Count(1), kMaxAmuletLevel));
        });
    }

    bool Read(OrderedMap<int, UserProfile::HeroProgress>& heroes) {
        const auto readHero = [&](const Fields& fields) {
            const std::optional<int> index = fields.Int(0);
            const HeroPtr hero = HeroDB::GetData(index.value_or(-1));
            if (!hero) {
                if (Sound(index && Within(fields.Int(1), 1, kAny) && fields.Count(2)))
                    KeepElement(heroes.size(), index);
                return;
            }
            // Stars beyond the table's most are kept as stored; the hero shows and fights with its most. Its level goes
            // no higher than its stars allow.
            const std::optional<int> stars = Within(fields.Int(1), 1, kAny);
            const int mostLevel = SaturateToInt(std::int64_t{Tuning::HeroMaxLevelPerStar} * stars.value_or(1));
            const std::optional<int> level = Capped(fields.Count(2), mostLevel);
            if (Sound(stars && level && !heroes.Contains(hero->Index))) heroes[hero->Index] = {*stars, *level};
        };
        // With no hero left, the starting ones must be granted as they are for a missing key.
        return ReadArray(readHero) && !(damaged && heroes.empty());
    }

    /// `stalls` starts with every stall locked; the stored ones take their places.
    bool Read(std::vector<StorePtr>& stalls) {
        std::set<Enums::EnemyType> seen;
        return ReadArray([&](const Fields& fields) {
            const auto type = fields.Name<Enums::EnemyType>(0).value_or(Enums::EnemyType::None);
            const auto stall = std::ranges::find(stalls, type, &StoreData::Type);
            if (stall == stalls.end()) {
                const bool sound = !fields.Text(0).empty() && Within(fields.Int(1), -1, kAny) &&
                                   DateTime::Parse(fields.Text(2)) && fields.Count(3);
                if (Sound(sound)) KeepElement(seen.size());
                return;
            }
            if (!Sound(seen.insert(type).second)) return;
            const std::optional<int> stars = Capped(Within(fields.Int(1), -1, kAny), StoreDB::maxStars);
            *stall = std::make_shared<StoreData>(type, OrDefault(stars, -1),
                                                 OrDefault(DateTime::Parse(fields.Text(2)), DateTime()),
                                                 OrDefault(fields.Count(3), 0));
        });
    }

    bool Read(std::vector<ArenaOfferPtr>& offers) {
        return ReadArray([&](const Fields& fields) {
            const auto price = fields.Count(0), amount = fields.Count(1), item = fields.Int(3);
            const auto purchased = fields.Int(4), tier = fields.Int(5);
            const auto type = fields.Name<ItemType>(2);
            if (!Sound(price && amount && type && item && purchased && tier)) return;
            if (!IsArenaGoods(*type, *item)) {
                if (Sound(IsHeroGoods(*type))) KeepElement(offers.size());
                return;
            }
            offers.push_back(std::make_shared<ArenaOfferData>(ArenaOfferData{.Price = *price,
                                                                             .Amount = *amount,
                                                                             .TierArrayIndex = *tier,
                                                                             .Type = *type,
                                                                             .ItemIndex = *item,
                                                                             .Purchased = purchased == 1}));
        });
    }

    bool Read(LevelText levels) {
        const std::vector<LevelList>& table = LevelDB::GetAllStages(true, levels.isDark);
        const std::vector<std::string> stages = Split(text, '/');
        for (size_t stage = 0; stage < stages.size(); ++stage) {
            if (stage < table.size())
                levels.stages[static_cast<Enums::StageType>(stage)] = ReadStage(stages[stage], stage, table[stage]);
            else
                unknown.push_back({.position = stage, .text = stages[stage]});
        }
        return true;
    }

    /// A market with a hole in it is of no use, so it is all three slots or none. A slot of a hero that the tables do
    /// not have is left empty until the next roll, and the shop shows the other two.
    bool Read(MarketText market) {
        Market slots;
        for (const std::string& slot : NonEmptyParts(text, '/')) {
            if (!Sound(slots.size() < kMarketSlots)) break;
            const Fields fields(NonEmptyParts(slot, ','));
            const auto type = fields.Name<ItemType>(0);
            const auto index = fields.Int(1), consumed = fields.Count(2);
            if (!type || !index || !consumed) return false;
            if (IsHeroGoods(*type) && !Exists(Names::Heroes, *index)) {
                unknown.push_back({.position = slots.size(), .text = slot});
                slots.emplace_back();
                continue;
            }
            if (!IsMarketGoods(*type, *index)) return false;
            const int position = static_cast<int>(slots.size());
            slots.push_back(std::make_shared<MarketItemData>(*type, *index, *consumed, position, market.isDark));
        }
        return slots.size() == kMarketSlots && Take(market.slots, std::optional(slots));
    }

private:
    /// Levels won beyond those of the table are kept as a tail of the stage's text.
    UserProfile::LevelRecords ReadStage(const std::string& stageText, size_t stage, const LevelList& table) {
        UserProfile::LevelRecords records;
        const std::vector<std::string> levels = NonEmptyParts(stageText, '_');
        for (auto level = levels.begin(); level != levels.end(); ++level) {
            if (records.size() == table.size()) {
                const auto tail = std::ranges::subrange(level, levels.end());
                unknown.push_back({.position = stage, .text = fmt::format("{}_", fmt::join(tail, "_"))});
                break;
            }
            const Fields fields(NonEmptyParts(*level, ','));
            auto& record = *records.emplace_back(std::make_shared<UserProfile::LevelProgress>());
            record.Stars = OrDefault(Within(fields.Int(0), 0, kMaxLevelStars), record.Stars);
            record.DropAvailable = OrDefault(ParseBool(fields.Text(1)), record.DropAvailable);
        }
        return records;
    }

    bool ReadArray(const std::function<void(const Fields&)>& readElement) {
        const Json array = ParseLeniently(text);
        if (!array.is_array()) return false;
        for (const Json& element : array) {
            if (!Sound(element.is_primitive())) continue;
            current = element.is_string() ? element.get<std::string>() : element.dump();
            readElement(Fields(Split(current, ',')));
        }
        return true;
    }

    /// Keeps the element that `ReadArray` is at, after the `taken` ones that play has so far and those kept before
    /// it. A second one under the same key is damage.
    void KeepElement(size_t taken, std::optional<int> key = std::nullopt) {
        const bool repeated = key && std::ranges::count(unknown, key, &StoredEntry::key) > 0;
        if (Sound(!repeated)) unknown.push_back({.position = taken + unknown.size(), .text = current, .key = key});
    }

    template <class Key>
    void Insert(OrderedMap<Key, int>& map, std::optional<Key> key, std::optional<int> value) {
        if (Sound(key && value && !map.Contains(*key))) map[*key] = *value;
    }

    /// Passes a check's result through, noting a failure as damage.
    bool Sound(bool passed) {
        damaged |= !passed;
        return passed;
    }

    template <class T>
    T OrDefault(std::optional<T> value, T fallback) {
        return Sound(value.has_value()) ? *value : fallback;
    }

    std::optional<int> Capped(std::optional<int> value, int most) {
        return !value || Sound(*value <= most) ? value : most;
    }

    template <class T>
    static bool Take(T& member, std::optional<T> value) {
        if (value) member = std::move(*value);
        return value.has_value();
    }

    std::string text;
    StoredEntries& unknown;
    /// The element that `ReadArray` is at.
    std::string current;
};

/// A figurine bundle is a kind under one key and a hero under another, so it is checked once both are read. A hero
/// that the tables do not have is no damage: the shop draws another offer when it asks for one, as after a cycle.
bool OffersHeroNotSold(bool isDark) {
    const Campaign campaign = CampaignOf(isDark);
    const HeroPtr hero = HeroDB::GetData(campaign.bundleIndex);
    return campaign.bundleType == Enums::BundleTypes::Fig && hero && !IsSoldInBundles(*hero);
}

/// The forms that the writer gives as the empty text, which reads back through the key's absent rule. Any other
/// key stored empty has lost its value.
constexpr bool MayBeEmpty(const auto&) {
    return false;
}
constexpr bool MayBeEmpty(DeckList) {
    return true;
}
constexpr bool MayBeEmpty(ChapterList) {
    return true;
}
constexpr bool MayBeEmpty(LevelText) {
    return true;
}
constexpr bool MayBeEmpty(MarketText) {
    return true;
}

/// A number or flag stored bare reads as its text; an object or array reads as nothing.
std::string TextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.is_primitive() ? value.dump() : "";
}

/// What is left of the object once the stored keys are taken out of it, each after the key that it followed.
void KeepUnknownKeys(const Json& object) {
    state._unknownKeys.clear();
    std::string after;
    for (const auto& [name, value] : object.items()) {
        if (UserProfile::IsStoredKey(name))
            after = name;
        else
            state._unknownKeys.push_back({.after = after, .name = name, .value = value.dump()});
    }
}

/// The balance values as the table gives them, before the remote settings.
struct TableValues {
#define FIXED(...)
#define REMOTE_AS(key, type, name, ...) static inline const type name = type(__VA_ARGS__);
#include "data/TuningValues.inc"
};

} // namespace

std::int64_t MostXpAt(int level) {
    constexpr int kLevels = 20;
    if (level >= kLastXPLevel) return std::numeric_limits<int>::max();
    const std::int64_t first = std::max(Tuning::XpRequirement, TableValues::XpRequirement);
    const std::int64_t perLevel = std::max(Tuning::XpReqIncremental, TableValues::XpReqIncremental);
    const auto need = [&](std::int64_t at) { return first + perLevel * (at - 1); };
    return (need(level) + need(level + kLevels - 1)) * kLevels / 2;
}

ReadReport ReadProfile(const std::string& text) {
    std::string problem;
    Json object = engine::ReadJson<Json>(text, &problem).value_or(Json::value_t::discarded);
    if (problem.empty() && !object.is_object()) problem = "it is no JSON object";
    ReadReport report{.isJsonObject = object.is_object(), .problem = std::move(problem)};
    ForEachKey([&](std::string_view key, auto&& member) {
        const bool inObject = report.isJsonObject && object.contains(key);
        const Json value = inObject              ? std::move(object[std::string(key)])
                           : report.isJsonObject ? Json()
                                                 : Salvage(text, key);
        if (!inObject && value.is_null()) return;
        // An empty or null value takes the key's absent rule, which replaces what it held.
        if (value.is_null() || (value == "" && !MayBeEmpty(member))) {
            report.damaged.insert(key);
            return;
        }
        if (value == "") return;
        StoredEntries unknown;
        ValueReader reader(TextOf(value), unknown);
        const bool read = value.is_primitive() && reader.Read(member);
        if (read) report.read.insert(key);
        if (!read || reader.damaged) report.damaged.insert(key);
        if (!unknown.empty()) state._unknownEntries.insert_or_assign(std::string(key), std::move(unknown));
    });
    if (OffersHeroNotSold(false)) report.damaged.insert("bundleDataIndex");
    if (OffersHeroNotSold(true)) report.damaged.insert("bundleDataIndex_Dark");
    ForEachJointBound([&](std::string_view key, std::string_view given, auto holds, auto bring) {
        if (!report.read.contains(key) || !report.read.contains(given) || holds()) return;
        report.damaged.insert(key);
        bring();
    });
    if (report.isJsonObject) KeepUnknownKeys(object);
    return report;
}

} // namespace profile
