#include "data/tables/AmuletDB.h"

#include "data/tables/Table.h"

using Enums::HeroClass;
using Enums::LevelDrop;
using Enums::MaterialTiers;

namespace {

constexpr int kClasses = ToInt(HeroClass::None);
constexpr int kFirstGemstone = ToInt(LevelDrop::gemstone_00_emerald);
constexpr int kGemstonesPerGrade = 5;
constexpr int kGemstones = 3 * kGemstonesPerGrade;
constexpr int kFirstStepColumn = 1;

/// By chest, the weights of the three grades.
constexpr int kMaterialOdds[3][3] = {{50, 30, 7}, {36, 25, 14}, {24, 25, 21}};

std::vector<AmuletPtr> amulets;
/// By class and step.
std::array<std::map<int, DropCounts>, kClasses> materials;

} // namespace

void AmuletDB::Init() {
    amulets.clear();
    materials = {};
    const Table table("Data/AmuletDB", 1);
    if (table.IsMissing()) Log::Error("AMULETDB IS NULL!");

    for (int index = 0; index < std::ssize(table.Rows()); ++index) {
        const int heroClass = index / kGemstones;
        // A row past the last class's belongs to no amulet: its amounts are dropped, and it makes no record.
        if (heroClass >= kClasses) continue;
        const TableRow& row = table.Rows()[index];
        const LevelDrop gemstone{kFirstGemstone + index % kGemstones};
        for (int cell = kFirstStepColumn; cell < row.CellCount(); ++cell)
            if (const std::optional<int> amount = ParseInt(row.Text(cell)))
                materials[heroClass][cell - kFirstStepColumn][gemstone] = *amount;
        // Listed before it loads, so that the heroes whose stats it refreshes can find it.
        if (std::ssize(amulets) == heroClass)
            amulets.emplace_back(std::make_shared<AmuletData>())->LoadStats(HeroClass{heroClass});
    }
}

namespace {

/// "Royal emerald": the class and the gemstone that the row's place in the table gives it, which its first cell names
/// for those who edit it.
std::string RowName(int index) {
    const std::string gemstone = ToString(LevelDrop{kFirstGemstone + index % kGemstones});
    return fmt::format("{} {}", ToString(HeroClass{index / kGemstones}), gemstone.substr(gemstone.rfind('_') + 1));
}

} // namespace

void AmuletDB::Verify() {
    const Table table("Data/AmuletDB", 1);
    for (int index = 0; index < std::ssize(table.Rows()); ++index)
        table.Read(table.Rows()[index], [&](const TableRow& cells) {
            if (index < kClasses * kGemstones) cells.OneOf(0, {RowName(index)});
            // A cell that is no number needs nothing, by the table's rule.
            for (int cell = kFirstStepColumn; cell < cells.CellCount(); ++cell)
                if (ParseInt(cells.Text(cell))) cells.Int(cell, 0, TableRow::kMostOfANeed);
            return true;
        });
    if (const int rows = static_cast<int>(table.Rows().size()); rows < kClasses * kGemstones)
        table.Refuse(table.EndLine(), fmt::format("there is no row for the {} of the {} amulet",
                                                  ToString(LevelDrop{kFirstGemstone + rows % kGemstones}),
                                                  ToString(HeroClass{rows / kGemstones})));
}

AmuletPtr AmuletDB::GetData(HeroClass heroClass) {
    return static_cast<size_t>(heroClass) < amulets.size() ? amulets[ToInt(heroClass)] : nullptr;
}

const std::vector<AmuletPtr>& AmuletDB::GetAllData() {
    return amulets;
}

DropCounts AmuletDB::GetMaterialsRequirements(HeroClass heroClass, int lvl) {
    if (static_cast<size_t>(heroClass) >= materials.size()) {
        Log::Warning("AMULET PROBLEMO");
        return {};
    }
    const std::map<int, DropCounts>& steps = materials[ToInt(heroClass)];
    const auto step = steps.find(lvl + 1);
    return step == steps.end() ? DropCounts{} : step->second;
}

MaterialTiers AmuletDB::GetMaterialTier(LevelDrop drop) {
    return IsDropMaterial(drop) ? MaterialTiers{(ToInt(drop) - kFirstGemstone) / kGemstonesPerGrade}
                                : MaterialTiers::StandardCommon;
}

bool AmuletDB::IsMaterialGold(LevelDrop drop) {
    return GetMaterialTier(drop) > MaterialTiers::GoldCommon;
}

int AmuletDB::GetMaterialValue(LevelDrop drop, int amount) {
    return IsMaterialGold(drop) ? amount + 100 : amount;
}

std::vector<LevelDrop> AmuletDB::GetMaterialDrawList(int chestIndex) {
    const auto [common, rare, gold] = kMaterialOdds[std::clamp(chestIndex, 0, 2)];
    const int draw = Random::Range(0, common + rare + gold);
    const int grade = draw < common ? 0 : draw < common + rare ? 1 : 2;
    std::vector<LevelDrop> gemstones;
    for (int i = 0; i < kGemstonesPerGrade; ++i)
        gemstones.push_back(LevelDrop{kFirstGemstone + grade * kGemstonesPerGrade + i});
    return gemstones;
}
