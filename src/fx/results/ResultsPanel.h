#pragma once

#include "engine/Engine.h"

namespace engine {
class ParticleEmitter;
}

/// What the results show of a campaign battle itself: the fanfare and the stars of a win, which then give way to the
/// panel that the chest drops into, or the panel of a defeat.
class ResultsPanel : public Component {
public:
    /// The star bar's width at one, two and three stars.
    static constexpr std::array<int, 3> barWidths{26, 100, 194};
    /// The bar's last width for a win in that many turns. `limits` are the most turns for two and for three stars.
    static int GetStarBarLength(int turns, std::array<int, 2> limits);

    /// No stars are a defeat.
    void Setup(int starsWon);
    /// Hands the enemies that the battle captured to the stalls, and shows them.
    void CreateCapturedEnemies();
    void Enter();
    Sequence CountStars();
    void MakeWayForChest();
    void ShowCapturedEnemies() { FadeTo(EnemiesNode, 1, 1); }
    /// For as long as the chest is being emptied.
    void StepBack();
    void Return() { FadeTo(ResultsContent, 1, 0.4f); }

private:
    bool IsWin() const { return stars > 0; }
    void SetupDarkMode();
    void LightProgressStar(int index);
    void AwardStar(int index);

    Ref<Node> ResultsContent = Child("ResultsContent");
    Ref<Node> SuccessNode = Child("SuccessNode");
    Ref<Node> DefeatNode = Child("DefeatNode");
    Ref<Node> TitleNode = Child("TitleNode");
    Ref<Label> VictoryLabels = Child<Label>("VictoryLabels");
    Ref<Label> SubTitleLabels = Child<Label>("SubTitleLabels");
    Ref<Node> StarsNode = Child("StarsNode");
    std::vector<Ref<Sprite>> Stars = Children<Sprite>("ribbonStar");
    std::vector<Ref<ParticleEmitter>> StarsPuffs = Children<ParticleEmitter>("starPuff");
    Ref<Node> EnemiesNode = Child("EnemiesNode");
    Ref<Node> EnemyCapturedSprite = Child("EnemyCapturedSprite");
    /// What a win keeps back until its fanfare is over.
    std::array<Ref<Node>, 3> panelFaders{Child("VictoryFader"), Child("EnemiesCapturedFader"),
                                         Child("ProgressBgAssetsFader")};

    Ref<Node> ProgressNode = Child("ProgressNode");
    Ref<Sprite> progressBar = Child<Sprite>("progressBar");
    Ref<Node> progressBarGlow = Child("progressBarGlow");
    std::vector<Ref<Node>> progressDividers = Children("progressDivider");
    std::vector<Ref<Sprite>> progressStars = Children<Sprite>("progressStar");
    Ref<Label> twoStarLabels = Child<Label>("twoStarLabels");
    Ref<Label> threeStarLabels = Child<Label>("threeStarLabels");
    Ref<Label> finishTurnLabel = Child<Label>("finishTurnLabel");

    Ref<Node> screenFlash = Child("Flash");
    Ref<Node> TrumpetsFader = Child("TrumpetsFader");
    Ref<ParticleEmitter> Confettiparticles = Child<ParticleEmitter>("Confettiparticles");
    std::vector<Ref<Sprite>> Trumpets = Children<Sprite>("trumpet");
    std::vector<Ref<Sprite>> Bgs = Children<Sprite>("panelBg");
    std::vector<Ref<Node>> glows = Children("victoryGlow");
    Ref<Sprite> RibbonVictory = Child<Sprite>("RibbonVictory");
    Ref<Node> RibbonDefeat = Child("RibbonDefeat");
    Ref<Node> IconLightNode = Child("IconLightNode");
    Ref<Node> IconDarkNode = Child("IconDarkNode");
    Ref<Node> DarkVictoryGlow = Child("DarkVictoryGlow");
    Ref<Node> TentaclesNode = Child("TentaclesNode");

    float titleHeight = VictoryLabels->position.y;
    float starsHeight = StarsNode->position.y;
    int stars = 0;
};
