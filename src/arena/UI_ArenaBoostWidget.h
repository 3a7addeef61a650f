#pragma once

#include "engine/Engine.h"

/// The colour and the class of the heroes who are stronger in this run, each with its multiplier.
class UI_ArenaBoostWidget : public Component {
public:
    void HideBonuses();
    void AnimateColor() { colorHalf.PopIn(); }
    void AnimateClass() { classHalf.PopIn(); }

private:
    struct Half {
        void Show(std::string picture, const std::string& name, Color color, int multiplier) const;
        void PopIn() const;

        Ref<Node> fader;
        Ref<Sprite> icon = fader->Child<Sprite>("icon");
        Ref<Label> label = fader->Child<Label>("label");
        Ref<Label> bonusLabels = fader->Child<Label>("bonus");
        Ref<Node> glow = fader->Child("glow");
    };

    void Start() override;

    Half colorHalf{Child("ColorFader")};
    Half classHalf{Child("ClassFader")};
    /// By hero class.
    const std::vector<Color> ClassColors = Setting<std::vector<Color>>("ClassColors");
};
