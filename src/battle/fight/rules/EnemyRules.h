#pragma once

#include "data/records/EnemyData.h"
#include "data/records/LevelData.h"

/// An enemy's strength in a level, and what its kind does.
namespace EnemyRules {

struct Stats {
    int health = 0;
    int damage = 0;
};

/// `diagonals` is the player's option to swap diagonally, which makes enemies stronger.
Stats Scale(const EnemyData& enemy, const LevelData& level, Enums::BattleType battle, bool diagonals);

enum class Skill { None, Paralyze, AttackBoard, Heal, Sting };

Skill SkillOf(Enums::EnemyType type);
/// The text key of the title shown with its skill.
std::string_view SkillKey(Enums::EnemyType type);
/// What it spits at the board; None if it does not.
Enums::AnimatedFXtype TileAttackTypeByEnemyType(Enums::EnemyType type);
/// In the swamp it sits on a lily pad.
bool Floats(Enums::EnemyType type);

} // namespace EnemyRules
