#pragma once

#include "data/Enums.h"

/// One reward of a gift.
struct GiftItem {
    /// What every property of a missing item reads.
    static constexpr int kMissing = -100;

    int Property(Enums::GorvenneDBItemPro property) const;
    Enums::ItemType Kind() const { return static_cast<Enums::ItemType>(id); }

    int id = kMissing;
    int num = kMissing;
    int isDark = kMissing;
    /// The hero, enemy or evolution item. Below 0, a token or figurine is drawn at random.
    int bindID = kMissing;
};
using GiftItems = std::vector<GiftItem>;

/// One rung of a stage pass.
struct GiftLevel {
    int id = 0;
    int level = 0;
    GiftItems free;
    GiftItems pay;
};

/// One offer of a gift event. A number that its table does not have is 0.
struct GiftEntry {
    int id = 0;
    int money = 0;
    int ordmoney = 0;
    int duration = 0;
    GiftItems reward;
    /// A stage pass has these two in place of `reward`.
    std::vector<GiftLevel> levels;
    std::string stageName;
};

/// The offers of one gift event, from a JSON resource.
class GiftTable {
public:
    /// A missing or broken resource is reported and leaves the table empty; a repeated id is reported and skipped.
    void Load(std::string_view path);

    const std::vector<GiftEntry>& Entries() const { return entries; }
    int Count() const { return static_cast<int>(entries.size()); }
    /// A blank entry for an id that the table lacks.
    const GiftEntry& Entry(int id) const;
    int ItemCount(int id) const { return static_cast<int>(Entry(id).reward.size()); }
    GiftItem Item(int id, int index) const;

private:
    std::vector<GiftEntry> entries;
};
