/*
 * Dresses the battle scenery and moves it. Start picks sprites by stage and by whether the battle
 * is dark; an arena borrows the forest's distance, adds its own set and goes straight to night.
 * When gameplay starts, the parallax displaces the layers and lets each glide back to its rest.
 * TurnNight builds on the sprite names that Start has set, so it must come after it.
 */
#include "fx/UI_BattleBackground.h"

#include "app/StateManager.h"
#include "battle/fight/LevelManager.h"
#include "data/Events.h"
#include "data/Sounds.h"
#include "data/Tuning.h"

REGISTER_COMPONENT(UI_BattleBackground);

using Enums::StageType;

namespace {

constexpr const char* battleDarkAtlas = "BattleAtlasDark";
constexpr Color sandOnColor = Color::Bytes(250, 255, 229);
constexpr Color sandOffColor{0.8f, 0.8f, 210 / 255.0f, 1};
constexpr Sprite::Gradient kNightShade{Color::Rgb(0x8890d8), Color::Rgb(0x6c70b4)};
constexpr Sprite::Gradient kMoonlitSand{Color::Rgb(0xa4acf4), Color::Rgb(0x8890d8)};
/// The sunlit forest has three side scenes, which take turns from level to level.
constexpr int kForestSides = 3;

// Extends the current name, so a second call on the same layer would ask for a name ending in
// _off_off.
void SwitchOff(Sprite& layer) {
    layer.SetSprite(layer.SpriteName() + "_off");
}

} // namespace

void UI_BattleBackground::Wake() {
    Events::Instance->On_Gameplay_Start.Subscribe(this, &UI_BattleBackground::OnGamePlayStart);
}

void UI_BattleBackground::Start() {
    isDark = StateManager::IsDarkBattle();
    const bool isArena = StateManager::IsArenaBattle();
    const StageType stage = isArena ? StageType::Forest : LevelManager::CurrentStage;
    const std::string base = "res_" + ToLower(ToString(stage));

    DressDistance(base);
    arenaSet->SetActive(isArena);
    // Ground and sides are not dressed for an arena, and TurnNight leaves them alone there too.
    if (isArena) return TurnNight();
    DressGround(base, stage);
    DressSides(stage);
}

void UI_BattleBackground::DressDistance(const std::string& base) {
    sky->SetSprite(isDark ? "res_sky_dark" : "res_sky");
    hills->SetSprite(isDark ? "res_forest_hills_dark" : base + "_hills");
    trees->SetSprite(base + (isDark ? "_trees_off" : "_trees"));
    if (isDark) trees->SetAlpha(0);
}

void UI_BattleBackground::DressGround(const std::string& base, StageType stage) {
    floor->SetSprite(base + (isDark ? "_grass_dark" : "_grass"));
    bush->SetSprite(isDark ? "res_forest_bush_dark" : base + "_bush");
    if (stage == StageType::Beach) floor->color = sandOnColor;
}

void UI_BattleBackground::DressSides(StageType stage) {
    const bool takesTurns = stage == StageType::Forest && !isDark;
    const int level = LevelManager::CurrentLevelIndex;
    const auto dress = [&](Sprite& side, int scene) {
        if (isDark) side.SetAtlas(battleDarkAtlas);
        side.ShowAtNativeSize(fmt::format("battle_bg_{:02}_{}", ToInt(stage), scene));
    };
    // At level 4 the right side shows scene 1 and the left scene 2. The left is one scene ahead,
    // so the two never match.
    dress(*rightBg, takesTurns ? level % kForestSides : 1);
    dress(*leftBg, takesTurns ? (level + 1) % kForestSides : 0);
}

void UI_BattleBackground::OnGamePlayStart() {
    Run(AnimateIntroParallax(Tuning::AnimBattleParallaxDelay, Tuning::AnimBattleParallaxDuration));
}

// Running tweens are killed first, or an unfinished pan would go on moving the layer. The rest
// height was read when the layers were constructed, so an interrupted pan cannot shift it. A sky
// resting at 100 starts at 310, while the negative lift of panNode puts it below its rest.
void UI_BattleBackground::LookAtTheSky() {
    for (const Layer& layer : layers) {
        Tweens::Kill(layer.node);
        layer.node->position = {0, layer.restY + layer.lift};
    }
}

// Finishes once the moves have started, not when they end, so a caller that awaits it waits only
// for the delay.
Sequence UI_BattleBackground::AnimateIntroParallax(float delay, float duration) {
    co_await Seconds(delay);
    PlaySfx(Enums::SoundClips::SlideSlow);
    LookAtTheSky();
    for (const Layer& layer : layers) MoveY(layer.node, layer.restY, duration).Ease(layer.ease);
}

void UI_BattleBackground::TurnNight() {
    if (isDark) return;
    for (const Ref<Sprite>& layer : {sky, hills, trees}) SwitchOff(*layer);
    if (StateManager::IsArenaBattle()) return;

    SwitchOff(*bush);
    const bool onSand = LevelManager::CurrentStage == StageType::Beach;
    // Sand takes a tint and a gradient; other ground takes just the tint from the settings.
    floor->color = onSand ? sandOffColor : grassNightColor;
    if (onSand) floor->gradient = kMoonlitSand;
    ShadeSides();
}

void UI_BattleBackground::TurnToArenaBossNight() {
    if (StateManager::IsCampaignBattle()) return;
    ShadeSides();
    sky->color = hills->color = trees->color = Color::Grey;
    floor->color = grassNightColor;
    for (const Ref<Node>& part : arenaObjs) part->color = grassNightColor;
    for (const Ref<Node>& part : arenaLastWaveObjs) part->SetActive(true);
}

void UI_BattleBackground::ShadeSides() {
    leftBg->gradient = rightBg->gradient = kNightShade;
}
