#pragma once

#include "engine/Engine.h"

/// The milestone between a pass entry's two rewards: how many levels must be won.
class UI_PassPayLevelItem : public Component {
public:
    void Init(int needLevelNum) { levelNumLabels->SetText(std::to_string(needLevelNum)); }

private:
    Ref<Label> levelNumLabels = Child<Label>("levelNumLabels");
};
