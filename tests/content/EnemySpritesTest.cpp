/*
 * Looks up in the baked atlases the drawings that each enemy type needs, under names built from
 * the type's Prefix in the enemy table. The fixture loads the enemy tables and the atlases before
 * each test. One test then walks the enum and hands each type to the frame check, and the other
 * asks for whole atlases and lily pads.
 */
#include "data/tables/EnemyDB.h"
#include "engine/Engine.h"
#include "engine/render/Atlases.h"
#include "support/TestSupport.h"

namespace {

using Enums::EnemyType;

bool IsOfArena(EnemyType type) {
    // Holds only while the arena types stand together at the end of the enum: a type numbered
    // after the start index skips the dark checks below.
    return ToInt(type) >= Enums::ArenaEnemyIndexStart;
}

/// The battle lays an enemy out once, by its first frame, so every other frame must have that size.
void ExpectFrames(const std::string& stem, EnemyType type) {
    SCOPED_TRACE(stem);
    const SpriteFrame* first = Atlases::Find(stem + "_idle_00");
    // The assertion leaves only this function, so the calling loop still goes on to its other
    // checks.
    ASSERT_TRUE(first);

    std::vector<std::string> groups{"_idle_", "_attack_", "_gethit"};
    if (EnemyDB::IsIn(EnemyDB::HasSkillAnimationList, type) || EnemyDB::IsIn(EnemyDB::HealerList, type))
        groups.push_back("_skill_");
    for (const std::string& group : groups) {
        const auto frames = Atlases::WithPrefix(stem + group);
        // Without this an absent animation would pass, as the size loop would have nothing to
        // compare.
        EXPECT_FALSE(frames.empty()) << group;
        for (const SpriteFrame* frame : frames) EXPECT_TRUE(frame->size == first->size) << frame->name;
    }
}

class EnemySprites : public testing::Test {
    void SetUp() override {
        Resources::SetRoot(SourceDir() / "content");
        EnemyDB::Init();
        Atlases::Load(BakedDir());
    }
};

TEST_F(EnemySprites, EveryTypeHasItsFramesBubbleAndDarkTwin) {
    for (EnemyType type : EnumValues<EnemyType>()) {
        if (type == EnemyType::None) continue;
        const EnemyData* enemy = EnemyDB::GetEnemyData(type);
        ASSERT_TRUE(enemy) << ToString(type);
        ExpectFrames(enemy->Prefix, type);
        EXPECT_TRUE(Atlases::Find(enemy->Prefix + "_bubble")) << enemy->Prefix;
        if (IsOfArena(type)) continue;
        ExpectFrames("dark_" + enemy->Prefix, type);
        if (EnemyDB::IsIn(EnemyDB::BossList, type)) {
            EXPECT_TRUE(Atlases::Find(enemy->Prefix + "00")) << enemy->Prefix;
        }
    }
}

TEST_F(EnemySprites, TheBattleFindsItsAtlasesAndLilyPads) {
    for (const char* atlas : {"BossAtlas", "DarkBossAtlas", "DarkPointAtlas", "ArenaAtlas"})
        EXPECT_TRUE(Atlases::Exists(atlas)) << atlas;
    for (const char* pad : {"lotus_small_", "lotus_big_"}) EXPECT_FALSE(Atlases::WithPrefix(pad).empty()) << pad;
}

} // namespace
