/*
 * Turns one pooled frame animator into whichever effect is asked for. LookOf maps a kind to its
 * frames, rate, scale, tint and medium, and UpdateByType puts these on the object. Burst then
 * places it, starts the frames and leaves HideWhenPlayed to switch it off. Dressing comes first,
 * since Burst does nothing while Prefix is empty. Some tints come from shared state such as
 * Hero::LastType, which has to be set before dressing.
 */
#include "fx/pooled/AnimatedFXobj.h"

#include "battle/board/Tile.h"
#include "battle/fight/Hero.h"
#include "data/ColorList.h"
#include "fx/FXManager.h"

REGISTER_COMPONENT(AnimatedFXobj);

using Enums::AnimatedFXtype;

namespace {

/// Light is added to the picture, and lies in front of matter.
struct Medium {
    const char* atlas;
    int depth;
};
constexpr Medium kMatter{"Effects", 45};
/// Matter drawn in the likeness of a light, under the light's own name.
constexpr Medium kMatterTwin{"EffectTwins", kMatter.depth};
/// The town's matter has a page of its own, and lies over the rewards that fly across the town.
constexpr Medium kTownMatter{"TownEffects", 65};
constexpr Medium kLight{"AdditiveEffects", 110};

// How one kind is drawn. Several kinds share a prefix and differ in the rest: the plin frames
// serve Plin, CoinBling and TileBling, among others.
struct Look {
    const char* prefix;
    int framesPerSecond;
    float scale;
    Color tint;
    Medium medium;
};

constexpr Color White(float alpha) {
    return Color::White.WithAlpha(alpha);
}

// The colour is taken at the moment of dressing, so an effect keeps it when LastType changes
// later.
Color HeroLight(float alpha = 1) {
    return ColorList::GetHighlightColor(Hero::LastType, alpha);
}

// Empty for Ground and None. The look is built anew on each call because several tints depend on
// the last hero, the last tile or CurrentColor.
std::optional<Look> LookOf(AnimatedFXtype type) {
    using enum AnimatedFXtype;
    using Enums::TileType;
    // Default arguments do not work through a function pointer, so every use of Font has to pass
    // its alpha.
    constexpr auto Font = &ColorList::GetFontColor;
    // clang-format off
    switch (type) {
    case Splash:               return Look{"splash",     20, 3,    White(0.25f), kLight};
    case Damage:               return Look{"damage",     20, 2,    ColorList::DamageTint.WithAlpha(0.7f), kLight};
    case Sparks:               return Look{"sparks",     20, 1,    HeroLight(0.5f), kLight};
    case Poof:                 return Look{"poof",       18, 2,    White(0.8f), kMatter};
    case SmokePuffs:           return Look{"puffs",      16, 2.5f, White(0.5f), kMatter};
    case GiantPuff:            return Look{"puffs",      24, 8,    White(0.3f), kMatter};
    case BigSlash:             return Look{"red_slash",  16, 4,    White(0.5f), kLight};
    case Plin:                 return Look{"plin",       24, 1.7f, White(0.7f), kLight};
    case PlinMild:             return Look{"plin",       32, 2,    Font(TileType::Purple, 0.3f), kLight};
    case SpecialPlin:          return Look{"plin",       24, 3,    White(1), kLight};
    case BigPoof:              return Look{"poof",       16, 4,    White(1), kMatter};
    case BigPoofSoft:          return Look{"poof",       32, 4,    White(0.3f), kMatter};
    case Death:                return Look{"death",      18, 2,    White(0.5f), kLight};
    case BlobSlime:            return Look{"E00_slime",  60, 2,    White(0.9f), kMatter};
    case TinySpell:            return Look{"death",      20, 1,    Color::Yellow / 2, kLight};
    case CoinBling:            return Look{"plin",       20, 1.6f, Color::Yellow * 0.7f, kLight};
    case LootBling:            return Look{"plin",       20, 0.7f, Font(TileType::Yellow, 1) * 2, kLight};
    // Has the same prefix as Plin but is drawn as matter, so it needs the twin atlas and lies at
    // depth 45, behind the lights at 110.
    case TileBling:            return Look{"plin",       20, 1.6f, Font(Tile::LastType, 1), kMatterTwin};
    case TilePoof:             return Look{"poof",       18, 2,    White(0.6f), kMatter};
    case NewPuff:              return Look{"puffs",      12, 3,    Font(Tile::LastType, 0.5f), kMatter};
    case Slash:                return Look{"slash",      30, 2,    HeroLight(), kLight};
    case MageHit:              return Look{"mage_hit",   20, 2.5f, HeroLight(), kLight};
    case SpearHit:             return Look{"red_slash",  30, 2,    Font(Hero::LastType, 1), kLight};
    case Lightning:            return Look{"lightning",  9,  3,    HeroLight(), kLight};
    case LightningFast:        return Look{"lightning",  16, 2.5f, (HeroLight() + Color::White) / 2, kLight};
    case SpikedBall:           return Look{"SpikedBall", 16, 2,    White(1), kMatter};
    case Heal:                 return Look{"heal",       10, 2,    White(1), kLight};
    case Sparkles:             return Look{"sparkles",   8,  4,    White(0.7f), kLight};
    case SparklesTall:         return Look{"sprinkles",  8,  4,    White(0.5f), kLight};
    case SparklesTallBig:      return Look{"sprinkles",  6,  7,    White(0.7f), kLight};
    case SparklesColored:      return Look{"sparkles",   16, 2,    FXManager::CurrentColor, kLight};
    case SparklesColoredSmall: return Look{"sparkles",   20, 1.5f, FXManager::CurrentColor, kLight};
    case SparklesTiny:         return Look{"sparkles",   12, 1.5f, White(0.7f), kLight};
    case EnemyAttack:          return Look{"enemy_hit",  14, 2.5f, HeroLight().WithAlpha(0.5f), kLight};
    case Ground:
    case None:                 break;
    }
    // clang-format on
    return {};
}

} // namespace

// Changes the look only: it neither shows the object nor starts its frames.
void AnimatedFXobj::UpdateByType(AnimatedFXtype type, bool inTown) {
    // The ground, like no kind at all, keeps the frames, rate, scale and tint of the object's last use, and is lit.
    const std::optional<Look> look = LookOf(type);
    if (look) {
        Prefix = look->prefix;
        Speed = look->framesPerSecond;
        Scale = look->scale;
        texture->color = look->tint;
    }
    const Medium lit = look ? look->medium : kLight;
    // Only the plain matter atlas is exchanged in town: Poof goes from depth 45 to 65, while
    // TileBling keeps its twin atlas at 45 and lights stay at 110.
    const Medium medium = inTown && std::string_view(lit.atlas) == kMatter.atlas ? kTownMatter : lit;
    texture->depth = medium.depth;
    texture->SetSprite("");
    texture->SetAtlas(medium.atlas);
    // The kind's scale goes on the texture's parent, apart from the node's own scale, which a
    // borrower may change and which is put back to 1 below.
    texture->Parent()->SetScale(Scale);

    // Whoever borrowed it last may have left it swollen or turned.
    GetNode().SetScale(1);
    GetNode().rotation = 0;
}

void AnimatedFXobj::Burst(Vec2 position) {
    if (Prefix.empty()) return;
    SetActive(true);
    GetNode().SetWorldPosition(position);
    // The frames must start before HideWhenPlayed, which could otherwise find nothing playing and
    // hide the object at once. FX starts no return to idle, so the object simply ends hidden.
    AnimateFrames(Prefix, AnimationType::FX, Speed);
    Run(HideWhenPlayed());
}

Sequence AnimatedFXobj::HideWhenPlayed() {
    co_await While([this] { return _spriteAnimation->IsPlaying(); });
    SetActive(false);
}
