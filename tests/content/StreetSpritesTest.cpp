#include "engine/render/Atlases.h"
#include "support/TestSupport.h"
#include "town/StallWalkers.h"

namespace {

using engine::Atlases;
using engine::SpriteFrame;

/// The loops that one animal, or the yard dog, swaps in mid-stride. The street is drawn in the town's own atlas.
void ExpectOneBox(const std::vector<std::string>& prefixes) {
    const SpriteFrame* first = Atlases::Find(prefixes.front() + "00", "Town");
    ASSERT_TRUE(first) << prefixes.front();
    for (const std::string& prefix : prefixes) {
        const auto frames = Atlases::WithPrefix(prefix, "Town");
        EXPECT_GT(frames.size(), 1u) << prefix;
        for (const SpriteFrame* frame : frames) EXPECT_EQ(frame->size, first->size) << frame->name;
    }
}

TEST(StreetSprites, EveryNightAnimalWalksAndPecksInOneBox) {
    Atlases::Load(BakedDir());
    const std::vector<std::string> animations = StallWalkers::AnimalAnimations();
    ASSERT_GE(animations.size(), 8u);
    for (const std::string& animation : animations) {
        const std::string walking = engine::ReplaceAll(animation, "pecking", "walking");
        ExpectOneBox({walking, animation});
    }
    ExpectOneBox({"Dog_idle_", "Dog_sleep_"});
}

} // namespace
