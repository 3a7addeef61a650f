/*
 * Fills one page of the chapter carousel from a `Chapter` snapshot and plays its unlocking.
 * `InitChapter` runs once to place the page and make its first nodes; `ShowChapter` then takes a
 * new snapshot, which the other drawing methods read. An unlocked page shows its star progress, a
 * locked one its two goals. Unlocking writes to the profile first and redraws the page a moment
 * later, so the snapshot is out of date in between.
 */
#include "map/UI_ChapterPage.h"

#include "app/StateManager.h"
#include "battle/fight/LevelManager.h"
#include "data/ColorList.h"
#include "data/Core.h"
#include "data/Events.h"
#include "data/LanguageManager.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "data/tables/StoreDB.h"
#include "map/UI_ZonePopup.h"
#include "profile/UserProfile.h"

REGISTER_COMPONENT(UI_ChapterPage);

namespace {

/// The nodes made beforehand, by the page's place. A longer chapter gets more when it is shown.
constexpr std::array kNodeSlots{8, 9, 14, 16, 20};
constexpr int kNodeGap = 52;
/// The list opens with the next level no lower than this row.
constexpr int kLowestNextRow = 4;
constexpr int kRowsInView = 5;
constexpr std::string_view kParticlesLayout = Layout::Named<"Prefabs/ChapterParticles">;

constexpr Color kIdleTitleColor = Color::Bytes(118, 123, 158);
constexpr Color kLockedPlateColor = Color::Bytes(168, 170, 196);
constexpr Color kBannerOffColor = Color::Bytes(70, 78, 120).WithAlpha(0.5f);
constexpr Color kLockedFrameColor{0.45f, 0.5f, 0.55f, 1};
constexpr Color kSubtitleColor = Color::Bytes(142, 155, 192);
constexpr Color kSubtitleColor2 = Color::Bytes(52, 58, 96);
constexpr Color kSubtitleOffColor = Color::Bytes(88, 88, 120);
constexpr Color kSubtitleOffColor2 = Color::Bytes(36, 42, 76);

} // namespace

// In light mode a locked title gets the same darkened colour for every entry; in dark mode entries
// past 1 share one faint black.
Color UI_ChapterPage::GetTitleColor(Enums::StageType stage, int arrayIndex, bool unlocked) {
    if (!StateManager::DarkMode)
        return unlocked ? UI_ZonePopup::Instance->GetTitleColor(stage, arrayIndex)
                        : kIdleTitleColor - Color{0.3f, 0.3f, 0.3f, 0};
    if (arrayIndex == 0) return unlocked ? ColorList::DarkGoldFontColor : Color{0.3f, 0.25f, 0.35f, 1};
    if (arrayIndex == 1) return unlocked ? Color::Grey : Color::Black;
    return Color::Black.WithAlpha(0.3f);
}

void UI_ChapterPage::InitChapter(int posIndex) {
    Events::Instance->UI_On_DarkMode.Subscribe(this, &UI_ChapterPage::OnDarkMode);
    // The direct call dresses the page for the current mode, without waiting for the next change.
    OnDarkMode(StateManager::DarkMode);
    RegisterButton(unlockButton, &UI_ChapterPage::UnlockChapter);
    NodesFader->SetAlpha(0);
    GetNode().position = {posIndex * (Screen::Width() / 4 + 94), HeightShift};
    TitleLabels->SetText(LanguageManager::Get("level_chapter", {posIndex + 1}));

    starNodeTemplate->SetActive(false);
    if (posIndex < std::ssize(kNodeSlots)) AddNodes(kNodeSlots[posIndex]);
}

// Only ever adds nodes, so a page keeps those of its longest chapter and `ShowLevels` hides the
// spare ones.
void UI_ChapterPage::AddNodes(int total) {
    while (std::ssize(allNodes) < total) {
        Node& node = allNodes.emplace_back(Core::Duplicate(starNodeTemplate))->GetNode();
        // The new node is already counted here, so the first copy lies one gap (52) below the
        // template and the eighth lies 416 below it.
        node.position.y -= kNodeGap * std::ssize(allNodes);
    }
}

void UI_ChapterPage::OnDarkMode(bool dark) {
    MainBg->SetSprite(dark ? "StoneBGframeDark" : "StoneBGframe");
    // Alpha is kept because the highlight may be in the middle of a fade when the mode changes.
    Highlight->color = (dark ? highlightGlowColorDark : highlightGlowColor).WithAlpha(Highlight->Alpha());
    chapterBanner->SetAtlas(dark ? "bannerAtlasDark" : "bannerAtlas");
    selectionGlowSprite->color = dark ? Color::White : selectionGlowColor;
}

void UI_ChapterPage::ShowChapter(Enums::StageType stage, int index) {
    // The snapshot has to be replaced before anything is drawn, since the calls below read only
    // from it.
    chapter = Chapter::Of(stage, index);
    SetActive(true);
    ShowLevels();
    ShowHeading();
    ShowFrame();
    lockNode->SetActive(!chapter.unlocked);

    if (chapter.unlocked) {
        const int starGoal = static_cast<int>(chapter.levels.size()) * 3;
        // Three stars per level make the goal, so 8 levels ask for 24. The last argument turns the
        // chapter's index within its stage into one that counts across all stages.
        progressWidget->SetupUnlocked(chapter.stars, starGoal, index + Tuning::ChaptersPerStage * ToInt(stage));
    } else {
        progressWidget->SetupLocked();
        ShowGoals();
    }
}

void UI_ChapterPage::ShowLevels() {
    const int count = static_cast<int>(chapter.levels.size());
    AddNodes(count);
    for (const Ref<UI_StarNode>& node : allNodes) node->SetActive(false);

    // Counts rows from 1, so that 0 can mean that no level here is next to play.
    int nextRow = 0;
    for (int i = 0; i < count; ++i) {
        allNodes[i]->GetNode().name = fmt::format("level{}", chapter.levels[i]->LevelIndex + 1);
        allNodes[i]->UpdateNode(chapter.levels[i], false);
        if (chapter.levels[i]->StarProgress == LevelNodeData::kNextToPlay) nextRow = i + 1;
    }
    selectedGlow->SetActive(nextRow > 0);
    if (nextRow > 0) selectedGlow->position = allNodes[nextRow - 1]->GetNode().position;

    levelList->scrollable = chapter.unlocked && count > kRowsInView;
    // The reset comes first because the new offset is added to the current one. If row 7 is next,
    // the list moves by (7 - 4) * 52 = 156, which brings it to the fourth row in view, unless the
    // clamp stops it earlier.
    levelList->ResetPosition();
    if (nextRow > kLowestNextRow)
        levelList->SetOffset(levelList->Clamped(levelList->Offset() + (nextRow - kLowestNextRow) * kNodeGap));
}

// Leaves the scroll offset and the glow alone. It adds no nodes, so `ShowChapter` must have run
// for this chapter before; `at` throws if there are too few.
void UI_ChapterPage::RefreshLevels() {
    chapter = Chapter::Of(chapter.stage, chapter.index);
    for (size_t i = 0; i < chapter.levels.size(); ++i) allNodes.at(i)->UpdateNode(chapter.levels[i], false);
}

void UI_ChapterPage::ShowHeading() {
    const bool unlocked = chapter.unlocked;
    const int stage = ToInt(chapter.stage);
    TitleLabels->color = GetTitleColor(chapter.stage, 0, unlocked);
    // A locked title's face is dark, and would run together with an outline.
    TitleLabels->outline = unlocked ? std::nullopt : std::optional(0.0f);
    TitleLabels->shadowColor = GetTitleColor(chapter.stage, 1, unlocked).WithAlpha(unlocked ? 0.3f : 0.1f);
    titlePlate->color = unlocked ? UI_ZonePopup::Instance->TitleColors().at(3 * stage + 2) : kLockedPlateColor;

    // The same numbering as the figures on the island: stage 1, chapter 2 gives enemy type 15 + 6
    // = 21, whose store entry names the subtitle.
    const Enums::EnemyType firstEnemy{15 * stage + 3 * chapter.index};
    SubTitleLabels->SetText(LanguageManager::Get(StoreDB::GetStoreDataRaw(firstEnemy)->ChapterKey));
    SubTitleLabels->color = unlocked ? kSubtitleColor : kSubtitleOffColor;
    SubTitleLabels->outlineColor = unlocked ? kSubtitleColor2 : kSubtitleOffColor2;

    chapterBanner->SetSprite(fmt::format("banner_{:02}_{:02}", stage, chapter.index));
    chapterBanner->color = unlocked ? Color::White : kBannerOffColor;
}

void UI_ChapterPage::ShowFrame() {
    // A flash left over from an unlocking would otherwise keep changing the colour set below.
    Tweens::Kill(MainBg);
    MainBg->color = chapter.unlocked ? Color::White : kLockedFrameColor;
    // Heights are worked out from the ones stored at construction, so repeated calls don't shrink
    // the page further.
    MainBg->SetHeight(pageHeight - (chapter.unlocked ? 0 : 16));
    Highlight->SetHeight(pageHeightHL - (chapter.unlocked ? 0 : 32));
    LockBg->color = chapter.unlocked ? idleBGColor : Color::Black;
}

void UI_ChapterPage::ShowGoals() {
    ShowGoal(starGoal, fmt::format("{}/{}", chapter.starsOwned, chapter.starsNeeded), chapter.HasEnoughStars());
    // Copies the colour that `ShowGoal` has just given the label, so it must follow that call.
    starBorder->color = starGoal.label->color;
    // The index counts from 0 while titles count from 1, so it is also the title number of the
    // chapter before: the page titled 3 names chapter 2.
    ShowGoal(bossGoal, LanguageManager::Get("chapter_boss", {chapter.index}), chapter.previousBossBeaten);

    unlockButton->SetActive(ReadyToUnlock());
    lockNode->position.y = ReadyToUnlock() ? 58 : 0;
    // Made at most once, the first time the page can be unlocked. It stays null if the layout
    // doesn't exist, which `AnimateUnlock` allows for.
    if (ReadyToUnlock() && !chapterParticles && Layout::Exists(kParticlesLayout))
        chapterParticles = Layout::Instantiate(kParticlesLayout, this)->Get<ParticleEmitter>();
}

void UI_ChapterPage::ShowGoal(const Goal& goal, std::string text, bool met) const {
    goal.label->SetText(std::move(text));
    // Both colours were read from the two goal labels at construction, before any text was
    // recoloured.
    goal.label->color = met ? goalgreen : goalred;
    goal.mark->ShowAtNativeSize(met ? "checkmark" : "x_close_icon");
}

void UI_ChapterPage::SetCentred(bool centred) {
    Tweens::Complete(NodesFader);
    if (centred)
        MoveY(this, 0, 0.4f);
    else
        MoveY(this, HeightShift, 0.2f).Snap();
    // A locked page in the middle shows its levels only faintly, at 0.2, behind its goals.
    FadeTo(NodesFader, !centred ? 0 : chapter.unlocked ? 1 : 0.2f, 0.1f);
    progressWidget->ToggleVisibility(centred);
}

void UI_ChapterPage::HighlightPage() {
    Fade(Highlight, 1, 0, 0.7f).Ease(Ease::InQuad);
    // Finishes a punch that is still running, so that the next one starts from the page's resting
    // scale.
    Tweens::Complete(this);
    PunchScale(this, 0.2f, 0.4f);
}

void UI_ChapterPage::UnlockChapter() {
    // The snapshot still says ready until `AnimateUnlock` redraws the page, so `clicked` stops a
    // second tap from unlocking twice.
    if (clicked || !ReadyToUnlock()) return;
    clicked = true;
    PlaySfx(Enums::SoundClips::VictoryShimmer);
    UserProfile::UnlockChapter(chapter.stage);
    Run(AnimateUnlock());
    Run(AnimateNodes());
}

Sequence UI_ChapterPage::AnimateUnlock() {
    co_await Seconds(0.05f);
    clicked = false;
    // Comes before the effects: it reloads the snapshot, kills tweens on `MainBg` that would
    // include the flash, and sets up the progress widget, which ignores being shown while it is
    // set up as locked.
    ShowChapter(chapter.stage, chapter.index);
    Fade(Highlight, 1, 0, 2);
    FadeTo(NodesFader, 1, 0.2f);
    Flash(MainBg, 1.3f, 0.5f);
    ShowProgressWidget();
    if (chapterParticles) chapterParticles->Emit(100);
}

Sequence UI_ChapterPage::AnimateNodes() {
    // Goes by index because `ShowChapter` may replace the level list while this sequence is
    // waiting, which would leave an iterator dangling.
    for (size_t i = 0; i < chapter.levels.size(); ++i) {
        PunchScale(allNodes[i]->Fader, 0.15f, 0.15f, 3, 0.3f);
        co_await NextFrame();
    }
}

void UI_ChapterPage::ShowTutorial_02_SelectLevel(bool value) {
    // Stores the new value and stops if it was already set, so repeated calls don't restart the
    // hand.
    if (std::exchange(isShowTutorialHand, value) == value) return;
    const auto won = UserProfile::GetLevelProgress(LevelManager::CurrentStage, true);
    for (const Ref<UI_StarNode>& node : allNodes)
        if (won && node->MyNodeData && node->MyNodeData->LevelIndex + 1 == std::ssize(*won))
            return node->ShowTutorial_02_SelectLevel(value);
}
