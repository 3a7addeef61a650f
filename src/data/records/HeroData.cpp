/*
 * Derives a hero's stats, power, costs and list positions from its table values and the player's
 * progress. Stats are built in layers: UpdateHeroStats sets the base values from level and stars,
 * the Amu methods multiply in the amulet, and Damage, Recovery and Health add the leader's boost
 * from CheckForBoosts. The base stats and the amulet factor are cached, so a change of level,
 * stars or amulet shows only after UpdateHeroStats has run again.
 */
#include "data/records/HeroData.h"

#include "data/LanguageManager.h"
#include "data/Tuning.h"
#include "data/records/WhispData.h"
#include "data/tables/AmuletDB.h"
#include "data/tables/HeroDB.h"
#include "profile/UserProfile.h"

namespace {

/// A stat at `progress` through its range, raised by the star multiplier `steps` times.
int ScaledStat(int min, int max, float progress, int steps) {
    // Fractions are cut twice, before and after the multiplier. With a range of 100 to 200,
    // progress 0.5, a star multiplier of 1.5 and 2 steps: 150 * 2.25 = 337.5, which gives 337.
    const float multiplier = std::pow(Tuning::HeroStarMultiplier, static_cast<float>(steps));
    return std::max(min, TruncateToInt(multiplier * TruncateToInt(Lerp<float>(min, max, progress))));
}

int Power(float damage, float recovery, float health) {
    return RoundToInt((Tuning::HeroDamagePowerWeight * damage + Tuning::HeroRecPowerWeight * recovery +
                       Tuning::HeroHealthPowerWeight * health) /
                      Tuning::HeroPowerTotalWeight);
}

/// Power as a fraction, to order heroes within a group of a sorted list.
float TieBreaker(HeroData& hero) {
    // PowerAmu does not compute missing base stats itself, so they are refreshed first. A power of
    // 2500 becomes 0.25, small enough not to disturb the whole-number groups of the sort keys.
    hero.UpdateHeroStats();
    return hero.PowerAmu() / 10000.0f;
}

} // namespace

// Takes over only the class, which finds the amulet, and the stat ranges. Index, tier, colour and
// star limits keep their defaults, so a preview is good for stats but not for costs or unlock
// checks. As StarMax is 0, no evolution requirements are looked up.
HeroData::HeroData(const HeroData& copy, int stars, int level) : Class(copy.Class) {
    LoadStats({copy.damageMin, copy.damageMax, copy.recMin, copy.recMax, copy.hpMin, copy.hpMax});
    UpdateHeroStats(stars, level);
}

// Sets the ranges only; the current stats stay as they were until UpdateHeroStats runs. tuple_cat
// turns the array into a tuple that std::tie can take.
void HeroData::LoadStats(const std::array<int, 6>& stats) {
    std::tie(damageMin, damageMax, recMin, recMax, hpMin, hpMax) = std::tuple_cat(stats);
}

void HeroData::UpdateHeroStats(int stars, int level) {
    // Remembered before Stars is overwritten, to tell below whether the requirements need a new
    // lookup.
    const int oldStars = Stars;
    const int shownStars = std::max(stars, StarStart);
    if (const AmuletData* amulet = FindAmulet()) amuletBoost = amulet->GetBoost(false);
    Level = level;
    if (stars > 0) Stars = shownStars;

    // Level 1 is progress 0, the bottom of the range. In the same way the first star adds no
    // multiplier step.
    const float progress = (static_cast<float>(level) - 1) / Tuning::HeroMaxLevel;
    const int steps = std::max(0, shownStars - 1);
    _damage = ScaledStat(damageMin, damageMax, progress, steps);
    _recovery = ScaledStat(recMin, recMax, progress, steps);
    _hp = ScaledStat(hpMin, hpMax, progress, steps);

    if (stars != oldStars && stars >= 1 && stars <= 6 && stars < StarMax)
        EvoRequirements = HeroDB::GetEvoRequirements(Index, shownStars);
    // Computed once, as it depends on the table values and not on the player's level or stars.
    if (StockPower == 0) CalculateStockPower();
}

void HeroData::CalculateStockPower() {
    // Without a StarMax, as in a preview, the top of the range is used instead of dividing by
    // zero.
    const float progress = StarMax > 0 ? LevelStart() / (StarMax * 20.0f) : 1;
    StockPower = Power(ScaledStat(damageMin, damageMax, progress, StarStart),
                       ScaledStat(recMin, recMax, progress, StarStart), ScaledStat(hpMin, hpMax, progress, StarStart));
}

void HeroData::CheckForBoosts(const HeroData& leader) {
    // Reset before the early return, so that a hero whom the new leader does not reach loses the
    // old leader's boost.
    damageBoost = healthBoost = recoveryBoost = 1;
    const LeaderSkill& skill = leader.MyLeaderSkill;
    const bool byColour = skill.ReachTile != Enums::TileType::None && skill.ReachTile == TileType;
    const bool byClass = skill.ReachClass != Enums::HeroClass::None && skill.ReachClass == Class;
    // Colour or class is enough, and matching both does not double the boost. None never matches,
    // so an unset reach boosts nobody.
    if (IsWhisp() || !(byColour || byClass)) return;
    switch (skill.Type) {
    case Enums::LeaderSkillType::Attack: damageBoost = skill.Value; break;
    case Enums::LeaderSkillType::Health: healthBoost = skill.Value; break;
    default: recoveryBoost = skill.Value;
    }
}

const std::string& HeroData::DisplayName() const {
    return LanguageManager::Language == LanguageManager::Locations::ChineseSimplified ? ZnName : Name;
}

/// Null until dark mode is unlocked.
AmuletData* HeroData::FindAmulet() {
    if (!UserProfile::IsDarkModeUnlocked()) return nullptr;
    // Looked up once and then kept. If the table has none, the result is null and the next call
    // tries again, so callers must test it.
    if (!Amulet) Amulet = AmuletDB::GetData(Class);
    return Amulet.get();
}

float HeroData::GetAmuletBoostMultiplier() {
    const AmuletData* amulet = FindAmulet();
    return amulet ? amulet->GetBoost(false) : 1;
}

// A negative factor means not computed yet. Without an amulet the factor becomes 1 and stays so
// until UpdateHeroStats finds one.
int HeroData::WithAmulet(int stat) {
    if (amuletBoost < 0) amuletBoost = GetAmuletBoostMultiplier();
    return TruncateToInt(amuletBoost * stat);
}

// Damage, Recovery and Health call this first; the Amu methods do not and return 0 on a hero that
// was never updated.
void HeroData::EnsureComputed(int stat) {
    if (stat <= 0) UpdateHeroStats();
}

int HeroData::DamageAmu() {
    return WithAmulet(_damage);
}

int HeroData::RecoveryAmu() {
    return WithAmulet(_recovery);
}

int HeroData::HealthAmu() {
    return WithAmulet(_hp);
}

int HeroData::Damage() {
    EnsureComputed(_damage);
    // The amulet step truncates and this one rounds: a base of 107 with amulet 1.15 gives 123, and
    // a leader's 1.2 makes it 147.6, so 148.
    return RoundToInt(damageBoost * DamageAmu());
}

int HeroData::Recovery() {
    EnsureComputed(_recovery);
    return RoundToInt(recoveryBoost * RecoveryAmu());
}

int HeroData::Health() {
    EnsureComputed(_hp);
    return RoundToInt(healthBoost * HealthAmu());
}

float HeroData::XpDmgBonus() {
    // Level 1 gives exactly 1. With a bonus of 2, level 6 gives 1 + 2 * 5 / 100 = 1.1.
    return 1 + Tuning::XpAttackBonus * (std::int64_t{UserProfile::XPLevel()} - 1) / 100.0f;
}

int HeroData::PowerAmu() {
    return Power(DamageAmu(), RecoveryAmu(), HealthAmu());
}

int HeroData::PowerBoosted() {
    return Power(Damage(), Recovery(), Health());
}

// Multiplies without truncating each stat, so it can differ slightly from PowerAmu at the same
// factor. The base stats must have been computed.
int HeroData::GetPowerSpecificAmu(float amuBoost) const {
    return Power(_damage * amuBoost, _recovery * amuBoost, _hp * amuBoost);
}

int HeroData::ArenaBonusMultiplier() const {
    const int colour = TileType == UserProfile::ArenaBonusColor() ? Tuning::ArenaColorBonusMultiplier : 1;
    const int heroClass = Class == UserProfile::ArenaBonusClass() ? Tuning::ArenaClassBonusMultiplier : 1;
    // The two bonuses multiply: factors of 2 and 3 give 6 to a hero that matches both.
    return std::max(1, colour * heroClass);
}

int HeroData::LevelStart() const {
    return std::max(1, Tuning::HeroMaxLevelPerStar * (StarStart - 1));
}

int HeroData::LevelMax() const {
    return SaturateToInt(std::int64_t{Tuning::HeroMaxLevelPerStar} * (IsUnlocked() ? Stars : StarStart));
}

int HeroData::FigCost() const {
    return Tuning::GetHeroUnlockFigurineRequirement(TierValue(), Index);
}

int HeroData::TokenCost() const {
    if (IsWhisp()) return 1;
    if (IsLocked()) return FigCost();
    // The first star pays the base alone. With a base of 10 and an add-on of 5, three stars cost
    // 10 + 5 * 2 = 20.
    const std::int64_t steps = Stars - 1;
    return SaturateToInt(IsDark ? Tuning::TokenCostBase_Dark + Tuning::TokenCostsAddOnByStars_Dark * steps
                                : Tuning::TokenCostBase + Tuning::TokenCostsAddOnByStars * steps);
}

int HeroData::CoinCost() const {
    if (IsWhisp()) return 1;
    if (IsUnlocked()) return GetCoinCostByLevel(Level);
    return (IsDark ? Tuning::HeroUnlockCoinCostByStars_Dark : Tuning::HeroUnlockCoinCostByStars).front();
}

int HeroData::GetCoinCostByLevel(int level) const {
    const std::int64_t steps = level;
    return SaturateToInt(IsDark ? Tuning::LevelCostBase_Dark + steps * Tuning::LevelCostIncreasePerLevel_Dark
                                : Tuning::LevelCostBase + steps * Tuning::LevelCostIncreasePerLevel);
}

bool HeroData::IsReadyToUnlock() const {
    // While the hero is locked, TokenCost returns the figurine cost, so figurines are compared
    // with figurines here.
    return IsLocked() && UserProfile::GetFigurines(Index) >= TokenCost();
}

// Looks at tokens only; the coins of CoinCost have to be checked separately.
bool HeroData::IsReadyToLevelUp() const {
    return IsUnlocked() && !IsLevelMaxed() && UserProfile::GetTokens(Index) >= TokenCost();
}

bool HeroData::IsReadyToEvolve() const {
    const auto isHeld = [](const auto& need) { return UserProfile::GetEvo(need.first) >= need.second; };
    // The star check comes before the requirements, which are not refreshed when the last star is
    // reached. An empty requirement list counts as met.
    return IsUnlocked() && Stars < StarMax && IsLevelMaxed() && std::ranges::all_of(EvoRequirements, isHeld);
}

bool HeroData::IsSellingTokens() const {
    return IsMaxedOut() && UserProfile::GetTokens(Index) > 0;
}

bool HeroData::IsWhisp() const {
    return IsDark && Index == WhispData::Index;
}

// Groups from the top: ready to unlock, ready to evolve, other unlocked heroes, then locked ones
// by figurines held. A locked hero with 40 figurines and power 2500 gets 120 - 0.25 = 119.75, so
// on equal counts the weaker one comes first.
float HeroData::OrderByValue() {
    const float power = TieBreaker(*this);
    if (IsReadyToUnlock()) return power + 900;
    if (IsReadyToEvolve()) return power + 700;
    return IsLocked() ? UserProfile::GetFigurines(Index) * 3.0f - power : power + 500;
}

float HeroData::OrderByRuneValue() {
    // Deck heroes lead, then the other unlocked ones, each strongest first; locked heroes fall
    // below zero, weakest first.
    const float power = TieBreaker(*this);
    if (std::ranges::count(UserProfile::Deck(), Index) > 0) return power + 1000;
    return IsLocked() ? -power : power + 500;
}

int HeroData::GetChestAssistantValue(const HeroData& hd) {
    static constexpr std::array kAddOnByTier{50, 0, 5, 7, 10, 0};
    // Missing figurines plus a handicap by tier. At tier 2, a cost of 50 with 30 held gives 5 + 50
    // - 30 = 25. The array must cover every tier value, as at() throws beyond its end.
    return kAddOnByTier.at(hd.TierValue()) + hd.FigCost() - UserProfile::GetFigurines(hd.Index);
}
