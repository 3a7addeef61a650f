// The heroes' attack phase.

#include "battle/Busy.h"
#include "battle/board/GameManager.h"
#include "battle/fight/Enemy.h"
#include "battle/fight/Hero.h"
#include "battle/fight/LevelManager.h"
#include "battle/hud/BattleStatsProfile.h"
#include "battle/hud/UI_ComboCounter.h"
#include "data/Tuning.h"

namespace {

// A hero counts as soon as the colour has an entry in TileScore, so all heroes of one colour count
// together, paralysed ones too. Slot order is kept.
LevelManager::Team HeroesWhoScored() {
    LevelManager::Team scored = LevelManager::Heroes;
    std::erase_if(scored,
                  [](const Ref<Hero>& hero) { return !BattleStatsProfile::TileScore.Contains(hero->Colour()); });
    return scored;
}

} // namespace

LevelManager::Team LevelManager::GetHeroes(Enums::TileType type) {
    Team able;
    for (const Ref<Hero>& hero : Heroes)
        if (hero->Colour() == type && !hero->IsParalyzed()) able.push_back(hero);
    return able;
}

bool LevelManager::IsAttacking() {
    return !HeroesWhoScored().empty();
}

void LevelManager::GiveHeroesBonus(int combo) {
    for (const Ref<Hero>& hero : HeroesWhoScored()) {
        hero->UpdateDamageFeedback(combo);
        hero->ShowMultiplierFeedback(combo);
    }
}

void LevelManager::HighlightHero(Ref<Hero> hero, bool state) {
    for (const Ref<Hero>& other : Heroes)
        if (other != hero) other->GrayOut(state);
}

// Target i stands for enemy i of the list. CalculateAttackData relies on that to turn the indices
// in the hits back into enemies.
std::vector<AttackPlan::Target> LevelManager::AsTargets(const EnemyList& enemies) {
    std::vector<AttackPlan::Target> targets;
    for (const Ref<Enemy>& enemy : enemies) targets.push_back({enemy->Data->TileType, enemy->Health()});
    return targets;
}

Sequence LevelManager::QueueAttacks() {
    // Read before `busy` is built on the same counter, so that it tells only of animations that
    // were already running.
    const bool previewing = Hero::HeroAnimationCounter > 0;
    const Busy busy(Hero::HeroAnimationCounter);
    co_await NextFrame();
    // An animation that was still running gets one more frame before the scores are read.
    if (previewing) co_await NextFrame();

    Team attackers = HeroesWhoScored();
    // A paralysed hero's colour can score through another hero, but a kill planned for it would never land.
    std::erase_if(attackers, [](const Ref<Hero>& hero) { return hero->IsParalyzed(); });
    if (ComboCounter->ComboCount >= 1) {
        // Gives the combo counter a frame to begin its animation; otherwise the wait below could
        // be over before it had started.
        co_await NextFrame();
        co_await While([] { return UI_ComboCounter::Animating; });
    }

    // All plans are made before the first blow, against the enemies as they stand now. The attacks
    // are started and not waited for, so they overlap, each beginning AttackOverlapDelay after the
    // one before.
    for (const auto& [hero, plan] : CalculateAttackData(attackers)) {
        hero->Run(hero->Attack(plan));
        co_await Seconds(Tuning::AttackOverlapDelay);
    }
    // `busy` lasts until this coroutine ends, so the phase still counts as running for a second
    // after the last delay.
    co_await Seconds(1);
}

AttackPlan::Attacker LevelManager::AsAttacker(const Hero& hero) const {
    // A class without an amulet yields an empty optional rather than a boost of 0, and the damage
    // formula then skips that factor.
    const float* amulet = AmuletBoosts.Find(hero.Data->Class);
    return {.colour = hero.Colour(),
            .score = BattleStatsProfile::TileScore.Get(hero.Colour()),
            .attack = hero.Data->Damage(),
            .arenaBonus = hero.ArenaBonus,
            .amulet = amulet ? std::optional(*amulet) : std::nullopt,
            .hitsAll = std::ranges::count(BattleStatsProfile::AttackAllList, hero.Colour()) > 0};
}

OrderedMap<Ref<Hero>, LevelManager::AttackData> LevelManager::CalculateAttackData(const Team& attackHeroes) {
    const EnemyList enemies = GetActiveEnemies();
    AttackPlan::Phase phase{GameManager::MatchCount, DeckSizeModifier, HeroData::XpDmgBonus(), {}};
    // `tapped` stays empty when nothing is targeted or the targeted enemy is no longer active. It
    // is an index into this very list.
    for (int i = 0; i < std::ssize(enemies); ++i)
        if (enemies[i] == TargetedEnemy) phase.tapped = i;

    std::vector<AttackPlan::Attacker> attackers;
    for (const Ref<Hero>& hero : attackHeroes) attackers.push_back(AsAttacker(*hero));
    const std::vector<AttackPlan::Hits> hits = AttackPlan::ForTeam(attackers, AsTargets(enemies), phase);

    OrderedMap<Ref<Hero>, AttackData> plans;
    for (size_t i = 0; i < attackHeroes.size(); ++i) {
        // Creates the entry even when there are no hits, so every attacker has a plan, if an empty
        // one.
        AttackData& plan = plans[attackHeroes[i]];
        for (const AttackPlan::Hit& hit : hits[i]) {
            // No damage is overwritten here: one hero's hits each go to a different enemy.
            plan.AttackList[enemies[hit.target]] = hit.damage;
            if (hit.kills) plan.AddEnemiesToKill(enemies[hit.target]);
        }
    }
    return plans;
}
