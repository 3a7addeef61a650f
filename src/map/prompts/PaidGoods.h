#pragma once

#include "data/Enums.h"

/// What one real-money product of the shop gave: a gem pack, a starter pack or a chest bundle.
struct PaidGoods {
    /// Credits the product, adds its price to the total paid, records a bundle as bought and its chest as owed.
    /// `index` is below 0 for the starter pack; `isDark` is the bundle's own mode.
    static PaidGoods Deliver(int index, bool bundle, bool isDark);
    /// Whether `Deliver` knows the product: a gem pack or chest bundle of the tables, or the starter pack.
    static bool IsSold(int index, bool bundle, bool isDark);
    /// What `Deliver` would credit now, before the product is asked for: a product whose goods the profile cannot take
    /// in full is not sold, since the store would take the money for less.
    static bool CanDeliver(int index, bool bundle, bool isDark);

    /// `None` for a gem pack.
    Enums::BundleTypes bundleType = Enums::BundleTypes::None;
    int index = 0;
    bool isDark = false;
    int gems = 0;
    /// Dark gold in a dark bundle.
    int gold = 0;
    int energy = 0;
    Enums::ChestTypes chest = Enums::ChestTypes::None;
};
