#pragma once

// What the sources of the confirmation popup's kinds share. Nothing else includes it.

#include "app/lobby/UI_HUD.h"
#include "data/ColorList.h"
#include "data/Core.h"
#include "data/LanguageManager.h"
#include "data/Sounds.h"
#include "events/Gorvenne_PointConifg.h"
#include "map/prompts/PromptView.h"
#include "map/prompts/UI_ConfirmationPopup.h"
#include "profile/UserProfile.h"

namespace prompts {

using Enums::SoundClips;
using Enums::TileType;
using Point = Gorvenne_PointConifg::PointConifgEnum;

/// Something that is paid or credited: where it is kept, how it is drawn, and where it flies to.
struct Currency {
    int (*Owned)();
    void (*set)(int);
    const char* icon;
    Color color;
    Enums::ItemType type;
    Vec2 (UI_HUD::*counter)() const;

    void Add(int amount) const { set(SaturateToInt(std::int64_t{Owned()} + amount)); }
    /// Red if the player has too little.
    PromptView::Sum Price(int amount) const;
    PromptView::Sum Amount(int amount) const;
    /// Only for show. `from` is in interface units.
    void Fly(int amount, Vec2 from = {}) const;
};

extern const Currency kGems, kGold, kDarkGold, kEnergy, kArenaCoins;

inline const Currency& Coin(bool isDark) {
    return isDark ? kDarkGold : kGold;
}

inline std::string Text(std::string_view key) {
    return LanguageManager::Get(key);
}

/// The name of a hero's token or figurine, as "Basil token" or "Jeton Basil".
std::string PieceName(const HeroData& hero, bool token);
/// "[FF0000]3[-]/10".
std::string Shortfall(int owned, int needed);
std::string CoinPile(int size, bool isDark);
std::string HeroPiece(const HeroData& hero, bool token);

PromptView::Ink InkOf(TileType tile);
Color GlowOf(TileType tile, float strength);
PromptView::Goal GoalOf(const HeroData& hero, bool token);

} // namespace prompts
