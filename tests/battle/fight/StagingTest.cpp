// The battle scene's staging, by day and in the dark campaign.

#include "app/LobbyFixture.h"
#include "app/SceneIndex.h"
#include "app/StateManager.h"
#include "battle/fight/LevelManager.h"
#include "battle/hud/UI_ComboCounter.h"
#include "data/tables/LevelDB.h"

namespace {

// Loads the whole battle scene for its tests. The choice of level and of day or dark travels
// through static fields of StateManager and LevelManager, which EnterBattle fills in before it
// loads the scene.
class Staging : public LobbyFixture {
protected:
    // These flags are static and outlive the scene. TearDown also runs after a failed ASSERT, so
    // they cannot leak into the next test.
    void TearDown() override {
        StateManager::DarkMode = false;
        UI_ComboCounter::Ready = UI_ComboCounter::Animating = false;
        LobbyFixture::TearDown();
    }

    /// The third level of the Forest, as the map enters it.
    static void EnterBattle(bool dark) {
        RestartWith(StartingProfile("late-game"));
        StateManager::DarkMode = dark;
        StateManager::SetArenaBattleStatus(false);
        const LevelPtr level = LevelDB::GetSubLevel(Enums::StageType::Forest, 2);
        LevelManager::CurrentStage = Enums::StageType::Forest;
        // Levels count from 0, so 2 is the third, here as in the lookups around it.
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
                // A negative y puts the shade below the letters; by day it has no offset at all.
                EXPECT_LT(label->shadow.y, 0) << name;
                EXPECT_EQ(label->shadowColor, Color::Grey) << name;
            } else {
                EXPECT_EQ(label->shadow, Vec2()) << name;
            }
        }
    }
}

TEST_F(Staging, TheComboBadgesShadeGrowsWithItsNumber) {
    EnterBattle(false);
    UI_ComboCounter& badge = *Scenes::Current().Child("ComboCounter")->Require<UI_ComboCounter>();
    const Ref<Label> number = Scenes::Current().Child<Label>("MultiplierLabels");
    badge.ShowCombo();
    Play(0.1f);
    const Vec2 firstShade = number->shadow;
    const float firstSize = number->fontSize;
    // Without a shade to begin with, the proportions below would hold as 0 = 0.
    ASSERT_NE(firstShade, Vec2());

    for (int i = 0; i < 5; ++i) badge.ShowCombo();
    Play(2);
    ASSERT_EQ(number->Text(), "7x");
    ASSERT_GT(number->fontSize, firstSize);
    // Multiplied crosswise, this says that shade divided by font size stays the same. If the font
    // grew from 40 to 60, a shade of 2 would have to become 3, as 3 x 40 = 2 x 60.
    EXPECT_FLOAT_EQ(number->shadow.x * firstSize, firstShade.x * number->fontSize);
    EXPECT_FLOAT_EQ(number->shadow.y * firstSize, firstShade.y * number->fontSize);

    // The next turn's badge starts from its first size again.
    UI_ComboCounter::Ready = true;
    Play(1);
    badge.ShowCombo();
    // The same 0.1 s as before the first measurement, so both shades are taken equally soon after
    // a ShowCombo and can be compared exactly.
    Play(0.1f);
    EXPECT_EQ(number->shadow, firstShade);
}

} // namespace
