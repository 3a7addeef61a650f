/*
 * Looks up the stage pictures, the stage and chapter banners and the arena tops by names composed
 * from their numbers.
 */
#include "data/Enums.h"
#include "engine/render/Atlases.h"
#include "support/TestSupport.h"

#include <fmt/format.h>

using namespace engine;

namespace {

void ExpectBannerWithNightTwin(const std::string& name) {
    EXPECT_TRUE(Atlases::Find(name)) << name;
    EXPECT_NE(Atlases::Find(name, "bannerAtlasDark"), Atlases::Find(name)) << name;
}

TEST(MapSprites, CoverEveryStageChapterAndArena) {
    Atlases::Load(BakedDir());
    // Counts the stages numbered below Arena, so a stage placed after it would be skipped. Stage 1
    // with chapter 2 asks for banner_01_02, beside the stage's own banner_01.
    for (int stage = 0; stage < ToInt(Enums::StageType::Arena); ++stage) {
        for (const char* ending : {"_Stage", "_Stage_Dark"})
            EXPECT_TRUE(Atlases::Find(ToString(Enums::StageType{stage}) + ending)) << stage << ending;
        ExpectBannerWithNightTwin(fmt::format("banner_{:02}", stage));
        for (int chapter = 0; chapter < 5; ++chapter)
            ExpectBannerWithNightTwin(fmt::format("banner_{:02}_{:02}", stage, chapter));
    }
    for (int arena = 0; arena < 5; ++arena) EXPECT_TRUE(Atlases::Find(fmt::format("arena_top_{:02}", arena))) << arena;
}

} // namespace
