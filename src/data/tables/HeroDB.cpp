#include "data/tables/HeroDB.h"

#include "data/tables/StoreDB.h"
#include "data/tables/Table.h"

using Enums::Evos;
using Enums::HeroClass;
using Enums::HeroTier;
using Enums::LevelDrop;
using Enums::TileType;

namespace {

// clang-format off
enum Column {
    kColour, kClass, kFirstStat, kRole = 8, kName, kChineseName, kPrefix, kUnlockAt, kIndex, kStarStart, kStarMax, kOdds,
    kLeaderType, kLeaderPercent, kLeaderColour, kLeaderClass, kOffset, kTier, kDark, kFirstEvo
};
// clang-format on

/// Evolutions lead to 7 stars at most, and a hero's card has room for no more.
constexpr int kMostStars = 7;

// A team sums five heroes' stats, each raised by up to 1.25^6 for its stars, 1.9 for its amulet, the leader's boost
// and 6 for the arena's colour and class: at these bounds that stays below half the range of an int.
constexpr int kMostOfAStat = 500'000;
constexpr int kMostLeaderPercent = 1000;
/// A hero's weight in figurine draws, summed over the deck.
constexpr int kMostOdds = 10'000;
/// Of the picture, in interface units: a screen's width and more.
constexpr int kMostOffset = 1000;

/// A hero's evolutions.
struct Evolutions {
    std::vector<EvoCounts> steps; ///< Entry k leads from k + 1 stars to k + 2.
    std::vector<Evos> items;      ///< Every item whose cell is not empty.
};

HeroList heroes;
OrderedMap<int, Evolutions> evolutions;

Evolutions ParseEvolutions(const TableRow& row) {
    Evolutions parsed;
    for (int cell = kFirstEvo; cell < row.CellCount(); ++cell) {
        if (row.Text(cell).empty()) continue;
        const Evos item = parsed.items.emplace_back(Evos{cell - kFirstEvo});
        if (item >= Evos::None) throw TableRow::CellError(cell, "beyond the last evolution item");
        // Else the hero could never evolve, and the item finder would have no stall to lead to.
        if (StoreDB::GetStallByEvo(item) == Enums::EnemyType::None)
            throw TableRow::CellError(cell, fmt::format("no stall makes {}", ToString(item)));
        const std::vector<int> amounts = row.Steps(cell, kMostStars - 1);
        parsed.steps.resize(std::max(parsed.steps.size(), amounts.size()));
        for (size_t step = 0; step < amounts.size(); ++step)
            if (amounts[step] != 0) parsed.steps[step][item] = amounts[step];
    }
    return parsed;
}

/// Saves hold a hero by the value of its token.
bool IsToken(int index) {
    const LevelDrop token{index};
    return HasName(token) && Enums::IsDropToken(token);
}

bool IsDarkToken(int index) {
    return ToString(LevelDrop{index}).starts_with("token_DARK_");
}

std::pair<HeroPtr, Evolutions> ParseHero(const TableRow& row) {
    auto hero = std::make_shared<HeroData>();
    // A hero charges from tiles of one of the five colours that fall, and wears the amulet of its class.
    hero->TileType = row.Enum(kColour, TileType::Red, TileType::Green);
    hero->Class = row.Enum(kClass, HeroClass::Royal, HeroClass::Nomad);
    std::array<int, 6> stats;
    for (int i = 0; i < std::ssize(stats); ++i) stats[i] = row.Int(kFirstStat + i, 0, kMostOfAStat);
    hero->LoadStats(stats);
    // Shown nowhere, but read by those who balance the deck.
    row.OneOf(kRole, {"Fighter", "Guardian", "Healer", "Striker"});
    hero->Name = row.Text(kName);
    hero->ZnName = row.Text(kChineseName);
    hero->Prefix = row.Text(kPrefix);
    hero->UnlockAt = row.Int(kUnlockAt, 0, 1);
    // Bounded by the numbers of the tokens, which the sentence names.
    hero->Index = row.Int(kIndex, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!IsToken(hero->Index))
        throw TableRow::CellError(kIndex, fmt::format("{} is not the number of a hero's token", hero->Index));
    if (HeroDB::GetData(hero->Index)) throw TableRow::CellError(kIndex, "another hero has this index");
    hero->StarStart = row.Int(kStarStart, 1, kMostStars);
    hero->StarMax = row.Int(kStarMax, hero->StarStart, kMostStars);
    hero->Odds = row.Int(kOdds, 0, kMostOdds);
    hero->Level = hero->LevelStart();
    const TileType reach = row.Enum<TileType>(kLeaderColour);
    if (reach > TileType::Green && reach != TileType::None)
        throw TableRow::CellError(kLeaderColour, fmt::format("'{}' is no hero's colour", row.Text(kLeaderColour)));
    hero->MyLeaderSkill = {row.Enum<Enums::LeaderSkillType>(kLeaderType),
                           row.Int(kLeaderPercent, 0, kMostLeaderPercent), reach, row.Enum<HeroClass>(kLeaderClass)};
    hero->Offset = row.Int(kOffset, -kMostOffset, kMostOffset);
    hero->Tier = row.Enum(kTier, HeroTier::Stock, HeroTier::Legendary);
    hero->MyBattleSkill = {hero->TileType, hero->Tier};
    hero->IsDark = row.OneOf(kDark, {"", "dark"}) == "dark";
    if (hero->IsDark != IsDarkToken(hero->Index))
        throw TableRow::CellError(kDark,
                                  fmt::format("the hero of {} belongs to the {} campaign",
                                              ToString(LevelDrop{hero->Index}), hero->IsDark ? "light" : "dark"));
    return {hero, ParseEvolutions(row)};
}

/// The pictures that play makes of the hero's prefix.
void NotePictures(const Table& table, const TableRow& row, const HeroData& hero) {
    for (std::string name : {hero.TokenSprite(), hero.FigurineSprite(), hero.PortraitSprite(), hero.StandingSprite()})
        table.NotePicture(row, kPrefix, std::move(name));
    table.NoteFrames(row, kPrefix, hero.IdleFrames());
}

template <class Test>
HeroList HeroesOf(bool isDark, Test test) {
    HeroList found;
    for (const HeroPtr& hero : heroes)
        if (hero->IsDark == isDark && std::invoke(test, *hero)) found.push_back(hero);
    return found;
}

bool Anyone(const HeroData&) {
    return true;
}

} // namespace

void HeroDB::Init() {
    heroes.clear();
    evolutions.clear();
    const Table table("Data/HeroDB", 2);
    if (table.IsMissing()) return Log::Error("HERODB IS NULL!");
    for (const TableRow& row : table.Rows()) {
        auto parsed = table.Read(row, fmt::format("{}_DB", row.TextOrEmpty(kPrefix)), kPrefix, ParseHero);
        if (!parsed) continue;
        NotePictures(table, row, *parsed->first);
        heroes.push_back(parsed->first);
        evolutions[parsed->first->Index] = std::move(parsed->second);
    }
    // Levels drop every token, and saves hold the heroes by them.
    for (const LevelDrop token : EnumValues<LevelDrop>())
        if (Enums::IsDropToken(token) && !GetData(ToInt(token)))
            return table.Refuse(table.EndLine(), fmt::format("there is no row for the hero of {}", ToString(token)));
}

const HeroList& HeroDB::AllHeroes() {
    return heroes;
}

HeroPtr HeroDB::GetData(int index) {
    const auto found = std::ranges::find(heroes, index, &HeroData::Index);
    return found == heroes.end() ? nullptr : *found;
}

HeroList HeroDB::GetAllData() {
    return HeroesOf(false, Anyone);
}

HeroList HeroDB::GetAllData_Dark() {
    return HeroesOf(true, Anyone);
}

HeroList HeroDB::GetHeroesByTier(const std::vector<HeroTier>& tiers, bool isDark) {
    return HeroesOf(isDark, [&](const HeroData& hero) { return std::ranges::count(tiers, hero.Tier) > 0; });
}

HeroTier HeroDB::GetRarityByIndex(int index) {
    const HeroPtr hero = GetData(index);
    return hero ? hero->Tier : HeroTier::Stock;
}

EvoCounts HeroDB::GetEvoRequirements(int heroIndex, int stars) {
    const Evolutions* found = evolutions.Find(heroIndex);
    return found && stars >= 1 && stars <= std::ssize(found->steps) ? found->steps[stars - 1] : EvoCounts{};
}

std::vector<int> HeroDB::GetListOfHeroesByEvo(Evos evo) {
    std::vector<int> indices;
    for (const auto& [index, needs] : evolutions)
        if (std::ranges::count(needs.items, evo) > 0) indices.push_back(index);
    return indices;
}

std::vector<int> HeroDB::GetHighestHeroesByStockPower(int amount, bool isDark) {
    HeroList unlocked = HeroesOf(isDark, &HeroData::IsUnlocked);
    std::ranges::stable_sort(unlocked, std::greater(), &HeroData::StockPower);
    std::vector<int> indices;
    for (const HeroPtr& hero : unlocked)
        if (std::ssize(indices) < amount) indices.push_back(hero->Index);
    return indices;
}

int HeroDB::GetHeroesUnlockedCount(bool isDark) {
    return static_cast<int>(HeroesOf(isDark, &HeroData::IsUnlocked).size());
}

int HeroDB::GetHeroesLockedCount(bool isDark) {
    const auto outOfReach = [](const HeroData& hero) { return hero.IsLocked() && !hero.IsReadyToUnlock(); };
    return static_cast<int>(HeroesOf(isDark, outOfReach).size());
}

void HeroDB::UpdateStatsPerClass(Enums::HeroClass heroClass) {
    for (const HeroPtr& hero : heroes)
        if (hero->Class == heroClass) hero->UpdateHeroStats();
}

std::string HeroDB::GetTileIconPrefix(Enums::TileType colour, int multiplier, bool unlocked, bool outlined) {
    const char* outline = outlined ? "_on" : "";
    if (multiplier >= 2) return fmt::format("tile_icon_special_{}{}{}", ToString(colour), multiplier - 1, outline);
    return fmt::format("{}_tileicon_00{}", ToString(colour), unlocked ? outline : "_off");
}
