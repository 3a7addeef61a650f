// The top bar, and the components that fit a layout to the screen and the language, in the real lobby.

#include "app/Boot.h"
#include "app/LobbyFixture.h"
#include "app/SceneIndex.h"
#include "app/StateManager.h"
#include "app/darkmode/UI_DarkModeButton.h"
#include "app/lobby/UI_DailyPopup.h"
#include "app/lobby/UI_HUD.h"
#include "app/widgets/UI_ScrollOptimizer.h"
#include "data/Core.h"
#include "data/LanguageManager.h"
#include "data/Tuning.h"
#include "fx/results/UI_ResultsPopup.h"
#include "town/UI_Store.h"

namespace {

// Accepts a path such as "gemsHUD/amount" and searches the scene that is current at the call, so
// it can be used again after another scene has loaded.
std::string Shown(std::string_view label) {
    return Scenes::Current().Child<Label>(label)->PlainText();
}

// Defines the same layout name anew on each call, so one test can build several samples. The short
// play gives the component frames to run in before the caller measures it.
Ref<Node> Add(const std::string& xml) {
    Layout::Define("Sample", xml);
    const Ref<Node> sample = Layout::Instantiate("Sample", Scenes::Current());
    Play(0.1f);
    return sample;
}

class Lobby : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        OpenLobby(StartingProfile("fresh-no-tutorial"));
    }
};

// The first size keeps its shape exactly, 1:2. In the second a height of 1136 would give a width
// of 639, and the even 638 is expected. A size within the cap gives an empty result, not the size
// itself.
TEST(Boot, CapsTheResolutionOfLargeDisplays) {
    EXPECT_EQ(Boot::CappedResolution({720, 1440}), Vec2(640, 1280));
    EXPECT_EQ(Boot::CappedResolution({1080, 1920}), Vec2(638, 1136));
    EXPECT_FALSE(Boot::CappedResolution({640, 1136}));
}

TEST_F(Lobby, AnAmountThatChangesBackMidCountEndsOnItsValue) {
    UserProfile::SetGold(100);
    Play(1);
    UserProfile::SetGold(9000);
    // Long enough for the count towards 9000 to start. The way back to 100 must then replace that
    // count, though 100 is also the value it set out from.
    Play(0.2f);
    UserProfile::SetGold(100);
    Play(1);
    EXPECT_EQ(Shown("primaryCoinsHUD/amount"), "100");
}

TEST_F(Lobby, ARefillJustAsAPointFallsDueDoesNotPassTheCap) {
    // Whichever frame of the countdown's step the refill comes in.
    for (int frames = 0; frames < 40; ++frames) {
        // Five short of the cap keeps the countdown running. The clock then jumps one whole
        // interval, so a point is owed when the refill comes 0 to 39 frames later; added on top of
        // the refill, it would leave the energy at the maximum plus one.
        UserProfile::SetEnergy(UserProfile::EnergyMax() - 5);
        Play(1);
        Clock::Advance(Tuning::EnergyFillerSecs);
        for (int i = 0; i < frames; ++i) Application::Step();
        UserProfile::SetEnergy(UserProfile::EnergyMax());
        Play(1);
        ASSERT_EQ(UserProfile::Energy(), UserProfile::EnergyMax()) << frames;
    }
}

TEST_F(Lobby, TheItemFindersSwitchWorksAgainAfterAChangeOfMode) {
    OpenLobby(StartingProfile("late-game"));
    StateManager::ToggleDarkMode(true);
    Play(2);
    StateManager::GoTo(Enums::ScreenState::ItemDetails, Enums::LevelDrop::ingredient_00_Basil);
    // The mode is dark by now, so the first click must give light and the second dark again. The
    // second is the one that shows the switch outlived a change of mode.
    for (const bool dark : {false, true}) {
        Play(2);
        UI_DarkModeButton::Instance->ButtonClicked();
        EXPECT_EQ(StateManager::DarkMode, dark);
    }
}

TEST_F(Lobby, BackInTheDarkCampaignTheCoinsShowAtOnceAndTheRestCountUp) {
    // Repeats the steps of OpenLobby by hand, because the mode has to be set after the restart and
    // before the scene loads.
    RestartWith(StartingProfile("late-game"));
    Preferences::SetInt("rateus", 1);
    StateManager::DarkMode = true;
    Scenes::Load(SceneIndex::kLobby);
    // Early enough to catch the gems still counting up, while both coin amounts must already stand
    // at their final values.
    Play(0.1f);
    EXPECT_EQ(Shown("primaryCoinsHUD/amount"), Core::GroupThousands(UserProfile::DarkGold()));
    EXPECT_EQ(Shown("secondaryCoinsHUD/amount"), Core::GroupThousands(UserProfile::Gold()));
    EXPECT_NE(Shown("gemsHUD/amount"), Core::GroupThousands(UserProfile::Gems()));
    Play(1);
    EXPECT_EQ(Shown("gemsHUD/amount"), Core::GroupThousands(UserProfile::Gems()));
    // The mode is not part of the scene, so it is put back by hand.
    StateManager::DarkMode = false;
}

TEST_F(Lobby, TheRefillCountdownCarriesOnFromTheLastChangeOfEnergy) {
    // The table below is worked out for this interval. After 300 seconds 420 - 300 = 120 are left,
    // shown as 2:00. After 1000 seconds two intervals, 840 seconds, have passed: two points are
    // given and the countdown is expected at a full 7:00, without the 160 left over.
    ASSERT_EQ(Tuning::EnergyFillerSecs, 420);
    struct Case {
        double secondsAgo;
        int energy;
        const char* countdown;
    };
    // The last two are a clock put back since then, by minutes and from 2100: each gives one point.
    for (const auto& [secondsAgo, energy, countdown] :
         {Case{300, 25, "2:00"}, Case{1000, 27, "7:00"}, Case{-500, 26, "7:00"}, Case{-2'335'219'200, 26, "7:00"}}) {
        StoredKeys profile = StartingProfile("fresh-no-tutorial");
        profile["energy"] = "25";
        // A negative secondsAgo puts the stamp in the future, which is how a clock put back looks
        // to the profile.
        profile["energytimer"] = Clock::UtcNow().AddSeconds(-secondsAgo).ToString();
        RestartWith(profile);
        Preferences::SetInt("rateus", 1);
        Scenes::Load(SceneIndex::kLobby);
        // Kept short so that the countdown still shows the value it started from.
        Play(0.1f);
        EXPECT_EQ(UserProfile::Energy(), energy) << secondsAgo;
        EXPECT_EQ(Shown("energyTimerLabels"), countdown) << secondsAgo;
    }
}

TEST_F(Lobby, AClockPutBackWhileTheRefillCountsDownPutsTheNextPointOffByOneIntervalAtMost) {
    UserProfile::SetEnergy(25);
    Play(1);
    // One day back. Half a second after the interval starts over, just under seven minutes are
    // left; one more interval must then bring exactly one point, 25 to 26.
    Clock::Advance(-86400);
    Play(0.5f);
    EXPECT_EQ(Shown("energyTimerLabels"), "6:59") << "an interval from when the clock went back, not a day and more";
    Clock::Advance(Tuning::EnergyFillerSecs);
    Play(1);
    EXPECT_EQ(UserProfile::Energy(), 26);
}

TEST_F(Lobby, ASecondMessageRestartsTheBanner) {
    const Ref<Node> banner = Scenes::Current().Child("messageMover");
    UI_HUD::Instance->ShowTopMessage("first", false);
    Play(2);
    UI_HUD::Instance->ShowTopMessage("second", true);
    // Four seconds after the first message but two after the second, so a banner still keeping the
    // first one's time would be gone. One second more and it must be hidden.
    Play(2);
    EXPECT_TRUE(banner->IsActive());
    EXPECT_EQ(banner->position.y, 0);
    EXPECT_EQ(Shown("messagerLabel"), "second");
    Play(1);
    EXPECT_FALSE(banner->IsActive());
}

TEST_F(Lobby, TheAmountsLineUpTwelveApartAndEnergyAloneStandsInTheMiddle) {
    UserProfile::SetGold(123456);
    Play(1);
    // Growing to the right, the energy follows the level; growing to the left, the gold follows the gems.
    const Ref<Node> xp = Scenes::Current().Child("xpHUD"), energy = Scenes::Current().Child("energyHUD");
    // With a level background 100 wide, the energy stands 20 + 100 + 12 = 132 to the right of the
    // level.
    EXPECT_EQ(energy->ScreenPosition().x, xp->ScreenPosition().x + 20 + xp->Child("bg")->Width() + 12);
    const Ref<Node> gems = Scenes::Current().Child("gemsHUD"), gold = Scenes::Current().Child("primaryCoinsHUD");
    const Ref<Node> gemsIcon = gems->Child("icon");
    // The same gap of 12 mirrored: the icon's width is taken off because the icon reaches to the
    // left of its position.
    EXPECT_EQ(gold->ScreenPosition().x, gemsIcon->ScreenPosition().x - gemsIcon->Width() - 12);
    // The amount's width is rounded up first: 40.2 becomes 41, which puts the icon at -(41 + 14) =
    // -55.
    EXPECT_EQ(gemsIcon->position.x, -(std::ceil(gems->Child("amount")->Width()) + 11 + 3));
    EXPECT_EQ(gold->Child("bg")->Width(), std::ceil(gold->Child("amount")->Width()) + 36);

    // Alone, it is centred on the width of its first amount.
    StateManager::GoTo(Enums::ScreenState::Levels);
    Play(1);
    // The energy reaches from its own position to 20 plus its background's width, so half of that
    // sum is its middle. Zero is the centre of the screen.
    const float middle = energy->ScreenPosition().x + (20 + energy->Child("bg")->Width()) / 2;
    EXPECT_NEAR(middle, 0, 1);
    EXPECT_EQ(energy->position.y, Screen::Height() > 1024 ? -48 : -24);
}

TEST_F(Lobby, TheDailyButtonsBackgroundAloneWidensForItsSecondCaption) {
    OpenLobby(StartingProfile("late-game"));
    StateManager::GoTo(Enums::ScreenState::Daily);
    Play(3);
    ASSERT_TRUE(UI_DailyPopup::Instance);
    const Ref<Node> button = UI_DailyPopup::Instance->GetNode().Child("openButton");
    const Ref<Node> face = button->Child("face"), shadow = button->Child("shadow"), caption = button->Child("caption");
    // Width is counted in a node's own units. At half scale the face needs 204 of them to grow by
    // the 102 that the unscaled shadow grows.
    face->scale.x = 0.5f;
    const float faceWidth = face->Width(), shadowWidth = shadow->Width(), captionWidth = caption->Width();
    const float buttonWidth = button->Width();
    button->clicked.Raise();
    Play(3);
    EXPECT_EQ(face->Width(), faceWidth + 204);
    EXPECT_EQ(shadow->Width(), shadowWidth + 102);
    EXPECT_EQ(caption->Width(), captionWidth);
    EXPECT_EQ(button->Width(), buttonWidth);
}

TEST_F(Lobby, TheDailyChestOpensOnlyOnceItsButtonShows) {
    OpenLobby(StartingProfile("late-game"));
    StateManager::GoTo(Enums::ScreenState::Daily);
    Play(2 * Time::Delta);
    ASSERT_TRUE(UI_DailyPopup::Instance);
    // Taken once and used for both taps, so that only the moment of the tap differs between them.
    const Vec2 button = UI_DailyPopup::Instance->GetNode().Child("openButton")->ScreenPosition();
    const auto tap = [button] {
        Input::FeedPress(button);
        Input::FeedRelease(button);
        Play(0.5f);
    };
    // Before the light and dark chests are even offered.
    tap();
    EXPECT_FALSE(UI_ResultsPopup::Instance);
    Play(1);
    tap();
    EXPECT_TRUE(UI_ResultsPopup::Instance);
}

TEST_F(Lobby, TheDimmersHalvesMeetBelowTheCentre) {
    const auto dimmer = Add(R"(<node component="UI_BlackoutSupport"><node name="top"/><node name="bottom"/></node>)");
    // The two heights add up to 1136, half of which is 568. A seam 60 below the centre leaves 568
    // + 60 = 628 above it and 568 - 60 = 508 beneath.
    EXPECT_EQ(dimmer->position.y, -60);
    EXPECT_EQ(dimmer->Child("top")->Height(), 628);
    EXPECT_EQ(dimmer->Child("bottom")->Height(), 508);
}

TEST_F(Lobby, FontsGrowToAnEvenSizeInSomeScriptsOnly) {
    const auto scaled = [](int size) {
        const std::string label = fmt::format(R"(<label name="text" fontSize="{}"/>)", size);
        return Add(R"(<node component="UI_FontScaler">)" + label + "</node>")->Child<Label>("text")->fontSize;
    };
    LanguageManager::Language = LanguageManager::Locations::Russian;
    // Half as large again would be 37.5 and 34.5, and the nearest even sizes are 38 and 34.
    // Italian keeps even an odd size as it is.
    EXPECT_EQ(scaled(25), 38);
    EXPECT_EQ(scaled(23), 34);
    LanguageManager::Language = LanguageManager::Locations::Italian;
    EXPECT_EQ(scaled(25), 25);
}

TEST_F(Lobby, APageIsHiddenOnlyWhileWellOutOfSight) {
    const auto page = Add(R"(<node component="UI_ScrollOptimizer" at="700 0"/>)");
    EXPECT_EQ(page->Width(), Screen::Width());
    // Hiding shows in the alpha alone. Moving the page from 700 to 680 is enough to bring it back
    // within a few frames, so the limit lies between the two.
    EXPECT_EQ(page->color.a, 0);
    page->position.x = 680;
    Play(0.1f);
    EXPECT_EQ(page->color.a, 1);
}

TEST_F(Lobby, TheTownsStallsFarOutOfSightAreNotDrawn) {
    OpenLobby(StartingProfile("late-game"));
    std::vector<float> alphas;
    for (const Ref<UI_Store>& stall : Scenes::Current().GetAll<UI_Store>())
        alphas.push_back(Core::FindComponent<UI_ScrollOptimizer>(stall)->GetNode().color.a);
    // One hidden stall and one drawn stall are enough, so the test does not depend on how many the
    // town has.
    EXPECT_THAT(alphas, testing::Contains(0));
    EXPECT_THAT(alphas, testing::Contains(1));
}

} // namespace
