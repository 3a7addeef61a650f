#pragma once

#include "data/Enums.h"
#include "data/records/ItemCounts.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class AmuletData;

/// One hero: the table's fixed values, the player's stars and level, and the stats and costs that follow from them.
class HeroData {
public:
    /// The boost that a deck's leader gives to the heroes of one colour or class.
    struct LeaderSkill {
        LeaderSkill() = default;
        LeaderSkill(Enums::LeaderSkillType type, int percent, Enums::TileType tile, Enums::HeroClass heroClass);
        std::string StringFormatted() const;

        Enums::LeaderSkillType Type = Enums::LeaderSkillType::None;
        float Value = 1; ///< A factor: 1.2 for 20%.
        Enums::TileType ReachTile = Enums::TileType::None;
        Enums::HeroClass ReachClass = Enums::HeroClass::None;
    };

    /// The skill that a hero charges in battle. Its colour picks the kind, its tier the strength.
    struct BattleSkill {
        BattleSkill() = default;
        BattleSkill(Enums::TileType colour, Enums::HeroTier tier);
        std::string StringFormatted() const;

        Enums::BattleSkillType Type = Enums::BattleSkillType::None;
        float Value = 0;
    };

    /// Heroes that unlock with five figurines fewer than their tier asks.
    static constexpr std::array<int, 3> FigReducedHeroList{65, 66, 67};

    HeroData() = default;
    /// A preview of `copy`'s stats at other stars and another level.
    HeroData(const HeroData& copy, int stars, int level);

    /// Damage, recovery and health, each as minimum then maximum.
    void LoadStats(const std::array<int, 6>& stats);
    void UpdateHeroStats() { UpdateHeroStats(Stars, Level); }
    /// With `stars` of 0 or less the hero stays locked and shows the stats that it would unlock with.
    void UpdateHeroStats(int stars, int level);
    void CalculateStockPower();
    void CheckForBoosts(const HeroData& leader);

    int TierValue() const { return static_cast<int>(Tier); }
    /// The name in the player's language.
    const std::string& DisplayName() const;

    // Stats with the amulet and the leader's boost.
    int Damage();
    int Recovery();
    int Health();
    // Stats with the amulet only.
    int DamageAmu();
    int RecoveryAmu();
    int HealthAmu();
    float GetAmuletBoostMultiplier();
    /// The attack factor that the player's level gives to every hero.
    static float XpDmgBonus();

    int PowerAmu();
    int PowerBoosted();
    /// The factor that this season's bonus colour and class give the hero in the arena; at least 1.
    int ArenaBonusMultiplier() const;
    int ArenaPowerBoosted() { return PowerBoosted() * ArenaBonusMultiplier(); }
    int PowerRawArena() { return PowerAmu() * ArenaBonusMultiplier(); }
    /// The power that another amulet multiplier would give.
    int GetPowerSpecificAmu(float amuBoost) const;

    int LevelStart() const;
    int LevelMax() const;
    bool IsLevelMaxed() const { return Level >= LevelMax(); }
    bool IsMaxedOut() const { return Stars >= StarMax && IsLevelMaxed(); }

    int FigCost() const;
    /// Tokens for the next level; figurines while the hero is locked.
    int TokenCost() const;
    int CoinCost() const;
    int GetCoinCostByLevel(int level) const;

    bool IsUnlocked() const { return Stars > 0; }
    bool IsLocked() const { return Stars <= 0; }
    bool IsReadyToUnlock() const;
    bool IsReadyToLevelUp() const;
    bool IsReadyToEvolve() const;
    bool IsSellingTokens() const;
    bool IsBoosted() const { return damageBoost + healthBoost + recoveryBoost > 3; }
    bool IsWhisp() const;

    /// Sort key of the hero lists, highest first.
    float OrderByValue();
    /// Sort key of the amulet screen's hero list, highest first.
    float OrderByRuneValue();
    /// Sort key of assisted chest draws, lowest first: the heroes nearest to being unlocked.
    static int GetChestAssistantValue(const HeroData& hd);

    // Its pictures, named after its prefix.
    std::string TokenSprite() const { return "token_" + Prefix; }
    std::string FigurineSprite() const { return "fig_" + Prefix; }
    std::string PortraitSprite() const { return "profile_" + Prefix; }
    /// The frames of its idle animation, the first of which shows it standing still.
    std::string IdleFrames() const { return Prefix + "_idle_"; }
    std::string StandingSprite() const { return IdleFrames() + "00"; }

    static std::string GetFormattedLeaderSkill(const LeaderSkill& skill) { return skill.StringFormatted(); }
    static std::string GetFormattedBattleSkill(const BattleSkill& skill) { return skill.StringFormatted(); }

    Enums::TileType TileType = Enums::TileType::Red;
    Enums::HeroClass Class = Enums::HeroClass::Royal;
    LeaderSkill MyLeaderSkill;
    BattleSkill MyBattleSkill;
    Enums::HeroTier Tier = Enums::HeroTier::Stock;
    std::shared_ptr<AmuletData> Amulet; ///< Looked up on first need; may stay empty.
    std::string Name;
    std::string ZnName;
    std::string Prefix; ///< Stem of its sprite names.
    int Index = 0;      ///< Also the Enums::LevelDrop value of its token.
    int Offset = 0;     ///< Horizontal offset of its picture.
    int UnlockAt = 0;   ///< 0 marks a hero that a new player owns.
    int StarStart = 0;
    int StarMax = 0;
    bool IsDark = false;
    int StockPower = 0;
    float damageBoost = 1;
    float healthBoost = 1;
    float recoveryBoost = 1;
    float amuletBoost = -1; ///< Negative until computed.
    int damageMin = 0, damageMax = 0;
    int recMin = 0, recMax = 0;
    int hpMin = 0, hpMax = 0;
    int Level = 0;
    int Stars = 0; ///< 0 while locked.
    int Odds = 0;  ///< Weight in figurine draws.
    EvoCounts EvoRequirements;
    // Base stats at the current stars and level; 0 until computed.
    int _damage = 0;
    int _recovery = 0;
    int _hp = 0;

private:
    AmuletData* FindAmulet();
    int WithAmulet(int stat);
    void EnsureComputed(int stat);
};

using HeroPtr = std::shared_ptr<HeroData>;
using HeroList = std::vector<HeroPtr>;
