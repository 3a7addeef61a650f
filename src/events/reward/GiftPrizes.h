#pragma once

#include "data/records/PrizeData.h"
#include "events/tables/GiftTable.h"

/// One pile that a gift gave.
struct GiftPrize : PrizeData {
    /// The enemy of a bubble, or the evolution item.
    int BindID = 0;
    bool IsDark = false;
};

/// Grants gift items to the profile, drawing what is left to chance, and lists the piles in the order granted.
class GiftPrizes {
public:
    /// The kinds that Grant gives; the start refuses a gift table with any other.
    static bool Gives(Enums::ItemType kind);

    /// A missing item, and a kind that gifts cannot give, grant nothing.
    void Grant(const GiftItem& item);
    /// What granting the items would add, where that is known before: tokens and figurines drawn at random, spices
    /// and bubbles are left out.
    static std::vector<PrizeData> Foreseen(const GiftItems& items);
    const std::vector<GiftPrize>& Piles() const { return piles; }

private:
    void CreateToken(int tokenNum, int bindID, bool isDark, bool isRand);
    void CreateFigurine(int figNum, int bindID, bool isDark, bool isRand);
    void CreateSpice(int spiceNum, bool isDark);
    void CreateGold(int goldNum, bool isDark);
    void CreateGems(int gemNum);
    void CreateKey(int keyNum, bool isDark);
    void CreateGemKey(int keyNum, bool isDark);
    void CreateSuperGemKey(int keyNum, bool isDark);
    void CreateEnergy(int energyNum);
    void CreateArenaCoins(int arenaCoinNum);
    void CreateBubble(int bubbleNum, int bindID);
    void CreateEvo(int evoNum, int bindID);
    void CreateCurrency(Enums::ItemType type, int amount, bool isDark = false);
    void CreateDrops(const std::vector<PrizeData>& drops, bool isDark);

    std::vector<GiftPrize> piles;
};

/// How much of a currency or a kind of key the player has.
int BalanceOf(Enums::ItemType currency);
