#pragma once

#include "engine/Engine.h"

/// The badge that counts a turn's groups, and then hands the heroes their combo bonus step by step.
class UI_ComboCounter : public Component {
public:
    /// The heroes wait for the badge before they attack.
    static inline bool Animating = false;
    /// Set by the director when the claims are over.
    static inline bool Ready = false;

    /// For each group after a turn's first.
    void ShowCombo();

    int ComboCount = 0;

private:
    void Start() override;

    Sequence PlayBadge();
    void Appear();
    void SetFontSize(float size);
    void UpdateCombo(int step);
    void Leave(float height, float seconds);
    Sequence GiveBonuses(int steps);

    Ref<Node> fader = Child("fader");
    Ref<Label> MultiplierLabels = Child<Label>("MultiplierLabels");
    Ref<Sprite> Background = Child<Sprite>("Background");
    Color bgColor = Background->color;
    Vec2 shade = MultiplierLabels->shadow;
    SequenceHandle combo;
};
