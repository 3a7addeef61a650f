/*
 * Flies pooled icons through a battle: claimed tiles to heroes or the health bar, coins to their
 * counter, and bubbles up from an enemy. The Show methods take a flyer from `CollectionPool`,
 * which shows it, and start a coroutine for it; when none is free, that flight is left out. The
 * coroutine dresses the flyer, waits out its motion and hides it again, which frees it for the
 * next flight. Stats and coins change on arrival, not at the start.
 */
#include "fx/FXManager.h"

#include "battle/Busy.h"
#include "battle/board/GameManager.h"
#include "battle/board/Tile.h"
#include "battle/fight/Hero.h"
#include "battle/hud/BattleStatsProfile.h"
#include "battle/hud/HealthBar.h"
#include "data/ColorList.h"
#include "data/ScreenUtil.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "data/tables/EnemyDB.h"
#include "fx/pooled/CollectionFXobj.h"

using Enums::BattleType;
using Enums::SoundClips;
using Enums::TileType;

namespace {

constexpr float kCoinWidth = 34;
constexpr float kBubbleWidth = 60;

void DressCoin(CollectionFXobj& coin, BattleType battleType) {
    switch (battleType) {
    case BattleType::Standard:
        return coin.Dress("CoinIconUIbig", ColorList::GetFontColor(TileType::Yellow), kCoinWidth);
    case BattleType::Dark: return coin.Dress("CoinIconUIbig_dark", Color::White, kCoinWidth);
    case BattleType::Arena: return coin.Dress("skull_coin", ColorList::GetFontColor(TileType::Purple), kCoinWidth);
    }
}

// Adds one coin to the balance of the battle type. The sum saturates, so a full balance stays full
// and does not wrap round.
void CreditCoin(BattleType battleType) {
    using Stats = BattleStatsProfile;
    switch (battleType) {
    case BattleType::Standard: return Stats::SetGold(SaturatingSum(Stats::Gold(), 1));
    case BattleType::Dark: return Stats::SetDarkGold(SaturatingSum(Stats::DarkGold(), 1));
    case BattleType::Arena: return Stats::SetArenaCoins(SaturatingSum(Stats::ArenaCoins(), 1));
    }
}

} // namespace

void FXManager::ShowFlyingItemFX(Ref<Tile> tile, int delay) {
    if (tile->TileType == TileType::Pink) {
        // Checked before a flyer is taken, so full health costs the pool nothing.
        if (BattleStatsProfile::IsHealthFull()) return;
        if (const auto flyer = Take(CollectionPool, "CollectionFX")) Run(FlyToHealthBar(flyer, tile, delay));
        return;
    }
    for (const Ref<Hero>& hero : LevelManager::GetHeroes(tile->TileType)) {
        if (const auto flyer = Take(CollectionPool, "CollectionFX")) Run(FlyToHero(flyer, tile, hero, delay));
        // Each hero gets a flyer of its own, one step later than the last: a delay of 2 with three
        // heroes gives 2, 3 and 4.
        ++delay;
    }
}

Sequence FXManager::FlyToHero(Ref<CollectionFXobj> flyer, Ref<Tile> tile, Ref<Hero> hero, int delay) {
    // The tile is dealt anew before its icon lands.
    const TileType colour = tile->TileType;
    const int multiplier = tile->Multiplier();

    // The delay lengthens the flight and does not postpone its start, so icons leave together and
    // land in turn.
    float seconds = Tuning::TileIconFlyDuration + Tuning::TileIconFlyIncremental * delay;
    if (tile->Specialty() == Enums::TileSpecialties::Exploding) {
        seconds *= 1.5f;
        flyer->Dress("Skill_" + ToString(colour), ColorList::GetHighlightColor(colour));
    } else {
        flyer->Dress(tile->IconName(true), ColorList::GetHighlightColor(colour, 0.35f));
    }
    const Vec2 target = VectorX::AddOffsetY(hero->GetNode().WorldPosition(), 10);
    co_await flyer->Swoop(tile->GetNode().WorldPosition(), target, seconds);

    // Uses the colour and multiplier copied before the flight, as the tile may hold others by now.
    BattleStatsProfile::ClaimTileStat(colour, multiplier);
    hero->AbsorbTile();
    hero->UpdateDamageFeedback(0);
    flyer->SetActive(false);
}

Sequence FXManager::FlyToHealthBar(Ref<CollectionFXobj> flyer, Ref<Tile> tile, int delay) {
    const Ref<Node> heart = HealthBar::HealthBarIcon;
    if (!heart) {
        Core::LogWarning("HealthBarIcon is null");
        // `Take` has already shown the flyer, so this way out must hide it too, or it would stay
        // taken.
        co_return flyer->SetActive(false);
    }
    flyer->Dress(tile->IconName(false), ColorList::GetHighlightColor(TileType::Pink, 0.2f));
    const float seconds = Tuning::TileIconFlyDuration * 1.5f + delay / 10.0f;
    co_await flyer->Swoop(tile->GetNode().WorldPosition(), heart->WorldPosition(), seconds);

    // Hearts can land close together. Finishing the last punch first keeps the new one from
    // starting at a swollen scale.
    Tweens::Complete(heart);
    PunchScale(heart, 0.5f, 0.4f);
    Tint(heart, ColorList::Bleach, Color::White, 0.3f);
    PlaySfx(SoundClips::TickHigh);
    flyer->SetActive(false);
}

void FXManager::ShowLootFX(Vec2 position, int amount, BattleType battleType) {
    for (int i = 0; i < amount; ++i)
        if (const auto coin = Take(CollectionPool, "LootFXobj")) Run(FlyCoin(coin, position, battleType));
}

Sequence FXManager::FlyCoin(Ref<CollectionFXobj> coin, Vec2 position, BattleType battleType) {
    // A local of the coroutine, so it lasts through the drop, the flight and the credit, and is
    // released however the coroutine ends.
    const Busy holdsBoard(GameManager::ClaimingTileCounter);
    DressCoin(*coin, battleType);

    // A random value from 0 to 1 gives a drop of 0.35 to 1.05 seconds, which spreads out the coins
    // of one batch.
    const float dropSeconds = (Random::Value() + 0.5f) * 0.7f;
    const int across = Random::Range(-70, 70);
    coin->Drop(position, VectorX::AddOffset(position, across, Random::Range(-2, 2) - 30), dropSeconds);
    co_await Seconds(dropSeconds + 0.1f);

    BattleStatsProfile::Instance->ShowCoinHUD();
    FadeTo(coin->Shadow, 0, 0.1f);
    MoveToWorld(coin, BattleStatsProfile::Instance->CoinCounterPos(battleType), 0.5f).Ease(Ease::InExpo);
    // Matches the length of the move above; change both together, or the coin is credited before
    // or after it lands.
    co_await Seconds(0.5f);
    co_await NextFrame();

    CreditCoin(battleType);
    coin->SetActive(false);
    PlaySfx(SoundClips::CoinTick);
}

void FXManager::ShowBubble(Vec2 position, Enums::EnemyType type, int amount) {
    // Rounds down to a multiple of 3 by integer division: types 6, 7 and 8 all give 6, and so
    // share one bubble sprite.
    const EnemyData* species = EnemyDB::GetEnemyData(static_cast<Enums::EnemyType>(ToInt(type) / 3 * 3));
    if (!species) return;
    for (int i = 0; i < amount; ++i)
        if (const auto bubble = Take(CollectionPool, "LootFXobj"))
            Run(RaiseBubble(bubble, species->BubbleSprite(), position, i));
}

Sequence FXManager::RaiseBubble(Ref<CollectionFXobj> bubble, std::string sprite, Vec2 position, int index) {
    bubble->Dress(std::move(sprite), Color::Clear, kBubbleWidth);
    // The bubble is already active while it waits its turn, so its icon and glow start out
    // invisible. Index 3 waits 0.3 seconds.
    bubble->Icon->SetAlpha(0);
    co_await Seconds(index / 10.0f);

    bubble->Glow->color = ColorList::GetFontColor(TileType::Yellow);
    bubble->DimGlow();
    PunchScale(bubble, 0.6f, 0.2f);
    FadeTo(bubble->Icon, 1, 0.2f);
    bubble->GetNode().SetWorldPosition(position);
    // The first bubble rises straight up, so a single one looks centred; the others scatter
    // sideways and in height.
    const Vec2 rise = index == 0 ? Vec2{0, 120} : Vec2{Random::Range(-50, 51), Random::Range(80, 160)};
    MoveToWorld(bubble, position + Screen::ToWorld(rise), 0.5f).Ease(Ease::OutBack);
    // Covers the rise of 0.5 seconds and leaves 0.3 at rest before the bubble fades.
    co_await Seconds(0.8f);

    FadeTo(bubble->Icon, 0, 0.5f).Ease(Ease::InQuint);
    MoveY(bubble, bubble->GetNode().position.y + 120, 0.5f).Ease(Ease::InQuint);
    PlaySfx(SoundClips::SlideSoft);
    co_await Seconds(0.5f);
    bubble->SetActive(false);
}
