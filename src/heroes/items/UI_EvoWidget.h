#pragma once

#include "data/Enums.h"

class UI_EvoWidget : public Component {
public:
    // UNBUILT: only the icon, with no tap. Its layout is Items/EvoIcon, which StallPopup.xml uses.
    void UpdateEvoWidget(Enums::Evos item) { Child<Sprite>("IconSprite")->ShowAtNativeSize(ToString(item)); }
};
