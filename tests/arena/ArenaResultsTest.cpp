// The arena's results over the real lobby, worked through the real pointer.

#include "app/LobbyFixture.h"
#include "arena/UI_ArenaResultsPopup.h"
#include "battle/hud/BattleStatsProfile.h"
#include "data/tables/ArenaDB.h"

namespace {

class ArenaResults : public LobbyFixture {};

TEST_F(ArenaResults, AChestWonWithNothingPickedUpStillMakesRoomForTheBottomRow) {
    OpenLobby(StartingProfile("late-game"));
    const LevelList& floors = ArenaDB::GetAllArenas().front();
    // Bosses are left out, so the popup is given an ordinary floor whose drop is a chest.
    const auto chest = std::ranges::find_if(floors, [](const LevelPtr& floor) {
        return floor->ArenaDrop == Enums::ItemType::ArenaChest && !floor->IsBoss();
    });
    ASSERT_NE(chest, floors.end());
    ArenaDB::CurrentFloorData = *chest;
    // With both amounts at zero the bottom row has nothing to show, yet the panel must still grow
    // for it.
    BattleStatsProfile::SetGold(0);
    BattleStatsProfile::SetArenaCoins(0);

    const Ref<Node> popup = Layout::Instantiate("UI/Popups/ArenaResultsPopup", Scenes::Current());
    const Ref<Node> tip = popup->Child("TipLabel");
    // The waits for the tip and the button are bounded, so a popup that gets stuck fails the
    // assertion after them instead of hanging the run.
    for (int frame = 0; frame < 600 && !tip->IsActiveInTree(); ++frame) Application::Step();
    ASSERT_TRUE(tip->IsActiveInTree());
    // The tap is accepted only once the tip shows, and it has to be drained before the wait for
    // the button begins.
    Input::FeedPress({0, -300});
    Input::FeedRelease({0, -300});
    while (!Input::IsDrained()) Application::Step();
    for (int frame = 0; frame < 1200 && !popup->Child("buttonNode")->IsActive(); ++frame) Application::Step();

    ASSERT_TRUE(popup->Child("buttonNode")->IsActive()) << "the reveal is over";
    EXPECT_EQ(popup->Child("panelBg")->Height(), 260);
    EXPECT_EQ(popup->Child("bottomRow")->Alpha(), 1);
    // The row itself is visible, but its icons stay off.
    for (const Ref<Node>& icon : popup->Child("bottomRow")->Children()) EXPECT_FALSE(icon->IsActive());
}

} // namespace
