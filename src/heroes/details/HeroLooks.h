#pragma once

#include "data/records/HeroData.h"

/// Pieces of drawing that the screens about one hero share.
namespace HeroLooks {

/// A hero standing in its glow: the layout Details/Figure.
struct Figure {
    void Show(const HeroData& hero) const;

    Ref<Node> node;
    Ref<SpriteAnimation> animation = node->Child<SpriteAnimation>("HeroSprite");
    Ref<Sprite> sprite = animation->sprite;
    Ref<Node> glow = node->Child("HeroGlow");
    Ref<Node> shadow = node->Child("HeroShadow");
    Ref<Node> darkGlow = node->Child("darkGlow");
    Ref<Node> darkGlowFire = node->Child("darkGlowFire");
};

/// Shows and centres `count` of the row's stars, the first `lit` of them with the sprite `on`.
void ShowStars(const Node& row, int count, int lit, int spacing, std::string_view on, std::string_view off);

/// The face in the colour's font shade, over a shadow in its idle shade.
void Paint(Label& label, Enums::TileType colour);
std::string TileIcon(const HeroData& hero);
/// "3/10", with the 3 in red or green.
std::string HaveOfNeed(int have, int need);

void ShowEffect(Enums::AnimatedFXtype effect, NodeArg at, Vec2 offset = {});

} // namespace HeroLooks
