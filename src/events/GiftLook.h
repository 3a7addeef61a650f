#pragma once

#include "events/tables/GiftTable.h"

/// How an offer shows one of its rewards.
struct GiftLook {
    /// Which of a cell's icons shows it: that of a specific thing, of an evolution item, or of a random thing.
    enum class Icon { Plain, Other, Random };

    /// Nothing for a kind that offers do not draw.
    static std::optional<GiftLook> Of(const GiftItem& item);

    Icon icon = Icon::Plain;
    std::string sprite;
    /// In the player's language.
    std::string name;
};
