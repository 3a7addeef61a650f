/*
 * Draws a chapter's star bar and pays out its gems on a click. A setup call decides whether the
 * widget may be seen at all, and `ToggleVisibility` then fades it in or out. A click leads through
 * a confirmation popup to `GiveGemReward`, and `readyToCollect` is checked at both ends of that
 * path.
 */
#include "map/UI_ChapterProgress.h"

#include "app/StateManager.h"
#include "app/lobby/UI_HUD.h"
#include "data/Tuning.h"
#include "data/records/PrizeData.h"
#include "fx/FXManager.h"
#include "map/prompts/UI_ConfirmationPopup.h"
#include "profile/UserProfile.h"

REGISTER_COMPONENT(UI_ChapterProgress);

namespace {

/// A full bar runs on under the gem.
constexpr float kFullOverhang = 20;

} // namespace

void UI_ChapterProgress::SetupLocked() {
    // Turns later `ToggleVisibility` calls into no-ops, so the page can make them without asking
    // whether it is locked.
    show = false;
    Tweens::Kill(fader);
    fader->SetAlpha(0);
}

void UI_ChapterProgress::SetupUnlocked(int starCount, int starGoal, int chapterIndex) {
    show = true;
    _chapterIndex = chapterIndex;
    Tweens::Complete(fader);
    fader->SetAlpha(0);

    const bool full = starCount >= starGoal;
    readyToCollect = full && UserProfile::IsChapterRewardGiven(chapterIndex);
    progressBar->SetActive(starCount > 0);
    // The cast avoids integer division: 12 of 24 stars on a bar 200 wide give 100. A goal of 0
    // counts as full and never reaches the division.
    progressBar->SetWidth(full ? fullbar + kFullOverhang
                               : RoundToInt(static_cast<float>(starCount) / starGoal * fullbar));
    progressCounterLabels->SetText(fmt::format("{}/{}", starCount, starGoal));
    ShowReward(full);
}

void UI_ChapterProgress::ShowReward(bool full) {
    const bool collected = full && !readyToCollect;
    gemIcon->SetActive(!collected);
    checkmark->SetActive(collected);
    collectNode->SetActive(readyToCollect);
    progressCounterLabels->SetActive(!readyToCollect);
    progressBar->SetSprite(readyToCollect ? "progress_bar_purple2" : "progress_bar_star");
}

void UI_ChapterProgress::ToggleVisibility(bool state) {
    if (!show) return;
    Tweens::Kill(fader);
    FadeTo(fader, state ? 1 : 0, 0.2f).Ease(Ease::InQuad);
}

void UI_ChapterProgress::OnClick() {
    if (!readyToCollect || StateManager::ScreenState != Enums::ScreenState::Levels) return;
    if (!UserProfile::CanTake({{Enums::ItemType::Gems, Tuning::ChapterReward}})) return UI_HUD::TellGoodsRefused();
    // The callback holds its own `Ref`, as it runs after this method has returned.
    UI_ConfirmationPopup::Instance->LaunchGemReward([self = Ref(this)] { self->GiveGemReward(); });
}

void UI_ChapterProgress::GiveGemReward() {
    if (!readyToCollect) return;
    // The flag is cleared only after the profile accepts the gems, so a refusal leaves the reward
    // open for another try.
    if (!UserProfile::GiveChapterReward(_chapterIndex)) return UI_HUD::TellGoodsRefused();
    readyToCollect = false;

    const Vec2 from = gemIcon->WorldPosition();
    FXManager::Instance->ShowAnimatedFX(Enums::AnimatedFXtype::Poof, from);
    FXManager::Instance->ShowFlyingItemFX(from, UI_HUD::Instance->GetGemsPos(), Tuning::ChapterReward,
                                          Enums::ItemType::Gems);
    // With the flag now cleared, this swaps the gem for the checkmark and brings the counter back.
    ShowReward(true);
}
