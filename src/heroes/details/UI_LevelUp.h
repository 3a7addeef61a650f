#pragma once

#include "heroes/details/HeroCelebration.h"

/// Applies a level-up or an evolution to the hero of the details screen, the moment it is loaded, and then shows the
/// old numbers beside the new. Whoever loads it has checked the price.
class UI_LevelUp : public HeroCelebration {
public:
    static inline bool IsOn = false;
    /// The next popup gives a star instead of levels.
    static inline bool Evolve = false;

private:
    /// One number before and after.
    struct Row {
        Ref<Node> node;
        Ref<Label> before = node->Child<Label>("before");
        Ref<Label> after = node->Child<Label>("after");
        Ref<Node> glow = node->Child("glow");
    };

    void OnEnable() override;
    void OnDisable() override { IsOn = Evolve = false; }
    void Update() override { SkipAnims |= watching && Input::WentDown(); }

    void LightTheGlows() const;
    void WriteNumbers(Ref<Label> Row::*column) const;
    void UpgradeHero() const;
    void PaintOld(Label& label) const;
    void PaintRows() const;

    Sequence AnimateLevelUp();
    void AnimateHeroIn();
    Sequence AnimateNewStar();
    void AnimateLevelText();
    void Reveal(const Row& row, float glowSeconds);
    /// A tap halves the steps that are still to come.
    float Pace(float seconds) const { return SkipAnims ? seconds / 2 : seconds; }

    Row level{Child("LevelNode")};
    Row attack{Child("attack")};
    Row healing{Child("healing")};
    Row health{Child("health")};
    Ref<Node> StatsNode = Child("StatsNode");
    Ref<Node> StarFX = Child("StarFX");
    Ref<Node> LevelUpText = Child("LevelUpText");
    bool watching = false;
    bool SkipAnims = false;
};
