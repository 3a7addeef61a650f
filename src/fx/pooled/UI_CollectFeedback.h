#pragma once

#include "data/Enums.h"
#include "engine/Engine.h"

/// The "+1,500" that rises from where a reward takes off.
class UI_CollectFeedback : public Component {
public:
    /// Shows itself, and hides again when it has faded.
    void ShowFeedback(Enums::ItemType type, int amount);
    /// Nothing for what is no currency.
    static std::optional<std::string> IconOf(Enums::ItemType type);

private:
    Ref<Node> fader = Child("fader");
    Ref<Sprite> icon = Child<Sprite>("icon");
    Ref<Node> glow = Child("glow");
    Ref<Label> amountLabel = Child<Label>("amountLabel");
    float duration = Setting("duration", 2.0f);
};
