/*
 * Pairs each currency with the profile functions that read and write it, and builds the small
 * display values that the launchers hand to PromptView. A Currency holds function pointers, not a
 * balance, so each Price or Add reads the profile at the moment of the call. The free functions
 * turn a hero or a tile colour into the names, inks and goals of the view.
 */
#include "map/prompts/PromptKit.h"

#include "fx/FXManager.h"

namespace prompts {

using Enums::ItemType;

// clang-format off
const Currency kGems{UserProfile::Gems, UserProfile::SetGems, "icon_gems",
                     ColorList::GemFontColor, ItemType::Gems, &UI_HUD::GetGemsPos};
const Currency kGold{UserProfile::Gold, UserProfile::SetGold, "CoinIconUI3_1.5x",
                     ColorList::GoldFontColor, ItemType::Gold, &UI_HUD::GetGoldPos};
const Currency kDarkGold{UserProfile::DarkGold, UserProfile::SetDarkGold, "CoinIconUI3_1.5x_dark",
                         ColorList::DarkGoldFontColor, ItemType::DarkGold, &UI_HUD::GetDarkGoldPos};
const Currency kEnergy{UserProfile::Energy, UserProfile::SetEnergy, "icon_energy",
                       ColorList::EnergyFontColor, ItemType::Energy, &UI_HUD::GetEnergyPos};
// Has no counter in the HUD for icons to fly to, so Fly must not be called on it with a positive
// amount.
const Currency kArenaCoins{UserProfile::ArenaCoins, UserProfile::SetArenaCoins, "skull_coin",
                           ColorList::ArenaKeyFontColor, ItemType::ArenaCoins, nullptr};
// clang-format on

PromptView::Sum Currency::Price(int amount) const {
    // Exactly enough is not red: with 100 owned a price of 100 keeps its colour, and 101 turns
    // red. The colour is fixed here, so a price must be built again once the balance changes.
    return {icon, Core::GroupThousands(amount), Owned() < amount ? ColorList::Bad : color};
}

PromptView::Sum Currency::Amount(int amount) const {
    return {icon, Core::GroupThousands(amount), color};
}

void Currency::Fly(int amount, Vec2 from) const {
    // Nothing is credited here; that is Add's part.
    if (amount > 0 && FXManager::Instance)
        FXManager::Instance->ShowFlyingItemFX(Screen::ToWorld(from), (*UI_HUD::Instance.*counter)(), amount, type);
}

std::string PieceName(const HeroData& hero, bool token) {
    return LanguageManager::Fill(Text(token ? "finder_pop_tokenname" : "finder_pop_figurinename"),
                                 {hero.DisplayName()});
}

std::string Shortfall(int owned, int needed) {
    return fmt::format("[FF0000]{}[-]/{}", owned, needed);
}

std::string CoinPile(int size, bool isDark) {
    return fmt::format("{}shop_coins_{}", isDark ? "dark_" : "", size);
}

std::string HeroPiece(const HeroData& hero, bool token) {
    return (token ? hero.TokenSprite() : hero.FigurineSprite());
}

PromptView::Ink InkOf(TileType tile) {
    return {ColorList::GetFontColor(tile), ColorList::GetIdleColor(tile)};
}

Color GlowOf(TileType tile, float strength) {
    return ColorList::GetFontColor(tile, strength);
}

PromptView::Goal GoalOf(const HeroData& hero, bool token) {
    // Both pieces are measured against TokenCost, but only tokens set levelsUp, so a full count of
    // figurines shows no upgrade arrow.
    return {.owned = token ? UserProfile::GetTokens(hero.Index) : UserProfile::GetFigurines(hero.Index),
            .total = hero.TokenCost(),
            .bar = "progress_bar_" + ToLower(ToString(hero.TileType)),
            .colorCode = ColorList::GetFontString(hero.TileType, false),
            .levelsUp = token};
}

} // namespace prompts
