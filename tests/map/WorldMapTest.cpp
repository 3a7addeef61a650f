// The world map, its chapter pages and level details, the settings and the lobby's level-up, in the real lobby.

#include <algorithm>

#include "app/LobbyFixture.h"
#include "app/StateManager.h"
#include "app/popups/PopupHelper.h"
#include "battle/fight/LevelManager.h"
#include "data/LanguageManager.h"
#include "fx/xp/UI_XpLevelUpPopup.h"
#include "map/UI_StarNode.h"
#include "map/UI_ZonePopup.h"

using Enums::ScreenState;

namespace {

// The name can also be a path through the tree, such as languageFader/Italian.
Ref<Node> Find(const std::string& name) {
    return Scenes::Current().Child(name);
}

// Nodes that are inactive in the tree or have no level data are dropped, so callers may
// dereference MyNodeData without asking first. The list can be empty, so a caller that takes
// front() needs a levels page on screen.
std::vector<Ref<UI_StarNode>> ShownNodes() {
    std::vector<Ref<UI_StarNode>> nodes = Scenes::Current().GetAll<UI_StarNode>();
    std::erase_if(nodes, [](const Ref<UI_StarNode>& node) { return !node->IsActiveInTree() || !node->MyNodeData; });
    return nodes;
}

class WorldMap : public LobbyFixture {
protected:
    static void OpenLateLobby() { OpenLobby(StartingProfile("late-game")); }

    /// Of the first stage.
    static void OpenChapters() {
        // The levels page is reached by way of the zone screen, and both stage statics are set
        // before it opens, so the page shown does not depend on where the loaded profile left
        // them.
        StateManager::GoTo(ScreenState::Zone);
        Play(2);
        UI_ZonePopup::FocusedStage = LevelManager::CurrentStage = Enums::StageType::Forest;
        StateManager::GoTo(ScreenState::Levels);
        Play(2);
    }
};

TEST_F(WorldMap, LockedLevelsTakeNoTapsAndADarkLevelsNumberHasNoOutline) {
    for (const bool dark : {false, true}) {
        // A new player has levels still locked; a later one has dark levels. The second profile is laid over the first.
        OpenLobby(StartingProfile(dark ? "late-game" : "fresh-no-tutorial"));
        StateManager::ToggleDarkMode(dark);
        Play(2);
        OpenChapters();
        int locked = 0;
        ASSERT_FALSE(ShownNodes().empty());
        for (const Ref<UI_StarNode>& node : ShownNodes()) {
            const LevelNodeData& data = *node->MyNodeData;
            locked += data.IsLocked();
            EXPECT_EQ(node->GetNode().collider.enabled, !data.IsLocked()) << data.LevelIndex;
            const Ref<Label> number = node->GetNode().Child<Label>("LevelLabels");
            // A light number has no outline value at all, which is not the same as the explicit 0
            // of a dark one.
            EXPECT_EQ(number->outline, dark ? std::optional(0.0f) : std::nullopt) << data.LevelIndex;
        }
        // Without at least one locked level in the fresh profile, the collider check above would
        // have been tried on open levels alone.
        if (!dark) EXPECT_GT(locked, 0);
    }
}

TEST_F(WorldMap, TheSelectButtonMakesRoomForTheSwitchOnlyOnTheIslands) {
    OpenLateLobby();
    const Ref<Node> select = Find("mainButton");
    StateManager::GoTo(ScreenState::Zone);
    Play(2);
    // Measured on the zone screen before a level is opened, this is the width the button must
    // return to after the trip through the details and back.
    const float narrow = select->Width();
    OpenChapters();
    const Ref<UI_StarNode> level = ShownNodes().front();
    level->SelectNode();
    StateManager::GoTo(ScreenState::LevelDetails, level->MyNodeData);
    Play(1);
    EXPECT_EQ(select->Width(), narrow + 100);
    StateManager::GoTo(ScreenState::Levels);
    Play(1);
    StateManager::GoTo(ScreenState::Zone);
    Play(1);
    EXPECT_EQ(select->Width(), narrow);
}

TEST_F(WorldMap, TheCollectCaptionsPopUpAgainAfterAQuickLoot) {
    OpenLateLobby();
    const Ref<Node> captions[] = {Find("doneLabelsObj"), Find("refreshLabelsObj")};
    Play(1);
    for (const Ref<Node>& caption : captions) ASSERT_EQ(caption->scale, Vec2(1, 1));
    UI_ZonePopup::Instance->FinishQuickLootOtherStore();
    // The early sample catches the captions while they are still growing; 0.5 seconds later they
    // must be back at exactly 1. The wait before the quick loot lets the lobby settle, so its
    // opening is not mistaken for this pop-up.
    Play(0.05f);
    for (const Ref<Node>& caption : captions) EXPECT_LT(caption->scale.x, 0.9f);
    Play(0.5f);
    for (const Ref<Node>& caption : captions) EXPECT_EQ(caption->scale, Vec2(1, 1));
}

TEST_F(WorldMap, TheRefreshPricePopsUpWhenWrittenAndOnlyChangesColourWithTheGems) {
    OpenLateLobby();
    OpenChapters();
    const Ref<UI_StarNode> level = ShownNodes().front();
    level->SelectNode();
    StateManager::GoTo(ScreenState::LevelDetails, level->MyNodeData);
    const Ref<Label> prices[] = {Find("refreshButton")->Child<Label>("price"),
                                 Find("refreshButton2")->Child<Label>("price")};
    // The sample follows the change of screen at once, because a longer wait would find the prices
    // at full size already.
    Play(0.05f);
    for (const Ref<Label>& price : prices) EXPECT_LT(price->scale.x, 0.9f);
    Play(0.5f);
    for (const Ref<Label>& price : prices) ASSERT_EQ(price->scale, Vec2(1, 1));

    // The scale is read after the same 0.05 seconds that showed it below 0.9 when the details
    // opened, so a second pop-up would be caught here.
    UserProfile::SetGems(0);
    Play(0.05f);
    for (const Ref<Label>& price : prices) {
        EXPECT_EQ(price->scale, Vec2(1, 1));
        EXPECT_EQ(price->color, Color::Red);
    }
}

TEST_F(WorldMap, AGiftClaimShowsTheDropAsTheProfileHasItWithoutBringingUpCollect) {
    const auto openDetails = [](const Ref<UI_StarNode>& level) {
        level->SelectNode();
        StateManager::GoTo(ScreenState::LevelDetails, level->MyNodeData);
        Play(1);
    };
    // Both passes open the lobby from the starting profile again, so the raid of the first does
    // not use up the drop the second needs.
    for (const bool looted : {true, false}) {
        OpenLateLobby();
        OpenChapters();
        // The search below returns an iterator into this vector, so it has to stay in a local for
        // the whole pass.
        const std::vector<Ref<UI_StarNode>> nodes = ShownNodes();
        const auto level = std::ranges::find_if(nodes, [](const Ref<UI_StarNode>& node) {
            return node->MyNodeData->StarProgress == 3 && node->MyNodeData->IsDropAvailable;
        });
        ASSERT_NE(level, nodes.end());
        openDetails(*level);
        if (looted) {
            // The raid is played until the collect button is up. The details are then left and
            // opened again before the call under test, so that the last checks can tell whether
            // that call brings the button back.
            Find("raidButton")->clicked.Raise();
            Play(2);
            Input::FeedPress({});
            Input::FeedRelease({});
            Play(3);
            ASSERT_EQ(Find("collectButtonNode")->Alpha(), 1);
            StateManager::GoTo(ScreenState::Levels);
            Play(1);
            openDetails(*level);
        }
        UI_ZonePopup::Instance->FinishQuickLootOtherStore();
        Play(0.5f);
        // After a raid the drop is spent, so refresh and the checkmark show in place of loot;
        // without one it is the other way round.
        EXPECT_EQ((*level)->MyNodeData->IsDropAvailable, !looted) << looted;
        EXPECT_EQ(Find("lootButtonNode")->Alpha(), looted ? 0 : 1) << looted;
        EXPECT_EQ(Find("refreshButtonNode")->Alpha(), looted ? 1 : 0) << looted;
        EXPECT_EQ(Find("dropCheckmark")->IsActiveInTree(), looted) << looted;
        EXPECT_EQ(Find("collectButtonNode")->Alpha(), 0) << looted;
        EXPECT_EQ(Find("backButton")->Alpha(), 1) << looted;
    }
}

TEST_F(WorldMap, TheCurrentLanguageIsMarkedBelowItsButtonAndFarScriptsAreLarger) {
    OpenLateLobby();
    StateManager::GoTo(ScreenState::Settings);
    Play(1);
    Find("languagesButton")->clicked.Raise();
    Play(1);
    const Ref<Node> current = Find("languageFader/" + ToString(LanguageManager::Language));
    // This is button minus highlight: the same x, and a y that is 8 greater for the button.
    const Vec2 drop = current->ScreenPosition() - Find("langButtonHighlight")->ScreenPosition();
    EXPECT_NEAR(drop.x, 0, 0.01f);
    EXPECT_NEAR(drop.y, 8, 0.01f);
    const float latin = Find("languageFader/Italian")->Child<Label>("caption")->fontSize;
    for (const char* far : {"ChineseSimplified", "ChineseTraditional", "Japanese", "Korean", "Russian"})
        EXPECT_GT(Find(std::string("languageFader/") + far)->Child<Label>("caption")->fontSize, latin) << far;
    EXPECT_EQ(Find("languageFader/English")->Child<Label>("caption")->fontSize, latin);
}

TEST_F(WorldMap, ExperienceFliesToTheLevelUpBarWhereverThePopupWasPut) {
    OpenLateLobby();
    const Ref<Node> nest = Scenes::Current().AddChild("nest");
    const Ref<Node> popup = PopupHelper::LoadPopup<Enums::Popups::XpLevelUpPopup>(nest);
    // The nest is moved after the popup was loaded into it, so a target worked out once at loading
    // would miss the bar.
    nest->position = {0, 120};
    Play(0.1f);
    EXPECT_EQ(UI_XpLevelUpPopup::XpTargetPos, popup->Child("bar")->WorldPosition());
}

} // namespace
