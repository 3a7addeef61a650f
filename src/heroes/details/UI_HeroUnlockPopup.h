#pragma once

#include "heroes/details/HeroCelebration.h"

/// The figurines fly into the padlock and the hero steps out. It only shows what hero details has already done.
class UI_HeroUnlockPopup : public HeroCelebration {
public:
    static inline HeroPtr Data;
    /// The figurines beyond those needed, which became tokens.
    static inline int FigurinesLeft = 5;

private:
    static constexpr int kMostFlights = 30;
    /// The glow of the tokens lasts a moment for each figurine that became tokens, up to this many.
    static constexpr int kMostGlowingFigurines = 20;

    void Start() override;
    Sequence AnimateEntrance();
    Sequence FlyFigurines();
    Tween Launch(const Ref<Node>& copy, int index);
    void PlayCollect();
    void UpdateFigurineLabels(int count);
    Sequence BreakPadlock();
    Sequence TurnSurplusIntoTokens();
    static float GlowSeconds();
    void CheerTokens();

    Ref<Node> topContent = Child("topContent");
    Ref<Node> padlock = Child("padlock");
    Ref<Node> lockedGlow = Child("lockedGlow");
    Ref<Label> lockedLabels = Child<Label>("lockedLabels");
    Ref<Sprite> figurine = Child<Sprite>("figurine");
    Ref<Label> figurinesLabels = Child<Label>("figurinesLabels");
    Ref<Node> figurineCollectGlow = Child("figurineCollectGlow");
    Ref<Node> tokensCollectGlow = Child("tokensCollectGlow");
};
