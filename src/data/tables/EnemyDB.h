#pragma once

#include "data/records/EnemyData.h"

#include <map>
#include <vector>

/// The table of enemy kinds, and what each species can do in battle.
class EnemyDB {
public:
    using TypeList = std::vector<Enums::EnemyType>;

    /// Places and sizes an enemy's shadow; a size of 0 keeps the default.
    struct ShadowSpec {
        float x = 0, y = 0, width = 0, height = 0;
    };

    static void Init();

    /// Null for a type without a row.
    static const EnemyData* GetEnemyData(Enums::EnemyType type);
    static const std::vector<EnemyData>& GetAllEnemies();
    /// The first grade of the type's species; a boss is its own. The behaviour lists hold these.
    static Enums::EnemyType GetEnemyTypeOriginal(Enums::EnemyType type);
    /// Whether `list` holds the type's species.
    static bool IsIn(const TypeList& list, Enums::EnemyType type);

    /// Entry stage * 5 + chapter is that chapter's boss; the arena's follow.
    static const TypeList BossList;
    // An enemy's skill is the first of these four that lists it.
    static const TypeList ParalyzerList;
    static const TypeList BoardAttackerList;
    static const TypeList HealerList;
    static const TypeList StingerList;
    /// These bite where the others butt.
    static const TypeList BiterList;
    /// The board attackers that chain a tile; the others slime it.
    static const TypeList ChainerList;
    static const TypeList HasSkillAnimationList;

    // By the enemy's own type, as grades can differ. The offsets shift its sprite during an animation.
    static const std::map<Enums::EnemyType, Vec2> SkillOffsets;
    static const std::map<Enums::EnemyType, Vec2> AttackOffsets;
    static const std::map<Enums::EnemyType, ShadowSpec> ShadowSpecs;
};
