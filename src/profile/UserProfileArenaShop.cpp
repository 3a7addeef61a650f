/*
 * Draws the arena shop's offers and sells them. A reset picks eight kinds and which positions are
 * dark, has a short-lived Stock turn each position into a priced offer, and sorts the result into
 * the shared profile state. A purchase grants the goods, takes the coins and marks the listed
 * offer. Offers are held by shared pointer, so that mark is seen by whoever holds the list.
 */
#include "data/Core.h"
#include "data/Tuning.h"
#include "data/tables/AmuletDB.h"
#include "data/tables/HeroDB.h"
#include "profile/ProfileState.h"

using namespace profile;
using Enums::ItemType;
using Enums::LevelDrop;

namespace {

constexpr int kOffers = 8;
constexpr std::array kDisplayOrder{ItemType::Energy, ItemType::Spice, ItemType::Material,
                                   ItemType::Token,  ItemType::Evo,   ItemType::Figurine};

std::vector<int> EvosOfOpenStalls() {
    std::vector<int> evos;
    for (const StorePtr& stall : state._stores)
        if (stall->IsUnlocked()) evos.push_back(ToInt(stall->EvoDrop()));
    return evos;
}

std::vector<ItemType> DrawKinds() {
    using enum ItemType;
    std::vector kinds{Energy, Energy, Token, Figurine, Spice, Evo};
    std::vector extras{Spice, Evo, Token, Figurine};
    const size_t openStalls = EvosOfOpenStalls().size();
    // Open stalls limit the evos: 0 or 1 gives none, 2 to 4 gives the one fixed offer, and from 5
    // on the random extras may add more. The fixed list of 5 or 6 kinds is then filled up to 8.
    if (openStalls <= 4) std::erase(extras, Evo);
    if (openStalls <= 1) std::erase(kinds, Evo);
    while (kinds.size() < kOffers) kinds.push_back(Random::Pick(extras));
    return kinds;
}

int TierOf(ItemType kind, int item) {
    switch (kind) {
    case ItemType::Spice: return StoreDB::GetSpiceRarity(static_cast<LevelDrop>(item));
    case ItemType::Material: return ToInt(AmuletDB::GetMaterialTier(static_cast<LevelDrop>(item)));
    case ItemType::Evo: return UserProfile::GetEvoRarity(static_cast<Enums::Evos>(item));
    default: return ToInt(HeroDB::GetRarityByIndex(item));
    }
}

// An index outside the table leaves the value as it was and logs. The product is cut, not rounded:
// 1.5 times 25 gives 37.
void ScaleFromTable(int& value, const std::vector<int>& byTier, const ArenaOfferData& offer, float factor) {
    if (offer.TierArrayIndex >= 0 && offer.TierArrayIndex < std::ssize(byTier))
        value = TruncateToInt(factor * static_cast<float>(byTier[offer.TierArrayIndex]));
    else
        Core::Log("_arenaShopStats[item.Type].Price.Length <= item.ArrayIndex ", offer.Type, offer.ItemIndex);
}

ArenaOfferPtr Priced(ArenaOfferData offer, float factor) {
    if (const auto* table = Tuning::ArenaShopStats.Find(offer.Type)) {
        ScaleFromTable(offer.Price, table->_Prices, offer, factor);
        ScaleFromTable(offer.Amount, table->_Amounts, offer, factor);
    } else {
        Core::Log("item.Type == Enums.ItemType.None!!");
    }
    return std::make_shared<ArenaOfferData>(offer);
}

/// What one season's shop is drawn from. No item is offered twice, and the n-th offer of a kind is n times as large.
class Stock {
public:
    /// A kind that has run out gives way to tokens; null when those have run out too.
    ArenaOfferPtr DrawOffer(ItemType kind, bool isDark) {
        // Energy has no item and no pool: the first offer uses table entry 0, later ones entry 1,
        // at a factor of 1.
        if (kind == ItemType::Energy) return Priced({.TierArrayIndex = std::min(drawn[kind]++, 1), .Type = kind}, 1);
        if (Pool(kind, isDark).empty()) kind = ItemType::Token;
        if (Pool(kind, isDark).empty()) {
            Core::LogWarning("item.Type == Enums.ItemType.None!! -> None");
            return nullptr;
        }

        const int item = DrawFrom(Pool(kind, isDark));
        // Light and dark draws of a kind share this count: a dark spice after two light ones has
        // factor 3 before the dark multiplier.
        float factor = static_cast<float>(++drawn[kind]);
        if (isDark && kind != ItemType::Evo) factor *= Tuning::ArenaShopDarkPriceMultiplier;
        // The pool and the count go by Spice, so the kind may change only after them, yet before
        // TierOf, which must look up a material's tier.
        if (isDark && kind == ItemType::Spice) kind = ItemType::Material;
        return Priced({.TierArrayIndex = TierOf(kind, item), .Type = kind, .ItemIndex = item}, factor);
    }

private:
    // Returns a reference so that a drawn item can leave the stock itself. Evos share one pool
    // between light and dark.
    std::vector<int>& Pool(ItemType kind, bool isDark) {
        switch (kind) {
        case ItemType::Spice: return isDark ? gemstones : spices;
        case ItemType::Figurine: return isDark ? darkFigurines : figurines;
        case ItemType::Evo: return evos;
        default: return isDark ? darkTokens : tokens;
        }
    }

    // These lists are the Stock's own copies, filled anew for each shop, so drawing from them
    // leaves the profile's drop lists alone.
    std::vector<int> tokens = ValuesOf(UserProfile::TokensPossibleDrops);
    std::vector<int> darkTokens = ValuesOf(UserProfile::DarkTokensPossibleDrops);
    std::vector<int> figurines = UserProfile::FigPossibleDrops;
    std::vector<int> darkFigurines = UserProfile::DarkFigPossibleDrops;
    std::vector<int> spices = ValuesOf(UserProfile::IngPossibleDrops);
    std::vector<int> gemstones = ValuesOf(AmuletDB::GetMaterialDrawList(1));
    std::vector<int> evos = EvosOfOpenStalls();
    std::map<ItemType, int> drawn;
};

// Energy goes through SetEnergy, which also restarts the energy timer and tells listeners. A kind
// without a case grants nothing.
void Grant(const ArenaOfferData& offer) {
    switch (offer.Type) {
    case ItemType::Token: return UserProfile::AddTokens(offer.ItemIndex, offer.Amount, false);
    case ItemType::Figurine: return UserProfile::AddFigurines(offer.ItemIndex, offer.Amount, false);
    case ItemType::Spice:
    case ItemType::Material: return UserProfile::AddRecipeItem(offer.ItemIndex, offer.Amount, false);
    case ItemType::Evo: return UserProfile::AddEvo(static_cast<Enums::Evos>(offer.ItemIndex), offer.Amount, false);
    case ItemType::Energy: return UserProfile::SetEnergy(Sum(UserProfile::Energy(), offer.Amount));
    default: return;
    }
}

} // namespace

std::vector<ArenaOfferPtr> UserProfile::GetArenaShopItems() {
    if (state._arenaShopItems.empty()) ResetArenaShopItems(true);
    return state._arenaShopItems;
}

void UserProfile::ResetArenaShopItems(bool autosave) {
    Stock stock;
    const std::vector<ItemType> kinds = DrawKinds();
    const std::vector<bool> dark = IsDarkModeUnlocked() ? GetDarkArenaShopDraft(kOffers) : std::vector<bool>(kOffers);

    state._arenaShopItems.clear();
    state._unknownEntries.erase("arenaShopItems");
    // A position for which even tokens have run out yields null and is left out, so the shop can
    // hold fewer than eight offers.
    for (int position = 0; position < kOffers; ++position)
        if (const auto offer = stock.DrawOffer(kinds[position], dark[position])) state._arenaShopItems.push_back(offer);
    // Kinds follow kDisplayOrder, and price decides within a kind: energy at 20 comes before spice
    // at 5. A kind missing from that list would go last.
    std::ranges::stable_sort(state._arenaShopItems, {}, [](const ArenaOfferPtr& offer) {
        return std::pair(std::ranges::find(kDisplayOrder, offer->Type), offer->Price);
    });
    SaveIf(autosave);
}

std::vector<bool> UserProfile::GetDarkArenaShopDraft(int amount) {
    std::vector<bool> dark;
    for (int i = 0; i < amount; ++i) dark.push_back(Random::Value() < Tuning::ArenaShopDarkItemsOdds);
    return dark;
}

void UserProfile::PurchaseArenaItem(const ArenaOfferData& data) {
    Grant(data);
    Add(state._arenaCoins, -std::int64_t{data.Price});
    // The match is by address, so the caller must pass the very object from the list; an equal
    // copy would not be marked as purchased.
    const auto listed = std::ranges::find(state._arenaShopItems, &data, [](const auto& offer) { return offer.get(); });
    if (listed != state._arenaShopItems.end())
        (*listed)->Purchased = true;
    else
        Core::LogWarning(" UI_ArenaShopItem.Data _data == null!!!");
    Save();
}
