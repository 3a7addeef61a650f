#include "data/tables/StoreDB.h"

#include "data/Tuning.h"
#include "data/tables/LevelDB.h"
#include "data/tables/Table.h"
#include "engine/services/Localization.h"

using Enums::EnemyType;
using Enums::LevelDrop;
using Enums::StageType;

const std::map<EnemyType, Vec2> StoreDB::SignOffsets{
    {EnemyType::Blob, {0, 0}},     {EnemyType::Snake, {0, 11}},   {EnemyType::Mushroom, {0, 8}},
    {EnemyType::Bee, {0, 14}},     {EnemyType::Shell, {0, -17}},  {EnemyType::Octopus, {132, -5}},
    {EnemyType::Owl, {0, 20}},     {EnemyType::Ermine, {0, 11}},  {EnemyType::Penguin, {0, 25}},
    {EnemyType::Hare, {112, -22}}, {EnemyType::Reindeer, {0, 12}}};

namespace {

enum Column { kType, kStage, kMinutes, kPayout, kStars, kName, kChapter, kVendorOffset, kEvo = 9, kFirstSpice };

constexpr int kChapters = 5;

/// Of a one-star cycle: about a week.
constexpr int kMostMinutes = 10'000;
/// Of gold from a one-star cycle, which the upgrades and the remote settings raise by six hundred times at most.
constexpr int kMostPayout = 100'000;
/// Far more than both campaigns' levels hold.
constexpr int kMostStars = 10'000;
/// Of the vendor's picture, in interface units.
constexpr int kMostOffset = 1000;

/// One for each chapter.
int StallCount() {
    return Tuning::MaxStages * kChapters;
}

/// A stall's upgrades.
struct Recipe {
    std::array<DropCounts, StoreDB::maxStars - 1> steps;
    std::vector<LevelDrop> spices; ///< Every spice whose cell is not empty.
};

/// In the order of their columns.
const std::vector<LevelDrop>& Spices() {
    static const std::vector<LevelDrop> spices = [] {
        std::vector<LevelDrop> drops = EnumValues<LevelDrop>();
        std::erase_if(drops, std::not_fn(Enums::IsDropSpice));
        return drops;
    }();
    return spices;
}

std::vector<StoreDB::StoreDataRaw> stores;
OrderedMap<EnemyType, Recipe> recipes;

Recipe ParseRecipe(const TableRow& row) {
    Recipe recipe;
    for (int cell = kFirstSpice; cell < row.CellCount(); ++cell) {
        if (row.Text(cell).empty()) continue;
        if (cell - kFirstSpice >= std::ssize(Spices())) throw TableRow::CellError(cell, "beyond the last spice");
        const LevelDrop spice = recipe.spices.emplace_back(StoreDB::GetIngIndex(cell - kFirstSpice));
        const std::vector<int> amounts = row.Steps(cell, std::ssize(recipe.steps));
        for (size_t step = 0; step < amounts.size(); ++step)
            if (amounts[step] != 0) recipe.steps[step][spice] = amounts[step];
    }
    return recipe;
}

/// The file's own names are looked up by the start's check, once every text is read; one that only a remote row
/// brings is looked up here, or the chapter's page would show the raw key.
void RequireRemoteText(const TableRow& cells, const TableRow& fileRow, int cell) {
    const std::string_view key = cells.Text(cell);
    if (key != fileRow.TextOrEmpty(cell) && !Localization::Has(key))
        throw TableRow::CellError(cell, fmt::format("there is no text \"{}\"", key));
}

/// Row `index` is the stall of chapter `index`, counted through the stages, whose enemy's bubbles open it.
std::pair<StoreDB::StoreDataRaw, Recipe> ParseStore(const TableRow& row, int index) {
    if (index >= StallCount())
        throw TableRow::CellError(kType, fmt::format("the town has only {} stalls", StallCount()));
    const EnemyType type{index * 3};
    const StageType stage{index / kChapters};
    if (row.Enum<EnemyType>(kType) != type)
        throw TableRow::CellError(
            kType, fmt::format("'{}' stands where the stall of {} goes", row.Text(kType), ToString(type)));
    if (row.Enum<StageType>(kStage) != stage)
        throw TableRow::CellError(kStage, fmt::format("'{}' stands where {} goes", row.Text(kStage), ToString(stage)));
    // A cycle of no time would be ready to collect the moment it opened.
    return {{.Stage = stage,
             .Type = type,
             .Duration = row.Int(kMinutes, 1, kMostMinutes),
             .Payout = row.Int(kPayout, 0, kMostPayout),
             .VendorOffset = row.Int(kVendorOffset, -kMostOffset, kMostOffset),
             .StarsRequirement = row.Int(kStars, 0, kMostStars),
             .NameKey = std::string(row.Text(kName)),
             .ChapterKey = std::string(row.Text(kChapter)),
             .Evo = row.Enum(kEvo, Enums::Evos{0}, Enums::Evos{ToInt(Enums::Evos::None) - 1})},
            ParseRecipe(row)};
}

/// One field of the stage's stalls, by chapter.
std::vector<int> ByChapter(StageType stage, int StoreDB::StoreDataRaw::*field) {
    std::vector<int> values(ToInt(stage) < Tuning::MaxStages ? kChapters : kChapters + 1);
    for (const StoreDB::StoreDataRaw& store : stores)
        if (store.Stage == stage) values[store.Index % kChapters] = store.*field;
    return values;
}

} // namespace

void StoreDB::Init() {
    stores.clear();
    recipes.clear();
    auto unlocks = LevelDB::GetStallUnlocks();
    const Table table("Data/StoreDB", 2);
    if (table.IsMissing()) return Log::Error("STOREDB IS NULL!");
    for (int index = 0; index < std::ssize(table.Rows()); ++index) {
        const TableRow& row = table.Rows()[index];
        auto parsed = table.Read(row, fmt::format("StoreDB_{}", row.TextOrEmpty(kName)), kName,
                                 [index, &row](const TableRow& cells) {
                                     RequireRemoteText(cells, row, kChapter);
                                     return ParseStore(cells, index);
                                 });
        if (!parsed) continue;
        auto& [store, recipe] = *parsed;
        table.NoteText(row, kName, store.NameKey);
        table.NoteText(row, kChapter, store.ChapterKey);
        store.Index = index;
        store.UnlockAt = unlocks[store.Stage][index % kChapters];
        recipes[store.Type] = std::move(recipe);
        stores.push_back(std::move(store));
    }
    // The town, and the saves, hold a stall for every chapter.
    for (int index = 0; index < StallCount(); ++index)
        if (!GetStoreDataRaw(EnemyType{index * 3}))
            return table.Refuse(table.EndLine(),
                                fmt::format("there is no row for the stall of {}", ToString(EnemyType{index * 3})));
}

const StoreDB::StoreDataRaw* StoreDB::GetStoreDataRaw(EnemyType type) {
    const auto found = std::ranges::find(stores, type, &StoreDataRaw::Type);
    return found == stores.end() ? nullptr : &*found;
}

const std::vector<StoreDB::StoreDataRaw>& StoreDB::GetAllStoreDataRaw() {
    return stores;
}

std::vector<int> StoreDB::GetRestLevelRequirements(StageType stage) {
    return ByChapter(stage, &StoreDataRaw::UnlockAt);
}

std::vector<int> StoreDB::GetStarRequirements(StageType stage) {
    return ByChapter(stage, &StoreDataRaw::StarsRequirement);
}

DropCounts StoreDB::GetIngredientsRequirements(EnemyType type, int stars) {
    if (stars >= maxStars) return {};
    if (const Recipe* recipe = recipes.Find(type)) return recipe->steps[std::max(stars, 1) - 1];
    Log::Warning("INGRED PROBLEM");
    return {};
}

std::vector<EnemyType> StoreDB::GetListOfStallsByIngredient(LevelDrop drop) {
    std::vector<EnemyType> types;
    for (const auto& [type, recipe] : recipes)
        if (std::ranges::count(recipe.spices, drop) > 0) types.push_back(type);
    return types;
}

EnemyType StoreDB::GetStallByEvo(Enums::Evos evo) {
    const auto found = std::ranges::find(stores, evo, &StoreDataRaw::Evo);
    return found == stores.end() ? EnemyType::None : found->Type;
}

int StoreDB::GetSpiceRarity(LevelDrop drop) {
    // The four spices of the last grade lie far behind the first twenty, past the tokens.
    if (drop >= LevelDrop::ingredient_04_Wasabi) return 4;
    return (ToInt(drop) - ToInt(LevelDrop::ingredient_00_Basil)) / 5;
}

LevelDrop StoreDB::GetIngIndex(int position) {
    return position >= 0 && position < std::ssize(Spices()) ? Spices()[position] : Spices().front();
}
