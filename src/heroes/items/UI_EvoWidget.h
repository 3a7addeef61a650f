#pragma once

#include "data/Enums.h"

class UI_EvoWidget : public Component {
public:
    void UpdateEvoWidget(Enums::Evos) {} // UNBUILT
};
