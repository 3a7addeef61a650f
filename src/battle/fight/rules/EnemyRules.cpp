/*
 * Works out how strong an enemy is in a given level and looks up what its species does. Scale does
 * the arithmetic from the enemy's and the level's records; the other functions search EnemyDB's
 * lists or the title table, and nothing here keeps state. The titles and the skill lists are
 * separate data, so a species added to one is not picked up by the other.
 */
#include "battle/fight/rules/EnemyRules.h"

#include "data/Tuning.h"
#include "data/tables/EnemyDB.h"

using Enums::EnemyType;
using enum Enums::EnemyType;

namespace EnemyRules {
namespace {

// A row covers just the types it names: bosses stand beside their ordinary kind as entries of
// their own.
struct SkillTitle {
    std::string_view key;
    EnemyDB::TypeList species;
};

// clang-format off
const SkillTitle kSkillTitles[] = {
    {"skill_blob", {Blob, Boss_Blob}},
    {"skill_snake", {Snake, Owl, Croc, Stego, Boss_Snake, Boss_Owl, Boss_Croc, Boss_Stego}},
    {"skill_bee", {Bee, Boss_Bee}},
    {"skill_spider", {Spider, Shell, Bat, Boss_Spider, Boss_Shell, Boss_Bat}},
    {"skill_crab", {Crab, Monkey, ArenaCat, Boss_Crab, Boss_Monkey, ArenaBoss_Dog}},
    {"skill_fish", {Fish, ArenaBear, Boss_Fish, ArenaBoss_Fox}},
    {"skill_octopus", {Octopus, Boss_Octopus}},
    {"skill_rat", {Rat, Frog, Ptero, ArenaDuck, Boss_Rat, Boss_Frog, Boss_Ptero, ArenaBoss_Fish}},
    {"skill_ox", {Ox, Reindeer, Brach, ArenaUnicorn, Boss_Ox, Boss_Reindeer, Boss_Brach, ArenaBoss_Dragon}},
    {"skill_dragon", {Dragon, Boss_Dragon}},
    {"skill_ermine", {Ermine, Boss_Ermine}},
    {"skill_hare", {Hare, Snail, Tricera, Boss_Sheep, Boss_Hare, Boss_Snail, Boss_Butterfly, Boss_Tricera,
                    ArenaBoss_Rhino}},
    {"skill_bossmush", {Boss_Mushroom}},
    {"skill_bossturtle", {Boss_Turtle, Boss_Raptor}},
    {"skill_bosspenguin", {Boss_Penguin}},
};
// clang-format on

int Grown(int base, int levelIndex, float perLevel) {
    // Linear growth on top of the base, with the fraction cut off: base 10, index 3 and 0.25 per
    // level give 7.5 + 10 = 17.5, so 17.
    return TruncateToInt(static_cast<float>(levelIndex) * base * perLevel + base);
}

} // namespace

Stats Scale(const EnemyData& enemy, const LevelData& level, Enums::BattleType battle, bool diagonals) {
    const bool dark = battle == Enums::BattleType::Dark;
    // Index 0 cancels the growth in the arena, which leaves the base values; the level's boosts
    // below still apply.
    const int index = battle == Enums::BattleType::Arena ? 0 : level.GlobalIndex;
    const int health = Grown(enemy.HealthCap, index, dark ? Tuning::EnemyHPLevelBuff_Dark : Tuning::EnemyHPLevelBuff);
    const int damage = Grown(enemy.Damage, index, dark ? Tuning::EnemyATKLevelBuff_Dark : Tuning::EnemyATKLevelBuff);
    // The boosts act on the truncated value and are rounded once at the end: 17 with a boost of
    // 1.25 is 21.25, so 21, where 17.5 would have given 22.
    return {.health = RoundToInt((diagonals ? Tuning::DiagonalEnemyBuff_HP : 1) * (level.HealthBoost * health)),
            .damage = RoundToInt((diagonals ? Tuning::DiagonalEnemyBuff_Damage : 1) * (level.AttackBoost * damage))};
}

Skill SkillOf(EnemyType type) {
    // The first list that holds the type wins, so the order of these checks decides for a type
    // that is in several.
    if (EnemyDB::IsIn(EnemyDB::ParalyzerList, type)) return Skill::Paralyze;
    if (EnemyDB::IsIn(EnemyDB::BoardAttackerList, type)) return Skill::AttackBoard;
    if (EnemyDB::IsIn(EnemyDB::HealerList, type)) return Skill::Heal;
    if (EnemyDB::IsIn(EnemyDB::StingerList, type)) return Skill::Sting;
    return Skill::None;
}

std::string_view SkillKey(EnemyType type) {
    for (const SkillTitle& title : kSkillTitles)
        if (EnemyDB::IsIn(title.species, type)) return title.key;
    // A type without a row in the table ends up here, so a forgotten species shows this title and
    // raises no error.
    return "skill_mushroom";
}

Enums::AnimatedFXtype TileAttackTypeByEnemyType(EnemyType type) {
    if (EnemyDB::IsIn(EnemyDB::ChainerList, type)) return Enums::AnimatedFXtype::SpikedBall;
    if (EnemyDB::IsIn(EnemyDB::BoardAttackerList, type)) return Enums::AnimatedFXtype::BlobSlime;
    return Enums::AnimatedFXtype::None;
}

bool Floats(EnemyType type) {
    return EnemyDB::IsIn({Snail, Croc, Frog, Boss_Snail, Boss_Croc, Boss_Frog}, type);
}

} // namespace EnemyRules
