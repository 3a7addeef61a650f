/*
 * Picks one kind of reward by chance, pays it into the profile and describes it for the popup.
 * Draw turns a roll into a kind, Fits tells whether there is room for it, and Grant hands the kind
 * to a helper that writes the profile and returns the Reward. Gold is the special case: its chance
 * depends on the level-ups the player cannot pay for, its amount on the XP level. The mode is read
 * afresh at each step rather than passed along, so it must not change between Draw, Fits and
 * Grant.
 */
#include "events/hourly/HourlyGift.h"

#include "app/StateManager.h"
#include "data/LanguageManager.h"
#include "data/Tuning.h"
#include "data/records/PrizeData.h"
#include "data/tables/AmuletDB.h"
#include "data/tables/HeroDB.h"
#include "engine/services/Localization.h"
#include "profile/UserProfile.h"

using Enums::ItemType;
using Enums::LevelDrop;

namespace HourlyGift {
namespace {

constexpr int kDarkLevelHandicap = 20;
// Paid flat in either mode once the level is past the last bracket; base amount and multiplier
// play no part then.
constexpr int kGoldBeyondBrackets = 333;

std::string ModeSprite(std::string name) {
    return StateManager::DarkMode ? name + "_dark" : name;
}

std::string Pieces(int amount, const std::string& name) {
    return LanguageManager::Get("gift_pieces", {amount, name});
}

std::string Sum(int amount, std::string_view key) {
    return Localization::ToUpper(LanguageManager::Count(key, amount));
}

// Cuts the fixed prefix by its length, so "ingredient_00_abc" gives "abc". The text itself is not
// compared, and a name shorter than the prefix makes substr throw.
std::string SpiceNameKey(LevelDrop spice) {
    return ToString(spice).substr(std::string_view("ingredient_00_").size());
}

Reward GrantKey() {
    if (StateManager::DarkMode)
        UserProfile::SetDarkKeys(SaturatingSum(UserProfile::DarkKeys(), 1));
    else
        UserProfile::SetKeys(SaturatingSum(UserProfile::Keys(), 1));
    // The type stays Key in dark mode too, with the sprite alone showing the difference.
    // UI_GiftPopup::Start relies on that one type to refresh the chest keys in both modes.
    return {ItemType::Key, 1, ModeSprite("key_00_bold"), LanguageManager::Get("gift_pop_key")};
}

Reward GrantEnergy() {
    const int amount = Tuning::GiftEnergyAmount;
    UserProfile::SetEnergy(SaturatingSum(UserProfile::Energy(), amount));
    return {ItemType::Energy, amount, "icon_energy", Pieces(amount, LanguageManager::Get("gift_pop_stamina"))};
}

// One drop is picked and the whole amount goes to it. An empty pool pays nothing and returns
// amount 0, which the popup takes as having nothing to show. `nameOf` is passed in because spices
// and materials derive their language keys differently.
Reward GrantRecipeItem(ItemType type, const std::vector<LevelDrop>& pool, int amount,
                       std::string (*nameOf)(LevelDrop)) {
    if (pool.empty()) return {.type = type};
    const LevelDrop drop = Random::Pick(pool);
    UserProfile::AddRecipeItem(ToInt(drop), amount, true);
    return {type, amount, ToString(drop), Pieces(amount, Localization::ToUpper(LanguageManager::Get(nameOf(drop))))};
}

Reward GrantGems() {
    const int amount = Tuning::GiftGemAmount;
    UserProfile::SetGems(SaturatingSum(UserProfile::Gems(), amount));
    return {ItemType::Gems, amount, "icon_gems", Sum(amount, "gift_pop_gems")};
}

Reward GrantGold() {
    const int amount = GetGoldAmount();
    if (StateManager::DarkMode)
        UserProfile::SetDarkGold(SaturatingSum(UserProfile::DarkGold(), amount));
    else
        UserProfile::SetGold(SaturatingSum(UserProfile::Gold(), amount));
    return {ItemType::Gold, amount, ModeSprite("gift_coins"),
            Sum(amount, StateManager::DarkMode ? "gift_pop_darkgold" : "gift_pop_gold")};
}

Reward GrantTokens() {
    const bool dark = StateManager::DarkMode;
    const auto& pool = dark ? UserProfile::DarkTokensPossibleDrops : UserProfile::TokensPossibleDrops;
    // Must come before the pick below, which needs at least one entry.
    if (pool.empty()) return {.type = ItemType::Token};

    const HeroPtr hero = HeroDB::GetData(ToInt(Random::Pick(pool)));
    const int amount = Tuning::GiftTokenAmount;
    UserProfile::AddTokens(hero->Index, amount, true);
    const std::string sprite = hero->TokenSprite();
    return {ItemType::Token, amount, dark ? Enums::CheckForDarkTokenSpriteName(sprite) : sprite,
            Pieces(amount, LanguageManager::Get("Tokens"))};
}

/// Of the level-ups that the deck has the tokens for, how many the player's gold does not reach.
int UnaffordableLevelUps() {
    const bool dark = StateManager::DarkMode;
    const std::vector<int> deck = dark ? UserProfile::DarkDeck() : UserProfile::Deck();
    const int gold = dark ? UserProfile::DarkGold() : UserProfile::Gold();
    // Summed over all the deck's heroes and steps, hence wider than the int that holds the gold.
    std::int64_t cost = 0;
    int unaffordable = 0;
    for (const HeroPtr& hero : HeroDB::GetCampaignData(dark)) {
        // The check on the token cost also keeps the division below from dividing by zero.
        if (!hero->IsReadyToLevelUp() || hero->TokenCost() <= 0 || !std::ranges::count(deck, hero->Index)) continue;
        const int steps =
            std::min(hero->LevelMax() - hero->Level, UserProfile::GetTokens(hero->Index) / hero->TokenCost());
        // The cost runs on across heroes instead of starting over for each. With 100 gold and
        // steps of 60, 50 and 20 the sums are 60, 110 and 130, so two steps are out of reach. A
        // sum that equals the gold still counts as affordable.
        for (int step = 0; step < steps; ++step) {
            cost += hero->GetCoinCostByLevel(hero->Level + step);
            if (gold < cost) ++unaffordable;
        }
    }
    return unaffordable;
}

} // namespace

// Stacks the chances end to end and returns the kind whose stretch holds the roll. With shares of
// 0.1, 0.2, 0.1, 0.1 and gold at 0.25, the stretches end at 0.1, 0.3, 0.4, 0.5 and 0.75: a roll of
// 0.45 gives gems, 0.8 gives tokens. Gold stands last so that its varying chance takes from the
// tokens and leaves the other kinds' stretches in place.
ItemType Draw(float roll, float goldChance) {
    const std::pair<ItemType, float> candidates[] = {
        {ItemType::Key, Tuning::GiftKeyChance},
        {ItemType::Energy, Tuning::GetGiftEnergyChance()},
        {StateManager::DarkMode ? ItemType::Material : ItemType::Spice, Tuning::GiftSpiceChance},
        {ItemType::Gems, Tuning::GetGiftGemChance()},
        {ItemType::Gold, goldChance},
    };
    float chance = 0;
    for (const auto& [type, share] : candidates) {
        chance += share;
        // The strict comparison means that a kind with a share of 0 cannot win, even on a roll of
        // 0.
        if (roll < chance) return type;
    }
    return ItemType::Token;
}

// Pays without asking about room, so Fits has to be asked first. Kinds without a case of their own
// end up as tokens.
Reward Grant(ItemType type) {
    switch (type) {
    case ItemType::Key: return GrantKey();
    case ItemType::Energy: return GrantEnergy();
    case ItemType::Spice:
        return GrantRecipeItem(type, UserProfile::IngPossibleDrops, Tuning::GiftSpiceAmount, SpiceNameKey);
    case ItemType::Material:
        return GrantRecipeItem(type, AmuletDB::GetMaterialDrawList(0), Tuning::GiftMaterialAmount,
                               Enums::GetMaterialName);
    case ItemType::Gems: return GrantGems();
    case ItemType::Gold: return GrantGold();
    default: return GrantTokens();
    }
}

// Draw names keys and gold without regard to mode, so they are translated to their dark kinds here
// before the profile is asked. The amounts must stay the same as those the Grant helpers pay, or
// the answer is about a different reward.
bool Fits(ItemType type) {
    const bool dark = StateManager::DarkMode;
    switch (type) {
    case ItemType::Key: return UserProfile::CanTake({{dark ? ItemType::DarkKey : ItemType::Key, 1}});
    case ItemType::Energy: return UserProfile::CanTake({{ItemType::Energy, Tuning::GiftEnergyAmount}});
    case ItemType::Gems: return UserProfile::CanTake({{ItemType::Gems, Tuning::GiftGemAmount}});
    case ItemType::Gold: return UserProfile::CanTake({{dark ? ItemType::DarkGold : ItemType::Gold, GetGoldAmount()}});
    default: return true;
    }
}

float CalculateGoldOdds() {
    const int shortfall = UnaffordableLevelUps();
    if (shortfall == 0) return 0;
    // What the four fixed kinds leave over, which gold shares with tokens. If they take 0.6, one
    // missing level-up gives gold 0.2, and two or more give it the full 0.4, with nothing meant
    // for tokens.
    const float rest = 1 - (Tuning::GiftSpiceChance + Tuning::GetGiftEnergyChance() + Tuning::GetGiftGemChance() +
                            Tuning::GiftKeyChance);
    return shortfall == 1 ? rest / 2 : rest;
}

int GetGoldAmount() {
    const bool dark = StateManager::DarkMode;
    const int level = UserProfile::XPLevel() - (dark ? kDarkLevelHandicap : 0);
    const int base = dark ? Tuning::GiftDarkGoldAmount : Tuning::GiftGoldAmount;
    // The first bracket that reaches the level wins, so the bounds must ascend. With bounds 10 and
    // 20, level 12 takes the second multiplier; in dark mode level 32 is treated as 12 and lands
    // there too. Levels below the handicap turn negative and fall into the first bracket. The
    // multiplier table needs an entry for each bracket, since `at` throws otherwise.
    for (size_t i = 0; i < Tuning::GiftGoldXPBracket.size(); ++i)
        if (Tuning::GiftGoldXPBracket[i] >= level) return base * Tuning::GiftGoldXPBracketMultiplier.at(i);
    return kGoldBeyondBrackets;
}

} // namespace HourlyGift
