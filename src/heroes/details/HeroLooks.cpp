/*
 * Draws the parts that hero details and the evolution popup have in common: the glowing figure,
 * the star row, tinted labels, the tile icon name and effects. It keeps no state; each call writes
 * straight into the nodes it is given, so callers repeat it when the hero changes.
 */
#include "heroes/details/HeroLooks.h"

#include "data/ColorList.h"
#include "fx/FXManager.h"

namespace HeroLooks {

void Figure::Show(const HeroData& hero) const {
    animation->SetPrefix(hero.IdleFrames());
    animation->Restart();
    sprite->position.x = hero.Offset;
    glow->color = ColorList::GetFontColor(hero.TileType).WithAlpha(0.3f);

    const bool alight = hero.IsUnlocked() || hero.IsReadyToUnlock();
    darkGlow->SetActive(hero.IsDark);
    darkGlow->color = ColorList::GetHighlightColor(hero.TileType, alight ? 1 : 0.5f);
    darkGlowFire->SetActive(alight);
    if (hero.IsDark) darkGlowFire->color = ColorList::GetFontColor(hero.TileType).WithAlpha(0.3f);
}

void ShowStars(const Node& row, int count, int lit, int spacing, std::string_view on, std::string_view off) {
    for (int i = 0; i < row.ChildCount(); ++i) {
        const Ref<Sprite> star = row.ChildAt(i)->Require<Sprite>();
        star->SetActive(i < count);
        star->ShowAtNativeSize(std::string(i < lit ? on : off));
        // Positions are centred on 0: five stars with a spacing of 36 stand at -72, -36, 0, 36 and
        // 72. With an even count the middle falls between two stars, so four stand at -54, -18, 18
        // and 54.
        star->position.x = spacing * (i - (count - 1) / 2.0f);
    }
}

void Paint(Label& label, Enums::TileType colour) {
    label.color = ColorList::GetFontColor(colour);
    label.shadowColor = ColorList::GetIdleColor(colour);
}

std::string TileIcon(const HeroData& hero) {
    return ToString(hero.TileType) + "_tileicon_00_null";
}

std::string HaveOfNeed(int have, int need) {
    return fmt::format("[{}]{}[9F93B1FF]/{}", have < need ? "FF0000" : "00FF00", have, need);
}

void ShowEffect(Enums::AnimatedFXtype effect, NodeArg at, Vec2 offset) {
    FXManager::Instance->ShowAnimatedFX(effect, at->WorldPosition() + Screen::ToWorld(offset));
}

} // namespace HeroLooks
