/*
 * Drives the team popup through screen changes and card swaps, and checks the deck kept in the
 * profile against what the slots show. Open has to run first, since the other steps reach the
 * popup through its static instance. Slots from 0 up are the deck; the complements ~0, ~1 and so
 * on count through the tray.
 */
#include "battle/hud/BattleStatsProfile.h"
#include "data/Events.h"
#include "data/tables/HeroDB.h"
#include "engine/render/Atlases.h"
#include "engine/services/Localization.h"
#include "heroes/team/Decks.h"
#include "heroes/team/UI_TeamPopup.h"
#include "profile/ProfileFixture.h"

using Enums::ScreenState;
using Enums::TileType;
using testing::ElementsAre;

namespace {

class TeamScreen : public ProfileFixture {
protected:
    void TearDown() override {
        Application::Shutdown();
        // The flag is static and outlives the application, so a test that turned dark mode on
        // would otherwise pass it to the next one.
        StateManager::DarkMode = false;
    }

    static UI_TeamPopup& Open() {
        // Atlases, language and the Events component are all in place before the popup is
        // instantiated, and the step after entering the lobby lets it run one frame before a test
        // uses it.
        Atlases::Load(BakedDir());
        Localization::SetLanguage("English");
        Scenes::Current().AddChild("hub")->AddComponent<Events>();
        Layout::Instantiate("Prefabs/Team/TeamPopup", Scenes::Current());
        StateManager::GoTo(ScreenState::MainLobby);
        Application::Step();
        return *UI_TeamPopup::Instance;
    }

    /// As a finished drag does.
    static void Drop(int fromSlot, int onSlot) {
        UI_TeamPopup& team = *UI_TeamPopup::Instance;
        // The target is handed over in a static field, so it is set before the swap starts. at()
        // throws for a slot out of range.
        UI_TeamPopup::DroppedSlot = team.GetNode().GetAll<UI_HeroSlot>().at(onSlot);
        const SequenceHandle swap = team.Run(team.UpdateCardSwap(team.GetHero(fromSlot)));
        while (swap.IsRunning()) Application::Step();
    }
};

TEST_F(TeamScreen, UnlockedHeroesFillTheDeckAndThenHeadTheTray) {
    UI_TeamPopup& team = Open();
    const int healthOfThree = BattleStatsProfile::TeamHealth;
    for (const int hero : {3, 4}) {
        UserProfile::UpgradeHeroStars(hero);
        team.AddToDeck(hero, hero);
    }
    for (const int hero : {5, 6}) {
        UserProfile::UpgradeHeroStars(hero);
        team.AddHeroToTopDeck(hero);
    }

    EXPECT_GT(BattleStatsProfile::TeamHealth, healthOfThree);
    // ~0 is -1 and ~1 is -2. The hero added last heads the tray, so 6 has pushed 5 to the second
    // place; dropping 5 on slot 4 then replaces hero 4 in the deck.
    EXPECT_EQ(team.GetHero(~0)->Data->Index, 6);
    EXPECT_EQ(team.GetHero(~1)->Data->Index, 5);
    Drop(~1, 4);
    EXPECT_THAT(UserProfile::Deck(), ElementsAre(0, 1, 2, 3, 5));
}

TEST_F(TeamScreen, ADarkHeroUnlockedInLightModeTakesAWhispsSlotAndColour) {
    RestartWith({{"tutorialMoment", "DarkModeIntro"}});
    UI_TeamPopup& team = Open();
    UserProfile::UpgradeHeroStars(67);
    team.AddToDeck(0, 67);
    team.UpdateWhisps();
    // In light mode the slot keeps showing hero 0 although 67 was added to it; the dark hero
    // appears there once the mode is toggled.
    EXPECT_EQ(team.GetHero(0)->Data->Index, 0);

    StateManager::ToggleDarkMode(true);
    std::vector<TileType> colours;
    for (int slot = 0; slot < Decks::kSlots; ++slot) colours.push_back(team.GetHero(slot)->Data->TileType);
    EXPECT_EQ(team.GetHero(0)->Data->Index, 67);
    EXPECT_TRUE(team.GetHero(0)->DragAndDrop->IsEnabled());
    EXPECT_THAT(colours,
                ElementsAre(TileType::Blue, TileType::Red, TileType::Yellow, TileType::Purple, TileType::Green));
}

TEST_F(TeamScreen, LeavingTheEditorAnotherWayDropsItsSwapsAndStoresTheNext) {
    UI_TeamPopup& team = Open();
    for (const ScreenState detour : {ScreenState::HeroDetails, ScreenState::Shop}) {
        // Read anew in each round, because the first round ends with slots 0 and 2 exchanged in
        // the profile.
        const std::vector<int> stored = UserProfile::Deck();
        StateManager::GoTo(ScreenState::Team);
        Drop(0, 1);
        StateManager::GoTo(detour);
        StateManager::GoTo(ScreenState::LevelDetails);
        EXPECT_EQ(team.GetHero(0)->Data->Index, stored[0]);

        // Outside the editor a swap is stored at once. The result also shows that the dropped swap
        // of slots 0 and 1 left no trace.
        Drop(0, 2);
        EXPECT_THAT(UserProfile::Deck(), ElementsAre(stored[2], stored[1], stored[0]));
    }
}

TEST_F(TeamScreen, LeavingALevelsDetailsDarkensOnlyWhatCoversTheMap) {
    UI_TeamPopup& team = Open();
    const Ref<Node> blackout = team.GetNode().Child("teamBlackout");
    const Ref<Node> topBox = team.GetNode().Child("TopHeroesBox");
    // The lobby has nothing that would lift the blackout again.
    for (const auto& [next, dark] : {std::pair{ScreenState::HeroDetails, 1.0f},
                                     {ScreenState::ItemDetails, 1.0f},
                                     {ScreenState::MainLobby, 0.0f}}) {
        StateManager::GoTo(ScreenState::LevelDetails);
        // Sixty frames let the fades finish, which is why the alphas can be compared exactly.
        for (int frame = 0; frame < 60; ++frame) Application::Step();
        StateManager::GoTo(next);
        for (int frame = 0; frame < 60; ++frame) Application::Step();
        EXPECT_EQ(blackout->Alpha(), dark) << ToString(next);
        EXPECT_EQ(topBox->Alpha(), 0) << ToString(next);
        StateManager::GoTo(ScreenState::MainLobby);
        for (int frame = 0; frame < 60; ++frame) Application::Step();
    }
}

TEST_F(TeamScreen, TheArenaProposesTheStrongestUnlessThereAreExactlyFive) {
    for (const int hero : {3, 4}) UserProfile::UpgradeHeroStars(hero);
    UserProfile::SetDeck({4, 3, 2, 1, 0});
    EXPECT_THAT(Decks::ForArena(), ElementsAre(4, 3, 2, 1, 0));

    // A sixth hero leaves a choice to be made. Giving the arena bonuses hero 5's own colour and
    // class lifts it to the front of the proposal.
    UserProfile::UpgradeHeroStars(5);
    UserProfile::SetArenaBonusColor(HeroDB::GetData(5)->TileType);
    UserProfile::SetArenaBonusClass(HeroDB::GetData(5)->Class);
    ASSERT_EQ(Decks::ForArena().size(), 5u);
    EXPECT_EQ(Decks::ForArena().front(), 5);
}

} // namespace
