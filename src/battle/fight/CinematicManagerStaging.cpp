// Titles, tints and banners.

#include "app/Boot.h"
#include "app/StateManager.h"
#include "arena/UI_ArenaPopup.h"
#include "battle/board/GameManager.h"
#include "battle/fight/CinematicManager.h"
#include "battle/fight/Hero.h"
#include "battle/fight/rules/EnemyRules.h"
#include "battle/hud/BattleStatsProfile.h"
#include "battle/hud/UI_PausePopup.h"
#include "data/ColorList.h"
#include "data/LanguageManager.h"
#include "data/ScreenUtil.h"
#include "data/Tuning.h"
#include "data/tables/ArenaDB.h"
#include "engine/services/Localization.h"
#include "fx/FXManager.h"
#include "fx/UI_BattleBackground.h"
#include "profile/UserProfile.h"

namespace {

// Upward offset at which the wave counter rests out of view; DisplayWaveTitle brings it back to 0.
constexpr float kWaveCounterAway = 60;
constexpr float kDarkTitleShade = 4;
constexpr float kDarkCounterShade = 3;

std::string Shouted(std::string_view key) {
    return Localization::ToUpper(LanguageManager::Get(key));
}

// Level indices count from 0, so index 4 reads as level 5. Outside the campaign the title comes
// from the player's arena progress and the size of the present arena.
std::string LevelTitle() {
    if (StateManager::IsCampaignBattle())
        return LanguageManager::Get("xp_pop_level_x", {LevelManager::CurrentLevelIndex + 1});
    return UI_ArenaPopup::FloorOf(UserProfile::ArenaLevelProgress() + 1,
                                  static_cast<int>(ArenaDB::GetCurrentArena().size()), "[7A6F85FF]");
}

std::string LevelSubTitle() {
    // The stage's own name serves as the text key, so a new stage needs a text entry under that
    // name.
    if (StateManager::IsCampaignBattle()) return Shouted(ToString(LevelManager::CurrentStage));
    return UI_ArenaPopup::Title(UserProfile::ArenaProgress());
}

std::string WaveTitle() {
    // The last wave gets its own wording; the others are numbered from 1, so index 1 of 4 waves
    // reads as wave 2 of 4.
    if (LevelManager::IsLastWave()) return LanguageManager::Get("level_finalwave");
    return LanguageManager::Get("level_wave_of", {LevelManager::currentWaveIndex + 1, LevelManager::WaveCount()});
}

// The order of the tests is the priority. A dark battle keeps its night ribbon even in the last
// wave, and the red of a last wave wins over the arena's purple.
std::string WaveRibbon() {
    if (StateManager::IsDarkBattle()) return "ribbon_night";
    if (LevelManager::IsLastWave()) return "ribbon_red";
    return StateManager::IsArenaBattle() ? "ribbon_purple" : "ribbon_blue";
}

std::string WaveCounterText() {
    const int wave = LevelManager::currentWaveIndex + 1, count = LevelManager::WaveCount();
    if (StateManager::IsArenaBattle()) return fmt::format("[C98EFFFF]{}[A282B4FF]/{}", wave, count);
    // The dark counter carries no colour tags, so the plain gold that DressForDarkBattle gives the
    // labels shows through. In the other battles the tags set the wave number apart from the
    // total.
    if (StateManager::IsDarkBattle()) return fmt::format("{}/{}", wave, count);
    return fmt::format("[FFC660FF]{}[D5B6C9FF]/{}", wave, count);
}

} // namespace

void CinematicManager::Start() {
    isDark = StateManager::IsDarkBattle();
    // The resting place is recorded before anything moves the fader; ShowShuffleBoard works only
    // from this spot and the one 500 units below it.
    ShufflePos = ShuffleFader->WorldPosition();
    shufflePosOff = VectorX::AddOffsetY(ShufflePos, -500);
    BattleStatsProfile::ResetStats();
    Tinter->color = ColorList::TinterColor;
    if (Boot::IsiPhoneX) FeedbackLabel->position.y -= 150;
    if (isDark) DressForDarkBattle();
}

/// By moonlight the titles are pale gold without a gradient, over a grey shade.
void CinematicManager::DressForDarkBattle() {
    WaveTitleLabels->gradient = false;
    // Zero alpha keeps the titles hidden until DisplayWaveTitle fades them in.
    WaveTitleLabels->color = ColorList::DarkGoldFontColor.WithAlpha(0);
    WaveTitleLabels->shadow = {0, -kDarkTitleShade};
    WaveTitleLabels->shadowColor = Color::Grey;
    WaveHudLabels->color = ColorList::DarkGoldFontColor;
    WaveHudLabels->shadow = {0, -kDarkCounterShade};
    WaveHudLabels->shadowColor = Color::Grey;
    // The dark icon takes the place of the pill behind the counter.
    WaveHudPill->SetActive(false);
    DarkIcon->SetActive(true);
}

// Slides the board up from half a screen below its place. It stays transparent through the delay,
// and the jump to the starting position comes in the same step as the start of the fade, so the
// board is not seen at rest beforehand.
Sequence CinematicManager::AnimateBottomUp() {
    BottomPanNode->SetAlpha(0);
    co_await NextFrame();
    co_await Seconds(Tuning::AnimBoardIntroductionDelay);
    FadeTo(BottomPanNode, 1, 0.1f);
    BottomPanNode->position = {0, -Screen::Height() / 2};
    MoveY(BottomPanNode, 0, Tuning::AnimBoardIntroductionDuration).Ease(Ease::OutQuart);
}

// Plays the opening in overlapping steps: the title takes 0.4 of its 0.9 seconds to appear, and
// the blackout begins to lift 0.5 seconds into the title's 0.6 second fade. The last wait outlasts
// the 0.8 second lift, so the first wave title comes on a clear screen.
Sequence CinematicManager::AnimateLevelTitleIntro() {
    IntroTitleLabel->SetText(LevelTitle());
    IntroSubTitleLabel->SetText(LevelSubTitle());
    co_await NextFrame();
    FadeTo(IntroTitleFader, 1, 0.4f);
    co_await Seconds(0.9f);
    FadeTo(IntroTitleFader, 0, 0.6f);
    co_await Seconds(0.5f);
    FadeTo(MainBlackout, 0, 0.8f);
    co_await Seconds(1);
    co_await DisplayWaveTitle();
}

// Shows the title of the current wave and then the counter. LevelManager must already stand on the
// new wave, because the ribbon, title and counter are all read from it.
Sequence CinematicManager::DisplayWaveTitle() {
    BossTitleNode->SetActive(LevelManager::IsLastWave());
    waveTitleRibbon->SetSprite(WaveRibbon());
    WaveTitleLabels->SetText(WaveTitle());
    WaveTitleNode->position = {0, 50};
    co_await Seconds(0.5f);

    Fade(WaveTitleLabels, 0, 1, 0.3f);
    MoveY(WaveTitleNode, 0, 0.4f).Ease(Ease::OutQuint);
    co_await Seconds(1);
    // The fade runs 1.5 seconds but starts slowly, so the title is still readable when it begins
    // to rise half a second later.
    Fade(WaveTitleLabels, 1, 0, 1.5f).Ease(Ease::InExpo);
    co_await Seconds(0.5f);
    MoveY(WaveTitleNode, 300, 0.5f).Ease(Ease::InExpo);
    co_await Seconds(0.7f);

    // The text changes just before the counter slides in. PutWaveCounterAway should have moved it
    // off beforehand, or the number changes in plain view and the slide has no distance to cover.
    WaveHudLabels->SetText(WaveCounterText());
    MoveY(WaveHudNode, 0, 0.5f).Ease(Ease::OutQuart);
}

void CinematicManager::PutWaveCounterAway() {
    MoveY(WaveHudNode, kWaveCounterAway, 0.5f).Ease(Ease::InQuad);
}

// Dims the board and closes the vignettes in while an action has the stage, and undoes both when
// `state` is false. The vignettes open and close by their vertical scale alone, between 0 and 1.
void CinematicManager::HighlightAction(bool state) {
    constexpr float kSeconds = 0.3f;
    if (state)
        GameManager::Instance->GrayOutBoard(0.3f, 0.5f);
    else
        GameManager::Instance->GrayOutBoard(1, 1);

    for (const Ref<Node>& vignette : {VignetteTop, VignetteBottom})
        ScaleTo(vignette, Vec2(1, state ? 1 : 0), kSeconds).Ease(Ease::OutSine);
    // Only the dimmed colour depends on the battle; the way back leads to white in both cases.
    const Color dimmed = isDark ? Color::Grey : GridIdleColor;
    TintTo(GridBG, state ? dimmed : Color::White, kSeconds).Ease(Ease::OutSine);
}

void CinematicManager::GrayOutAllHeroes(bool state) {
    for (const Ref<Hero>& hero : LevelManager::Heroes) hero->GrayOut(state);
}

// Raises the shuffle notice over a half dark board, or drops it again. Each direction first puts
// the fader at its own starting point, so the slide does not depend on where an earlier one
// stopped.
void CinematicManager::ShowShuffleBoard(bool state) {
    // Dropping the old shade takes its pending callback with it. Otherwise a notice shown within
    // 0.8 seconds of being hidden would be switched off by the earlier hide.
    Tweens::Kill(ShuffleBlackout);
    const Tween shade = FadeTo(ShuffleBlackout, state ? 0.5f : 0, 0.8f);
    ShuffleFader->SetWorldPosition(state ? shufflePosOff : ShufflePos);
    if (state) {
        ShuffleFader->SetActive(true);
        MoveToWorld(ShuffleFader, ShufflePos, 0.5f).Ease(Ease::OutBack);
    } else {
        MoveToWorld(ShuffleFader, shufflePosOff, 0.3f).Ease(Ease::InBack);
        // The shade takes 0.8 seconds and the slide 0.3, so the node goes inactive only after it
        // has left.
        shade.OnComplete(this, [this] { ShuffleFader->SetActive(false); });
    }
}

void CinematicManager::Announce(const std::string& text, Enums::TextTypes style) {
    FXManager::Instance->ShowText(text, FeedbackLabel->WorldPosition(), style);
}

// Darkens the scene behind a skill's name. The name is taken by value because the sequence lives
// on after the caller's string may be gone.
Sequence CinematicManager::AnimateSkillTitle(std::string skillName) {
    Tweens::Kill(Tinter);
    TintTo(Tinter, tinterDarknessColor, 0.1f);
    Announce(skillName, Enums::TextTypes::Colored);
    co_await Seconds(0.5f);
    // If something else has begun to animate the tinter during the wait, such as BlinkTinter, that
    // tween is left to finish and clears the tint itself.
    if (!Tweens::IsTweening(Tinter)) FadeTo(Tinter, 0, 1).Ease(Ease::InQuint);
}

void CinematicManager::ShowEnemySkillTitle(Enums::EnemyType type) {
    // Types from None upwards have no skill key of their own and get the general title.
    ShowSkillTitle(LanguageManager::Get(type >= Enums::EnemyType::None ? "skill_enemy" : EnemyRules::SkillKey(type)));
}

void CinematicManager::BlinkTinter(Enums::TileType type) {
    // The running tween is finished before the new colour is set; in the other order its ending
    // could overwrite that colour.
    Tweens::Complete(Tinter);
    Tinter->color = ColorList::GetSecondaryColor(type, 0.7f);
    // The fade ends on the darkness colour at zero alpha, so the next skill title darkens from
    // there and not from a leftover tile colour.
    FadeTo(Tinter, 0, 1).OnComplete(this, [this] { Tinter->color = tinterDarknessColor.WithAlpha(0); });
}

// Throws the board off its place and lets it spring back to the origin, where AnimateBottomUp also
// ends. The vertical part is a whole number: 7 pixels give an offset of 7 and -3.
void CinematicManager::ShakeGrid(int pixels, float duration) {
    // Two moves on one node would fight over its position, so the earlier one is finished first.
    Tweens::Complete(BottomPanNode);
    BottomPanNode->position = {pixels, -pixels / 2};
    MoveTo(BottomPanNode, {}, duration).Ease(Ease::OutElastic).Snap();
}

void CinematicManager::ShowPixelParticles(Vec2 pos, Color color, int particles) {
    // No new particles are sent out while the pause popup is open.
    if (UI_PausePopup::IsOn) return;
    PixelParticles->SetWorldPosition(pos);
    PixelParticles->color = color;
    PixelParticles->Emit(particles);
}

// True brings the black in, false lifts it.
void CinematicManager::FadeBlackout(bool fadein) {
    Tweens::Complete(MainBlackout);
    FadeTo(MainBlackout, fadein ? 1 : 0, 0.15f).Ease(Ease::InQuad);
}

void CinematicManager::HideAll() {
    BottomPanNode->SetActive(false);
    BattleBackground->SetActive(false);
    // The tinter is converted by hand because the braced list needs a single element type.
    for (const Ref<Node>& node : {Child("EnemyNest"), Ref<Node>(Tinter), WaveHudNode, VignetteTop, VignetteBottom})
        node->SetActive(false);
}
