/*
 * Builds the names of item, tile, chest, shop and effect sprites by the patterns written here and
 * looks each one up in the baked atlases. Where an enum or a Tuning table gives the range, the
 * loops follow it, so a new entry there asks for its drawing at once. Plain name lists and fixed
 * counts have to be extended by hand. Most checks go through one formatting helper, while the
 * effects are compared frame by frame.
 */
#include "data/Enums.h"
#include "data/Tuning.h"
#include "engine/render/Atlases.h"
#include "support/TestSupport.h"

#include <fmt/format.h>

namespace {

using engine::Atlases;
using engine::EnumValues;
using engine::ToInt;
using engine::ToString;

/// The game composes these sprite names at run time, so nothing else would notice a missing drawing.
class ItemSprites : public testing::Test {
protected:
    void SetUp() override { Atlases::Load(BakedDir()); }

    // The pattern is checked against its arguments at compile time. Being static, the helper can
    // be called from the lambdas below, which capture nothing.
    template <class... Args>
    static void ExpectSprite(fmt::format_string<Args...> pattern, Args&&... args) {
        const std::string name = fmt::format(pattern, std::forward<Args>(args)...);
        EXPECT_TRUE(Atlases::Find(name)) << "no sprite " << name;
    }
};

TEST_F(ItemSprites, CoverDropsEvolutionItemsAndAmulets) {
    for (const auto drop : EnumValues<Enums::LevelDrop>()) {
        const std::string name = ToString(drop);
        // Drops named token_ are left out, so a missing token is not noticed here.
        if (drop != Enums::LevelDrop::None && !name.starts_with("token_")) ExpectSprite("{}", name);
    }
    for (const auto evo : EnumValues<Enums::Evos>()) {
        if (evo != Enums::Evos::None) ExpectSprite("{}", ToString(evo));
    }
    for (const auto heroClass : EnumValues<Enums::HeroClass>()) {
        if (heroClass == Enums::HeroClass::None) continue;
        ExpectSprite("amulet_{}", ToString(heroClass));
        ExpectSprite("Class_{}", ToString(heroClass));
    }
    // The tier is written with two digits, so a tier numbered 3 asks for amulet_03.
    for (const auto tier : EnumValues<Enums::AmuletTier>()) ExpectSprite("amulet_{:02}", ToInt(tier));
}

TEST_F(ItemSprites, CoverEveryFormOfEveryTile) {
    // Runs over the numbers from 0 up to Pink, so a tile type placed after Pink would not be
    // checked.
    for (int index = 0; index <= ToInt(Enums::TileType::Pink); ++index) {
        const std::string colour = ToString(static_cast<Enums::TileType>(index));
        for (const char* look : {"", "_dark", "_diagonal", "_dark_diagonal"}) {
            ExpectSprite("Tile_{}{}", colour, look);
            ExpectSprite("Tile_{}1{}", colour, look);
        }
        for (const char* state : {"", "_on", "_off", "_null"}) ExpectSprite("{}_tileicon_00{}", colour, state);
        // The number in the name is one below the multiplier: 2 asks for special icon 1 and 6 for
        // icon 5.
        for (int multiplier = 2; multiplier <= 6; ++multiplier) {
            for (const char* state : {"", "_on"})
                ExpectSprite("tile_icon_special_{}{}{}", colour, multiplier - 1, state);
        }
        ExpectSprite("{}tileicon_00_on", colour);
        ExpectSprite("Skill_{}", colour);
    }
}

TEST_F(ItemSprites, GiveEveryChestAnOpenFormAndALid) {
    // Takes two names because a shut chest may open as a drawing of another name; the open form
    // and the lid share the second.
    const auto expectChest = [](const std::string& shut, const std::string& opened) {
        ExpectSprite("{}", shut);
        ExpectSprite("{}_open", opened);
        ExpectSprite("{}_open_lid", opened);
    };
    // A std::string, not a const char*, as the suffix is joined to it with a plus.
    for (const std::string chest :
         {"chest_00", "chest_01", "chest_02", "golden_chest_00", "magic_chest", "super_chest"}) {
        expectChest(chest, chest);
        expectChest(chest + "_dark", chest + "_dark");
    }
    // These chests are checked without a dark form, unlike those above.
    for (const char* chest :
         {"golden_chest_01", "golden_chest_02", "golden_chest_03", "golden_chest_04", "storeGift"}) {
        expectChest(chest, chest);
    }
    expectChest("skull_chest", "arena_chest_00");
    expectChest("skull_chest_final", "arena_chest_01");
}

TEST_F(ItemSprites, CoverEveryShopPackAndBundle) {
    for (size_t pack = 0; pack < Tuning::ShopGemPackages().size(); ++pack) ExpectSprite("shop_gems_{}", pack);
    for (size_t pack = 0; pack < Tuning::ShopCoinPackages().size(); ++pack) ExpectSprite("shop_coins_{}", pack);
    for (size_t pack = 0; pack < Tuning::DarkShopCoinPackages().size(); ++pack)
        ExpectSprite("dark_shop_coins_{}", pack);
    for (int size = 0; size < 3; ++size) {
        ExpectSprite("energy_bundle_{}", size);
        ExpectSprite("energy_item_{}", size);
    }
    // A bundle's row (a chest bundle's, or a figurine bundle's tier) picks the size of its piles.
    const auto expectPiles = [](size_t rows) {
        for (size_t row = 0; row < rows; ++row) {
            // Two rows share one size: rows 0 and 1 take pile 0, rows 4 and 5 pile 2. Energy has
            // only sizes 0 to 2, so row 6 would take coin pile 3 but still energy bundle 2.
            ExpectSprite("shop_coins_{}", row / 2);
            ExpectSprite("dark_shop_coins_{}", row / 2);
            ExpectSprite("energy_bundle_{}", std::min<size_t>(row / 2, 2));
        }
    };
    for (const Tuning::IntTable& chests : {Tuning::ChestBundles(), Tuning::DarkChestBundles()}) {
        expectPiles(chests.size());
        // Gem piles start at 1 here: a table of four rows asks for shop_gems_1 to shop_gems_4.
        for (size_t row = 0; row < chests.size(); ++row) ExpectSprite("shop_gems_{}", row + 1);
    }
    for (const Tuning::IntList& figurines : {Tuning::BundleFigCosts(), Tuning::DarkBundleFigCosts()})
        expectPiles(figurines.size());
}

TEST_F(ItemSprites, AnimateEveryEffectInItsBlendMode) {
    // Each search names its atlas, and each frame found must carry the blend flag expected of that
    // atlas. The minimum of four frames also keeps an empty result from passing.
    const auto expectFrames = [](const std::string& prefix, const char* atlas, bool additive) {
        const auto frames = Atlases::WithPrefix(prefix, atlas);
        EXPECT_GE(frames.size(), 4u) << prefix;
        for (const engine::SpriteFrame* frame : frames) EXPECT_EQ(frame->additive, additive) << frame->name;
    };
    for (const std::string effect : {"splash", "damage", "sparks", "slash", "red_slash", "plin", "death", "mage_hit",
                                     "lightning", "heal", "sparkles", "sprinkles", "enemy_hit"}) {
        expectFrames(effect + "_fx_", "AdditiveEffects", true);
    }
    for (const std::string effect : {"poof", "puffs", "ground", "E00_slime", "SpikedBall"})
        expectFrames(effect + "_fx_", "Effects", false);
    // A missile loops its idle frames in flight, and bursts with the others where it lands.
    for (const char* missile : {"E00_slime_idle_", "SpikedBall_idle_"}) expectFrames(missile, "Effects", false);
}

} // namespace
