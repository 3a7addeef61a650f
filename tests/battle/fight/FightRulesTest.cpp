/*
 * Checks how a fight is reckoned: AttackPlan turns attackers and targets into a list of hits for
 * each attacker, LevelRules gives tile weights and stars, and EnemyRules scales an enemy and picks
 * its skill. These work on plain values. The team tests need heroes from the game's tables and so
 * run on the profile fixture.
 */
#include "battle/fight/rules/AttackPlan.h"
#include "battle/fight/rules/EnemyRules.h"
#include "battle/fight/rules/LevelRules.h"
#include "data/records/WhispData.h"
#include "data/tables/EnemyDB.h"
#include "data/tables/HeroDB.h"
#include "heroes/team/Decks.h"
#include "profile/ProfileFixture.h"

using namespace AttackPlan;
using Enums::BattleType;
using Enums::EnemyType;
using enum Enums::TileType;

namespace {

// With a score of 1 the damage is the attack itself, doubled on an enemy of the same colour:
// Hitter(Red, 10) does 10 to Blue and 20 to Red.
Attacker Hitter(Enums::TileType colour, int attack, bool hitsAll = false) {
    return {.colour = colour, .score = 1, .attack = attack, .hitsAll = hitsAll};
}

TEST(AttackPlan, DamageTakesInEveryFactor) {
    const auto damage = [](Attacker attacker, Enums::TileType enemy, Phase phase) {
        return ForTeam({attacker}, {{enemy, 100000}}, phase)[0][0].damage;
    };
    // Score times attack gives 3 x 100 = 300, and the same colour doubles it to 600. A match count
    // of 3 raises 300 by three tenths to 390.
    const Attacker red{.colour = Red, .score = 3, .attack = 100};
    EXPECT_EQ(damage(red, Blue, {}), 300);
    EXPECT_EQ(damage(red, Red, {}), 600);
    EXPECT_EQ(damage(red, Blue, {.matchCount = 3}), 390);
    // The last two fields multiply the 300 by 2 and by 1 + 1.1, which makes 1260.
    EXPECT_EQ(damage({Red, 3, 100, 2, 1.1f}, Blue, {}), 1260);
    // 2.5 goes to the even 2 before the player's bonus applies.
    EXPECT_EQ(damage(Hitter(Red, 5), Blue, {.deckSizeModifier = 0.5f, .xpBonus = 2}), 4);
}

TEST(AttackPlan, ChoosesTargetsAndKillers) {
    struct Case {
        const char* what;
        std::vector<Attacker> attackers;
        std::vector<Target> targets;
        // In the tap case two hits of 10 use up the 20 health of enemy 1; the third attacker then
        // returns to its own colour and does 20.
        std::optional<int> tapped;
        // One list for each attacker, in order; a hit is the target's index, the damage and
        // whether it kills. The kill is marked on the last hit that a falling enemy takes, so a
        // later attacker can take it over. An attacker without targets still has its empty list.
        std::vector<Hits> expected;
    };
    // clang-format off
    const Case cases[] = {
        {"own colour before the weakest", {Hitter(Red, 10)}, {{Blue, 5}, {Red, 50}}, {}, {{{1, 20, false}}}},
        {"the first of the weakest", {Hitter(Red, 10)}, {{Blue, 50}, {Blue, 10}, {Blue, 10}}, {}, {{{1, 10, true}}}},
        {"the doomed are passed over", {Hitter(Red, 10), Hitter(Blue, 10)}, {{Blue, 10}, {Green, 50}}, {},
         {{{0, 10, true}}, {{1, 10, false}}}},
        {"a tap holds until its enemy falls", {Hitter(Red, 10), Hitter(Red, 10), Hitter(Red, 10)},
         {{Red, 50}, {Blue, 20}}, 1, {{{1, 10, false}}, {{1, 10, true}}, {{0, 20, false}}}},
        {"an attack on all takes over the kill", {Hitter(Red, 10), Hitter(Red, 10, true)}, {{Blue, 10}, {Blue, 50}}, {},
         {{{0, 10, false}}, {{0, 10, true}, {1, 10, false}}}},
        {"so does a spare hero", {Hitter(Red, 10), Hitter(Red, 10)}, {{Blue, 10}}, {}, {{{0, 10, false}}, {{0, 10, true}}}},
        {"nobody left to hit", {Hitter(Red, 10)}, {}, {}, {{}}},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(ForTeam(c.attackers, c.targets, {.tapped = c.tapped}), c.expected) << c.what;
}

TEST(AttackPlan, RandomStrikesKillOnTheLastOne) {
    const Hits hits = RandomStrikes(1000, 5, {{Red, 300}});
    ASSERT_EQ(hits.size(), 5u);
    for (const Hit& hit : hits) {
        EXPECT_NEAR(hit.damage, 200, 20);
        // The second strike already uses up the 300 health, yet the kill belongs to the fifth.
        // Comparing addresses works because the loop goes by reference.
        EXPECT_EQ(hit.kills, &hit == &hits.back());
    }
    EXPECT_TRUE(RandomStrikes(1000, 5, {}).empty());
}

TEST(LevelRules, SmallLightTeamsGetOnlyTheirOwnColours) {
    using Weights = OrderedMap<Enums::TileType, int>;
    // With false, colours that the three heroes lack have no entry at all; with true they come in
    // at 80.
    EXPECT_EQ(LevelRules::TileWeights({Green, Red, Blue}, false),
              (Weights{{Pink, 85}, {Red, 100}, {Blue, 100}, {Green, 100}}));
    EXPECT_EQ(LevelRules::TileWeights({Green, Red, Blue}, true),
              (Weights{{Pink, 85}, {Red, 100}, {Blue, 100}, {Yellow, 80}, {Purple, 80}, {Green, 100}}));
    EXPECT_EQ(LevelRules::TileWeights({Red, Red, Blue, Yellow, Green}, false),
              (Weights{{Pink, 20}, {Red, 100}, {Blue, 100}, {Yellow, 100}, {Purple, 80}, {Green, 100}}));
}

TEST(LevelRules, StarsIncludeTheirLimits) {
    const LevelData level{.StarRequirements = {12, 8}};
    // A limit counts as met when it is reached exactly: 8 turns still earn three stars, and 12
    // still two.
    for (const auto& [turns, stars] : {std::pair{8, 3}, {9, 2}, {12, 2}, {13, 1}})
        EXPECT_EQ(LevelRules::StarsFor(turns, level), stars) << turns;
}

using BattleTeam = ProfileFixture;

TEST_F(BattleTeam, PlaceholdersTakeTheFreeColoursInOrder) {
    std::vector<Enums::TileType> colours;
    // Heroes 63 and 67 are Red and Blue, so the three 99s receive Yellow, Purple and Green from
    // left to right.
    for (const HeroPtr& hero : Decks::TeamOf({63, 99, 67, 99, 99})) colours.push_back(hero->TileType);
    EXPECT_THAT(colours, testing::ElementsAre(Red, Yellow, Blue, Purple, Green));
}

TEST_F(BattleTeam, OnlyAHeroLeaderHandsOutBoosts) {
    const HeroList dark = HeroDB::GetCampaignData(true);
    // The search keeps the first pair in which the leader's skill reaches the colour of the other
    // hero.
    HeroPtr leader, follower;
    for (const HeroPtr& candidate : dark)
        for (const HeroPtr& other : dark)
            if (!leader && candidate != other && candidate->MyLeaderSkill.ReachTile == other->TileType) {
                leader = candidate;
                follower = other;
            }
    ASSERT_TRUE(leader);

    // TeamOf is called for its effect: the boost shows on the follower already held here, not just
    // in the returned list.
    Decks::TeamOf({leader->Index, follower->Index});
    ASSERT_TRUE(follower->IsBoosted());
    // A whisp has no skill to lead with, so what the team was last given stays.
    Decks::TeamOf({WhispData::Index, follower->Index});
    EXPECT_TRUE(follower->IsBoosted());
}

TEST(EnemyRules, GrowWithTheLevel) {
    const auto scaled = [](BattleType battle, bool diagonals) {
        const auto stats =
            EnemyRules::Scale({.Damage = 100, .HealthCap = 1000}, {.GlobalIndex = 10}, battle, diagonals);
        return std::pair(stats.health, stats.damage);
    };
    // At index 10 a standard battle multiplies both values by 2.6. Diagonals then add a fifth to
    // the health, 2600 to 3120, and a tenth to the damage, 260 to 286. The arena leaves both as
    // given.
    EXPECT_EQ(scaled(BattleType::Standard, false), std::pair(2600, 260));
    EXPECT_EQ(scaled(BattleType::Standard, true), std::pair(3120, 286));
    EXPECT_EQ(scaled(BattleType::Dark, false), std::pair(8000, 400));
    EXPECT_EQ(scaled(BattleType::Arena, false), std::pair(1000, 100));
}

TEST(EnemyRules, EveryEnemyHasASkillThatItCanPlay) {
    using EnemyRules::Skill;
    for (const EnemyType type : EnumValues<EnemyType>()) {
        if (type == EnemyType::None) continue;
        SCOPED_TRACE(ToString(type));
        const Skill skill = EnemyRules::SkillOf(type);
        EXPECT_NE(skill, Skill::None);
        // Comparing the two answers checks both directions: a healer must have this key, and an
        // enemy with another skill must not.
        EXPECT_EQ(skill == Skill::Heal, EnemyRules::SkillKey(type) == "skill_mushroom");
        if (skill == Skill::AttackBoard)
            EXPECT_NE(EnemyRules::TileAttackTypeByEnemyType(type), Enums::AnimatedFXtype::None);
    }
    EXPECT_EQ(EnemyRules::SkillOf(EnemyType::Spider2), Skill::Paralyze);
}

} // namespace
