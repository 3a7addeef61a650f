/*
 * Runs the combo badge from its own prefab, without the battle scene, to show that its shade keeps
 * in proportion to the growing number and goes back to its first size for the next turn. The
 * fixture supplies what the badge's surroundings would: preferences, content, atlases, a language
 * and an Events component in the scene.
 */
#include "battle/hud/UI_ComboCounter.h"
#include "data/Events.h"
#include "engine/render/Atlases.h"
#include "engine/services/Localization.h"
#include "support/TestSupport.h"

namespace {

class ComboBadge : public testing::Test {
protected:
    void SetUp() override {
        Preferences::OpenInMemory();
        Resources::SetRoot(SourceDir() / "content");
        Atlases::Load(BakedDir());
        Localization::SetLanguage("English");
        Scenes::Current().AddChild("hub")->AddComponent<Events>();
    }

    void TearDown() override {
        // Both flags are static, so they would otherwise carry over into the next test.
        UI_ComboCounter::Ready = UI_ComboCounter::Animating = false;
        Application::Shutdown();
    }
};

TEST_F(ComboBadge, ItsShadeGrowsWithItsNumber) {
    const Ref<Node> node = Layout::Instantiate("Prefabs/Battle/ComboCounter", Scenes::Current());
    UI_ComboCounter& badge = *node->Child("ComboCounter")->Require<UI_ComboCounter>();
    const Ref<Label> number = node->Child<Label>("MultiplierLabels");
    Play(0);
    badge.ShowCombo();
    Play(0.1f);
    // Taken early, after a single call, as the base for both later comparisons.
    const Vec2 firstShade = number->shadow;
    const float firstSize = number->fontSize;
    ASSERT_NE(firstShade, Vec2());

    for (int i = 0; i < 5; ++i) badge.ShowCombo();
    Play(2);
    ASSERT_EQ(number->Text(), "x7");
    // A badge that had not changed would satisfy the proportions below by itself, so growth is
    // required first.
    ASSERT_GT(number->fontSize, firstSize);
    EXPECT_FLOAT_EQ(number->shadow.x * firstSize, firstShade.x * number->fontSize);
    EXPECT_FLOAT_EQ(number->shadow.y * firstSize, firstShade.y * number->fontSize);

    // The next turn's badge starts from its first size again.
    UI_ComboCounter::Ready = true;
    Play(1);
    badge.ShowCombo();
    Play(0.1f);
    EXPECT_EQ(number->shadow, firstShade);
}

} // namespace
