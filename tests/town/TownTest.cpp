// The market town of the real lobby.

#include "app/LobbyFixture.h"
#include "app/SceneIndex.h"
#include "town/StoreManager.h"
#include "town/UI_Store.h"

namespace {

class Town : public LobbyFixture {};

TEST_F(Town, GlidesFromTheFirstStallToTheStartingOneDrawingNoneBetween) {
    RestartWith(StartingProfile("late-game"));
    Preferences::SetInt("rateus", 1);
    Scenes::Load(SceneIndex::kLobby);
    Application::Step();
    const std::vector<Ref<UI_Store>>& stalls = StoreManager::Stores;
    ASSERT_EQ(stalls.size(), 30);
    const ScrollView& strip = *StoreManager::Instance->storeScroll;
    const auto centring = [&](int stall) { return strip.OffsetCentring(stalls[stall]->GetNode()); };
    // One character per stall, '1' if it is drawn at all, so a failed comparison shows which
    // stalls were wrong.
    const auto alphas = [&] {
        std::string shown;
        for (const Ref<UI_Store>& stall : stalls) shown += stall->GetNode().Alpha() > 0 ? '1' : '0';
        return shown;
    };

    // Two steps in, the strip has hardly left the first stall.
    Play(2 * Time::Delta);
    EXPECT_NEAR(strip.Offset(), centring(0), StoreManager::DividerGap);
    // Stall 0 and stalls 25 to 29 are drawn, and the 24 between them are not: 1 + 24 + 5 makes 30.
    EXPECT_EQ(alphas(), "1" + std::string(24, '0') + std::string(5, '1'));
    Play(0.1f);
    const auto [last, first] = std::minmax(centring(25), centring(0));
    EXPECT_GT(strip.Offset(), last + 1000);
    EXPECT_LT(strip.Offset(), first - 1000);
    // Long enough for the glide to end, exactly on stall 25, which is then the selected one, with
    // every stall drawn again.
    Play(2);
    EXPECT_EQ(strip.Offset(), centring(25));
    EXPECT_EQ(StoreManager::SelectedStore(), stalls[25]);
    EXPECT_EQ(alphas(), std::string(30, '1'));
}

} // namespace
