/*
 * Looks for the portrait, token, figure and idle loop of each hero in both hero lists and of the
 * whisp, and for the two loops of the fairy. File names come from the Prefix of the hero record.
 * The fixture loads only the atlases, so the hero test loads its tables itself before it reads the
 * lists.
 */
#include "data/records/WhispData.h"
#include "data/tables/FixedTables.h"
#include "data/tables/HeroDB.h"
#include "engine/render/Atlases.h"
#include "engine/services/Resources.h"
#include "support/TestSupport.h"

namespace {

using engine::Atlases;

class HeroSpritesTest : public testing::Test {
protected:
    void SetUp() override { Atlases::Load(BakedDir()); }
};

/// The frames of an animation must share one size, or the figure would jump as it plays.
void ExpectAnimation(const std::string& prefix) {
    const engine::SpriteFrame* first = Atlases::Find(prefix + "00");
    ASSERT_NE(first, nullptr) << prefix;
    const auto frames = Atlases::WithPrefix(prefix);
    // The first frame is itself among those found, so one frame alone would be a still picture.
    EXPECT_GT(frames.size(), 1u) << prefix;
    for (const engine::SpriteFrame* frame : frames) EXPECT_EQ(frame->size, first->size) << frame->name;
}

void ExpectSpritesOf(const HeroData& hero) {
    for (const char* kind : {"profile_", "token_", "fig_"})
        EXPECT_NE(Atlases::Find(kind + hero.Prefix), nullptr) << kind << hero.Prefix;
    ExpectAnimation(hero.Prefix + "_idle_");
}

TEST_F(HeroSpritesTest, EveryHeroAndTheWhispAreDrawn) {
    engine::Resources::SetRoot(SourceDir() / "content");
    FixedTables::Load();
    HeroDB::Init();
    for (const HeroList& heroes : {HeroDB::GetAllData(), HeroDB::GetAllData_Dark()}) {
        // An empty list would let the loop below pass without a single check.
        ASSERT_FALSE(heroes.empty());
        for (const HeroPtr& hero : heroes) ExpectSpritesOf(*hero);
    }
    ExpectSpritesOf(*WhispData::GetWhispData(Enums::TileType::Red));
}

TEST_F(HeroSpritesTest, TheFairyIdlesAndAttacks) {
    ExpectAnimation("Fairy_idle_");
    ExpectAnimation("Fairy_attack_");
}

} // namespace
