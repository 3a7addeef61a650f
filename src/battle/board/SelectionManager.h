#pragma once

#include "data/Enums.h"

class SelectionManager : public Component {
public:
    static bool SelectionIsBlocked() { return false; } // UNBUILT
};
