// The world map's side of the level details: the way in and out, the bottom bar's buttons, and quick loot.

#include "app/StateManager.h"
#include "app/lobby/UI_MainScreen.h"
#include "data/ColorList.h"
#include "data/Events.h"
#include "data/LanguageManager.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "data/tables/HeroDB.h"
#include "events/Gorvenne_PointConifg.h"
#include "fx/results/UI_ResultsPopup.h"
#include "heroes/collection/UI_HeroesPopup.h"
#include "heroes/team/UI_TeamPopup.h"
#include "map/UI_ChapterPage.h"
#include "map/UI_ZonePopup.h"
#include "map/prompts/UI_ConfirmationPopup.h"
#include "profile/BoolPrefs.h"
#include "profile/UserProfile.h"
#include "sdk/services/AnalyticsManager.h"
#include "town/StoreManager.h"

using Enums::ScreenState;

namespace {

/// The flag of the present campaign that says a hero was unlocked who did not fit into the deck.
std::string_view NewTeamKey() {
    // Each campaign keeps its own flag, so opening the team in one leaves the other's highlight
    // pending.
    return StateManager::DarkMode ? "newteam_dark" : "newteam";
}

/// With fewer, every hero is in the deck and there is nothing to choose.
constexpr int kHeroesForTeamChoice = 6;

bool InLevelDetails() {
    return StateManager::ScreenState == ScreenState::LevelDetails;
}

/// The item finder led here from a screen that the map does not lie under.
bool IsVisitFromElsewhere() {
    // Asks where the visit began, not which state came last. ItemDetails is not in the list; that
    // way in is handled by LoadLevelDetailFromItemPopup.
    const ScreenState origin = UI_MainScreen::StateOrigin;
    return origin == ScreenState::Team || origin == ScreenState::Stall || origin == ScreenState::Heroes ||
           origin == ScreenState::Arena;
}

/// Switched off and on, so that the entrance the layout gives it plays again.
void ReplayEntrances(const Ref<Node>& node) {
    node->SetActive(false);
    node->SetActive(true);
    for (const Ref<PropertyTween>& entrance : node->GetAll<PropertyTween>()) entrance->Restart();
}

} // namespace

// Handles both entering and leaving. On leaving, ScreenState already holds the state that comes
// next, and OnLevelDetailsLeft relies on that.
void UI_ZonePopup::OnLevelDetails(bool on, LevelNodePtr nodedata) {
    if (on) {
        mainScroller->scrollable = false;
        PlayVariedSfx(Enums::SoundClips::SlideSoft);
        teamButtonHighlight->SetActive(BoolPrefs::GetBool(NewTeamKey()));
        // The button is hidden by its alpha alone and stays active: five heroes give 0, six give
        // 1.
        teamButton->SetAlpha(HeroDB::GetHeroesUnlockedCount(StateManager::DarkMode) >= kHeroesForTeamChoice ? 1 : 0);

        const ScreenState previous = StateManager::PreviousState;
        // Entering and leaving share this one handle. Stopping it first keeps a HideLevelInfo
        // still under way from changing bars and buttons after the new entrance has set them.
        detailsTransition.Stop();
        // The way in from the item popup centres the map first, then does its own UpdateLevelInfo
        // and ToggleTeamScreen. The early return keeps those from running twice.
        if (nodedata && previous == ScreenState::ItemDetails) {
            detailsTransition = Run(LoadLevelDetailFromItemPopup(nodedata));
            return;
        }
        // Without nodedata the level chosen earlier stays selected, so the energy colours and the
        // price are refreshed by the two calls below in any case.
        if (nodedata) UpdateLevelInfo(*nodedata);
        CheckForEnergyLabelColor();
        UpdateRefreshPrice();
        detailsTransition = Run(ShowLevelInfo());
        if (previous == ScreenState::Team || previous == ScreenState::Shop || UI_HeroesPopup::Instance)
            FadeTo(fader, 1, 0.15f).Ease(Ease::InQuint);
    } else {
        OnLevelDetailsLeft();
    }

    if (IsVisitFromElsewhere()) {
        FadeTo(fader, on ? 1 : 0, 0.15f).Ease(Ease::InQuint);
        Run(ToggleTeamScreen(on));
    }
    if (on && UserProfile::IsDarkModeUnlocked()) UpdateSelectBG(false);
}

void UI_ZonePopup::OnLevelDetailsLeft() {
    LootClicked = false;
    // Does nothing unless the collect button is showing. The price update inside it stops at its
    // own check, because the state has already changed.
    ToggleCollectButton(false, false);
    detailsTransition.Stop();
    switch (StateManager::ScreenState) {
    case ScreenState::Levels: detailsTransition = Run(HideLevelInfo()); break;
    case ScreenState::HeroDetails: Slide(bottomBar, kBarPosOutY, 0.15f, Ease::InQuart); break;
    case ScreenState::Shop: FadeTo(fader, 0, 0.15f).Ease(Ease::InQuint); break;
    case ScreenState::Team:
        teamButtonHighlight->SetActive(false);
        // Opening the team uses the flag up, so the highlight stays off on the next visit until
        // the flag is set again.
        if (BoolPrefs::GetBool(NewTeamKey())) BoolPrefs::SetBool(NewTeamKey(), false);
        break;
    default: break;
    }
}

void UI_ZonePopup::OnTeamClicked() {
    if (InLevelDetails()) StateManager::GoTo(ScreenState::Team);
}

void UI_ZonePopup::OnTeam(bool on) {
    // When the team closes towards any state but the level details, the bar is left to whoever
    // handles that state.
    if (on || InLevelDetails()) Slide(bottomBar, on ? kBarPosOutY : kBarPosY, 0.25f, Ease::OutExpo);
}

void UI_ZonePopup::UpdateLevelInfo(const LevelNodeData& nodedata) {
    // Must be set before the calls below, which compare the player's energy with this level's
    // cost. RequireEnergy reads it as well.
    SelectedLevelData = nodedata.MyLevelData;
    // Both indexes count from zero: LevelIndex 0 in ChapterIndex 2 passes 1 and 3 to the text.
    LevelInfoSubLabels->SetText(
        LanguageManager::Get("level_level", {nodedata.LevelIndex + 1, nodedata.ChapterIndex + 1}));
    Core::RenameLabelArray(energyCostLabels, std::to_string(SelectedLevelData->EnergyCost));
    CheckForEnergyLabelColor();
    UpdateRefreshPrice();
}

void UI_ZonePopup::CheckForEnergyLabelColor() {
    if (!InLevelDetails() || !SelectedLevelData) return;
    // Having exactly the cost is enough: 5 energy pays for a level that costs 5. RequireEnergy
    // compares the same way.
    const bool affordable = UserProfile::Energy() >= SelectedLevelData->EnergyCost;
    for (const Ref<Label>& label : energyCostLabels)
        label->color = affordable ? ColorList::EnergyFontColor : Color::Red;
    playButton->SetActive(affordable);
    playHideButton->SetActive(!affordable);
}

void UI_ZonePopup::UpdateRefreshPrice() {
    // ToggleCollectButton can call this 0.1 seconds late, when the player may already have left
    // the details.
    if (!InLevelDetails()) return;
    for (const Ref<Label>& label : gemCostLabels) {
        label->SetText(std::to_string(Tuning::GetRefreshLootCost()));
        ReplayEntrances(label);
    }
    CheckForGemLabelColor();
}

void UI_ZonePopup::CheckForGemLabelColor() {
    if (!InLevelDetails()) return;
    const bool affordable = UserProfile::Gems() >= Tuning::GetRefreshLootCost();
    for (const Ref<Label>& label : gemCostLabels) label->color = affordable ? ColorList::GemFontColor : Color::Red;
}

/// A level with three stars is looted; any other is fought.
void UI_ZonePopup::ShowLevelButtons() {
    // Picks one of two groups, RaidNode or TeamBtsNode. SelectBtNode belongs to the chapter view
    // and comes back at the end of HideLevelInfo.
    const bool quickLoot = UserProfile::GetCurrentLevelProgress()->IsQuickLoot();
    SetAlphaNow(RaidNode, quickLoot ? 1 : 0);
    SetAlphaNow(TeamBtsNode, quickLoot ? 0 : 1);
    SetAlphaNow(SelectBtNode, 0);
    SetAlphaNow(LockedNode, 0);
}

// Runs in three beats: the map's parts move away, the level panel fades in after 0.1 seconds, and
// the bottom bar follows 0.1 seconds later.
Sequence UI_ZonePopup::ShowLevelInfo() {
    co_await NextFrame();
    Slide(tray, kTrayPosYOut, 0.2f, Ease::OutQuint);
    chapterScroller->scrollable = false;
    FadeTo(levelSelectLabel, 0, 0.1f);
    Slide(FocusedIsland().title, TopTitlePosY(), 0.6f, Ease::OutQuart);
    Slide(FocusedIsland().moverY, kIslandPosUpY, 0.25f, Ease::OutQuart);
    ShowLevelButtons();
    FadeTo(ChaptersFader, 0, 0.15f);
    SetAlphaNow(LevelinfoFader, 0);
    // Both bars rest at kBarPosY. This one needs 0.15 seconds to leave and the other starts after
    // 0.2, so they do not cross.
    Slide(returnBar, kBarPosOutY, 0.15f, Ease::InExpo);
    co_await Seconds(0.1f);

    FadeTo(LevelinfoFader, 1, 0.1f);
    // The start is reckoned from the stored resting place, not from the present position, so
    // repeated visits do not add up to a drift.
    LevelinfoFader->position.y = levelInfoPosY + 40;
    Slide(LevelinfoFader, levelInfoPosY, 0.3f, Ease::OutQuint);
    co_await Seconds(0.1f);

    Slide(bottomBar, kBarPosY, 0.23f, Ease::InOutBack);
}

Sequence UI_ZonePopup::HideLevelInfo() {
    // Gives up as soon as the player has gone on to the islands, which have their own use for the same bars.
    const auto hasLeft = [] { return StateManager::ScreenState != ScreenState::Levels; };
    co_await NextFrame();
    for (const Ref<UI_ChapterPage>& page : allChapters)
        if (page->IsActiveInTree()) page->RefreshLevels();
    Slide(tray, kTrayChapterPosY, 0.2f, Ease::OutQuint);
    chapterScroller->scrollable = true;
    FadeTo(levelSelectLabel, 1, 0.1f);
    Slide(FocusedIsland().title, ChapterTitlePosY(), 0.25f, Ease::InOutQuint);
    // The island stays raised, because the chapter view that follows holds it at the same height.
    Slide(FocusedIsland().moverY, kIslandPosUpY, 0.2f, Ease::OutBack);
    Slide(bottomBar, kBarPosOutY, 0.15f, Ease::InQuart);
    FadeTo(LevelinfoFader, 0, 0.1f);
    co_await Seconds(0.1f);

    // The state is checked again after each wait. If the player has gone on, the pages and the
    // return bar are left as the next view wants them.
    if (!hasLeft()) FadeTo(ChaptersFader, 1, 0.15f);
    co_await Seconds(0.1f);

    if (!hasLeft()) Slide(returnBar, kBarPosY, 0.35f, Ease::InOutExpo);
    // The bottom bar's slide out takes 0.15 seconds and 0.2 have passed, so the groups change over
    // once it has gone. This happens even if the player has left.
    SetAlphaNow(RaidNode, 0);
    SetAlphaNow(TeamBtsNode, 0);
    SetAlphaNow(SelectBtNode, 1);
}

Sequence UI_ZonePopup::LoadLevelDetailFromItemPopup(LevelNodePtr nodedata) {
    // Has to come first, since the loop below spares the focused island and hides the others.
    CentreOn(nodedata->Stage, true);
    for (const Ref<MapIsland>& island : islands)
        if (island != &FocusedIsland()) island->Place(kIslandPosY, 0);
    UpdateLevelInfo(*nodedata);
    co_await Seconds(0.1f);

    FadeTo(fader, 1, 0.15f).Ease(Ease::InQuint);
    Run(ToggleTeamScreen(true));
    // Awaited, so that detailsTransition stands for the whole entrance and not just for the
    // centring.
    co_await ShowLevelInfo();
}

// Puts the map straight into the level details when it opens from the item popup. OnZonePopup has
// just released the main scroller, so it is locked again here.
void UI_ZonePopup::LoadLevelDetailsDirectly() {
    mainScroller->scrollable = chapterScroller->scrollable = false;
    SetAlphaNow(stageTitle, 0);
    SetAlphaNow(ChaptersFader, 0);
    ShowOnOffMainObjs(false);
    ShowLevelButtons();

    MapIsland& island = FocusedIsland();
    Slide(island.moverY, kIslandPosUpY, 0.7f, Ease::OutBack);
    // OnZonePopup has just started fading this sprite to full. That tween has to go, or it would
    // work against the dim fade below.
    Tweens::Kill(island.sprite, Channel::Color);
    Fade(island.sprite, 0, 0.1f, 1).Ease(Ease::InQuad);
    island.title->position.y = TopTitlePosY() + 400;
    Slide(island.title, TopTitlePosY(), 0.6f, Ease::OutQuad);

    Fade(LevelinfoFader, 0, 1, 0.2f);
    LevelinfoFader->position.y = levelInfoPosY + 50;
    Slide(LevelinfoFader, levelInfoPosY, 0.7f, Ease::OutQuint);
    returnBar->position.y = bottomBar->position.y = kBarPosOutY;
    Slide(bottomBar, kBarPosY, 0.5f, Ease::OutBack);
}

Sequence UI_ZonePopup::ToggleTeamScreen(bool on) {
    SetAlphaNow(stageTitle, on ? 0 : 1);
    Tweens::Kill(returnBar);
    // The slide is killed first, or it would carry the bar back from the place set here.
    returnBar->position.y = kBarPosOutY;
    // Switching off does not bring these objects back; MoveForChapters and ResetToIslandView do
    // that.
    if (on) ShowOnOffMainObjs(false);
    co_await NextFrame();

    Slide(FocusedIsland().moverY, on ? kIslandPosUpY : kIslandPosY, 0.3f, Ease::OutBack);
    Tweens::Kill(FocusedIsland().sprite, Channel::Color);
    FadeTo(FocusedIsland().sprite, on ? 0.5f : 1, 0.1f);
}

// Needs a selected level, so callers check for the level details first. It takes no energy, but
// opens the out-of-energy popup when it returns false.
bool UI_ZonePopup::RequireEnergy() {
    if (UserProfile::Energy() >= SelectedLevelData->EnergyCost) return true;
    UI_ConfirmationPopup::Instance->LaunchOutOfEnergy({});
    return false;
}

void UI_ZonePopup::OnLootClicked() {
    // The order matters: LootClicked is tested before RequireEnergy, so a repeated tap during a
    // raid does not bring up the energy popup.
    if (!InLevelDetails() || LootClicked || !RequireEnergy()) return;
    LootClicked = true;
    QuickLoot();
}

void UI_ZonePopup::QuickLoot() {
    if (const Ref<UI_ResultsPopup> results = UI_ResultsPopup::Instance)
        results->DestroyMyself();
    else
        LevelInfo->HideFairy();
    AnalyticsManager::ReportQuickLootAnalytics();
    // The results show over the level, whose state stays. Without them nothing is paid, and the raid can be tried
    // again.
    if (!LoadPopup<Enums::Popups::ResultsPopup>()) {
        // Releases the button; otherwise it would stay blocked until the player left the level.
        LootClicked = false;
        return;
    }
    Events::Instance->UI_LAUNCH_RESULTS(true);
}

void UI_ZonePopup::FinishQuickLoot() {
    // The collect button belongs to the level details, while the refresh below also serves a raid
    // that ends under another screen.
    if (InLevelDetails()) ToggleCollectButton(true, false);
    FinishQuickLootOtherStore();
}

void UI_ZonePopup::FinishQuickLootOtherStore() {
    LootClicked = false;
    LevelInfo->FinishQuickLoot();
    Events::Instance->UI_QUICKLOOT_REFRESH();
    if (StoreManager::Instance) StoreManager::Instance->RefreshAllStatus();
    if (UI_TeamPopup::Instance) UI_TeamPopup::Instance->RefreshAllStatus(false);
    for (const Ref<Node>& labels : {doneLabelsObj, refreshLabelsObj}) ReplayEntrances(labels);
}

void UI_ZonePopup::RefreshLoot() {
    // A drop that is there already is not sold again, which also makes a double tap harmless.
    if (!InLevelDetails() || UserProfile::GetCurrentLevelProgress()->DropAvailable) return;
    // Read once, before the refresh is counted, so that the check, the charge and the report all
    // use the same amount.
    const int price = Tuning::GetRefreshLootCost();
    if (UserProfile::Gems() < price) return UI_ConfirmationPopup::Instance->LaunchOutOfGems();

    Gorvenne_PointConifg::Report(Gorvenne_PointConifg::PointConifgEnum::Gorvenne_Skip);
    UserProfile::SetGems(UserProfile::Gems() - price);
    UserProfile::AddToLootRefreshCounter();
    LevelInfo->Run(LevelInfo->RefreshLoot());
    if (UI_StarNode::SelectedNode) UI_StarNode::SelectedNode->UpdateNodeStatus(true);
    ToggleCollectButton(false, true);
    AnalyticsManager::ReportLootRefresh(price);
}

/// This button appears under the finger that has just been tapping the chest, so it asks before it charges.
void UI_ZonePopup::RefreshLootSecondary() {
    // The first tap shows the confirmation and a later one buys. Taps within half a second are
    // ignored: one after 0.2 seconds does nothing, one after 0.6 goes through to RefreshLoot.
    if (!InLevelDetails() || refreshwait.IsRunning()) return;
    refreshToConfirm = !refreshToConfirm;
    Tweens::Complete(refreshConfirmation);
    FadeTo(refreshConfirmation, refreshToConfirm ? 1 : 0, 0.2f);
    if (!refreshToConfirm) return RefreshLoot();

    PunchScale(refreshConfirmation, 0.1f, 0.3f, 4, 0.4f);
    // The callback is empty because the timer serves just as the lock that IsRunning tests above.
    refreshwait = After(0.5f, [] {});
}

void UI_ZonePopup::ResetRefreshConfirmation() {
    refreshToConfirm = false;
    // Without this, a wait left over from the last offer would swallow the first tap on the next
    // one.
    refreshwait.Stop();
    Tweens::Complete(refreshConfirmation);
    refreshConfirmation->SetAlpha(0);
}

void UI_ZonePopup::ToggleCollectButton(bool on, bool anim) {
    // Stores the new value and compares the old one. A call that changes nothing leaves the
    // confirmation, the groups and the price alone.
    if (std::exchange(_colToggle, on) == on) return;
    ResetRefreshConfirmation();
    for (const auto& [group, shown] : {std::pair(RaidNode, !on), {backButton, !on}, {collectButtonNode, on}}) {
        // The flag becomes an alpha of 0 or 1. When animated, the group is first set to the alpha
        // it has, and the fade goes on from there.
        SetAlphaNow(group, anim ? group->Alpha() : shown);
        if (anim) FadeTo(group, shown, 0.1f).Ease(Ease::InExpo);
    }
    if (anim)
        After(0.1f, [this] { UpdateRefreshPrice(); });
    else
        UpdateRefreshPrice();
}

void UI_ZonePopup::OnCollectClicked() {
    if (!_colToggle) return;
    ToggleCollectButton(false, true);
    BackClicked();
    // ToggleCollectButton has just begun to fade this group in again. The player is leaving the
    // level, so it is hidden, and that has to come after the toggle.
    SetAlphaNow(RaidNode, 0);
}
