/*
 * Runs screen changes, battle moves, music, sound effects and node copying against a live scene
 * instead of mocks. The fixture hangs an Events hub and a SoundManager under the current scene.
 * Event tests subscribe lambdas that append to one list and compare it as a whole, so a missing,
 * extra or misplaced event fails alike. Sound tests let time pass with Play and then read the
 * audio source back.
 */
#include "app/StateManager.h"
#include "data/Core.h"
#include "data/Events.h"
#include "data/SoundManager.h"
#include "support/TestSupport.h"

using namespace Enums;
using testing::Contains;
using testing::ElementsAre;

namespace {

class SceneServices : public testing::Test {
protected:
    void SetUp() override {
        Preferences::OpenInMemory();
        Audio::Open(BakedDir(), false);
        // StateManager and its DarkMode flag are static and would carry over from an earlier test,
        // so both are put back before anything subscribes.
        StateManager::GoTo(ScreenState::Loading);
        StateManager::DarkMode = false;
        hub = Scenes::Current().AddChild("hub")->AddComponent<Events>();
        sound = Scenes::Current().AddChild("sound")->AddComponent<SoundManager>();
    }

    void TearDown() override {
        // The scene goes down before the audio that its SoundManager plays through.
        Application::Shutdown();
        Audio::Close();
    }

    AudioSource& Music() const { return sound->Source(SoundManager::Sources::Music); }

    Ref<Events> hub;
    Ref<SoundManager> sound;
    // Its address identifies the subscriber. As a fixture member it outlives each test body, as
    // does the list the lambdas write to.
    Object listener;
    std::vector<std::string> heard;
};

TEST_F(SceneServices, AScreenIsLeftBeforeTheNextIsEntered) {
    hub->UI_On_Lobby.Subscribe(&listener, [&](bool on) { heard.push_back(fmt::format("lobby {}", on)); });
    hub->UI_On_ItemPopup.Subscribe(
        &listener, [&](bool on, LevelDrop drop) { heard.push_back(fmt::format("item {} {}", on, ToString(drop))); });

    StateManager::GoTo(ScreenState::MainLobby);
    StateManager::GoTo(ScreenState::ItemDetails, LevelDrop::gold_2x);
    // Asking for the screen already shown raises no event and only logs a line.
    StateManager::GoTo(ScreenState::ItemDetails);
    StateManager::GoToPrevious();
    // Loading raises neither event here, so no closing "lobby false" is heard, and PreviousState
    // ends as Loading rather than MainLobby.
    StateManager::GoTo(ScreenState::Loading);

    EXPECT_THAT(heard, ElementsAre("lobby true", "lobby false", "item true gold_2x", "item false None", "lobby true"));
    EXPECT_THAT(LoggedLines(), Contains("Already set to: ItemDetails"));
    EXPECT_EQ(StateManager::PreviousState, ScreenState::Loading);
}

TEST_F(SceneServices, AMoveStartsAndFinishesOnce) {
    // Finish is subscribed first, so that a finish raised without a started move would show up in
    // the list.
    hub->On_Move_Finish.Subscribe(&listener, [&] { heard.push_back("finish"); });
    hub->BATTLE_START_MOVE(); // Nobody listens yet, so no move begins.
    hub->BATTLE_FINISH_MOVE();
    hub->On_Move_Start.Subscribe(&listener, [&] { heard.push_back("start"); });
    hub->BATTLE_START_MOVE();
    hub->BATTLE_START_MOVE();
    hub->BATTLE_FINISH_MOVE();
    hub->BATTLE_FINISH_MOVE();
    EXPECT_THAT(heard, ElementsAre("start", "finish"));
}

TEST_F(SceneServices, SwitchingCampaignChangesTheSong) {
    sound->PlayMusic(SoundClips::MarketSong);
    Play(1);
    // The swap takes time: 0.5 s after the toggle the old song is still on, and by 1.6 s the dark
    // one plays at full volume again.
    StateManager::ToggleDarkMode(true);
    Play(0.5f);
    EXPECT_EQ(Music().Clip(), "MarketSong");
    Play(1.1f);
    EXPECT_EQ(Music().Clip(), "DarkMarketSong");
    EXPECT_FLOAT_EQ(Music().Volume(), sound->MusicVolume);
}

TEST_F(SceneServices, AFadeOutDoesNotStopTheSongThatFollowsIt) {
    sound->PlayMusic(SoundClips::BattleSong);
    Play(1);
    sound->FadeMusic(true);
    Play(0.1f);
    // The new song comes 0.1 s into the fade. Two more seconds carry the clock past the point
    // where that fade would have stopped the source.
    sound->PlayMusic(SoundClips::ChestMusic);
    Play(2);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_FLOAT_EQ(Music().Volume(), sound->MusicVolume);

    // The counterpart: with no song following, the same fade does stop the music.
    sound->FadeMusic(true);
    Play(1.1f);
    EXPECT_FALSE(Music().IsPlaying());
}

TEST_F(SceneServices, AnEffectStartsOnceAFrameAndOnlyWithSoundOn) {
    // Each call uses a pitch of its own, so reading that pitch back proves this very call went
    // through and not an earlier one.
    const auto playsAt = [&](float pitch) {
        sound->PlayPitchedSfx(SoundClips::Coin, pitch);
        return sound->Source(SoundManager::Sources::SFXPitched).Pitch() == pitch;
    };
    sound->SetSfxAvailability(false);
    EXPECT_FALSE(playsAt(1.1f));
    sound->SetSfxAvailability(true);
    EXPECT_TRUE(playsAt(1.2f));
    EXPECT_FALSE(playsAt(1.3f));
    Application::Step();
    EXPECT_TRUE(playsAt(1.4f));
}

TEST_F(SceneServices, CopiesLineUpInACentredRow) {
    const Ref<Node> row = Scenes::Current().AddChild("row");
    row->SetScale(2);
    const std::vector<Ref<Sprite>> icons = Core::Duplicate(Core::CreateUIElement("icon", row, {}, true), 3, true);
    // A spacing of 10 puts three icons at -10, 0 and 10 in the row, which its scale of 2 turns
    // into -20, 0 and 20 on screen.
    Core::ArrayArray(icons, 10);
    EXPECT_EQ(icons[0]->ScreenPosition().x, -20);
    EXPECT_EQ(icons[2]->ScreenPosition().x, 20);

    icons[1]->tag = "Ignore";
    EXPECT_THAT(Core::FindAllComponents<Sprite>(row), ElementsAre(icons[0], icons[2]));
    EXPECT_EQ(Core::FindComponentUnder<Sprite>(Scenes::Current(), "row"), icons[0]);
    EXPECT_FALSE(Core::GetOrAddComponent<Events>({}));
}

TEST_F(SceneServices, CopiesOfANodeComeAtLeastOneAtATime) {
    const Ref<Node> row = Scenes::Current().AddChild("row");
    const Ref<Node> model = row->AddChild("model");
    model->SetScale(3);
    const auto counts = [&](int amount, bool inclusive) {
        const std::vector<Ref<Node>> copies = Core::Duplicate(model, amount, inclusive);
        const auto originals = std::ranges::count(copies, model);
        for (const Ref<Node>& copy : copies) EXPECT_EQ(copy->scale.x, 3);
        return std::pair{std::ssize(copies), originals};
    };
    EXPECT_EQ(counts(0, false), std::pair(1L, 0L));
    EXPECT_EQ(counts(0, true), std::pair(1L, 1L));
    EXPECT_EQ(counts(3, false), std::pair(3L, 0L));
    // The model itself, one copy from the first call, none from the second, which returned the
    // model, and three from the last.
    EXPECT_EQ(std::ssize(row->OwnedChildren()), 1 + 1 + 3);
    struct Marker : Component {};
    EXPECT_TRUE(Core::Duplicate(model->AddComponent<Marker>(), 0, false).empty());
}

} // namespace
