/*
 * Builds the battle and leader skills of heroes and words them for the player. One table ties each
 * colour to its skill kind, its strengths by tier and its text key; the BattleSkill constructor
 * searches it by colour, and the text method searches it again by type. Leader skills need no
 * table: they hold a factor and a reach, which are turned back into a percentage and a name.
 */
#include "data/records/HeroData.h"

#include "data/LanguageManager.h"
#include "data/Tuning.h"
#include "engine/services/Localization.h"

using Enums::BattleSkillType;
using Enums::LeaderSkillType;

namespace {

struct SkillKind {
    Enums::TileType colour;
    BattleSkillType type;
    const Tuning::FloatList* valueByTier;
    std::string_view textKey;
};

// Colours and types must each be unique, because the searches stop at the first match. The rows
// hold pointers to the lists, so the values are read when a skill is built.
constexpr SkillKind kSkills[] = {
    {Enums::TileType::Red, BattleSkillType::RandomDamage, &Tuning::RandomDamageValues, "skill_redfull"},
    {Enums::TileType::Yellow, BattleSkillType::DamageOne, &Tuning::DamageOneValues, "skill_yellowfull"},
    {Enums::TileType::Blue, BattleSkillType::DamageAll, &Tuning::DamageAllValues, "skill_bluefull"},
    {Enums::TileType::Purple, BattleSkillType::Heal, &Tuning::HealValues, "skill_purplefull"},
    {Enums::TileType::Green, BattleSkillType::DamageStun, &Tuning::DamageStunValues, "skill_greenfull"},
    {Enums::TileType::None, BattleSkillType::None, &Tuning::RandomDamageValues, ""}};

// Any type other than Attack or Health counts as recovery, the same fallback that CheckForBoosts
// uses.
std::string_view StatKey(LeaderSkillType type) {
    return type == LeaderSkillType::Attack ? "skill_atk" : type == LeaderSkillType::Health ? "skill_hp" : "skill_rcv";
}

} // namespace

HeroData::BattleSkill::BattleSkill(Enums::TileType colour, Enums::HeroTier tier) {
    const SkillKind* kind = std::ranges::find(kSkills, colour, &SkillKind::colour);
    // A failed search returns the end of the array, which must not be dereferenced, so each use of
    // the row below depends on this flag.
    const bool found = kind != std::end(kSkills);
    if (!found) Log::Warning("BattleSkill not found");
    Type = found ? kind->type : BattleSkillType::DamageAll;
    Value = (found ? *kind->valueByTier : Tuning::DamageStunValues).at(ToInt(tier));
}

// Seven significant digits hide float noise and drop trailing zeros: a heal of 0.3 shows as 30, a
// damage of 2.5 as 2.5. The row is looked up without an end check, so every type that a skill can
// have needs a row in the table.
std::string HeroData::BattleSkill::StringFormatted() const {
    if (Type == BattleSkillType::None) return "";
    // The heal's texts set the percent sign as their language does ("30 %" in French and German), and a damage is a
    // multiple as the language writes one ("30x", "30倍").
    const std::string value = Type == BattleSkillType::Heal
                                  ? fmt::format("{:.7g}", Value * 100)
                                  : LanguageManager::Get("multiplier", {fmt::format("{:.7g}", Value)});
    return LanguageManager::Get(std::ranges::find(kSkills, Type, &SkillKind::type)->textKey, {value});
}

// Turns a percentage into a factor: 20 becomes 1.2, and 0 becomes 1, which changes nothing.
HeroData::LeaderSkill::LeaderSkill(LeaderSkillType type, int percent, Enums::TileType tile, Enums::HeroClass heroClass)
    : Type(type), Value(percent / 100.0f + 1), ReachTile(tile), ReachClass(heroClass) {}

std::string HeroData::LeaderSkill::StringFormatted() const {
    // A colour takes precedence: the class is named only if no colour is set.
    const std::string reachKey = ReachTile == Enums::TileType::None ? ToString(ReachClass) : ToString(ReachTile);
    // The percentage has to be rounded, because 15% is stored as slightly less than 1.15 and
    // truncation would show 14.
    return LanguageManager::Get("skill_leader",
                                {LanguageManager::Get(StatKey(Type)),
                                 Localization::ToUpper(LanguageManager::Get(reachKey)), RoundToInt((Value - 1) * 100)});
}
