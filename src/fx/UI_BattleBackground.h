#pragma once

#include "data/Enums.h"
#include "engine/Engine.h"

/// The scenery behind the enemies. It dresses itself for the region, pans down from the sky before each wave, and
/// turns to night for the last.
class UI_BattleBackground : public Component {
public:
    Sequence AnimateIntroParallax(float delay, float duration);
    /// Once in a battle at most. A dark battle stays as it is.
    void TurnNight();
    void TurnToArenaBossNight();

private:
    /// A part of the scenery that pans at a pace of its own.
    struct Layer {
        Ref<Node> node;
        /// How far above its rest it starts.
        int lift;
        Ease ease;
        float restY = node->position.y;
    };

    void Wake() override;
    void Start() override;
    void OnGamePlayStart();

    void DressDistance(const std::string& base);
    void DressGround(const std::string& base, Enums::StageType stage);
    void DressSides(Enums::StageType stage);
    void LookAtTheSky();
    void ShadeSides();

    Ref<Sprite> sky = Child<Sprite>("sky");
    Ref<Sprite> hills = Child<Sprite>("hills");
    Ref<Sprite> trees = Child<Sprite>("trees");
    Ref<Sprite> bush = Child<Sprite>("bush");
    Ref<Sprite> floor = Child<Sprite>("floor");
    Ref<Sprite> leftBg = Child<Sprite>("leftBg");
    Ref<Sprite> rightBg = Child<Sprite>("rightBg");
    Ref<Node> arenaSet = Child("arenaSet");
    std::vector<Ref<Node>> arenaObjs = Children("arenaObj");
    std::vector<Ref<Node>> arenaLastWaveObjs = Children("arenaLastWaveObj");
    Color grassNightColor = Setting<Color>("grassNightColor");

    std::array<Layer, 4> layers{{{Child("panNode"), -600, Ease::OutQuint},
                                 {sky, 210, Ease::OutQuart},
                                 {trees, 90, Ease::OutQuart},
                                 {hills, 140, Ease::OutQuart}}};
    bool isDark = false;
};
