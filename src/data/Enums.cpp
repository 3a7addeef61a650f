/*
 * Sorts, names and draws drops, relying on both the spelling and the order of the enumerators. The
 * kind tests and material names work on the enumerator's text, while evolution names and random
 * draws work on its number. Renaming or reordering an enumerator therefore changes results here.
 */
#include "data/Enums.h"

#include "data/Core.h"
#include "data/LanguageManager.h"

namespace Enums {
namespace {

/// A drop from `first` up to, but not including, `bound`.
LevelDrop DrawDrop(LevelDrop first, LevelDrop bound) {
    return static_cast<LevelDrop>(Random::Range(ToInt(first), ToInt(bound)));
}

} // namespace

bool IsDropToken(LevelDrop drop) {
    return ToString(drop).starts_with("tok");
}

bool IsDropSpice(LevelDrop drop) {
    return ToString(drop).starts_with("ing");
}

bool IsDropMaterial(LevelDrop drop) {
    return ToString(drop).starts_with("gem");
}

std::string GetEvoName(Evos evo) {
    static constexpr std::array kColours{"evo_red", "evo_yellow", "evo_blue", "evo_purple", "evo_green"};
    static constexpr std::array kGrades{"I", "II", "III", "IV", "V", "VI"};
    // This also keeps both array indices in range.
    if (evo < Evos::Evo_Red_00 || evo >= Evos::None) return "";
    // Evo_Blue_01 is 7: 7 % 5 picks "evo_blue" and 7 / 5 picks "II".
    return LanguageManager::Get(kColours[ToInt(evo) % 5], {kGrades[ToInt(evo) / 5]});
}

std::string GetMaterialName(LevelDrop drop) {
    constexpr size_t kPrefixLength = std::string_view("gemstone_00_").size();
    const std::string name = ToString(drop);
    // The cut goes by length alone, so it suits gemstones: "gemstone_00_emerald" leaves "emerald".
    return name.size() > kPrefixLength ? Core::ChangeFirstLetterToUppercase(name.substr(kPrefixLength)) : name;
}

std::string CheckForDarkTokenSpriteName(std::string input) {
    return input.find("token_DARK_") == std::string::npos ? input : ReplaceAll(input, "_DARK", "");
}

LevelDrop GetRandomAssToken(bool isDark) {
    using enum LevelDrop;
    // A draw can return whatever lies between its bounds, so each range must stay an unbroken run
    // of one kind.
    return isDark ? DrawDrop(token_DARK_Samurai, token_DARK_Chameleon) : DrawDrop(token_Warrior, token_Bear);
}

LevelDrop GetRandomAssSpice(bool isDark) {
    using enum LevelDrop;
    return isDark ? DrawDrop(gemstone_00_emerald, gemstone_02_turquoise)
                  : DrawDrop(ingredient_00_Basil, ingredient_03_Cloves);
}

} // namespace Enums
