// Being hit, dying, and the prize under the tombstone.

#include "app/StateManager.h"
#include "battle/Busy.h"
#include "battle/fight/CinematicManager.h"
#include "battle/fight/Enemy.h"
#include "battle/fight/Hero.h"
#include "data/ColorList.h"
#include "data/Core.h"
#include "data/Events.h"
#include "data/ScreenUtil.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "fx/FXManager.h"

using Enums::AnimatedFXtype;
using Enums::SoundClips;

namespace {

constexpr float kTombstoneScale = 2;
// Height above its resting place from which the stone falls.
constexpr float kTombstoneFall = 80;
/// Where it comes to rest, on the enemy's own spot.
constexpr Vec2 kTombstoneLanding{0, 0};

/// The pops that follow the first, one for about each further bubble.
int ExtraPops() {
    // Arena kills release no bubble, so only the first pop is heard.
    if (StateManager::IsArenaBattle()) return 0;
    if (LevelManager::IsBossTime()) return StateManager::DarkMode ? 7 : 3;
    return StateManager::DarkMode ? 1 : 0;
}

} // namespace

void Enemy::ShowEffect(AnimatedFXtype effect, int above) const {
    FXManager::Instance->ShowAnimatedFX(effect, VectorX::AddOffsetY(HitPosition(), above));
}

// Stops the swaying and the frames together. TakeHit starts them again after a hit that is
// survived, and Die leaves them still.
void Enemy::Freeze() {
    EnemyShaker->SetEnabled(false);
    _spriteAnimation->Pause();
}

void Enemy::ShowHurtFace() {
    EnemySprite->ShowAtNativeSize(Data->HitSprite(isDark));
    FXManager::Instance->ShakeCamera(3, 0.4f);
}

// One hit from start to end. Health and the damage number change before the first wait, so a
// second hit in the same phase starts from the reduced health.
Sequence Enemy::TakeHit(int amount, bool kill) {
    const Busy busy(EnemyAnimationCounter);
    // Once a lethal hit is in, the mark stays. A plain hit that began earlier waits 0.5 seconds
    // and would otherwise set the idle frames going again on a dying enemy.
    deathRow |= kill;
    SetHealth(_health - amount);
    AddToDamageCounter(amount);
    Freeze();
    co_await NextFrame();

    ShowHurtFace();
    Run(FlashWhite());
    co_await Seconds(kill ? 0.2f : 0.5f);

    // Active may have turned false during the wait, and a dead enemy must not start swaying again.
    EnemyShaker->SetEnabled(Active);
    if (kill) {
        // Health left over is only reported; the attacker's decision stands and the kill goes on.
        if (_health > 0) Log::Warning("ENEMY NOT DED: " + ToString(EnemyType));
        Events::Instance->BATTLE_KILL_ENEMY(this);
    } else if (!stuned && !deathRow) {
        _spriteAnimation->Play();
    }
}

// The colour returns through EnemyColor, so a last wave keeps its night tint after the flash.
Sequence Enemy::FlashWhite() {
    EnemySprite->color = ColorList::Bleach;
    for (int frame = 0; frame < 3; ++frame) co_await NextFrame();
    EnemySprite->color = EnemyColor();
}

void Enemy::AddToDamageCounter(int amount) {
    // The sum is made in 64 bits and then cut to the range of int, so huge hits stop at the
    // largest number and do not wrap round to a negative one.
    _damageCounter = SaturateToInt(std::int64_t{_damageCounter} + amount);
    // Starting the progress again gives a count that is still running its full time to reach the
    // new total.
    dmgT = 0;
    if (!counting.IsRunning()) {
        // A hit that comes after the number has settled brings it back with the new total.
        labelCoroutine.Stop();
        // CountUp and SettleDamageCounter work as a pair: the first holds the heroes' counter
        // while the number climbs, the second waits for it and then clears the label.
        counting = Run(CountUp());
        labelCoroutine = Run(SettleDamageCounter());
    }
}

/// One number sums up all the hits of an attack phase.
Sequence Enemy::CountUp() {
    const Busy holdsEnemiesBack(Hero::HeroAttackCounter);
    // The countdown makes room, since the damage number appears in its place.
    EnemyHUD->SetAlpha(0);
    Tweens::Complete(DamageCounterLabel);
    DamageCounterLabel->position = {};
    FadeTo(DamageCounterLabel, 1, 0.1f).Ease(Ease::OutQuart);
    MoveY(DamageCounterLabel, 30, 0.1f);
    PunchScale(DamageCounterLabel, 0.7f, 0.5f);

    // Moves the number towards a total that may grow on the way. The step is the square of the
    // progress: at 0.5, a shown 20 of 100 moves a quarter of the remaining 80 and becomes 40. The
    // loop also ends when the progress passes 1, about 0.35 seconds after the last hit.
    for (int shown = 0; shown != _damageCounter && dmgT <= 1;) {
        dmgT += Time::Delta / 0.35f;
        shown = RoundToInt(Lerp<float>(shown, _damageCounter, dmgT * dmgT));
        DamageCounterLabel->SetText(Core::AbbreviateDamage(shown));
        co_await NextFrame();
    }
}

Sequence Enemy::SettleDamageCounter() {
    co_await counting;
    // Writes the exact total, because the loop can end by time before it gets there.
    DamageCounterLabel->SetText(Core::AbbreviateDamage(_damageCounter));
    Tweens::Complete(DamageCounterLabel);
    FadeTo(DamageCounterLabel, 0, 0.6f).Ease(Ease::InExpo);
    MoveY(DamageCounterLabel, 90, 0.6f).Ease(Ease::InQuint);

    // The total is kept until no hero attack is running, so a later hit of the same phase adds to
    // it. Such a hit stops this sequence and starts a new pair.
    co_await Until([] { return Hero::HeroAttackCounter == 0; });
    _damageCounter = 0;
    EnemyHUD->SetAlpha(1);
}

void Enemy::OnEnemyKilled(Ref<Enemy> enemy) {
    // Clearing Active while testing it makes a second report of the same death do nothing, so the
    // enemy enters DeadEnemies once.
    if (enemy != this || !std::exchange(Active, false)) return;
    LevelManager::DeadEnemies.push_back(this);
    // A dead enemy must not remain the target; the player's choice ends with it.
    if (LevelManager::TargetedEnemy == this) LevelManager::TargetedEnemy = nullptr;
    MarkAsTarget(false);
    StunNode->SetActive(false);
    Run(Die());
}

// Plays the death and puts the tombstone in place. It holds the animation counter to the end, so
// the turn waits until the stone has landed.
Sequence Enemy::Die() {
    const Busy busy(EnemyAnimationCounter);
    Freeze();
    co_await NextFrame();

    ShowHurtFace();
    EnemyHUD->SetActive(false);
    healthGroup->SetActive(false);
    Run(FXManager::AnimateDamageHit(EnemySprite, 4));
    PlaySfx(SoundClips::EnemyDeath);
    ShowEffect(AnimatedFXtype::Death);
    co_await Seconds(0.75f);

    FadeTo(Shadow, 0, 0.05f).Ease(Ease::InQuad);
    // Awaited, so the enemy is gone from view before the stone appears on its spot.
    co_await FadeTo(EnemySprite, 0, 0.05f).Ease(Ease::InQuad);
    DarkFire->SetActive(false);
    // The fall is started here and awaited at the end, which lets the bubbles and their pops play
    // meanwhile.
    const Tween drop = DropTombstone();
    // The landing point is converted and not the stone's position, which is still 80 units up at
    // this moment.
    ReleaseBubbles(Screen::ToWorld(Tombstone->ParentToScreen().Apply(kTombstoneLanding)));
    co_await Seconds(0.1f);

    PlaySfx(SoundClips::BubblePop);
    for (int pop = ExtraPops(); pop > 0; --pop) {
        co_await Seconds(0.1f);
        PlaySfx(SoundClips::BubblePop);
    }
    co_await drop;
}

Tween Enemy::DropTombstone() {
    const float seconds = Tuning::TombstoneAppearanceDuration;
    ShowEffect(AnimatedFXtype::Poof);
    Tweens::Kill(Tombstone);
    // A prize revealed earlier may have left its tint to transparent unfinished, since RevealPrize
    // hides the object before that tint ends. It has to stop before the colour is set again.
    Tweens::Kill(tombstoneSprite);
    tombstoneSprite->color = EnemyColor();
    Tombstone->SetActive(true);
    Tombstone->SetScale(kTombstoneScale);
    Tombstone->position = kTombstoneLanding + Vec2(0, kTombstoneFall);
    PunchScale(Tombstone, 0.5f, 0.9f * seconds, 4, 0.4f);

    // The shadow rises within the falling stone, and so stays on the ground.
    TombstoneShadow->position.y = 2 - kTombstoneFall / kTombstoneScale;
    // The shadow is scaled along with the stone, so 80 units of fall equal 40 of its own: it
    // starts at -38 and rises to 2. Its time and easing must match those of the stone, or it would
    // slide over the ground.
    MoveY(TombstoneShadow, 2, seconds).Ease(Ease::OutBounce);
    Fade(TombstoneShadow, 0, 0.3f, seconds);
    return MoveY(Tombstone, kTombstoneLanding.y, seconds).Ease(Ease::OutBounce);
}

/// They rise from where the tombstone lands, in world units.
void Enemy::ReleaseBubbles(Vec2 from) {
    const bool arena = StateManager::IsArenaBattle();
    const Color sparks = ColorList::GetFontColor(arena ? Enums::TileType::Purple : Data->TileType);
    CinematicManager::Instance->ShowPixelParticles(HitPosition(), sparks, 15);
    // The arena gives sparks only, in purple, and no bubble.
    if (arena) return;

    const bool boss = LevelManager::IsBossTime();
    // Both factors apply together: with a boss amount of 5 and a dark multiplier of 2, a dark boss
    // would give 10.
    const int amount =
        (boss ? Tuning::BossIngredientAmount : 1) * (StateManager::DarkMode ? Tuning::DarkModeEnergyMultiplier : 1);
    FXManager::Instance->ShowBubble(from, boss ? LevelManager::GetBossType(false) : EnemyType, amount);
}

// Turns the tombstone into coins and then hides the enemy, which makes the object free for another
// wave. Nothing may rely on it once this has run.
Sequence Enemy::RevealPrize() {
    // Waits as long as the stone takes to fall, so the prize does not burst out in mid-air.
    co_await Seconds(Tuning::TombstoneAppearanceDuration);
    PunchScale(Tombstone, 1, 0.6f, 6, 0.5f);
    Tweens::Complete(tombstoneSprite);
    Tint(tombstoneSprite, ColorList::Bleach, ColorList::Transparent, 0.6f);
    co_await Seconds(0.1f);

    DropCoins();
    ShowEffect(AnimatedFXtype::Plin, -10);
    ShowEffect(AnimatedFXtype::Poof, -10);
    co_await Seconds(0.2f);
    ShowEffect(AnimatedFXtype::SmokePuffs, -30);
    co_await Seconds(0.1f);

    Tombstone->SetActive(false);
    SetActive(false);
}

void Enemy::DropCoins() {
    PlaySfx(SoundClips::Collect);
    // Dark battles pay half in whole coins, so a draw of 7 gives 3. The kind of coin was settled
    // in InitEnemy.
    const int coins =
        (IsBoss() ? Random::Range(15, 20) : Random::Range(5, 10)) / (StateManager::IsDarkBattle() ? 2 : 1);
    FXManager::Instance->ShowLootFX(VectorX::AddOffsetY(HitPosition(), -20), coins,
                                    dropAlternativeCoins ? PresentBattle() : Enums::BattleType::Standard);
}
