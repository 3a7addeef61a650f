#pragma once

#include "data/Enums.h"

#include <optional>
#include <string_view>

/// The chests of paid bundles that have not been opened yet, oldest first. They are kept in the preferences, so that
/// closing the game loses none. A bundle chest that is being opened is always the first.
class OwedChests {
public:
    struct Chest {
        bool isDark = false;
        /// `ShopGem` or `ShopSuperGem`.
        Enums::ChestTypes kind = Enums::ChestTypes::ShopGem;
    };

    /// The preference that holds them.
    static constexpr std::string_view Key = "owed_chests";

    static void Add(Chest chest);
    static std::optional<Chest> First();
    /// For whoever grants its contents, in that same frame.
    static void RemoveFirst();
};
