#pragma once

#include "data/Enums.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEmitter.h"

class UI_BattleBackground;

/// The battle's director. Once the board has resolved a move it plays the heroes' attacks, the enemies' answers and the
/// end of the turn, the wave or the battle; around those it stages the titles, tints and banners.
class CinematicManager : public Component {
public:
    static inline Ref<CinematicManager> Instance;
    /// Where the shuffle banner rests, in world units.
    static inline Vec2 ShufflePos;

    /// Plays the rest of the turn, which ends in BATTLE_FINISH_MOVE, BATTLE_FINISH_WAVE or BATTLE_GAMEOVER.
    void StartCinematicCoroutine(int matchCount) { Run(PlayTurn(matchCount)); }

    /// Dims the board and draws the vignettes in, or undoes that.
    void HighlightAction(bool state);
    void GrayOutAllHeroes(bool state);
    void ShowShuffleBoard(bool state);
    void ShowSkillTitle(std::string skillName) { Run(AnimateSkillTitle(std::move(skillName))); }
    void ShowEnemySkillTitle(Enums::EnemyType type);
    void BlinkTinter(Enums::TileType type);
    void ShakeGrid(int pixels, float duration);
    /// `pos` is in world units.
    void ShowPixelParticles(Vec2 pos, Color color, int particles);
    void FadeBlackout(bool fadein);
    /// Clears the stage for the results.
    void HideAll();

    /// Buys a gem pack with real money, for the shop that a revive offer opened.
    void AttemptGemsPurchase(int index);

    const Ref<Sprite> MainBlackout = Child<Sprite>("MainBlackout");

private:
    void Wake() override;
    void Start() override;
    void DressForDarkBattle();

    void OnGamePlayStart();
    void OnWaveStart();
    void OnWaveFinish();
    void OnMoveStart() { GrayOutAllHeroes(true); }
    void OnMoveFinish();
    void OnLevelBeat();
    void OnGameOver();
    void OnRevive();
    void OnPurchaseFinished(int index, bool success, bool bundle, std::string productId);

    Sequence PlayTurn(int matchCount);
    Sequence PlayHeroAttacks(int matchCount);
    Sequence PlayEnemyAttacks();
    Sequence CheckForEndOfTurn();
    Sequence FinishWave();
    Sequence MoveOnToNextWave();
    void ChangeScenery();
    Sequence AnimateLevelCompletion();
    Sequence AnimateLevelFailed();

    Sequence AnimateBottomUp();
    Sequence AnimateLevelTitleIntro();
    Sequence DisplayWaveTitle();
    void PutWaveCounterAway();
    Sequence AnimateSkillTitle(std::string skillName);
    void Announce(const std::string& text, Enums::TextTypes style);

    Ref<Sprite> Tinter = Child<Sprite>("Tinter");
    Ref<Node> VignetteTop = Child("VignetteTop");
    Ref<Node> VignetteBottom = Child("VignetteBottom");
    Ref<Node> WaveTitleNode = Child("WaveTitleNode");
    Ref<Label> WaveTitleLabels = Child<Label>("WaveTitleLabels");
    Ref<Sprite> waveTitleRibbon = Child<Sprite>("waveTitleRibbon");
    Ref<Node> BossTitleNode = Child("BossTitleNode");
    Ref<Node> WaveHudNode = Child("WaveHudNode");
    Ref<Label> WaveHudLabels = Child<Label>("WaveHudLabels");
    Ref<Node> WaveHudPill = Child("WaveHudPill");
    Ref<Node> DarkIcon = Child("DarkIcon");
    Ref<Node> FeedbackLabel = Child("FeedbackLabel");
    Ref<Node> ShuffleFader = Child("ShuffleFader");
    Ref<Node> ShuffleBlackout = Child("ShuffleBlackout");
    Ref<Node> IntroTitleFader = Child("IntroTitleFader");
    Ref<Label> IntroTitleLabel = Child<Label>("IntroTitleLabel");
    Ref<Label> IntroSubTitleLabel = Child<Label>("IntroSubTitleLabel");
    Ref<ParticleEmitter> PixelParticles = Child<ParticleEmitter>("PixelParticles");
    Color tinterDarknessColor = Setting<Color>("tinterDarknessColor");
    Color GridIdleColor = Setting<Color>("GridIdleColor");

    // Elsewhere in the scene.
    Ref<Node> BottomPanNode;
    Ref<Node> GridBG;
    Ref<UI_BattleBackground> BattleBackground;

    Vec2 shufflePosOff;
    bool isDark = false;
    bool attempting = false;
};
