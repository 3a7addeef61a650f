#pragma once

#include "data/Enums.h"

class UI_ComboCounter : public Component {
public:
    static inline bool Animating = false, Ready = false;
    int ComboCount = 0;
};
