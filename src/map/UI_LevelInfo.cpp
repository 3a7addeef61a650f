/*
 * Fills the level details panel from the current level's saved progress and keeps it in step with
 * the drop. Each opening of the details runs UpdateLevelInfoVisuals, which sets the static quick
 * loot fields first because the later drawing steps read them. A taken drop starts a countdown
 * sequence, whose end resets the loot timer and runs the same redraw. FinishQuickLoot and
 * RefreshLoot change only the parts that a claim or a renewal affects.
 */
#include "map/UI_LevelInfo.h"

#include "app/StateManager.h"
#include "battle/fight/LevelManager.h"
#include "data/ColorList.h"
#include "data/Core.h"
#include "data/Events.h"
#include "data/LanguageManager.h"
#include "data/Tuning.h"
#include "fx/results/UI_ResultsPopup.h"
#include "heroes/collection/UI_AmuletPopup.h"
#include "map/UI_StarNode.h"
#include "map/UI_ZonePopup.h"
#include "profile/UserProfile.h"

REGISTER_COMPONENT(UI_LevelInfo);

namespace {

constexpr Color kTakenDropColor{0.5f, 0.5f, 0.5f, 0.5f};

bool InLevelDetails() {
    return StateManager::ScreenState == Enums::ScreenState::LevelDetails;
}

} // namespace

void UI_LevelInfo::Start() {
    // Both buttons are looked up from the zone popup's node, as they are not under this panel.
    // ToggleRaidUI dereferences them, so they are set before any event can reach it.
    const Node& map = GetNode().GetAbove<UI_ZonePopup>()->GetNode();
    lootButtonNode = map.Child("lootButtonNode");
    refreshButtonNode = map.Child("refreshButtonNode");
    Events::Instance->UI_On_LevelDetails.Subscribe(this, [this](bool on, LevelNodePtr) { OnLevelDetails(on); });
    Events::Instance->UI_On_DarkMode.Subscribe(this, &UI_LevelInfo::OnDarkMode);
    ToggleFairy(false);
    OnDarkMode(StateManager::DarkMode);
}

void UI_LevelInfo::OnLevelDetails(bool on) {
    if (!on) return;
    UpdateLevelInfoVisuals();
    if (UI_AmuletPopup::Instance) UI_AmuletPopup::Instance->Destroy();
    // UpdateSelectBG takes width off the button only if dark mode is unlocked, so otherwise there
    // is nothing to give back.
    if (UserProfile::IsDarkModeUnlocked()) UI_ZonePopup::Instance->UpdateSelectBG(false);
}

void UI_LevelInfo::OnDarkMode(bool isDark) {
    scenery->SetAtlas(isDark ? "bannerAtlasDark" : "bannerAtlas");
    Child("chestGoods")->SetActive(!isDark);
    Child("chestGoodsDark")->SetActive(isDark);
    for (const Ref<Sprite>& frame : {background, raidBg})
        frame->SetSprite(isDark ? "StoneBGframeDark" : "StoneBGframe");
}

void UI_LevelInfo::UpdateLevelInfoVisuals() {
    // A copy, so the whole redraw works from one state of the progress. The current level must
    // already be chosen.
    const UserProfile::LevelProgress progress = *UserProfile::GetCurrentLevelProgress();
    // Set before ShowEnemies, which picks its row by this flag.
    IsQuickLoot = progress.IsQuickLoot();
    QuickLootItemsPos = quickLootPositioner->WorldPosition();
    scenery->SetSprite(fmt::format("banner_{:02}", ToInt(LevelManager::CurrentStage)));
    ShowEnemies(progress.DropAvailable);
    ShowStars(progress.Stars);
    dropIcon->ShowAtNativeSize(UI_StarNode::DropSpriteName(*LevelDB::GetCurrentSubLevel()));

    // A fade still running from HideFairy or RefreshLoot would overwrite the alphas set below.
    for (const Ref<Node>& part : {quicklootNode, rewardsNode, detailsNode, timerFader}) Tweens::Kill(part);
    quicklootNode->SetAlpha(IsQuickLoot ? 1 : 0);
    rewardsNode->SetAlpha(0);
    detailsNode->SetAlpha(1);
    timerFader->SetAlpha(0);
    ToggleRaidUI(progress.DropAvailable);
    if (!progress.DropAvailable) ShowRefreshTimer();
    ToggleFairy(IsQuickLoot);
}

void UI_LevelInfo::ShowEnemies(bool dropAvailable) {
    const EnemyCounts families = LevelDB::GetEnemyList(LevelManager::CurrentStage, LevelManager::CurrentLevelIndex);
    CurrentEnemyList = families;
    // Only the shared list is multiplied. The ordinary row further down is handed the unmultiplied
    // `families`.
    if (StateManager::IsDarkBattle())
        for (auto& [family, count] : CurrentEnemyList) count *= Tuning::DarkModeEnergyMultiplier;

    // Tested before the boss, so a boss level with three stars shows its families and not the
    // boss.
    if (IsQuickLoot) {
        enemies->ShowFamilies(CurrentEnemyList);
        enemies->ShowBubbles(!dropAvailable);
    } else if (const LevelPtr level = LevelDB::GetCurrentSubLevel(); level->IsBoss()) {
        enemies->ShowBoss(level->BossType);
    } else {
        enemies->ShowFamilies(families);
    }
}

void UI_LevelInfo::ShowStars(int won) {
    const bool dark = StateManager::DarkMode;
    const char* on = dark ? "star_node_dark" : "star_node2";
    const char* off = dark ? "star_node_off2_dark" : "star_node_off2";
    // With two stars won, indices 0 and 1 are lit. A count of zero or less lights none.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetSprite(i < won ? on : off);
}

void UI_LevelInfo::ToggleRaidUI(bool dropAvailable) {
    // Running tweens are finished first, or they would go on writing over the colour and alpha set
    // here.
    Tweens::Complete(dropIcon);
    Tweens::Complete(lootButtonNode);
    checkmark->SetActive(!dropAvailable);
    dropIcon->color = dropAvailable ? Color::White : kTakenDropColor;
    lootButtonNode->SetAlpha(dropAvailable ? 1 : 0);
    refreshButtonNode->SetAlpha(dropAvailable ? 0 : 1);
}

void UI_LevelInfo::ShowRefreshTimer() {
    timerFader->SetAlpha(1);
    // The old countdown is stopped so that two never write to the same label.
    refreshTimer.Stop();
    refreshTimer = Run(StartRefreshTimer(StateManager::DarkMode));
}

// The mode is passed in, so a countdown keeps to the timer it began with even if the mode changes
// meanwhile.
Sequence UI_LevelInfo::StartRefreshTimer(bool isDark) {
    const auto remaining = isDark ? UserProfile::RefreshDarkSecs : UserProfile::RefreshSecs;
    const std::string caption = LanguageManager::Get("level_loot_timer");
    // The text is written before the first wait, so the label is right at once. At 0 seconds the
    // loop still shows zero for one more second and ends when the value turns negative.
    do {
        timerLabel->SetText(
            LanguageManager::Fill(caption, {fmt::format("[FFFFFF]{}[-]", Core::HoursMinutesSeconds(remaining()))}));
        co_await Seconds(1);
        // Leaving the details ends the countdown without resetting the loot timer.
        if (!InLevelDetails()) co_return;
    } while (remaining() >= 0);

    isDark ? UserProfile::ResetDarkLootTimer(false) : UserProfile::ResetLootTimer(false);
    UpdateLevelInfoVisuals();
}

void UI_LevelInfo::HideFairy() {
    Tweens::Complete(detailsNode);
    FadeTo(detailsNode, 0, 1);
    Tweens::Complete(rewardsNode);
    // The ease holds the rewards back while the details fade. After one second the details are
    // gone and the rewards stand at (1 / 1.5)^5, about 13 percent.
    FadeTo(rewardsNode, 1, 1.5f).Ease(Ease::InQuint);
}

/// A gift claimed with no quick loot behind it ends here too, so the drop is shown as the profile has it.
void UI_LevelInfo::FinishQuickLoot() {
    const bool dropAvailable = UserProfile::GetCurrentLevelProgress()->DropAvailable;
    ToggleRaidUI(dropAvailable);
    if (IsQuickLoot) ToggleIngredientBubbles(!dropAvailable);
    if (!dropAvailable) ShowRefreshTimer();
    // UpdateNodeStatus also stores the flag in the node's data, so the list behind the panel
    // agrees with the profile.
    if (UI_StarNode::SelectedNode) UI_StarNode::SelectedNode->UpdateNodeStatus(dropAvailable);
}

Sequence UI_LevelInfo::RefreshLoot() {
    // Renewed before the first wait, so the drop does not depend on the animation running to its
    // end.
    UserProfile::GetCurrentLevelProgress()->RefreshDrop();
    co_await Seconds(0.05f);

    if (const Ref<UI_ResultsPopup> results = UI_ResultsPopup::Instance) results->DestroyMyself();
    timerFader->SetAlpha(0);
    // Must come before the tweens below: it completes those on the icon and the loot button, and
    // would cut them short.
    ToggleRaidUI(true);
    ToggleIngredientBubbles(false);
    Tweens::Complete(rewardsNode);
    FadeTo(rewardsNode, 0, 0.6f);
    Tweens::Complete(detailsNode);
    FadeTo(detailsNode, 1, 0.1f);

    PunchScale(dropIcon, 0.5f, 0.3f);
    Tint(dropIcon, ColorList::Bleach, Color::White, 1).Ease(Ease::OutExpo);
    Tweens::Complete(lootGlow);
    Fade(lootGlow, 1, 0, 0.5f).Ease(Ease::InQuad);
    PunchScale(lootGlow, 0.1f, 0.2f);
    Fade(lootButtonNode, 0, 1, 0.5f);
    co_await AnimateFairy();
}

void UI_LevelInfo::ToggleFairy(bool state) {
    for (const Ref<SpriteAnimation>& animation : fairyAnims) state ? animation->Play() : animation->Pause();
    // The bobbing loops forever and ends only by being killed. The position is then zeroed, so
    // repeated calls always start from the same height.
    Tweens::Kill(fairyMover);
    fairyMover->position = {};
    fairyMover->SetAlpha(state ? 1 : 0);
    fairyHint->SetAlpha(state ? 1 : 0);
    if (state) MoveY(fairyMover, 8, 1).Loops(Tween::kForever, Loop::Yoyo);
}

Sequence UI_LevelInfo::AnimateFairy() {
    for (const Ref<SpriteAnimation>& animation : fairyAnims) animation->Restart("Fairy_attack_", 12, false);
    // Both animations were restarted with the same clip and rate, so waiting for the first is
    // enough.
    co_await While([this] { return fairyAnims.front()->IsPlaying(); });
    for (const Ref<SpriteAnimation>& animation : fairyAnims) animation->Restart("Fairy_idle_", fairyFrameRate, true);
}
