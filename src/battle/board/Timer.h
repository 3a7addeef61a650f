#pragma once

#include "data/Enums.h"

class Timer : public Component {
public:
    static inline Ref<Timer> Instance;
    float TimerFill = 1;
};
