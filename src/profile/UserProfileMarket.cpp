/*
 * Restocks level loot and the daily market for both modes, and carries out market purchases. When
 * a loot timer runs out, drops become available again, the timer restarts and, outside the
 * tutorial, a new market is rolled. A roll reads the possible-drop lists and the market it is
 * about to replace, so the lists must be rebuilt before it and the new slots stored after it.
 * Purchases grant the goods and record the units on the slot they came from.
 */
#include "data/Core.h"
#include "data/Tuning.h"
#include "data/tables/HeroDB.h"
#include "data/tables/LevelDB.h"
#include "profile/ProfileSignals.h"
#include "profile/ProfileState.h"

using namespace profile;
using Enums::ItemType;

namespace {

/// Draws one mode's next three market slots, avoiding what the last market offered.
class MarketRoll {
public:
    explicit MarketRoll(bool isDark) : isDark(isDark) {}

    // Yields three slots in either layout. With a key: token, figurine or energy, key. Without
    // one: two tokens, then a figurine or energy, or a third token when there are no figurine
    // candidates at all. Meant for one call per object, since the pools and slots are used up.
    Market Roll() {
        const Market& previous = CampaignOf(isDark).market;
        const float keyChance = isDark ? Tuning::ShopDarkKeyChance : Tuning::ShopKeyChance;
        // The very first market has a key for certain. Later ones depend on chance, and Avoid
        // cancels the key if the previous market had one, so two in a row never do.
        withKey = Random::Value() < keyChance || previous.empty();
        for (const MarketItemPtr& slot : previous)
            if (slot) Avoid(*slot);

        const std::optional<int> figurine = DrawFigurine();
        AddToken();
        if (!withKey) AddToken();
        if (!withKey && figurines.empty())
            AddToken();
        else
            AddSlot(figurine ? ItemType::Figurine : ItemType::Energy, figurine.value_or(0));
        if (withKey) AddSlot(ItemType::Key, 0);
        return slots;
    }

private:
    std::vector<int> TokenPool() const {
        auto pool = ValuesOf(isDark ? UserProfile::DarkTokensPossibleDrops : UserProfile::TokensPossibleDrops);
        // A long list is swapped for the heroes that rank highest by stock power, so the market
        // favours those once enough tokens are in demand.
        if (std::ssize(pool) >= Tuning::MarketTokenFilter)
            pool = HeroDB::GetHighestHeroesByStockPower(Tuning::MarketTokenFilter, isDark);
        if (pool.empty() && !isDark) pool = {0, 1, 2, 3};
        return pool;
    }

    /// Once the player has enough heroes, owned ones are candidates too; drawing one of those offers energy instead.
    std::vector<int> FigurinePool() const {
        const int enough = isDark ? Tuning::MarketFigFilterDark : Tuning::MarketFigFilter;
        if (HeroDB::GetHeroesUnlockedCount(isDark) < enough) return HeroesShortOfFigurines(isDark);
        using enum Enums::HeroTier;
        std::vector<int> pool;
        for (const HeroPtr& hero : HeroDB::GetHeroesByTier({Common, Rare, Epic, Legendary}, isDark))
            pool.push_back(hero->Index);
        return pool;
    }

    void Avoid(const MarketItemData& old) {
        // Tokens are only removed while the pool can still fill a market; below that, repeating an
        // old offer is accepted. Figurines need no such floor, because Roll copes with an empty
        // pool.
        if (old.Type == ItemType::Token && tokens.size() >= kMarketSlots) std::erase(tokens, old.Index);
        if (old.Type == ItemType::Figurine) std::erase(figurines, old.Index);
        if (old.Type == ItemType::Key) withKey = false;
    }

    std::optional<int> DrawFigurine() const {
        if (figurines.empty()) return std::nullopt;
        // The light market gets extra tries to find a figurine before settling for energy: 2
        // configured rolls mean up to 3 draws. The dark market draws once, and a negative setting
        // counts as 0.
        const int redraws = isDark ? 0 : std::max(0, Tuning::GetEnergyMarketRolls());
        for (int draw = 0; draw <= redraws; ++draw) {
            const HeroPtr hero = HeroDB::GetData(Random::Pick(figurines));
            // A hero that is unlocked or ready to unlock has no use for figurines, so such a draw
            // is wasted and may end as energy in Roll.
            if (hero->IsLocked() && !hero->IsReadyToUnlock()) return hero->Index;
        }
        return std::nullopt;
    }

    void AddToken() {
        constexpr int kFirstDarkHero = ToInt(Enums::LevelDrop::token_DARK_Samurai);
        constexpr int kSpareDarkTokens = 17;
        constexpr int kSpareLightTokens = 3;
        if (!tokens.empty())
            AddSlot(ItemType::Token, DrawFrom(tokens));
        else if (isDark)
            AddSlot(ItemType::Token, kFirstDarkHero + Random::Range(0, kSpareDarkTokens));
        else
            AddSlot(ItemType::Token, Random::Range(0, kSpareLightTokens));
    }

    void AddSlot(ItemType type, int index) {
        // The size before the push becomes the slot number, giving 0, 1 and 2; Purchase later uses
        // that number to find the slot again.
        slots.push_back(std::make_shared<MarketItemData>(type, index, 0, static_cast<int>(slots.size()), isDark));
    }

    // Declaration order matters here: the two pools are filled by methods that read isDark, so it
    // must be initialised before them.
    bool isDark;
    bool withKey = false;
    std::vector<int> tokens = TokenPool();
    std::vector<int> figurines = FigurinePool();
    Market slots;
};

MarketItemPtr SlotOf(const Market& market, int slot) {
    if (slot >= 0 && slot < std::ssize(market)) return market[slot];
    Core::LogWarning("GetMarketItemData Problem: ", slot);
    return nullptr;
}

void Grant(const MarketItemData& item, int amount) {
    // Campaign holds references into the profile state, so adding through this const local copy
    // still changes the player's own counts.
    const Campaign campaign = CampaignOf(item.IsDark);
    switch (item.Type) {
    case ItemType::Token: return UserProfile::AddTokens(item.Index, amount, false);
    case ItemType::Figurine: return UserProfile::AddFigurines(item.Index, amount, false);
    case ItemType::Key: return Add(campaign.keys, amount);
    case ItemType::GemKey: return Add(campaign.gemKeys, amount);
    case ItemType::SuperGemKey: return Add(campaign.superGemKeys, amount);
    case ItemType::Energy:
        return UserProfile::SetEnergy(Sum(UserProfile::Energy(), std::int64_t{amount} * Tuning::MarketEnergyPerPotion));
    default: return;
    }
}

// The gold cost is only passed on to the signal; no gold is deducted here. Goods are granted
// without saving, so that they and the units bought are saved together at the end. The slot is
// looked up by number, so the count lands on the stored market even if the item passed in is
// another object.
void Purchase(const Market& market, const MarketItemData& item, int amount, int goldCost) {
    Grant(item, amount);
    if (const MarketItemPtr slot = SlotOf(market, item.Slot)) {
        Add(slot->Consumed, amount);
        slot->UpdateStats();
    }
    ProfileSignals::MarketItemPurchase.Raise(item.Type, amount, goldCost);
    UserProfile::Save();
}

void RestoreDrops(bool isDark) {
    const Campaign campaign = CampaignOf(isDark);
    for (const auto& [stage, records] : campaign.levels)
        for (const auto& record : records) record->DropAvailable = true;
    campaign.dropTime = Clock::UtcNow();
}

} // namespace

int UserProfile::RefreshSecs() {
    return SecondsLeft(state._dropTime, Hours(Tuning::LootResetInHours));
}

int UserProfile::RefreshDarkSecs() {
    return SecondsLeft(state._dark_dropTime, Hours(Tuning::DarkLootResetInHours));
}

// Strictly below zero, so a timer showing exactly 0 seconds waits for the next check. Dark loot is
// refreshed only once that mode is unlocked.
void UserProfile::CheckForLootRefresh() {
    if (RefreshSecs() < 0) ResetLootTimer(false);
    if (IsDarkModeUnlocked() && RefreshDarkSecs() < 0) ResetDarkLootTimer(false);
}

void UserProfile::ResetLootTimer(bool tutorial) {
    RestoreDrops(false);
    // The tutorial restores the loot but leaves the market alone. The market does not save by
    // itself here, because the save below covers everything.
    if (!tutorial) ResetDailyMarket(false);
    state._refreshCounter.clear();
    Save();
}

void UserProfile::ResetDarkLootTimer(bool tutorial) {
    RestoreDrops(true);
    if (!tutorial) ResetDarkDailyMarket(false);
    Save();
}

int UserProfile::GetLootRefreshCounter() {
    return state._refreshCounter.Get(ToInt(LevelDB::SelectedLevelDrop));
}

void UserProfile::AddToLootRefreshCounter() {
    Add(state._refreshCounter[ToInt(LevelDB::SelectedLevelDrop)], 1);
    Save();
}

void UserProfile::ResetDailyMarket(bool autosave) {
    // Must come first: MarketRoll copies its token candidates from these lists as it is
    // constructed.
    SetupPossibleDrops();
    state._marketSlots = MarketRoll(false).Roll();
    // Entries that could not be matched when the profile was read are kept for writing back. Those
    // under this key belong to the replaced market and must not return with the new one.
    state._unknownEntries.erase("market");
    SaveIf(autosave);
}

void UserProfile::ResetDarkDailyMarket(bool autosave) {
    SetupPossibleDarkDrops();
    state._dark_marketSlots = MarketRoll(true).Roll();
    state._unknownEntries.erase("darkmarket");
    SaveIf(autosave);
}

MarketItemPtr UserProfile::GetMarketItemData(int slot) {
    return SlotOf(state._marketSlots, slot);
}

MarketItemPtr UserProfile::GetDarkMarketItemData(int slot) {
    return SlotOf(state._dark_marketSlots, slot);
}

void UserProfile::PurchaseItem(const MarketItemData& data, int amount, int goldCost) {
    if (data.IsDark) Log::Warning("PurchaseItem");
    Purchase(state._marketSlots, data, amount, goldCost);
}

void UserProfile::PurchaseDarkItem(const MarketItemData& data, int amount, int goldCost) {
    Purchase(state._dark_marketSlots, data, amount, goldCost);
}
