// The skill that a tap on a charged card fires.

#include "battle/Busy.h"
#include "battle/board/GameManager.h"
#include "battle/board/SelectionManager.h"
#include "battle/board/Timer.h"
#include "battle/fight/CinematicManager.h"
#include "battle/fight/Enemy.h"
#include "battle/fight/Hero.h"
#include "battle/hud/BattleStatsProfile.h"
#include "data/ColorList.h"
#include "data/Core.h"
#include "data/Events.h"
#include "data/LanguageManager.h"
#include "data/ScreenUtil.h"
#include "data/Sounds.h"
#include "fx/FXManager.h"

using Enums::AnimatedFXtype;
using Enums::BattleSkillType;
using Enums::SoundClips;

namespace {

constexpr int kRandomStrikes = 5;
constexpr int kHealSkillAttackFactor = 3;

/// Says whether the enemy will die of it.
bool Strike(Enemy& enemy, int damage) {
    // Health is read before the hit lands. Damage equal to health kills: 50 against 50 is a kill.
    const bool kill = damage >= enemy.Health();
    enemy.GetHit(damage, kill);
    return kill;
}

/// The tapped enemy, or else the one that is due soonest (for a stun) or weakest.
Ref<Enemy> SingleTarget(bool stun) {
    if (LevelManager::TargetedEnemy) return LevelManager::TargetedEnemy;
    const LevelManager::EnemyList enemies = LevelManager::GetActiveEnemies();
    // std::ranges::min needs at least one element, so an empty field has to leave here;
    // DamageOneSkill then does nothing. On a tie the first enemy in the list is taken.
    if (enemies.empty()) return nullptr;
    return std::ranges::min(enemies, {},
                            [stun](const Ref<Enemy>& enemy) { return stun ? enemy->AttackTurn() : enemy->Health(); });
}

} // namespace

// The board, all cards and the timer must be at rest. The fill is compared by size alone, so -1
// passes as well as 1, and 0.5 does not.
bool Hero::CanUseSkill() const {
    const bool atRest = _attackCounter == 0 && HeroAnimationCounter == 0 && !Events::MoveInProgress &&
                        !SelectionManager::SelectionIsBlocked() && std::abs(Timer::Instance->TimerFill) >= 0.99f;
    return atRest && IsSkillReady() && !IsParalyzed();
}

void Hero::HeroClick() {
    if (CanUseSkill()) Run(UseSkill());
}

Sequence Hero::UseSkill() {
    // Held through all the waits below, until the sequence ends.
    const Busy blocksBoard(GameManager::AnimatingBoardCounter);
    StageSkill();
    co_await Seconds(1);

    CinematicManager::Instance->GrayOutAllHeroes(true);
    co_await PerformSkill();
    // Has to wait out here: inside PerformSkill its own Busy would keep the count above 0 and the
    // wait would never end. What remains is the work of other cards.
    co_await Until([] { return HeroAnimationCounter == 0; });
    co_await Seconds(1);

    // The charge is cleared before the cards are lit again, because GrayOut(false) brings back the
    // glow of a card whose skill is ready.
    skillProgress = 0;
    ResetDmg();
    if (LevelManager::GetActiveEnemies().empty()) {
        // Flag and state are set before the event goes out, so its subscribers already find them
        // in place.
        SkillKill = true;
        GameManager::SetGameplayState(Enums::GameplayState::Animating);
        Events::Instance->BATTLE_FINISH_WAVE();
    } else {
        CinematicManager::Instance->HighlightAction(false);
        CinematicManager::Instance->GrayOutAllHeroes(false);
    }
}

void Hero::StageSkill() {
    PlaySfx(SoundClips::SkillUsed);
    LastType = Colour();
    CinematicManager::Instance->HighlightAction(true);
    CinematicManager::Instance->ShowSkillTitle(GetHeroSkillName());
    LevelManager::HighlightHero(this, true);

    FadeSkillGlow(0, 0.5f);
    SkillGlow->SetActive(false);
    // The charged flourish may still be blinking on this node and would fight the fade below.
    Tweens::Kill(SkillHighlight);
    Fade(SkillHighlight, 1, 0, 1);
    DrainSkillBarFiller();
}

void Hero::DrainSkillBarFiller() {
    // Only the bar's width is drained here; the count behind it stays full until UseSkill has
    // finished.
    WidthTo(ProgressBar, emptyBar, 0.3f).Ease(Ease::Linear).Snap();
}

std::string Hero::GetHeroSkillName() const {
    // By Enums::BattleSkillType.
    constexpr std::array kKeys{"skill_yellow", "skill_blue", "skill_red", "skill_green", "skill_purple"};
    const std::string rank = Core::ToRoman(Data->TierValue() + 1);
    const BattleSkillType type = Data->MyBattleSkill.Type;
    // None has no entry in the table, so it leaves before the lookup and the title is the bare
    // rank. Tier value 0 gives "I".
    if (type == BattleSkillType::None) return rank;
    return LanguageManager::Get("skill_ranked", {LanguageManager::Get(kKeys.at(ToInt(type))), rank});
}

Sequence Hero::PerformSkill() {
    const Busy busy(HeroAnimationCounter);
    // LastType is shared by all cards and a second has passed since StageSkill set it, so it is
    // set again for the effects to come.
    LastType = Colour();
    switch (Data->MyBattleSkill.Type) {
    case BattleSkillType::DamageOne: co_await DamageOneSkill(false); break;
    case BattleSkillType::DamageStun: co_await DamageOneSkill(true); break;
    case BattleSkillType::RandomDamage: co_await DamageRandomSkill(); break;
    case BattleSkillType::Heal: co_await HealSkill(); break;
    // Takes all remaining types, None included.
    default: co_await DamageAllSkill();
    }
}

float Hero::SkillDamage() const {
    // Left unrounded for the callers: a value of 2.5, a damage of 40 and no arena bonus give 100.
    return Data->MyBattleSkill.Value * Data->DamageAmu() * ArenaBonus;
}

void Hero::BurstPixels(const Enemy& enemy, int particles) const {
    CinematicManager::Instance->ShowPixelParticles(enemy.HitPosition(), ColorList::GetHighlightColor(Colour()),
                                                   particles);
}

Sequence Hero::DamageOneSkill(bool stun) {
    const Ref<Enemy> target = SingleTarget(stun);
    if (!target) co_return;

    CinematicManager::Instance->BlinkTinter(Colour());
    if (stun) {
        FXManager::CurrentColor = ColorList::GetFontColor(Colour());
        target->ShowEffect(AnimatedFXtype::SparklesColoredSmall);
        target->ShowEffect(AnimatedFXtype::SmokePuffs, -10);
    } else {
        target->ShowEffect(AnimatedFXtype::Lightning, 96);
    }
    target->ShowEffect(AnimatedFXtype::Damage);
    BurstPixels(*target, 80);
    FXManager::Instance->ShakeCamera(12, 0.6f);
    PlaySfx(stun ? SoundClips::Confuse : SoundClips::Lightning);

    const bool killed = Strike(*target, RoundToInt(SkillDamage()));
    // An enemy that this hit kills is not stunned.
    if (stun && !killed) target->StunEnemy();
    co_await NextFrame();
}

Sequence Hero::DamageAllSkill() {
    CinematicManager::Instance->BlinkTinter(Colour());
    FXManager::Instance->ShakeCamera(12, 0.5f);
    PlaySfx(SoundClips::Lightning);

    for (const Ref<Enemy>& enemy : LevelManager::GetActiveEnemies()) {
        FXManager::Instance->ShowAnimatedFX(AnimatedFXtype::Lightning,
                                            VectorX::AddOffset(enemy->GetNode().WorldPosition(), -32, 120));
        enemy->ShowEffect(AnimatedFXtype::Sparks);
        BurstPixels(*enemy, 50);
        Strike(*enemy, RoundToInt(SkillDamage()));
        // One enemy is struck per frame, so three enemies take three frames.
        co_await NextFrame();
    }
}

Sequence Hero::DamageRandomSkill() {
    const LevelManager::EnemyList enemies = LevelManager::GetActiveEnemies();
    // All five strikes are planned before the first one lands. A hit names its target by index, so
    // the list used below must be the very one that was planned with.
    const AttackPlan::Hits hits =
        AttackPlan::RandomStrikes(SkillDamage(), kRandomStrikes, LevelManager::AsTargets(enemies));
    for (const AttackPlan::Hit& hit : hits) {
        Enemy& enemy = *enemies[hit.target];
        enemy.ShowEffect(AnimatedFXtype::Slash);
        BurstPixels(enemy, 10);
        FXManager::Instance->ShakeCamera(4, 0.4f);
        // The plan has already settled which hit kills, so Strike and its health check are not
        // used here.
        enemy.GetHit(hit.damage, hit.kills);
        PlaySfx(SoundClips::Attack);
        co_await Seconds(0.15f);
    }
}

Sequence Hero::HealSkill() {
    // The value is a share of the team's health: 0.3 of 1000 heals 300.
    Events::Instance->BATTLE_HEAL_MATCH(RoundToInt(Data->MyBattleSkill.Value * BattleStatsProfile::TeamHealth));
    CinematicManager::Instance->BlinkTinter(Colour());

    for (const Ref<Enemy>& enemy : LevelManager::GetActiveEnemies()) {
        enemy->ShowEffect(AnimatedFXtype::MageHit);
        // The skill's value plays no part in this damage: 40 with no arena bonus strikes for 40 x
        // 3 = 120.
        Strike(*enemy, Data->DamageAmu() * ArenaBonus * kHealSkillAttackFactor);
        enemy->ShowEffect(AnimatedFXtype::Damage);
        enemy->ShowEffect(AnimatedFXtype::NewPuff, -20);
        BurstPixels(*enemy, 15);
        co_await NextFrame();
    }
    PlaySfx(SoundClips::PlayerHeal);
}
