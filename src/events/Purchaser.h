#pragma once

#include "data/Enums.h"

class Purchaser : public Component {
public:
    void BuyConsumable(int /*index*/) {} // UNBUILT
    void BuyBundle(int /*index*/) {}     // UNBUILT
    /// A bundle or starter pack of the dark campaign.
    static bool IsDarkProduct(std::string_view productId) { return productId.find("_dark") != productId.npos; }
};
