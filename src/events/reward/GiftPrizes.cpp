/*
 * Turns gift items into changes of the profile and a list of piles to show. Grant picks a Create
 * method by kind; currencies and keys then go through CreateCurrency and the purse table, heroes'
 * items and spices through CreateDrops and ChestRoll, and bubbles and evolution items straight to
 * the profile. Each path changes the profile first and then appends to piles, which grows over
 * successive Grant calls. Foreseen follows the same rules without changing anything, so a new kind
 * has to be fitted into Gives, Grant and Foreseen together.
 */
#include "events/reward/GiftPrizes.h"

#include "fx/results/ChestRoll.h"
#include "profile/UserProfile.h"

using Enums::ItemType;

namespace {

// Joins a currency to the profile functions that read and write its balance, so one routine can
// serve them all.
struct Purse {
    ItemType type;
    int (*get)();
    void (*set)(int);
};

// Each type that CreateCurrency passes on needs a row here, or PurseOf throws. The rows also
// decide which kinds the default branch of Foreseen lists.
constexpr Purse kPurses[] = {
    {ItemType::Gold, UserProfile::Gold, UserProfile::SetGold},
    {ItemType::DarkGold, UserProfile::DarkGold, UserProfile::SetDarkGold},
    {ItemType::Gems, UserProfile::Gems, UserProfile::SetGems},
    {ItemType::Energy, UserProfile::Energy, UserProfile::SetEnergy},
    {ItemType::ArenaCoins, UserProfile::ArenaCoins, UserProfile::SetArenaCoins},
    {ItemType::Key, UserProfile::Keys, UserProfile::SetKeys},
    {ItemType::DarkKey, UserProfile::DarkKeys, UserProfile::SetDarkKeys},
    {ItemType::GemKey, UserProfile::GemKeys, UserProfile::SetGemKeys},
    {ItemType::DarkGemKey, UserProfile::DarkGemKeys, UserProfile::SetDarkGemKeys},
    {ItemType::SuperGemKey, UserProfile::SuperGemKeys, UserProfile::SetSuperGemKeys},
    {ItemType::DarkSuperGemKey, UserProfile::DarkSuperGemKeys, UserProfile::SetDarkSuperGemKeys},
};

// Throws for a type without a row, so BalanceOf is for currencies and keys only: asking it for
// Token ends in the exception.
const Purse& PurseOf(ItemType type) {
    const auto found = std::ranges::find(kPurses, type, &Purse::type);
    if (found == std::end(kPurses)) throw std::invalid_argument(ToString(type) + " is no currency");
    return *found;
}

// The hero's index travels in the LevelDrop field of the single pile, where Foreseen puts it too.
Prizes PileOfHero(ItemType type, int amount, int heroIndex) {
    return {{type, amount, static_cast<Enums::LevelDrop>(heroIndex)}};
}

} // namespace

int BalanceOf(ItemType currency) {
    return PurseOf(currency).get();
}

// Lists the same sixteen kinds as the cases of Grant. A kind added to only one of them would
// either be refused though it can be granted, or accepted and then grant nothing.
bool GiftPrizes::Gives(ItemType kind) {
    using enum ItemType;
    return std::ranges::count(std::array{Token, Figurine, Spice, Gold, DarkGold, Gems, Key, DarkKey, GemKey, DarkGemKey,
                                         SuperGemKey, DarkSuperGemKey, Energy, ArenaCoins, Bubble, Evo},
                              kind) > 0;
}

void GiftPrizes::Grant(const GiftItem& item) {
    const bool dark = item.isDark != 0;
    switch (item.Kind()) {
    // A negative bindID names no hero and asks for a random draw; 0 is already a valid hero, so
    // the test must not be for zero.
    case ItemType::Token: return CreateToken(item.num, item.bindID, dark, item.bindID < 0);
    case ItemType::Figurine: return CreateFigurine(item.num, item.bindID, dark, item.bindID < 0);
    case ItemType::Spice: return CreateSpice(item.num, dark);
    case ItemType::Gold: return CreateGold(item.num, dark);
    // Kinds that are dark by themselves pass true: a DarkGold item with isDark 0 still adds to the
    // dark purse.
    case ItemType::DarkGold: return CreateGold(item.num, true);
    case ItemType::Gems: return CreateGems(item.num);
    case ItemType::Key: return CreateKey(item.num, dark);
    case ItemType::DarkKey: return CreateKey(item.num, true);
    case ItemType::GemKey: return CreateGemKey(item.num, dark);
    case ItemType::DarkGemKey: return CreateGemKey(item.num, true);
    case ItemType::SuperGemKey: return CreateSuperGemKey(item.num, dark);
    case ItemType::DarkSuperGemKey: return CreateSuperGemKey(item.num, true);
    case ItemType::Energy: return CreateEnergy(item.num);
    case ItemType::ArenaCoins: return CreateArenaCoins(item.num);
    case ItemType::Bubble: return CreateBubble(item.num, item.bindID);
    case ItemType::Evo: return CreateEvo(item.num, item.bindID);
    default: return;
    }
}

std::vector<PrizeData> GiftPrizes::Foreseen(const GiftItems& items) {
    std::vector<PrizeData> foreseen;
    for (const GiftItem& item : items) {
        const bool dark = item.isDark != 0;
        const auto hero = static_cast<Enums::LevelDrop>(item.bindID);
        switch (const ItemType kind = item.Kind()) {
        case ItemType::Token:
        case ItemType::Figurine:
            // Without a bound hero the draw in Grant decides who gets the items, so there is
            // nothing to foretell.
            if (item.bindID >= 0) foreseen.emplace_back(kind, item.num, hero);
            break;
        case ItemType::Evo: foreseen.emplace_back(kind, item.num, hero); break;
        // The dark flag is resolved to a type of its own, as CreateGold does: 50 Gold with isDark
        // 1 is listed as 50 DarkGold. The key cases below do the same.
        case ItemType::Gold: foreseen.emplace_back(dark ? ItemType::DarkGold : kind, item.num); break;
        case ItemType::Key: foreseen.emplace_back(dark ? ItemType::DarkKey : kind, item.num); break;
        case ItemType::GemKey: foreseen.emplace_back(dark ? ItemType::DarkGemKey : kind, item.num); break;
        case ItemType::SuperGemKey: foreseen.emplace_back(dark ? ItemType::DarkSuperGemKey : kind, item.num); break;
        default:
            // Catches the purses not named above, such as Gems, Energy and the kinds that are
            // already dark. Spice and Bubble have no purse and so fall out here.
            if (std::ranges::find(kPurses, kind, &Purse::type) != std::end(kPurses))
                foreseen.emplace_back(kind, item.num);
        }
    }
    return foreseen;
}

void GiftPrizes::CreateToken(int tokenNum, int bindID, bool isDark, bool isRand) {
    CreateDrops(isRand ? ChestRoll::DrawGiftTokens(tokenNum, isDark) : PileOfHero(ItemType::Token, tokenNum, bindID),
                isDark);
}

void GiftPrizes::CreateFigurine(int figNum, int bindID, bool isDark, bool isRand) {
    CreateDrops(isRand ? ChestRoll::DrawGiftFigurines(figNum, isDark) : PileOfHero(ItemType::Figurine, figNum, bindID),
                isDark);
}

void GiftPrizes::CreateSpice(int spiceNum, bool isDark) {
    // Spices are always drawn, as an item's bindID is not passed on to this method.
    CreateDrops(ChestRoll::DrawGiftIngredients(spiceNum, isDark), isDark);
}

void GiftPrizes::CreateGold(int goldNum, bool isDark) {
    CreateCurrency(isDark ? ItemType::DarkGold : ItemType::Gold, goldNum, isDark);
}

void GiftPrizes::CreateGems(int gemNum) {
    CreateCurrency(ItemType::Gems, gemNum);
}

void GiftPrizes::CreateKey(int keyNum, bool isDark) {
    CreateCurrency(isDark ? ItemType::DarkKey : ItemType::Key, keyNum, isDark);
}

void GiftPrizes::CreateGemKey(int keyNum, bool isDark) {
    CreateCurrency(isDark ? ItemType::DarkGemKey : ItemType::GemKey, keyNum, isDark);
}

void GiftPrizes::CreateSuperGemKey(int keyNum, bool isDark) {
    CreateCurrency(isDark ? ItemType::DarkSuperGemKey : ItemType::SuperGemKey, keyNum, isDark);
}

void GiftPrizes::CreateEnergy(int energyNum) {
    CreateCurrency(ItemType::Energy, energyNum);
}

void GiftPrizes::CreateArenaCoins(int arenaCoinNum) {
    CreateCurrency(ItemType::ArenaCoins, arenaCoinNum);
}

void GiftPrizes::CreateBubble(int bubbleNum, int bindID) {
    // The profile takes bubbles as a map from enemy to count, so one gift becomes a map with a
    // single entry.
    OrderedMap<Enums::EnemyType, int> bubbles;
    bubbles[static_cast<Enums::EnemyType>(bindID)] = bubbleNum;
    UserProfile::AddEnemyBubbles(bubbles, false);
    // BindID carries the enemy, which the prize card needs to find its sprite.
    piles.push_back({{ItemType::Bubble, bubbleNum}, bindID});
}

void GiftPrizes::CreateEvo(int evoNum, int bindID) {
    UserProfile::AddEvo(static_cast<Enums::Evos>(bindID), evoNum, true);
    piles.push_back({{ItemType::Evo, evoNum}, bindID});
}

void GiftPrizes::CreateCurrency(ItemType type, int amount, bool isDark) {
    // The sum is made in 64 bits because it could overflow an int: 2,147,483,600 plus 100 would
    // not fit, and is limited before it is stored.
    PurseOf(type).set(SaturateToInt(std::int64_t{BalanceOf(type)} + amount));
    // The pile shows the amount of the gift, even where the limit let less of it into the balance.
    piles.push_back({{type, amount}, 0, isDark});
}

void GiftPrizes::CreateDrops(const Prizes& drops, bool isDark) {
    ChestRoll::Grant(drops, isDark);
    // One pile per drop, so a random gift of tokens can add several. BindID stays 0, since the
    // drop itself names the hero.
    for (const PrizeData& drop : drops) piles.push_back({drop, 0, isDark});
}
