#pragma once

#include "data/Enums.h"

/// The shared palette: the shades of each tile colour, and the named colours of labels and tints.
/// `alpha` lowers a shade's own alpha by 1 - alpha. A `formatted` string is wrapped as label markup, "[FF85FF]".
class ColorList {
public:
    static Color GetHighlightColor(Enums::TileType type, float alpha = 1);
    static Color GetFontColor(Enums::TileType type, float alpha = 1);
    static Color GetSecondaryColor(Enums::TileType type, float alpha = 1);
    static Color GetIdleColor(Enums::TileType type, float alpha = 1);
    /// Halfway between the idle shade and white.
    static Color GetHybridColor(Enums::TileType type, float alpha = 1);

    static std::string GetHighlightString(Enums::TileType type, bool formatted);
    static std::string GetFontString(Enums::TileType type, bool formatted);
    static std::string GetSecondaryString(Enums::TileType type, bool formatted);
    static std::string GetIdleString(Enums::TileType type, bool formatted);

    /// The palette row of a tile type; those without a colour of their own use red's.
    static int indexByType(Enums::TileType type);

    static constexpr Color Transparent{1, 1, 1, 0};
    /// An over-bright white that flashes start from.
    static constexpr Color Bleach{12, 12, 12, 1};
    static constexpr Color BleachTransparent{12, 12, 12, 0};

    // Tints of a stall's scenery at night.
    static constexpr Color OffNightColor{0.65f, 0.65f, 0.8f, 1};
    static constexpr Color OffNightColorLocked{0.45f, 0.45f, 0.6f, 1};
    static constexpr Color OffNightColorDarkMode{0.4f, 0.4f, 0.6f, 1};
    static constexpr Color OffNightColorLockedDarkMode{0.25f, 0.25f, 0.4f, 1};

    // Amounts.
    static constexpr Color GoldFontColor{1, 0.85f, 0.25f, 1};
    static constexpr Color GoldFontColor2{1, 0.77f, 0.37f, 1};
    static constexpr Color ArenaKeyFontColor{0.74f, 0.8f, 0.87f, 1};
    static constexpr Color ArenaKeyFontColorDarker{0.44f, 0.5f, 0.57f, 1};
    static constexpr Color GemFontColor{0.98f, 0.8f, 1, 1};
    static constexpr Color EnergyFontColor{1, 0.61f, 0.48f, 1};
    static constexpr Color IngredientFontColor{0.8f, 0.63f, 0.67f, 1};
    static constexpr Color DarkGoldFontColor{0.87f, 0.87f, 0.95f, 1};

    // Battle.
    static constexpr Color Bad = Color::Rgb(0xff4d5e); ///< The fuse's frame when it runs out.
    static constexpr Color DamageTint = Color::Rgb(0xff5a5a);
    static constexpr Color AttackTurnDanger = Color::Rgb(0xff4d5e);   ///< An enemy's countdown at 1 turn,
    static constexpr Color AttackTurnWarning = Color::Rgb(0xffc93c);  ///< at 2,
    static constexpr Color AttackTurnNormal = Color::Rgb(0xffffff);   ///< and at 3 or more.
    static constexpr Color TinterColor = Color::Bytes(18, 10, 34, 0); ///< The screen's tint at rest.
};
