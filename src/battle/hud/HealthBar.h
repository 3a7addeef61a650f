#pragma once

#include "data/Enums.h"

class HealthBar : public Component {
public:
    static inline Ref<Sprite> HealthBarIcon;
};
