/*
 * Keeps the counts of tokens, figurines, recipe items and evos, and works out which of them are
 * worth dropping. Adding methods take an autosave switch, so that batches and larger operations
 * can change many counts and save once at the end. The possible-drop lists are derived from stall
 * stars and hero progress and are not refreshed by the adding methods here; SetupPossibleDrops has
 * to run after a change that affects them.
 */
#include "data/Core.h"
#include "data/Tuning.h"
#include "data/records/PrizeData.h"
#include "data/tables/HeroDB.h"
#include "profile/ProfileSignals.h"
#include "profile/ProfileState.h"

using namespace profile;
using Enums::Evos;
using Enums::LevelDrop;

namespace {

/// What the stalls need for their next stars, up to the first one that the campaign has not reached.
std::vector<LevelDrop> SpicesInDemand() {
    std::vector<LevelDrop> spices;
    for (const StorePtr& stall : state._stores) {
        // The first stall counts even while locked, so a new player has something to collect. The
        // walk stops at the first locked stall after it: with stars 2, 1, -1, 3 only the first two
        // stalls contribute.
        if (stall != state._stores.front() && stall->Stars() < 0) break;
        for (const auto& [spice, count] : stall->RecipeItemsRequirements())
            if (std::ranges::count(spices, spice) == 0) spices.push_back(spice);
    }
    // When no stall asks for anything, every spice can drop, which keeps the list from being
    // empty.
    if (spices.empty()) std::ranges::copy_if(EnumValues<LevelDrop>(), std::back_inserter(spices), Enums::IsDropSpice);
    return spices;
}

std::vector<LevelDrop> TokensInDemand(bool isDark, std::vector<LevelDrop> fallback) {
    std::vector<LevelDrop> tokens;
    for (const HeroPtr& hero : HeroDB::GetCampaignData(isDark))
        if (hero->IsUnlocked() && !hero->IsMaxedOut()) tokens.push_back(static_cast<LevelDrop>(hero->Index));
    return tokens.empty() ? fallback : tokens;
}

} // namespace

int UserProfile::GetTokens(int heroIndex) {
    return state._tokens.Get(heroIndex);
}

void UserProfile::AddTokens(int heroIndex, int amount, bool autosave) {
    Add(state._tokens[heroIndex], amount);
    SaveIf(autosave);
}

void UserProfile::AddTokens(const DropCounts& tokens, bool autosave) {
    for (const auto& [token, amount] : tokens) AddTokens(ToInt(token), amount, false);
    SaveIf(autosave);
}

// Sells the hero's whole stack. Room for the gold is checked first because Remove discards the
// tokens; when either test fails, nothing has changed and no experience or gold is given.
bool UserProfile::SellTokens(int heroIndex, int gold, int xp) {
    if (!CanTake({{Enums::ItemType::Gold, gold}}) || !state._tokens.Remove(heroIndex)) return false;
    SetXP(Sum(XP(), xp));
    SetGold(Sum(Gold(), gold));
    return true;
}

int UserProfile::GetFigurines(int heroIndex) {
    return state._unlockFigurines.Get(heroIndex);
}

// Figurines serve to unlock a hero, so for one already unlocked they turn into tokens: at a
// conversion rate of 10, 3 figurines would give 30 tokens. An index without a table record is
// counted as figurines.
void UserProfile::AddFigurines(int heroIndex, int amount, bool autosave) {
    if (const HeroPtr hero = HeroDB::GetData(heroIndex); hero && hero->IsUnlocked())
        Add(state._tokens[heroIndex], std::int64_t{amount} * Tuning::RepeatedFigurineTokenConversion);
    else
        Add(state._unlockFigurines[heroIndex], amount);
    SaveIf(autosave);
}

void UserProfile::AddFigurines(const OrderedMap<int, int>& figs, bool autosave) {
    // Each entry makes its own choice between figurines and tokens; passing false leaves a single
    // save for the whole batch.
    for (const auto& [heroIndex, amount] : figs) AddFigurines(heroIndex, amount, false);
    SaveIf(autosave);
}

void UserProfile::ConsumeFigurinesAndAddTokens(int heroIndex, int tokensAdded) {
    AddTokens(heroIndex, tokensAdded, false);
    if (!state._unlockFigurines.Remove(heroIndex))
        Core::Log(fmt::format("ConsumeFigurinesAndAddTokens PROBLEM: {}", heroIndex));
    Save();
}

int UserProfile::GetRecipeItem(int recipeIndex) {
    return state._recipeItems.Get(recipeIndex);
}

void UserProfile::AddRecipeItem(int recipeIndex, int amount, bool autosave) {
    Add(state._recipeItems[recipeIndex], amount);
    SaveIf(autosave);
}

void UserProfile::AddRecipeItem(const DropCounts& items, bool autosave) {
    for (const auto& [item, amount] : items) AddRecipeItem(ToInt(item), amount, false);
    SaveIf(autosave);
}

void UserProfile::ConsumeRecipeItems(const DropCounts& items, bool autosave) {
    for (const auto& [item, amount] : items) Consume(state._recipeItems, ToInt(item), amount);
    SaveIf(autosave);
}

int UserProfile::GetEvo(Evos evo) {
    return state._evos.Get(evo);
}

void UserProfile::AddEvo(Evos evo, int amount, bool autosave) {
    Add(state._evos[evo], amount);
    SaveIf(autosave);
}

void UserProfile::AddEvos(const EvoCounts& evos, bool autosave) {
    for (const auto& [evo, amount] : evos) AddEvo(evo, amount, false);
    SaveIf(autosave);
}

void UserProfile::ConsumeEvo(Evos evo, int amount) {
    if (!Consume(state._evos, evo, amount)) Core::LogWarning("EVO NOT FOUND");
    Save();
}

// Integer division groups stalls by stage: with 6 chapters per stage, a stall at level index 13
// would give 2. An evo that no stall drops gives 0.
int UserProfile::GetEvoRarity(Evos evo) {
    for (const StorePtr& stall : state._stores)
        if (stall->EvoDrop() == evo) return stall->LevelIndex() / Tuning::ChaptersPerStage;
    return 0;
}

int UserProfile::GetEvoCounter(Evos evo) {
    return state._evoDropCounter.Get(evo);
}

// Counts one drop and pays out stallStars evos when the requirement is met. With a requirement of
// 3, the first two calls store 1 and 2, and the third removes the counter and adds the evos. A
// first drop never completes, since the counter must already exist.
void UserProfile::AddToEvoCounter(Evos evo, int stallStars) {
    const int counted = Sum(GetEvoCounter(evo), 1);
    const bool completed = state._evoDropCounter.Contains(evo) && counted >= Tuning::EvoRequirementAmount;
    if (completed) {
        state._evoDropCounter.Remove(evo);
        AddEvo(evo, stallStars, false);
    } else {
        state._evoDropCounter[evo] = counted;
    }
    ProfileSignals::EvoCounted.Raise(evo, completed);
    Save();
}

// Sets an existing counter to 0 without creating a missing one, because AddToEvoCounter treats the
// mere presence of an entry as meaningful.
void UserProfile::ResetEvoCounter(Evos evo) {
    if (int* counter = state._evoDropCounter.Find(evo)) Store(*counter, 0);
}

// Rebuilds the dark lists too, so one call refreshes both modes. The fallback tokens keep the
// token lists filled when no unlocked hero can still grow; the figurine lists have no such
// fallback here.
void UserProfile::SetupPossibleDrops() {
    IngPossibleDrops = SpicesInDemand();
    TokensPossibleDrops = TokensInDemand(false, {LevelDrop::token_Warrior});
    FigPossibleDrops = HeroesShortOfFigurines(false);
    SetupPossibleDarkDrops();
}

void UserProfile::SetupPossibleDarkDrops() {
    DarkTokensPossibleDrops = TokensInDemand(true, {LevelDrop::token_DARK_Samurai, LevelDrop::token_DARK_Rat});
    DarkFigPossibleDrops = HeroesShortOfFigurines(true);
}
