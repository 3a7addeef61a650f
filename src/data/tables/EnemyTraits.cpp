/*
 * Fills the constant tables that say which species have which battle skill, and how an enemy's
 * sprite and shadow are shifted. The species lists hold first grades, since EnemyDB::IsIn reduces
 * a type to its first grade before it searches. The maps are keyed by exact type, so ForAllGrades
 * spreads a first grade's entry over its species beforehand. That step reads BossList, which makes
 * the order of the definitions matter.
 */
#include "data/tables/EnemyDB.h"

using Enums::EnemyType;
using enum Enums::EnemyType;

namespace {

/// Copies the entry of each species' first grade to the grades that have none of their own.
template <class Value>
std::map<EnemyType, Value> ForAllGrades(std::map<EnemyType, Value> values) {
    // An entry already present wins, as try_emplace leaves it alone: from Blob {-1, -1} and Blob2
    // {0, -1}, the third grade gets {-1, -1} and Blob2 keeps its own. A boss counts as its own
    // first grade, so nothing spreads to or from it. Inserting into a std::map leaves the iterator
    // `first` valid.
    for (EnemyType type = Blob; type != None; type = EnemyType{ToInt(type) + 1})
        if (const auto first = values.find(EnemyDB::GetEnemyTypeOriginal(type)); first != values.end())
            values.try_emplace(type, first->second);
    return values;
}

EnemyDB::TypeList Bosses() {
    EnemyDB::TypeList bosses;
    // Relies on the enum numbering the campaign bosses without gaps, by stage and then by chapter;
    // a value inserted among them shifts the entries after it.
    for (int type = ToInt(Boss_Blob); type <= ToInt(Boss_Raptor); ++type) bosses.push_back(EnemyType{type});
    bosses.insert(bosses.end(), {ArenaBoss_Dog, ArenaBoss_Fish, ArenaBoss_Fox, ArenaBoss_Rhino, ArenaBoss_Dragon});
    return bosses;
}

} // namespace

// Must stay above the maps: these statics are initialised from top to bottom, and ForAllGrades
// reaches this list through GetEnemyTypeOriginal. Defined below them, it would be read before it
// was built.
const EnemyDB::TypeList EnemyDB::BossList = Bosses();

// clang-format off
const EnemyDB::TypeList EnemyDB::BoardAttackerList{
    Blob, Snake, Spider, Crab, Shell, Octopus, Monkey, Ox, Ermine, Rat, Owl, Frog, Croc, Ptero, Stego, ArenaCat,
    ArenaDuck, Boss_Blob, Boss_Snake, Boss_Spider, Boss_Crab, Boss_Shell, Boss_Octopus, Boss_Monkey, Boss_Ox,
    Boss_Ermine, Boss_Rat, Boss_Owl, Boss_Croc, Boss_Frog, Boss_Stego, Boss_Ptero, ArenaBoss_Dog, ArenaBoss_Fish};

// Each entry stands in BoardAttackerList too, so a new chainer belongs in both.
const EnemyDB::TypeList EnemyDB::ChainerList{
    Snake, Crab, Monkey, Owl, Croc, Stego, ArenaCat, Boss_Snake, Boss_Crab, Boss_Monkey, Boss_Owl, Boss_Croc,
    Boss_Stego, ArenaBoss_Dog};

// Holds no bosses. A boss is looked up as itself, so Boss_Turtle does not heal as Turtle does; it
// is in StingerList.
const EnemyDB::TypeList EnemyDB::HealerList{
    Mushroom, Turtle, Sheep, Penguin, Butterfly, Raptor, ArenaBird};

const EnemyDB::TypeList EnemyDB::StingerList{
    Bee, Fish, Dragon, Hare, Snail, Tricera, ArenaBear, Boss_Mushroom, Boss_Penguin, Boss_Bee, Boss_Sheep, Boss_Fish,
    Boss_Dragon, Boss_Hare, Boss_Turtle, Boss_Snail, Boss_Butterfly, Boss_Tricera, Boss_Raptor, ArenaBoss_Rhino,
    ArenaBoss_Fox};

// Independent of the skill lists: Turtle both heals and bites, and its boss needs an entry of its
// own.
const EnemyDB::TypeList EnemyDB::BiterList{
    Blob, Snake, Spider, Turtle, Rat, Owl, Croc, Boss_Blob, Boss_Snake, Boss_Spider, Boss_Turtle, Boss_Rat, Boss_Owl,
    Boss_Croc, ArenaBoss_Dog};

// Spider, Shell, Ox and their bosses are in BoardAttackerList as well; this list takes precedence,
// so their skill is to paralyse.
const EnemyDB::TypeList EnemyDB::ParalyzerList{
    Spider, Shell, Ox, Bat, Reindeer, Brach, ArenaUnicorn, Boss_Spider, Boss_Shell, Boss_Ox, Boss_Reindeer, Boss_Bat,
    Boss_Brach, ArenaBoss_Dragon};

const EnemyDB::TypeList EnemyDB::HasSkillAnimationList{
    Blob, Mushroom, Snake, Turtle, Sheep, Penguin, Butterfly, Raptor, ArenaBird};

const std::map<EnemyType, Vec2> EnemyDB::SkillOffsets = ForAllGrades<Vec2>({
    {Mushroom, {4, 0}}, {Butterfly, {-4, 0}}});

const std::map<EnemyType, Vec2> EnemyDB::AttackOffsets = [] {
    auto offsets = ForAllGrades<Vec2>({
    {Blob, {-1, -1}}, {Blob2, {0, -1}}, {Boss_Blob, {-1, -3}}, {Spider, {5, 0}}, {Crab, {7, -8}}, {Crab3, {5, -8}},
    {Boss_Crab, {12, -11}}, {Shell, {4, -8}}, {Boss_Shell, {9, -13}}, {Fish, {3, -2}}, {Boss_Fish, {0, -11}},
    {Turtle, {3, 0}}, {Boss_Turtle, {4, 0}}, {Octopus, {4, -2}}, {Boss_Octopus, {7, -6}}, {Rat, {4, 0}},
    {Boss_Rat, {0, -2}}, {Boss_Sheep, {1, -2}}, {Monkey, {5, -7}}, {Boss_Monkey, {10, -15}}, {Owl, {9, -1}},
    {Boss_Owl, {10, -2}}, {Ermine, {5, 0}}, {Boss_Ermine, {5, 0}}, {Penguin, {3, -13}}, {Boss_Penguin, {5, -24}},
    {Hare, {2, -4}}, {Boss_Hare, {3, -6}}, {Reindeer, {1, -2}}, {Boss_Reindeer, {1, -2}}, {Snail, {0, -18}},
    {Boss_Snail, {-2, -46}}, {Butterfly, {6, -12}}, {Boss_Butterfly, {12, -18}}, {Boss_Croc, {14, 0}}, {Frog, {0, -18}},
    {Boss_Frog, {-2, -38}}, {Bat, {4, -11}}, {Boss_Bat, {0, -26}}, {Stego, {25, -21}}, {Boss_Stego, {30, -36}},
    {Tricera, {0, -6}}, {Boss_Tricera, {10, -6}}, {Brach, {12, -1}}, {Boss_Brach, {12, -1}}, {Raptor, {10, -20}},
    {Raptor2, {12, -1}}, {Raptor3, {12, -1}}, {Boss_Raptor, {33, -44}}, {ArenaCat, {3, -6}}, {ArenaBear, {3, -5}},
    {ArenaDuck, {2, 0}}, {ArenaBoss_Dog, {2, -2}}, {ArenaBoss_Fox, {24, -50}}, {ArenaBoss_Rhino, {0, -10}},
    {ArenaBoss_Dragon, {0, -10}}});
    // Set after ForAllGrades has run, since an entry in the list above would be copied to the
    // other two grades.
    offsets[Mushroom] = {1, -1}; // Its higher grades stay where they are.
    return offsets;
}();

// A boss's entry serves that boss alone: Boss_Octopus has one, while the Octopus grades have none,
// so a lookup must allow for a missing key.
const std::map<EnemyType, EnemyDB::ShadowSpec> EnemyDB::ShadowSpecs = ForAllGrades<ShadowSpec>({
    {Blob, {0, 0, 32, 0}}, {Mushroom, {0, 0, 36, 0}}, {Mushroom2, {0, 0, 37, 0}}, {Mushroom3, {0, 0, 38, 0}},
    {Boss_Mushroom, {0, 0, 60, 10}}, {Snake, {0, 0, 34, 0}}, {Bee, {0, -2, 20, 0}}, {Boss_Bee, {0, -2, 40, 0}},
    {Spider, {-2, 2, 42, 15}}, {Boss_Spider, {-2, 3, 62, 18}}, {Crab, {1, 0, 40, 0}}, {Boss_Crab, {4, 0, 70, 10}},
    {Fish, {0, 0, 32, 0}}, {Boss_Fish, {2, 1, 60, 10}}, {Turtle, {2, 0, 32, 0}}, {Boss_Turtle, {3, 0, 55, 0}},
    {Boss_Octopus, {0, 0, 50, 10}}, {Rat, {0, 0, 32, 0}}, {Boss_Rat, {-2, 1, 62, 15}}, {Sheep, {1, 1, 37, 10}},
    {Boss_Sheep, {2, 5, 70, 20}}, {Monkey, {1, 0, 35, 0}}, {Boss_Monkey, {2, 1, 66, 10}}, {Ox, {0, 0, 35, 0}},
    {Boss_Ox, {0, 0, 60, 10}}, {Dragon, {-1, 0, 35, 0}}, {Boss_Dragon, {2, 1, 56, 12}}, {Boss_Owl, {1, 0, 60, 10}},
    {Ermine, {-1, 0, 35, 0}}, {Boss_Ermine, {-1, 1, 50, 10}}, {Boss_Penguin, {0, 0, 50, 10}},
    {Boss_Hare, {0, 1, 60, 15}}, {Reindeer, {1, 0, 35, 0}}, {Boss_Reindeer, {1, 2, 65, 15}}, {Snail, {0, 0, 35, 0}},
    {Boss_Snail, {0, 2, 50, 15}}, {Butterfly, {0, -3, 20, 0}}, {Boss_Butterfly, {0, -2, 40, 0}}, {Croc, {0, 0, 35, 0}},
    {Boss_Croc, {-1, 0, 50, 10}}, {Frog, {0, 0, 35, 0}}, {Boss_Frog, {0, 0, 50, 0}}, {Bat, {0, -3, 18, 0}},
    {Boss_Bat, {0, -2, 40, 0}}, {Boss_Tricera, {1, 2, 65, 15}}, {Ptero, {0, -3, 24, 0}}, {Boss_Ptero, {0, -2, 40, 0}},
    {Boss_Brach, {10, 2, 80, 12}}, {Boss_Raptor, {4, 0, 60, 10}}, {ArenaCat, {0, 2, 35, 10}},
    {ArenaBird, {0, -3, 20, 0}}, {ArenaBear, {0, 0, 25, 0}}, {ArenaDuck, {0, 0, 25, 0}}, {ArenaUnicorn, {0, 2, 35, 10}},
    {ArenaBoss_Dog, {0, 5, 75, 20}}, {ArenaBoss_Fox, {0, 0, 50, 0}}, {ArenaBoss_Fish, {0, -2, 50, 0}},
    {ArenaBoss_Rhino, {2, 5, 85, 20}}, {ArenaBoss_Dragon, {0, -2, 60, 0}}});
// clang-format on
