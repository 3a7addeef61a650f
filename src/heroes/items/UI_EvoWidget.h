#pragma once

#include "data/Enums.h"

class UI_EvoWidget : public Component {
public:
    // UNBUILT: only the icon, with no tap. Its layout is Items/EvoIcon, which StallPopup.xml uses.
    void UpdateEvoWidget(Enums::Evos item) { Child<Sprite>("IconSprite")->ShowAtNativeSize(ToString(item)); }
    // UNBUILT: without its colours and refusal. The confirmation popup uses the layout Prompts/MissingEvo.
    void InitConfirmationEvo(Enums::Evos item, int count, Enums::TileType) {
        UpdateEvoWidget(item);
        Child<Label>("IconCountLabel")->SetText(fmt::format("{}x", count));
    }
};
