/*
 * Runs the panel that closes a level: dresses it for victory or defeat, brings it in, counts the
 * stars and then clears room for the chest. Setup comes first, because it stores the star count
 * and switches on the nodes that the later steps animate. CountStars is the only step that waits;
 * the others start their tweens and return at once.
 */
#include "fx/results/ResultsPanel.h"

#include "app/StateManager.h"
#include "battle/fight/LevelManager.h"
#include "battle/hud/BattleStatsProfile.h"
#include "data/ColorList.h"
#include "data/Core.h"
#include "data/LanguageManager.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "data/tables/EnemyDB.h"
#include "engine/ui/ParticleEmitter.h"
#include "fx/FXManager.h"
#include "profile/UserProfile.h"

using Enums::SoundClips;

REGISTER_COMPONENT(ResultsPanel);

namespace {

constexpr int kMinBarWidth = 12;
constexpr float kBarSeconds = 0.35f;
constexpr Color kDarkTitleOutline{0.2f, 0.2f, 0.2f, 1};

void AppendToSprites(const std::vector<Ref<Sprite>>& sprites, const std::string& ending) {
    // Builds on the name the sprite has now, so a second run on the same panel would append the
    // ending twice.
    for (const Ref<Sprite>& sprite : sprites) sprite->SetSprite(sprite->SpriteName() + ending);
}

} // namespace

// Fewer turns mean a longer bar. With limits of 10 and 6, 6 turns reach the third width, 8 turns
// stop halfway between the second and the third, and 12 turns fall 40 short of the second, though
// never below 42.
int ResultsPanel::GetStarBarLength(int turns, std::array<int, 2> limits) {
    const auto [twoStars, threeStars] = limits;
    if (turns <= threeStars) return barWidths[2];
    if (turns > twoStars) return std::max(kMinBarWidth + 30, barWidths[1] - 20 * (turns - twoStars));
    // Here the turns lie above `threeStars` and no higher than `twoStars`, so the divisor cannot
    // be 0. Neither difference is positive, and the share runs from 0 to just under 1.
    const float share = static_cast<float>(turns - twoStars) / (threeStars - twoStars);
    return barWidths[1] + RoundToInt(share * (barWidths[2] - barWidths[1]));
}

void ResultsPanel::Setup(int starsWon) {
    stars = starsWon;
    SetActive(true);
    SuccessNode->SetActive(IsWin());
    DefeatNode->SetActive(!IsWin());
    VictoryLabels->SetActive(IsWin());
    SubTitleLabels->SetText(LanguageManager::Get("xp_pop_level_x", {LevelManager::CurrentLevelIndex + 1}));
    // Stands before the early return because a defeat has its dark look too.
    if (StateManager::DarkMode) SetupDarkMode();
    if (!IsWin()) return;

    twoStarLabels->SetText(std::to_string(LevelManager::LevelNewData.StarRequirements[0]));
    threeStarLabels->SetText(std::to_string(LevelManager::LevelNewData.StarRequirements[1]));
    progressBar->SetWidth(kMinBarWidth);
    Confettiparticles->Play();
}

void ResultsPanel::SetupDarkMode() {
    AppendToSprites(Bgs, "Dark");
    if (!IsWin()) {
        IconLightNode->SetActive(false);
        IconDarkNode->SetActive(true);
        RibbonDefeat->color = Color::Grey;
        return;
    }
    AppendToSprites({progressBar}, "_dark");
    AppendToSprites(Trumpets, "_dark");
    AppendToSprites(Stars, "_dark");
    progressBarGlow->color = Color::White / 2;
    for (const Ref<Node>& glow : glows) glow->color = {0.23f, 0.15f, 0.3f, 1};
    DarkVictoryGlow->SetActive(true);
    TentaclesNode->SetActive(true);
    Confettiparticles->palette.clear();
    // The white ribbon is drawn at half the size of the red one.
    RibbonVictory->SetSprite("ribbonWhite");
    RibbonVictory->SetSize(RibbonVictory->Size() / 2);
    RibbonVictory->SetScale(2);
    RibbonVictory->color = Color::Grey;
    VictoryLabels->gradient = false;
    VictoryLabels->color = ColorList::DarkGoldFontColor;
    VictoryLabels->shadowColor = Color::Grey;
    VictoryLabels->outlineColor = kDarkTitleOutline;
}

void ResultsPanel::CreateCapturedEnemies() {
    // Empties the shared list while taking it, so a second call finds nothing and cannot credit
    // the same enemies twice.
    const EnemyCounts captured = std::exchange(LevelManager::DefeatedEnemies, {});
    EnemiesNode->SetActive(!captured.empty());
    if (captured.empty()) return;

    const bool dark = StateManager::IsDarkBattle();
    UserProfile::AddEnemyBubbles(captured, dark);

    const std::vector<Ref<Node>> bubbles =
        Core::Duplicate(EnemyCapturedSprite, static_cast<int>(captured.size()), true);
    auto bubble = bubbles.begin();
    for (const auto& [type, count] : captured) {
        // Only the label is multiplied; the profile was given the plain counts and the dark flag.
        // A result of 1 shows no number.
        const int shown = count * (dark ? Tuning::DarkModeEnergyMultiplier : 1);
        (*bubble)->Child<Sprite>("bubble")->ShowAtNativeSize(EnemyDB::GetEnemyData(type)->BubbleSprite());
        (*bubble++)->Child<Label>("count")->SetText(shown > 1 ? LanguageManager::Get("amount_times", {shown}) : "");
    }
    Core::ArrayArray(bubbles, 40);
}

void ResultsPanel::Enter() {
    PunchScale(TitleNode, 0.5f, 0.4f);
    FadeTo(TitleNode, 1, 0.15f);
    FadeTo(ResultsContent, 1, 0.15f);
    ResultsContent->SetScale(1);
    ScaleTo(ResultsContent, 2, 0.4f).Ease(Ease::OutBack);

    if (!IsWin()) {
        StarsNode->position.y = starsHeight + 100;
        MoveY(StarsNode, starsHeight, 0.4f).Ease(Ease::OutElastic).Snap();
        return;
    }
    // After a win the title drops in from 300 above its stored height and stops at 130 above,
    // while the stars go 200 below theirs. Both stay there until MakeWayForChest.
    VictoryLabels->position.y = titleHeight + 300;
    MoveY(VictoryLabels, titleHeight + 130, 0.6f).Ease(Ease::OutBounce);
    MoveY(StarsNode, starsHeight - 200, 0.5f);
    Fade(ProgressNode, 0, 1, 0.25f);
}

Sequence ResultsPanel::CountStars() {
    const int turns = BattleStatsProfile::Turns;
    for (int i = 0; i < stars; ++i) {
        const bool last = i + 1 == stars;
        // Earlier stars fill the bar to fixed marks, and only the last one depends on the turns.
        // With two stars the bar goes to the first width, then to a length worked out from the
        // turns.
        WidthTo(progressBar, last ? GetStarBarLength(turns, LevelManager::LevelNewData.StarRequirements) : barWidths[i],
                kBarSeconds);
        // The bar grows for 0.35 seconds without being awaited, and the two waits split that time:
        // the small star lights at about 0.25, the big one as the bar stops.
        co_await Seconds(0.7f * kBarSeconds);
        LightProgressStar(i);
        co_await Seconds(0.3f * kBarSeconds);
        AwardStar(i);
    }
    SoundManager::Instance->PlayMusic(SoundClips::ChestMusic, 0.75f);
    finishTurnLabel->SetText(LanguageManager::Count("level_turns", turns));
    FadeTo(finishTurnLabel, 1, 0.3f);
    // Keeps the sequence unfinished well past the 0.3 seconds in which the turn count fades in.
    co_await Seconds(1);
}

void ResultsPanel::LightProgressStar(int index) {
    const Ref<Sprite> star = progressStars.at(index);
    star->SetSprite(StateManager::DarkMode ? "star_dark" : "star_tile2");
    PunchScale(star, 1, 0.5f);
    Flash(star, ColorList::Bleach, 0.4f);
    PunchScale(progressDividers.at(index), 0.3f, 0.5f);
    Flash(progressDividers.at(index), ColorList::Bleach, 0.4f);
    FXManager::Instance->ShowAnimatedFX(Enums::AnimatedFXtype::SparklesTiny, star->WorldPosition());
}

void ResultsPanel::AwardStar(int index) {
    FadeTo(Stars.at(index), 1, 0.2f);
    PunchScale(Stars.at(index), 2, 0.4f, 10, 0.1f);
    StarsPuffs.at(index)->Emit(16);
    // The pitch climbs by a quarter with each star: 1, 1.25, 1.5.
    SoundManager::Instance->PlayPitchedSfx(SoundClips::StarUpdate, 1 + 0.25f * index);
}

void ResultsPanel::MakeWayForChest() {
    FadeTo(TrumpetsFader, 0, 0.5f).Ease(Ease::OutQuart);
    Fade(screenFlash, 0.6f, 0, 0.2f);
    // Takes back the offsets of 130 and 200 at which Enter left the title and the stars.
    MoveY(VictoryLabels, titleHeight, 0.5f).Ease(Ease::OutBack);
    MoveY(StarsNode, starsHeight, 0.3f);
    for (const Ref<Node>& fader : panelFaders) FadeTo(fader, 1, 0.35f);
    FadeTo(ProgressNode, 0, 0.25f);
    FadeTo(SubTitleLabels, 1, 0.5f);
}

void ResultsPanel::StepBack() {
    Confettiparticles->Stop();
    FadeTo(ResultsContent, 0, 0.45f);
}
