// The gift events' popups, in the real lobby.

#include "app/LobbyFixture.h"
#include "app/StateManager.h"
#include "data/ColorList.h"
#include "data/tables/HeroDB.h"

using Enums::ScreenState;

namespace {

class GiftPopups : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        OpenLobby(StartingProfile("fresh-no-tutorial"));
    }
};

TEST_F(GiftPopups, AHerosHeadlineIsInTheHerosFontColourOutlinedInItsIdleColour) {
    // The heroes that the shipped tables put at the head of the first-payment gift and of the first pack.
    const struct {
        ScreenState screen;
        int hero;
    } popups[] = {{ScreenState::FirstPay, 10}, {ScreenState::NewUser, 9}};
    for (const auto& [screen, hero] : popups) {
        StateManager::GoTo(screen);
        Play(1);
        const Enums::TileType tile = HeroDB::GetData(hero)->TileType;
        for (const char* name : {"figNameLabels", "bigRewardNumLabels", "figInfoLabels"}) {
            const Ref<Label> label = Scenes::Current().Child<Label>(name);
            SCOPED_TRACE(fmt::format("{} {}", ToString(screen), name));
            EXPECT_EQ(label->color, ColorList::GetFontColor(tile));
            EXPECT_EQ(label->outlineColor, ColorList::GetIdleColor(tile));
            EXPECT_FALSE(label->gradient);
        }
        StateManager::GoTo(ScreenState::MainLobby);
        Play(1);
    }
}

} // namespace
