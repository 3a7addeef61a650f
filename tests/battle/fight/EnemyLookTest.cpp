/*
 * Measures how an enemy is laid out in battle, by bringing one in through Enter and comparing the
 * screen rectangles of its named parts. The type and the wave's size are what varies; they reach
 * the enemy through InitEnemy and the static state of LevelManager, which SetUp puts back to the
 * first of two waves.
 */
#include "battle/fight/Enemy.h"
#include "battle/fight/LevelManager.h"
#include "data/tables/EnemyDB.h"
#include "profile/ProfileFixture.h"

using Enums::EnemyType;

namespace {

/// An enemy of the battle, set up as a wave brings it in.
class EnemyLook : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        LevelManager::currentWaveIndex = 0;
        LevelManager::LevelNewData.Waves = {{}, {}};
    }

    /// One of a wave of so many.
    static Enemy& Enter(EnemyType type, int waveSize = 2) {
        // The wave is filled before InitEnemy, so that the enemy is set up with the wave's size in
        // place, though only this one is created.
        LevelManager::CurrentWave.assign(waveSize, type);
        Enemy& enemy = *Layout::Instantiate("Prefabs/Battle/Enemy", Scenes::Current())->Require<Enemy>();
        enemy.InitEnemy(type, {}, {});
        Application::Step();
        return enemy;
    }

    static Rect OnScreen(const Enemy& enemy, const std::string& name) {
        const Ref<Node> node = enemy.GetNode().Child(name);
        return node->ToScreen().Apply(node->Box());
    }
};

TEST_F(EnemyLook, TheCountdownStandsOverTheHeadAndTheHitAreaHalfwayUp) {
    for (const EnemyType type : {EnemyType::Blob, EnemyType::Boss_Crab}) {
        const Enemy& enemy = Enter(type);
        const Rect picture = OnScreen(enemy, "EnemySprite");
        EXPECT_GE(OnScreen(enemy, "AttackTurnNode").min.y, picture.max.y) << ToString(type);
        EXPECT_NEAR(enemy.HitArea->ScreenPosition().y, picture.Centre().y, 1) << ToString(type);
    }
}

TEST_F(EnemyLook, AFewEnemiesAreDrawnNoLargerAndABossBarNoWider) {
    const float inPairs = OnScreen(Enter(EnemyType::Blob, 2), "EnemySprite").Size().x;
    const float inFives = OnScreen(Enter(EnemyType::Blob, 5), "EnemySprite").Size().x;
    EXPECT_FLOAT_EQ(inPairs, inFives);
    EXPECT_FLOAT_EQ(OnScreen(Enter(EnemyType::Boss_Crab), "healthTrack").Size().x,
                    OnScreen(Enter(EnemyType::Crab), "healthTrack").Size().x);
}

TEST_F(EnemyLook, AShadowWithoutMeasuresOfItsOwnIsAsWideAsThePicture) {
    // With an entry for Shell the shadow would have measures of its own, and the width below would
    // prove nothing.
    ASSERT_FALSE(EnemyDB::ShadowSpecs.contains(EnemyType::Shell));
    const Enemy& enemy = Enter(EnemyType::Shell);
    // The 6 units of extra width are in the space of the shadow's parent, so they are scaled
    // before being added to a width on screen.
    EXPECT_NEAR(OnScreen(enemy, "Shadow").Size().x,
                OnScreen(enemy, "EnemySprite").Size().x + 6 * enemy.GetNode().Child("Shadow")->Parent()->scale.x, 1);
}

TEST_F(EnemyLook, ANewWaveForgetsEnemyAnimationsLeftCounting) {
    // The counter is static, so a count left by earlier enemies would otherwise carry over into
    // the new wave.
    Enemy::EnemyAnimationCounter = 3;
    Enter(EnemyType::Blob);
    EXPECT_EQ(Enemy::EnemyAnimationCounter, 0);
}

} // namespace
