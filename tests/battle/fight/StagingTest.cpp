// The battle scene's staging, by day and in the dark campaign.

#include "app/LobbyFixture.h"
#include "app/SceneIndex.h"
#include "app/StateManager.h"
#include "battle/fight/LevelManager.h"
#include "data/tables/LevelDB.h"

namespace {

class Staging : public LobbyFixture {
protected:
    void TearDown() override {
        StateManager::DarkMode = false;
        LobbyFixture::TearDown();
    }

    /// The third level of the Forest, as the map enters it.
    static void EnterBattle(bool dark) {
        RestartWith(StartingProfile("late-game"));
        StateManager::DarkMode = dark;
        StateManager::SetArenaBattleStatus(false);
        const LevelPtr level = LevelDB::GetSubLevel(Enums::StageType::Forest, 2);
        LevelManager::CurrentStage = Enums::StageType::Forest;
        LevelManager::CurrentLevelIndex = 2;
        LevelManager::IsBossLevel = level->IsBoss();
        LevelManager::Chapter = LevelDB::GetChapterIndex(Enums::StageType::Forest, 2);
        LevelManager::SelectedLevelDrop = level->Drop;
        Scenes::Load(SceneIndex::kBattle);
        Play(0.1f);
    }
};

TEST_F(Staging, ByMoonlightTheWaveTitleAndCounterLieOnAGreyShade) {
    for (const bool dark : {false, true}) {
        EnterBattle(dark);
        for (const char* name : {"WaveTitleLabels", "WaveHudLabels"}) {
            const Ref<Label> label = Scenes::Current().Child<Label>(name);
            if (dark) {
                EXPECT_LT(label->shadow.y, 0) << name;
                EXPECT_EQ(label->shadowColor, Color::Grey) << name;
            } else {
                EXPECT_EQ(label->shadow, Vec2()) << name;
            }
        }
    }
}

} // namespace
