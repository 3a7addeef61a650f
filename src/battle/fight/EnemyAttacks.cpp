// What an enemy does when its countdown is due: a plain blow and its skill, by turns.

#include "battle/Busy.h"
#include "battle/board/GameManager.h"
#include "battle/board/Tile.h"
#include "battle/fight/CinematicManager.h"
#include "battle/fight/Enemy.h"
#include "battle/fight/Hero.h"
#include "battle/fight/rules/EnemyRules.h"
#include "battle/hud/HealthBar.h"
#include "data/Events.h"
#include "data/LanguageManager.h"
#include "data/Sounds.h"
#include "data/tables/EnemyDB.h"
#include "engine/services/Localization.h"
#include "fx/AnimationList.h"
#include "fx/FXManager.h"

using Enums::AnimatedFXtype;
using Enums::SoundClips;
using Enums::TileType;

namespace {

constexpr int kAttackFps = 14;
constexpr float kLunge = 40;
// Share of the plain damage that a sting deals: 30 becomes 37, since the fraction is cut off.
constexpr float kStingFactor = 1.25f;
constexpr int kHealFactor = 2;

} // namespace

// Every enemy hears each attack. All of them get their countdown label back, which PerformAttack
// hides on the attacker, but only the one named goes on to strike.
void Enemy::OnEnemyAttack(Ref<Enemy> enemy) {
    AttackTurnLabel->SetAlpha(1);
    if (enemy == this && !LevelManager::IsGameOver()) Run(PerformAttack());
}

Sequence Enemy::PerformAttack() {
    // Taken before the wait, so the attack already counts as running while the heroes finish.
    const Busy busy(EnemyAnimationCounter);
    // CountUp holds this counter as well, so the blow also waits until the damage numbers have
    // counted up.
    co_await Until([] { return Hero::HeroAttackCounter == 0; });

    AttackTurnLabel->SetAlpha(0);
    AttackTurnNode->SetActive(false);
    AttackAlarmNode->SetActive(true);
    Hero::LastType = Data->TileType;
    // The title gets 0.6 seconds before the lunge. Its own fade starts after 0.5, so the screen is
    // already clearing when the skill lands.
    if (skillTime) {
        PlaySfx(SoundClips::EnemyWarning, true);
        CinematicManager::Instance->ShowEnemySkillTitle(EnemyType);
        co_await Seconds(0.6f);
    }

    co_await MoveY(this, OriginalLocalPos.y - kLunge, 0.2f).Ease(Ease::InOutQuad);
    co_await Seconds(0.15f);
    // The strike runs beside the lunge and is not awaited. It may last longer than the 0.4 seconds
    // below, so AttackPlayer and SkillSelect each hold the animation counter themselves.
    Run(skillTime ? SkillSelect() : AttackPlayer());
    co_await Seconds(0.4f);

    // Ends the attack's frames; WaitForAttackEnd sees this flag and takes the drawing offset back.
    animatingFrames = false;
    AttackTurnNode->SetActive(true);
    AttackAlarmNode->SetActive(false);
    co_await MoveY(this, OriginalLocalPos.y, 0.3f).Ease(Ease::InOutQuad);
    // Switched only at the end, because the title and the choice of strike above read the same
    // flag.
    skillTime = !skillTime;
}

// Shared lead-in of the plain blow and the sting: the animation starts after 0.1 seconds and the
// damage follows 0.2 seconds later.
Sequence Enemy::WindUp() {
    co_await Seconds(0.1f);
    ShowAttackAnimation(AnimationType::Attack);
    PlaySfx(EnemyDB::IsIn(EnemyDB::BiterList, EnemyType) ? SoundClips::EnemyBite : SoundClips::Headbutt);
    co_await Seconds(0.2f);
}

Sequence Enemy::AttackPlayer() {
    const Busy busy(EnemyAnimationCounter);
    co_await WindUp();
    HurtHeroes();
    co_await Seconds(0.2f);
}

// Runs the one skill that the rules give this type. A type without a skill passes the turn with no
// blow.
Sequence Enemy::SkillSelect() {
    const Busy busy(EnemyAnimationCounter);
    switch (EnemyRules::SkillOf(EnemyType)) {
    case EnemyRules::Skill::Paralyze: co_await ParalyzeHero(); break;
    case EnemyRules::Skill::AttackBoard: co_await AttackBoard(); break;
    // Healing is scaled from the blow, so it grows with the level: a damage of 40 heals 80.
    case EnemyRules::Skill::Heal: co_await HealEnemies(kHealFactor * damage); break;
    case EnemyRules::Skill::Sting: co_await Sting(); break;
    case EnemyRules::Skill::None: break;
    }
}

// Sends its own raised damage in place of the plain amount that the other skills deal through
// HurtHeroes.
Sequence Enemy::Sting() {
    co_await WindUp();
    Events::Instance->BATTLE_ENEMY_DEAL_DAMAGE(TruncateToInt(damage * kStingFactor));
}

Sequence Enemy::ParalyzeHero() {
    // The team must not be empty, since one of its heroes is drawn at random.
    const Ref<Hero> victim = Random::Pick(LevelManager::Heroes);
    ShowAttackAnimation(AnimationType::Attack);
    co_await Seconds(0.25f);
    PlaySfx(SoundClips::Confuse);
    ShowEffect(AnimatedFXtype::Poof);
    co_await Seconds(0.1f);

    victim->Paralyze();
    // With another hero of its colour in the team, the tiles stay live for that one.
    if (std::ranges::count(LevelManager::Heroes, victim->Colour(), &Hero::Colour) == 1)
        GameManager::Instance->ParalyzeTiles(victim->Colour(), true);
    HurtHeroes();
}

Sequence Enemy::AttackBoard() {
    // The tile is chosen before anything is shown, so without one the skill ends with no animation
    // and no damage.
    const Ref<Tile> tile = GameManager::Instance->GetRandomTile(false, TileType::Randomize);
    if (!tile) {
        Log::Error("SLIME IS BROKEN!");
        co_return;
    }
    // Enemies without frames for a skill borrow those of the plain attack.
    const bool hasOwnFrames = EnemyDB::IsIn(EnemyDB::HasSkillAnimationList, EnemyType);
    ShowAttackAnimation(hasOwnFrames ? AnimationType::Skill : AnimationType::Attack);
    co_await Seconds(0.25f);

    co_await Spit(&tile->GetNode());
    // The infection waits for the missile to arrive, so the tile changes under the impact.
    tile->InfectTile(EnemyType);
    HurtHeroes();
}

// Sends a missile from the enemy's hit position to the target and returns when it lands. The
// target's place is read once at launch, so the missile does not follow a node that moves.
Sequence Enemy::Spit(Ref<Node> target) {
    PlaySfx(SoundClips::EnemySpit);
    const Ref<AnimatedFXobj> missile =
        FXManager::Instance->GetAnimatedFXobj(EnemyRules::TileAttackTypeByEnemyType(EnemyType));
    missile->SetActive(true);
    missile->AnimateFrames(missile->Prefix, AnimationType::Idle, missile->Speed);

    Node& node = missile->GetNode();
    node.SetWorldPosition(HitPosition());
    node.SetScale(0);
    ScaleTo(node, 1, 0.4f).Ease(AnimationList::Bridge);
    co_await MoveToWorld(node, target->WorldPosition(), 0.4f).Ease(Ease::InQuad);
    // Growth and flight both last 0.4 seconds, so the growth may still have a step to go. It is
    // stopped and the scale set to 1 before the missile is hidden, which leaves the object at its
    // normal size.
    Tweens::Kill(node);
    node.SetScale(1);
    node.SetActive(false);
}

Sequence Enemy::HealEnemies(int amount) {
    ShowAttackAnimation(AnimationType::Skill);
    co_await Seconds(0.3f);

    const std::string healed = Localization::ToUpper(LanguageManager::Get("level_heal"));
    // Heals every active enemy, the healer among them while it is active.
    for (const Ref<Enemy>& enemy : LevelManager::GetActiveEnemies()) {
        // The sum cannot overflow, and SetHealth cuts it to the maximum. At 90 of 100, a heal of
        // 30 ends at 100 while the number shown is still 30.
        enemy->SetHealth(SaturatingSum(enemy->Health(), amount));
        enemy->ShowEffect(AnimatedFXtype::Heal);
        FXManager::Instance->ShowDamageNumberFX(amount, enemy->HitPosition(), TileType::Green, true);
        FXManager::Instance->ShowExtraText(enemy->HitPosition(), TileType::Green, healed);
    }
    PlaySfx(SoundClips::SpitImpact);
    HurtHeroes();
    PlaySfx(SoundClips::EnemyHeal);
}

// The plain blow, also used to finish the paralysing, board and healing skills. Listeners to the
// event take the damage; no hero is touched here.
void Enemy::HurtHeroes() const {
    ShowUserDamageFX();
    Events::Instance->BATTLE_ENEMY_DEAL_DAMAGE(damage);
}

void Enemy::ShowUserDamageFX() {
    // The blink takes over the tinter from a skill title that is still fading.
    CinematicManager::Instance->BlinkTinter(TileType::Red);
    CinematicManager::Instance->ShakeGrid(7, 0.4f);
    FXManager::Instance->ShowAnimatedFX(AnimatedFXtype::Damage, HealthBar::HealthBarIcon->WorldPosition());
}

// Plays the attack or skill frames. Some types are drawn off centre in these frames, and their
// offset is applied only while the frames run.
void Enemy::ShowAttackAnimation(AnimationType type) {
    AnimateFrames(Stem(), type, kAttackFps);
    const auto& offsets = type == AnimationType::Skill ? EnemyDB::SkillOffsets : EnemyDB::AttackOffsets;
    if (const auto offset = offsets.find(EnemyType); offset != offsets.end()) {
        OffsetNode->position = offset->second;
        Run(WaitForAttackEnd());
    }
}

// Lets one frame pass before it looks at the flag, then puts the picture back. The flag may fall
// early, because PerformAttack clears it.
Sequence Enemy::WaitForAttackEnd() {
    co_await NextFrame();
    co_await While([this] { return animatingFrames; });
    OffsetNode->position = {};
}
