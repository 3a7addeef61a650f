#pragma once

#include "engine/Engine.h"

/// An icon that opens a short tip until the next touch.
class UI_ToolTipWidget : public Component {
public:
    void SetupToolTip(std::string text);

private:
    void OnTTClick();
    Sequence ShowUntilTouched();

    Ref<Node> ToolTipIcon = Child("ToolTipIcon");
    Ref<Node> tip = Child("tip");
    Ref<Label> TipLabel = Child<Label>("TipLabel");
};
