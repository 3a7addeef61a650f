/*
 * Plays the game's visual effects in a scene without a player and checks what can be seen at
 * chosen moments. A test instantiates a layout from the content, starts an effect on it, lets time
 * pass with `Play`, and then looks at the active nodes, their pictures and places, or at the log.
 * The mode, stage and level are static state that the layouts depend on, so they are set before a
 * layout is made. Effects come from pools, so many tests also wait for an effect to end and check
 * that its object is free again.
 */
#include "app/StateManager.h"
#include "battle/fight/LevelManager.h"
#include "data/ColorList.h"
#include "data/Events.h"
#include "data/Tuning.h"
#include "engine/render/Atlases.h"
#include "engine/services/Localization.h"
#include "fx/FXManager.h"
#include "fx/ItemDrop.h"
#include "fx/UI_BattleBackground.h"
#include "fx/pooled/CollectionFXobj.h"
#include "fx/pooled/TextFXobj.h"
#include "fx/results/ResultsPanel.h"
#include "support/TestSupport.h"

#include <set>

using namespace Enums;
using testing::Contains;
using testing::ElementsAre;

namespace {

class Effects : public testing::Test {
protected:
    // The mode flags are static and would carry over from a test that turned them on, so they are
    // reset here for each test.
    void SetUp() override {
        Preferences::OpenInMemory();
        Resources::SetRoot(SourceDir() / "content");
        Atlases::Load(BakedDir());
        Localization::SetLanguage("English");
        StateManager::DarkMode = false;
        StateManager::SetArenaBattleStatus(false);
        // `Events` lives on a node of the scene; the backdrop's pan is later started through its
        // `Instance`.
        Scenes::Current().AddChild("hub")->AddComponent<Events>();
    }

    // Runs even after a failed `ASSERT` has left a test early, so the next one still begins from a
    // shut down application.
    void TearDown() override { Application::Shutdown(); }

    static Ref<Node> Add(std::string_view layout) { return Layout::Instantiate(layout, Scenes::Current()); }
    static FXManager& BattleService() { return *Add("Prefabs/Fx/FXManager")->Require<FXManager>(); }
    // The same template as in battle, made through a small layout of its own because `inLobby` is
    // an attribute given where the template is used.
    static FXManager& LobbyService() {
        Layout::Define("LobbyEffects", R"(<use template="Fx/FXManager" inLobby="true"/>)");
        return *Add("LobbyEffects")->Require<FXManager>();
    }

    // Pooled objects stay in the scene while they wait, switched off, so those that are not active
    // in the tree are dropped. What remains is the effects now in use.
    template <class T>
    static std::vector<Ref<T>> Shown() {
        std::vector<Ref<T>> all = Scenes::Current().GetAll<T>();
        std::erase_if(all, [](const Ref<T>& one) { return !one->IsActiveInTree(); });
        return all;
    }

    // Stage and level have to be set before the layout is instantiated, and a test that wants dark
    // mode or the arena sets that before calling this.
    static Ref<UI_BattleBackground> Backdrop(StageType stage, int level) {
        LevelManager::CurrentStage = stage;
        LevelManager::CurrentLevelIndex = level;
        const Ref<Node> backdrop = Add("Prefabs/Fx/BattleBackground");
        Play(0);
        return backdrop->Require<UI_BattleBackground>();
    }

    // Joins the layers' pictures in a fixed order. A layer without a picture leaves its space
    // behind, since the trim touches the two ends alone: the arena, which has no bush, reads
    // "res_forest_hills_off  arena_floor" with two spaces.
    static std::string Pictures(const Ref<UI_BattleBackground>& backdrop) {
        std::string names;
        for (const char* layer : {"sky", "hills", "bush", "floor", "leftBg", "rightBg"})
            names += backdrop->GetNode().Child<Sprite>(layer)->SpriteName() + ' ';
        return std::string(Trim(names));
    }
};

TEST_F(Effects, EveryBurstHasFramesAndFreesItsObject) {
    for (const bool inLobby : {false, true}) {
        FXManager& effects = inLobby ? LobbyService() : BattleService();
        for (const AnimatedFXtype type : EnumValues<AnimatedFXtype>()) {
            // `Ground` has no frames of its own but replays those of an earlier burst, so it has a
            // test to itself.
            if (type == AnimatedFXtype::None || type == AnimatedFXtype::Ground) continue;
            const std::string where = ToString(type) + (inLobby ? " in the lobby" : "");
            effects.ShowAnimatedFX(type, {});
            ASSERT_EQ(Shown<SpriteAnimation>().size(), 1) << where;
            EXPECT_GT(Shown<SpriteAnimation>()[0]->FrameCount(), 1) << where;
            // A frame borrowed from another atlas would be drawn with that atlas's blending.
            const Ref<Sprite> sprite = Shown<SpriteAnimation>()[0]->GetNode().Get<Sprite>();
            const SpriteFrame* frame = Atlases::Find(sprite->SpriteName(), sprite->Atlas());
            ASSERT_NE(frame, nullptr) << where;
            EXPECT_EQ(frame->additive, Atlases::IsAdditive(sprite->Atlas())) << where << " in " << sprite->Atlas();
            // Long enough for the burst to end. One still showing would be counted with the next
            // type's, and the check for exactly one would fail.
            Play(2);
        }
    }
}

TEST_F(Effects, TheTownsDustAndCloudsComeFromItsOwnPageAndLieOverItsFlights) {
    FXManager& effects = LobbyService();
    // Read from the layout itself, so the comparison holds if the flights are moved to another
    // depth.
    const int flightDepth = Add("Prefabs/Fx/CollectionFXobj")->Child("Icon")->depth;
    for (const AnimatedFXtype type : {AnimatedFXtype::Poof, AnimatedFXtype::SmokePuffs}) {
        effects.ShowAnimatedFX(type, {});
        ASSERT_EQ(Shown<SpriteAnimation>().size(), 1) << ToString(type);
        const Ref<Sprite> sprite = Shown<SpriteAnimation>()[0]->GetNode().Get<Sprite>();
        EXPECT_EQ(sprite->Atlas(), "TownEffects") << ToString(type);
        EXPECT_GT(sprite->depth, flightDepth) << ToString(type);
        // Its own, and not the battle's page, which a frame missing from the town's would fall back to.
        const SpriteFrame* frame = Atlases::Find(sprite->SpriteName(), sprite->Atlas());
        ASSERT_NE(frame, nullptr) << ToString(type);
        EXPECT_NE(frame->texture, Atlases::Find(sprite->SpriteName())->texture) << ToString(type);
        Play(2);
    }
}

TEST_F(Effects, TheGroundReplaysAnObjectsLastBurstInLight) {
    FXManager& effects = LobbyService();
    // An object that has shown nothing yet has no frames to show.
    effects.ShowAnimatedFX(AnimatedFXtype::Ground, {});
    EXPECT_TRUE(Shown<SpriteAnimation>().empty());

    // The first burst has to end so that its object goes back to the pool with its frames still
    // set; `Ground` then takes that object and shows the same frames from the additive atlas.
    effects.ShowAnimatedFX(AnimatedFXtype::BigPoof, {});
    Play(2);
    effects.ShowAnimatedFX(AnimatedFXtype::Ground, {});
    ASSERT_EQ(Shown<SpriteAnimation>().size(), 1);
    const Ref<Sprite> sprite = Shown<SpriteAnimation>()[0]->GetNode().Get<Sprite>();
    EXPECT_THAT(sprite->SpriteName(), testing::StartsWith("poof_fx_"));
    EXPECT_EQ(sprite->Atlas(), "AdditiveEffects");
    EXPECT_EQ(sprite->depth, 110);
    // The size of the burst is set on the parent, so the sprite's own scale would not show it.
    EXPECT_EQ(sprite->Parent()->scale, Vec2(4, 4));
}

TEST_F(Effects, TheLobbyHasNoBattleEffects) {
    LobbyService().ShowDamageNumberFX(5, {}, TileType::Red);
    // Asking for an effect whose pool the lobby lacks logs an error and shows nothing, and the
    // call still returns.
    EXPECT_THAT(LoggedErrors(), Contains("THIS POOL IS BROKEN: DamageFXobj"));
    EXPECT_TRUE(Shown<Label>().empty());
}

TEST_F(Effects, ABattleFliesARewardWithoutItsAmount) {
    BattleService().ShowFlyingItemFX({}, {0.5f, 0.5f}, 30, ItemType::Gems);
    EXPECT_THAT(LoggedErrors(), Contains("THIS POOL IS BROKEN: LootFXobj"));
    // The amount is what lacks a pool in battle; the items themselves fly all the same.
    EXPECT_FALSE(Shown<CollectionFXobj>().empty());
}

TEST_F(Effects, AWordIsCentredKeptOnTheScreenAndThenFreed) {
    FXManager& effects = BattleService();
    // The first word has three characters but seven bytes in UTF-8, so a count by bytes would
    // fail. Its space takes up a letter too.
    for (const auto& [word, length] : {std::pair("胜 利", 3), std::pair("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", 30)}) {
        effects.ShowText(word, {}, TextTypes::White);
        Play(0.8f);
        std::set<float> places;
        // A set keeps one entry for letters at the same place, so the count below also proves that
        // no two of them overlap exactly.
        for (const Ref<TextFXobj>& letter : Shown<TextFXobj>()) places.insert(letter->GetNode().ScreenPosition().x);
        ASSERT_EQ(places.size(), length);
        // The set is sorted, so its first and last are the outermost letters; a centred word has
        // them equally far from the middle.
        EXPECT_NEAR(*places.begin(), -*places.rbegin(), 1);
        EXPECT_LT(*places.rbegin(), 300);
        Play(2);
        EXPECT_TRUE(Shown<TextFXobj>().empty());
    }
}

TEST_F(Effects, AMultiplierWordShowsAndIsFreed) {
    BattleService().ShowMultiplierFeedback(3, {}, TileType::Red);
    ASSERT_EQ(Shown<Label>().size(), 1);
    EXPECT_EQ(Shown<Label>()[0]->Text(), "TRIPLE");
    Play(2);
    EXPECT_TRUE(Shown<Label>().empty());
}

TEST_F(Effects, PraiseGrowsWithTheCombo) {
    const auto wordsFor = [](int combo) {
        std::set<std::string> words;
        // The greeting is picked at random, so it is asked for a hundred times. With four equally
        // likely words, the chance of missing any is below one in a hundred billion. The set sorts
        // them, hence the alphabetical lists below.
        for (int i = 0; i < 100; ++i) words.insert(FXManager::FeedbackGreeting(combo));
        return words;
    };
    EXPECT_THAT(wordsFor(4), ElementsAre("GOOD!", "NEAT!", "NICE!", "SWEET!"));
    EXPECT_THAT(wordsFor(9), ElementsAre("INVINCIBLE!", "LEGENDARY!", "MYTHICAL!"));
    EXPECT_THAT(wordsFor(30), ElementsAre("LEGENDARY!"));
}

TEST_F(Effects, OverlappingHitsLeaveTheSpriteWhereItStood) {
    FXManager& effects = BattleService();
    const Ref<Node> sprite = Scenes::Current().AddChild("enemy");
    for (int hit = 0; hit < 5; ++hit) {
        // Each hit starts 0.2 seconds after the last. A shake that took the sprite's place in
        // mid-shake for its resting place would push it a little further with each hit, and the
        // drift would show at the end.
        effects.Run(FXManager::AnimateDamageHit(sprite, 4));
        Play(0.2f);
    }
    Play(1);
    EXPECT_NEAR(sprite->position.x, 0, 0.01f);
}

TEST_F(Effects, RewardsFlyAsASwarmAndFigurinesAreCounted) {
    FXManager& effects = LobbyService();
    effects.ShowFlyingItemFX({}, {0, 1}, 7000, ItemType::Gold);
    // The swarm is capped: 7000 gold flies as 24 objects, and the label carries the true amount.
    EXPECT_EQ(Shown<CollectionFXobj>().size(), 24);
    EXPECT_EQ(Shown<Label>().at(0)->Text(), "+7,000");
    Play(2.1f);

    // `FigData` is static and says whose figurine flies, so it must be set before the call.
    // Without it the call logs a line and launches nothing, which is why the counter below stands
    // at 24 and no higher.
    FXManager::FigData = nullptr;
    effects.ShowFlyingItemFX({}, {0, 1}, 3, ItemType::Figurine);
    EXPECT_THAT(LoggedLines(), Contains("FIGURINE IS NULL"));

    FXManager::FigData = std::make_shared<HeroData>();
    FXManager::FigData->Prefix = "Warrior";
    // Seventy fly as a swarm of two dozen, as the most of any other reward does.
    effects.ShowFlyingItemFX({}, {0, 1}, 70, ItemType::Figurine);
    EXPECT_EQ(FXManager::FlyingFigCounter, 24);
    EXPECT_TRUE(Shown<Label>().empty());
    Play(1.8f);
    // The counter goes down again as the figurines arrive, and is back at zero once none is left
    // in flight.
    EXPECT_EQ(FXManager::FlyingFigCounter, 0);
    EXPECT_TRUE(Shown<CollectionFXobj>().empty());
}

TEST_F(Effects, ADroppedItemPopsUpFloatsAwayAndIsReadyAgain) {
    Layout::Define("Drop", R"(<node component="ItemDrop">
      <sprite name="Shadow" image="shadow_blob" size="40 12" alpha="0.5"/>
      <sprite name="ItemSprite"><PropertyTween property="position" from="0 0" to="0 6" seconds="0.8"/></sprite>
    </node>)");
    const Ref<Node> drop = Add("Drop");
    const Ref<ItemDrop> item = drop->Require<ItemDrop>();
    const Ref<Sprite> picture = drop->Child<Sprite>("ItemSprite");
    // `ShowIngredient` is a routine that `Run` carries on over the following calls of `Play`.
    item->Run(item->ShowIngredient(ItemType::Gold, {0.25f, -0.5f}));
    Play(0.5f);
    const SpriteFrame* gold = Atlases::Find("Gold");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(picture->SpriteName(), "Gold");
    // The layout gives the picture no size, so it has to come from the frame of the item shown.
    EXPECT_EQ(picture->Size(), gold->size);
    EXPECT_EQ(picture->scale, Vec2(1, 1));
    Play(1);
    // The item was dropped at a height of -0.5, so by now it has risen by more than 1.4.
    EXPECT_GT(picture->WorldPosition().y, 0.9f);
    Play(2);
    EXPECT_FALSE(drop->IsActiveInTree());
    // The shadow is back at the alpha its layout gives it, so the same object can be dropped again
    // and look the same.
    EXPECT_EQ(drop->Child("Shadow")->Alpha(), 0.5f);
}

TEST_F(Effects, TheFairyWavesAndHoversEachTimeSheIsShown) {
    LobbyService();
    const Ref<Node> fairy = Add("Prefabs/Fx/Fairy");
    const Ref<SpriteAnimation> frames = fairy->Child<SpriteAnimation>("sprite");
    // The second pass starts from switching her off and on, and has to find everything as the
    // first did: unseen at first, then the wave, then the hovering.
    for (int showing = 0; showing < 2; ++showing) {
        EXPECT_EQ(frames->sprite->Alpha(), 0);
        Play(1.5f);
        EXPECT_EQ(frames->Prefix(), "Fairy_attack_");
        Play(2.5f);
        EXPECT_EQ(frames->Prefix(), "Fairy_idle_");
        fairy->SetActive(false);
        fairy->SetActive(true);
    }
}

TEST_F(Effects, TheBackdropFollowsRegionLevelAndMode) {
    const auto forest = Backdrop(StageType::Forest, 4);
    EXPECT_EQ(Pictures(forest),
              "res_sky res_forest_hills res_forest_bush res_forest_grass battle_bg_00_2 battle_bg_00_1");
    // Night swaps the sky, hills and bush for their "_off" pictures, and leaves the floor and the
    // sides alone.
    forest->TurnNight();
    EXPECT_EQ(Pictures(forest),
              "res_sky_off res_forest_hills_off res_forest_bush_off res_forest_grass battle_bg_00_2 battle_bg_00_1");

    StateManager::DarkMode = true;
    const auto dark = Backdrop(StageType::Snow, 0);
    // Dark mode has pictures of its own that night does not replace. Snow brings its own floor and
    // sides there but shares the forest's hills and bush.
    dark->TurnNight();
    EXPECT_EQ(
        Pictures(dark),
        "res_sky_dark res_forest_hills_dark res_forest_bush_dark res_snow_grass_dark battle_bg_03_0 battle_bg_03_1");

    // `DarkMode` is still on here, and the arena's pictures win over it.
    StateManager::SetArenaBattleStatus(true);
    EXPECT_EQ(Pictures(Backdrop(StageType::Arena, 0)),
              "res_sky_off res_forest_hills_off  arena_floor arena_pillar arena_pillar");
}

TEST_F(Effects, TheBackdropRestsUntilThePanBegins) {
    const Ref<Node> pan = Backdrop(StageType::Forest, 0)->GetNode().Child("panNode");
    const float rest = pan->position.y;
    Events::Instance->BATTLE_START_GAMEPLAY();
    // Stops 0.1 seconds short of the delay, so that the next 0.2 seconds cross into the pan.
    Play(Tuning::AnimBattleParallaxDelay - 0.1f);
    EXPECT_EQ(pan->position.y, rest);
    Play(0.2f);
    // Only 0.1 seconds into the pan the node is already far below its rest, so the pan starts low
    // and rises back to where it stood.
    EXPECT_LT(pan->position.y, rest - 300);
    Play(Tuning::AnimBattleParallaxDuration);
    EXPECT_NEAR(pan->position.y, rest, 0.01f);
}

TEST_F(Effects, AWinsPanelGrowsInAndADarkOneFliesAGreyRibbon) {
    for (const bool dark : {false, true}) {
        StateManager::DarkMode = dark;
        const Ref<Node> node = Add("Prefabs/Results/BattlePanel");
        ResultsPanel& panel = *node->Require<ResultsPanel>();
        panel.Setup(3);
        const Ref<Sprite> ribbon = node->Child<Sprite>("RibbonVictory");
        const Ref<Label> title = node->Child<Label>("VictoryLabels");
        EXPECT_EQ(ribbon->SpriteName(), dark ? "ribbonWhite" : "ribbon_red");
        // The colour is multiplied into the picture: white leaves the red ribbon as drawn, and
        // grey darkens the white one.
        EXPECT_EQ(ribbon->color, dark ? Color::Grey : Color::White);
        EXPECT_EQ(title->gradient, !dark);
        if (dark) {
            EXPECT_EQ(title->color, ColorList::DarkGoldFontColor);
            EXPECT_EQ(title->shadowColor, Color::Grey);
            EXPECT_EQ(title->outlineColor, Color(0.2f, 0.2f, 0.2f, 1));
        }

        const Ref<Node> content = node->Child("ResultsContent");
        panel.Enter();
        EXPECT_EQ(content->scale, Vec2(1, 1));
        Play(0.5f);
        // The content is laid out at half its final size, so growing in ends at a scale of 2 and
        // not 1.
        EXPECT_EQ(content->scale, Vec2(2, 2));
        // The title drops onto the ribbon at its own size.
        EXPECT_EQ(title->scale, Vec2(1, 1));
        node->Destroy();
    }
}

// A picture that is missing is a fault, which fails the test.
TEST_F(Effects, EveryRegionIsDrawnByDayByNightAndInTheDark) {
    for (const bool dark : {false, true}) {
        StateManager::DarkMode = dark;
        // The sunlit forest's side scenes take turns from level to level.
        for (int stage = 0; stage <= ToInt(StageType::Desert); ++stage)
            for (int level = 0; level < 3; ++level) Backdrop(StageType{stage}, level)->TurnNight();
    }
    StateManager::DarkMode = false;
    StateManager::SetArenaBattleStatus(true);
    Backdrop(StageType::Arena, 0)->TurnToArenaBossNight();
    // The loops check nothing themselves; faults pile up while the backdrops are made and are read
    // once, here.
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

} // namespace
