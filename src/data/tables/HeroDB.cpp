#include "data/tables/HeroDB.h"

#include "data/tables/Table.h"

using Enums::Evos;
using Enums::HeroTier;

namespace {

// clang-format off
enum Column {
    kColour, kClass, kFirstStat, kName = 9, kChineseName, kPrefix, kUnlockAt, kIndex, kStarStart, kStarMax, kOdds,
    kLeaderType, kLeaderPercent, kLeaderColour, kLeaderClass, kOffset, kTier, kDark, kFirstEvo
};
// clang-format on

constexpr int kMostStars = 99;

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
        const std::vector<int> amounts = row.Steps(cell);
        parsed.steps.resize(std::max(parsed.steps.size(), amounts.size()));
        for (size_t step = 0; step < amounts.size(); ++step)
            if (amounts[step] != 0) parsed.steps[step][item] = amounts[step];
    }
    return parsed;
}

std::pair<HeroPtr, Evolutions> ParseHero(const TableRow& row) {
    auto hero = std::make_shared<HeroData>();
    hero->TileType = row.Enum<Enums::TileType>(kColour);
    hero->Class = row.Enum<Enums::HeroClass>(kClass);
    std::array<int, 6> stats;
    for (int i = 0; i < std::ssize(stats); ++i) stats[i] = row.Int(kFirstStat + i);
    hero->LoadStats(stats);
    hero->Name = row.Text(kName);
    hero->ZnName = row.Text(kChineseName);
    hero->Prefix = row.Text(kPrefix);
    hero->UnlockAt = row.Int(kUnlockAt);
    hero->Index = row.Int(kIndex);
    if (HeroDB::GetData(hero->Index)) throw TableRow::CellError(kIndex, "another hero has this index");
    hero->StarStart = row.Int(kStarStart, 0, kMostStars);
    hero->StarMax = row.Int(kStarMax, 0, kMostStars);
    hero->Odds = row.Int(kOdds);
    hero->Level = hero->LevelStart();
    hero->MyLeaderSkill = {row.Enum<Enums::LeaderSkillType>(kLeaderType), row.Int(kLeaderPercent),
                           row.Enum<Enums::TileType>(kLeaderColour), row.Enum<Enums::HeroClass>(kLeaderClass)};
    hero->Offset = row.Int(kOffset);
    hero->Tier = row.Enum<HeroTier>(kTier);
    if (hero->Tier == HeroTier::None) throw TableRow::CellError(kTier, "a hero needs a tier");
    hero->MyBattleSkill = {hero->TileType, hero->Tier};
    hero->IsDark = row.Text(kDark).size() > 2;
    return {hero, ParseEvolutions(row)};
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
    if (table.IsMissing()) Log::Error("HERODB IS NULL!");
    for (const TableRow& row : table.Rows()) {
        auto parsed = table.Read(row, fmt::format("{}_DB", row.TextOrEmpty(kPrefix)), kPrefix, ParseHero);
        if (!parsed) continue;
        heroes.push_back(parsed->first);
        evolutions[parsed->first->Index] = std::move(parsed->second);
    }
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
