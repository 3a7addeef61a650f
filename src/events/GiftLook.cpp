/*
 * Chooses the icon class, picture and name for a reward by its kind. `Of` returns nothing for a
 * kind without a case, while a token or figurine whose hero does not exist throws. Most names go
 * through `Look`, which translates a key.
 */
#include "events/GiftLook.h"

#include "data/LanguageManager.h"
#include "data/tables/EnemyDB.h"
#include "data/tables/HeroDB.h"

using Enums::ItemType;
using Icon = GiftLook::Icon;

namespace {

GiftLook Look(Icon icon, std::string sprite, const std::string& nameKey) {
    return {icon, std::move(sprite), LanguageManager::Get(nameKey)};
}

// Throws instead of returning null, so callers can use the result directly.
HeroPtr HeroOf(int index) {
    const HeroPtr hero = HeroDB::GetData(index);
    if (!hero) throw std::invalid_argument(fmt::format("a gift names no hero: {}", index));
    return hero;
}

/// Named after its kind, a light one offered as dark after its dark twin. A dark kind keeps its own name: there is no
/// "DarkDarkKey".
GiftLook KeyLook(int grade, ItemType kind, bool dark) {
    const std::string name = ToString(kind);
    // Grade 1 with `dark` gives "key_01_bold_dark". The picture goes by `dark` alone, whereas the
    // name also depends on the kind.
    return Look(grade == 0 ? Icon::Plain : Icon::Random, fmt::format("key_0{}_bold{}", grade, dark ? "_dark" : ""),
                dark && !name.starts_with("Dark") ? "Dark" + name : name);
}

} // namespace

std::optional<GiftLook> GiftLook::Of(const GiftItem& item) {
    const bool dark = item.isDark != 0;
    // A negative `bindID` stands for a random hero; this matters only to tokens and figurines.
    const bool random = item.bindID < 0;
    switch (item.Kind()) {
    case ItemType::Token:
        return random ? Look(Icon::Random, "token_random", "randomToken")
                      : Look(Icon::Plain, HeroOf(item.bindID)->TokenSprite(), "Tokens");
    case ItemType::Figurine:
        return random ? Look(Icon::Random, "fig_random", "randomFig")
                      : Look(Icon::Plain, HeroOf(item.bindID)->FigurineSprite(), "chest_figurines");
    case ItemType::Gold:
    case ItemType::DarkGold:
        // `isDark` decides here, not the kind, so `Gold` with the flag set looks dark.
        return dark ? Look(Icon::Plain, "CoinIconUI3_1.5x_dark", "chest_gold_dark")
                    : Look(Icon::Plain, "CoinIconUI3_1.5x", "chest_gold");
    case ItemType::Gems: return Look(Icon::Plain, "icon_gems", "Materials");
    case ItemType::Bubble:
        return Look(Icon::Plain, EnemyDB::GetEnemyData(static_cast<Enums::EnemyType>(item.bindID))->BubbleSprite(),
                    "Bubble");
    case ItemType::Spice:
    // Shown as a random ingredient whatever `bindID` says.
    case ItemType::Material: return Look(Icon::Random, "ingredient_random", "Spices");
    case ItemType::Key:
    case ItemType::DarkKey: return KeyLook(0, item.Kind(), dark);
    case ItemType::GemKey:
    case ItemType::DarkGemKey: return KeyLook(1, item.Kind(), dark);
    case ItemType::SuperGemKey:
    case ItemType::DarkSuperGemKey: return KeyLook(2, item.Kind(), dark);
    case ItemType::Energy: return Look(Icon::Plain, "icon_energy", "gift_pop_stamina");
    case ItemType::ArenaCoins: return Look(Icon::Plain, "skull_coin", "arena_coins");
    case ItemType::Evo: {
        const auto evo = static_cast<Enums::Evos>(item.bindID);
        // Built without `Look`, because `GetEvoName` supplies the name itself and not a key to
        // translate.
        return GiftLook{Icon::Other, ToString(evo), Enums::GetEvoName(evo)};
    }
    default: return std::nullopt;
    }
}
