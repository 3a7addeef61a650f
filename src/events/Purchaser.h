#pragma once

#include "data/Enums.h"

class Purchaser : public Component {
public:
    void BuyConsumable(int /*index*/) {} // UNBUILT
};
