// How the world map comes and goes with the screen states, and its way from the islands to the chapter pages.

#include "app/SceneIndex.h"
#include "app/StateManager.h"
#include "app/lobby/UI_MainScreen.h"
#include "battle/fight/LevelManager.h"
#include "data/Sounds.h"
#include "heroes/collection/UI_HeroesPopup.h"
#include "heroes/items/UI_ItemPopup.h"
#include "heroes/team/UI_TeamPopup.h"
#include "map/UI_ChapterPage.h"
#include "map/UI_ZonePopup.h"
#include "profile/UserProfile.h"

using Enums::ScreenState;
using Enums::SoundClips;
using Enums::StageType;

namespace {

// Where the label waits while the chapter pages are closed.
constexpr float kLevelSelectHiddenY = -400;

} // namespace

// One button with two meanings: on the islands it opens the chapters, in the level details it
// starts the battle.
void UI_ZonePopup::MainClicked() {
    if (StateManager::ScreenState == ScreenState::Zone) {
        // Set even for a locked stage, which then goes no further.
        LevelManager::CurrentStage = FocusedStage;
        if (IsUnlocked(FocusedStage)) StateManager::GoTo(ScreenState::Levels);
    } else if (StateManager::ScreenState == ScreenState::LevelDetails && RequireEnergy()) {
        // The energy is checked on the way here, not taken.
        Run(LoadLevel());
    }
}

void UI_ZonePopup::ReturnClicked() {
    if (StateManager::ScreenState != ScreenState::Levels) return;
    PlayVariedSfx(SoundClips::SlideSoftReverse);
    StateManager::GoTo(ScreenState::Zone);
}

void UI_ZonePopup::BackClicked() {
    // Set while the intro plays and once a battle is loading, so that the player cannot leave
    // halfway through either.
    if (clicked) return;
    if (StateManager::ScreenState == ScreenState::Zone)
        StateManager::GoTo(ScreenState::MainLobby);
    else if (StateManager::ScreenState == ScreenState::LevelDetails)
        LeaveLevelDetails();
    PlayVariedSfx(SoundClips::SlideSoftReverse);
}

/// Back to wherever the player came from.
void UI_ZonePopup::LeaveLevelDetails() {
    // The origin of the whole visit decides, not the previous state, which may be a detour such as
    // the shop or the team.
    switch (UI_MainScreen::StateOrigin) {
    case ScreenState::Zone:
        // The two differ when the item popup has led to a level of another stage. The saved stage
        // must be back in focus before the chapter pages take over.
        if (SavedStageFromItemPopup != FocusedStage) ResetIslandsAndAll();
        return StateManager::GoTo(ScreenState::Levels);
    case ScreenState::ItemDetails:
        if (UI_ItemPopup::BubbleScreenWasLoaded && UI_ItemPopup::LevelDrop != Enums::LevelDrop::None) {
            // The state changes first, because ResetIslandsAndAll reads it to tell a return to the
            // lobby from a return to the chapters.
            StateManager::GoTo(ScreenState::MainLobby);
            if (UI_TeamPopup::Instance) UI_TeamPopup::Instance->ForceTeamBlackout(true);
            ForceSceneOutro();
            return ResetIslandsAndAll();
        }
        [[fallthrough]];
    case ScreenState::Team:
    case ScreenState::Stall:
    case ScreenState::Heroes:
    case ScreenState::Arena: return StateManager::GoTo(ScreenState::ItemDetails, UI_ItemPopup::LevelDrop);
    default:
        // The way back has been forgotten, which must not leave the player stranded.
        StateManager::GoTo(ScreenState::MainLobby);
        ForceSceneOutro();
        return ResetIslandsAndAll();
    }
}

// Also called on leaving, when ScreenState already names the next state. The islands are reset
// just for the way to the lobby; other views still need them as they are.
void UI_ZonePopup::OnZonePopup(bool on) {
    const bool toLobby = StateManager::ScreenState == ScreenState::MainLobby;
    if (toLobby) {
        ResetIslandsAndAll();
        Run(AnimateOutro());
        PlayVariedSfx(SoundClips::SlideSoftReverse);
    }
    mainScroller->scrollable = on;
    ToggleIslandsColliders(on);
    if (!on) return;

    UpdateSelectBG(true);
    for (const Ref<MapIsland>& island : islands) {
        // A fade still under way is finished first, so that it does not compete with the new one.
        Tweens::Complete(island->sprite);
        FadeTo(island->sprite, 1, 0.2f).Ease(Ease::OutQuart);
    }
    // The previous state picks the entrance: a full intro from the lobby, the level itself from
    // the item popup, or closing the pages from the chapters. From any other state the map keeps
    // its arrangement.
    if (StateManager::PreviousState == ScreenState::MainLobby) {
        PlayVariedSfx(SoundClips::SlideSoft);
        Run(AnimateIntro());
    } else if (StateManager::PreviousState == ScreenState::ItemDetails) {
        LoadLevelDetailsDirectly();
    } else if (StateManager::PreviousState == ScreenState::Levels) {
        UpdateTrayNode(ToInt(FocusedStage));
        ShowFocusedStageButton();
        Run(ShowChapters(false));
    }
}

void UI_ZonePopup::OnLevels(bool on) {
    if (on) {
        // Remembers the stage whose pages are open, so that LeaveLevelDetails can find its way
        // back after a detour to another stage.
        SavedStageFromItemPopup = FocusedStage;
        Run(ShowChapters(true));
    }
    // There is one chapter fewer than there are stages; the remaining dots stay in the middle.
    trayNodes.back()->SetActive(!on);
    // Hiding the last dot leaves the row off centre by half a gap: with dots 40 apart the parent
    // moves by 20.
    trayNodes.back()->Parent()->position.x = on ? (trayNodes[1]->position.x - trayNodes[0]->position.x) / 2 : 0;
}

void UI_ZonePopup::OnShopOrChests(bool on) {
    if (!on) return;
    FadeTo(fader, 0, 0.2f);
    // Coming from a level, the map stays set up underneath, and OnLevelDetails fades it in again
    // on return.
    if (StateManager::PreviousState == ScreenState::LevelDetails) return;
    Run(AnimateOutro());
    // Closes the pages if they are open; otherwise ShowChapters returns at once.
    Run(ShowChapters(false));
}

void UI_ZonePopup::OnAmulets(bool on) {
    // While the heroes popup exists, the map leaves its fader alone.
    if (UI_HeroesPopup::Instance) return;
    if (on)
        SetAlphaNow(fader, 0);
    else if (StateManager::ScreenState == ScreenState::HeroDetails && introState)
        SetAlphaNow(fader, 1);
}

void UI_ZonePopup::OnHeroDetails(bool on) {
    if (!on && StateManager::ScreenState == ScreenState::Shop) Run(AnimateOutro());
}

void UI_ZonePopup::OnItemDetails(bool on, Enums::LevelDrop drop) {
    if (!on && drop == Enums::LevelDrop::None && StateManager::ScreenState == ScreenState::MainLobby) ForceSceneOutro();
}

/// Whichever way the player took to the lobby, the map must not stay over it.
void UI_ZonePopup::OnLobby(bool on) {
    if (!on) return;
    // The fade is left out in one case, when the map was in and the player came straight from it,
    // because OnZonePopup runs AnimateOutro for that. The exchange clears introState either way.
    if (!std::exchange(introState, false) || StateManager::PreviousState != ScreenState::Zone) FadeTo(fader, 0, 0.1f);
}

void UI_ZonePopup::ForceSceneOutro() {
    Run(AnimateOutro());
    // Fades here as well, because AnimateOutro does nothing when introState is already false.
    FadeTo(fader, 0, 0.15f).Ease(Ease::InQuint);
    FadeTo(LevelinfoFader, 0, 0.1f);
}

void UI_ZonePopup::NodeClickedFromItemPopup(LevelNodePtr data) {
    for (int i = 0; i < std::ssize(islands); ++i)
        if (StageType{i} != data->Stage) islands[i]->Place(kIslandPosY, 0);
    // The chapter pages, if they lie underneath, stay those of the stage that was saved on entering them.
    if (!chaptersState) SavedStageFromItemPopup = FocusedStage;
    // Comes after the line that saves FocusedStage, which would otherwise save the new stage and
    // lose the way back.
    FocusedStage = LevelManager::CurrentStage = data->Stage;
}

void UI_ZonePopup::ResetIslandsAndAll() {
    LevelManager::CurrentStage = SavedStageFromItemPopup;
    // Centred before the loop, which uses FocusedStage to decide which island is raised.
    CentreOn(SavedStageFromItemPopup, false);

    const bool inLobby = StateManager::ScreenState == ScreenState::MainLobby;
    if (inLobby) SetAlphaNow(stageTitle, 1);
    for (int i = 0; i < std::ssize(islands); ++i) {
        MapIsland& island = *islands[i];
        const bool raised = !inLobby && StageType{i} == FocusedStage;
        // In the lobby all islands rest low and visible. Elsewhere the focused one is raised and
        // visible and the others are low with an alpha of 0.
        island.Place(raised ? kIslandPosUpY : kIslandPosY, inLobby || raised ? 1 : 0);
        island.enemiesFader->SetAlpha(IsUnlocked(StageType{i}) ? 1 : 0);
        // A title still sliding would leave its resting place again after the next line.
        Tweens::Kill(island.title);
        island.title->position.y = island.titleRestY;
    }
}

/// The shop and the item finder can lead to the lobby from any of the map's views, so a visit sets all of it anew.
void UI_ZonePopup::ResetToIslandView() {
    // Written directly, without the closing animation. The next ShowChapters(true) then counts as
    // a change and is carried out.
    chaptersState = false;
    detailsTransition.Stop();
    chapterScroller->scrollable = false;
    for (const Ref<Node>& hidden :
         {RaidNode, TeamBtsNode, collectButtonNode, LevelinfoFader, ChaptersFader, levelSelectLabel, teamBlackout})
        SetAlphaNow(hidden, 0);
    SetAlphaNow(stageTitle, 1);
    ShowOnOffMainObjs(true);

    // Running slides are killed before the positions are set, or they would move the bars and the
    // tray away again.
    for (const Ref<Node>& mover : {bottomBar, returnBar, tray}) Tweens::Kill(mover, Channel::Transform);
    bottomBar->position.y = returnBar->position.y = kBarPosOutY;
    tray->position.y = TrayStagePosY();
    levelSelectLabel->position.y = kLevelSelectHiddenY;
    for (const Ref<MapIsland>& island : islands) {
        island->Place(kIslandPosY, 1);
        island->enemiesFader->SetAlpha(1);
        Tweens::Kill(island->title);
        island->title->position.y = island->titleRestY;
    }
}

void UI_ZonePopup::ShowOnOffMainObjs(bool shown) {
    for (const Ref<Node>& node : OnOffMainObjs) node->SetActive(shown);
}

Sequence UI_ZonePopup::AnimateIntro() {
    // With the map already in, playing this again would reset the view under the player.
    if (introState) co_return;
    clicked = true;
    ShowCampaign();
    ResetToIslandView();
    // Kept before the anchor is lowered by 300, as it is the height the anchor returns to further
    // down.
    const float anchorY = bottomAnchor->position.y;
    bottomAnchor->position.y -= 300;
    co_await NextFrame();

    Run(FlashScreen(0.6f));
    FadeTo(fader, 1, 0.1f);
    // Kept between 1 and the number of islands, so the index below is valid: no unlocked stage
    // gives island 0, three give island 2.
    const size_t open = std::clamp<size_t>(UserProfile::UnlockedStages().size(), 1, islands.size());
    CentreOn(StageType{static_cast<int>(open) - 1}, true);
    MapIsland& island = FocusedIsland();
    island.title->position.y += 400;
    Slide(island.title, island.titleRestY, 0.65f, Ease::OutBack);
    co_await Seconds(0.1f);

    Tweens::Complete(scalerMoveable);
    scalerMoveable->position.x = -100;
    MoveX(scalerMoveable, 0, 0.7f).Ease(Ease::OutElastic);
    co_await Seconds(0.1f);

    MoveY(bottomAnchor, anchorY, 0.2f).Ease(Ease::OutExpo);
    co_await Seconds(0.1f);

    // More than 0.3 seconds have passed, and the player may be in another state with its own use
    // for the bar.
    if (StateManager::ScreenState == ScreenState::Zone) Slide(bottomBar, kBarPosY, 0.25f, Ease::OutExpo);
    clicked = false;
    // Set last: from here on AnimateOutro has something to undo.
    introState = true;
}

Sequence UI_ZonePopup::AnimateOutro() {
    if (!introState) co_return;
    co_await NextFrame();
    FadeTo(fader, 0, 0.1f);
    Slide(bottomBar, kBarPosOutY, 0.45f, Ease::OutExpo);
    introState = false;
}

Sequence UI_ZonePopup::FlashScreen(float duration) {
    SetAlphaNow(whiteFlash, 1);
    co_await NextFrame();
    // One frame went by at full white, so it is taken off the fade: 0.6 seconds with a frame of
    // 0.02 leaves 0.58.
    FadeTo(whiteFlash, 0, duration - Time::Delta).Ease(Ease::InQuad);
}

Sequence UI_ZonePopup::ShowChapters(bool state) {
    // Calls that repeat the present state end here, so several handlers can ask for the same view
    // without restarting its movement.
    if (std::exchange(chaptersState, state) == state) co_return;
    co_await NextFrame();
    // The pages are filled a frame before MoveForChapters starts to fade them in.
    if (state) FillChapters();
    chapterScroller->scrollable = state;
    co_await NextFrame();
    MoveForChapters(state);
}

/// Opens on the last chapter that is unlocked or ready to be.
void UI_ZonePopup::FillChapters() {
    const int pages = static_cast<int>(allChapters.size());
    int opening = UserProfile::GetChapterProgress(FocusedStage, Enums::ModeType::Current);
    for (int i = 0; i < pages; ++i) {
        allChapters[i]->ShowChapter(FocusedStage, i);
        // The last page that is ready wins over the progress: with progress 2 and page 3 ready,
        // page 3 opens.
        if (allChapters[i]->ReadyToUnlock()) opening = i;
    }
    // The progress can lie past the last page: with five pages, a progress of 5 opens page 4.
    const Ref<UI_ChapterPage> page = allChapters[std::min(opening, pages - 1)];
    // Taken before CenterOn, which may change the selection. A page that is already centred is no
    // change for the centerer, so its update is called by hand.
    const bool isCentred = page == selectedChapter;
    chapterCenterer->CenterOn(page);
    if (isCentred) UpdateCenteredChapter(NodeArg(page));
    page->HighlightPage();
}

void UI_ZonePopup::MoveForChapters(bool state) {
    ShowOnOffMainObjs(!state);
    Slide(tray, state ? kTrayChapterPosY : TrayStagePosY(), 0.25f, Ease::OutQuad);
    SetAlphaNow(stageTitle, state ? 0 : 1);
    FadeTo(teamBlackout, state ? 0.4f : 0, 0.5f);
    // The two bars share one resting place, so one leaves in 0.15 seconds while the other takes
    // longer to arrive.
    Slide(state ? bottomBar : returnBar, kBarPosOutY, 0.15f, Ease::InQuart);
    Slide(state ? returnBar : bottomBar, kBarPosY, 0.43f, Ease::InOutBack);
    Fade(ChaptersFader, state ? 0 : 1, state ? 1 : 0, 0.15f);

    MapIsland& focused = FocusedIsland();
    for (const Ref<MapIsland>& island : islands) {
        if (island == &focused) continue;
        // Passes the sprite's present alpha back in, so the island drops to its resting height
        // without a jump in brightness.
        island->Place(kIslandPosY, island->sprite->Alpha());
        FadeTo(island->sprite, state ? 0 : 1, 0.2f);
    }
    FadeTo(focused.sprite, state ? 0.45f : 1, 0.2f).Ease(Ease::OutQuart);
    Slide(focused.moverY, state ? kIslandPosUpY : kIslandPosY, 0.5f, Ease::OutBack);
    focused.enemiesFader->SetAlpha(state ? 0 : 1);
    Slide(focused.title, state ? ChapterTitlePosY() : focused.titleRestY, 0.3f, Ease::OutBack);

    // Scales with the screen height and cuts towards zero: if the bracket comes to 501, the
    // product is -405.81, which becomes -405 and then -410.
    const int captionY = TruncateToInt((Screen::Height() / 2 - kTopChapterBG) * -0.81f) - 5;
    SetAlphaNow(levelSelectLabel, state ? 1 : 0);
    Slide(levelSelectLabel, state ? captionY : kLevelSelectHiddenY, 0.25f, Ease::OutQuart);
}

Sequence UI_ZonePopup::LoadLevel() {
    // Not cleared again here, so BackClicked stays blocked until the battle scene takes over.
    clicked = true;
    PlayVariedSfx(SoundClips::StarUpdate);
    Tweens::Complete(mainBlackout);
    co_await FadeTo(mainBlackout, 1, 0.2f).Ease(Ease::InQuart);
    // Finishes whatever is still moving before the scene changes, once the screen has gone dark.
    Tweens::CompleteAll();
    Scenes::Load(SceneIndex::kBattle);
}
