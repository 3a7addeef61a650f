#include "bake/sound/SoundBake.h"

#include "bake/sound/Wave.h"
#include "data/Enums.h"
#include "engine/audio/Audio.h"
#include "support/TestSupport.h"

#include <cmath>

using namespace engine;
using namespace testing;

namespace {

/// The largest change from one left sample to the next in the frames `first` to `last`.
float SteepestStep(const bake::Wave& wave, size_t first, size_t last) {
    float steepest = 0;
    for (size_t i = first * bake::kChannels; i < last * bake::kChannels; i += bake::kChannels)
        steepest = std::max(steepest, std::abs(wave.samples[i + bake::kChannels] - wave.samples[i]));
    return steepest;
}

void ExpectAGoodSong(const bake::Wave& wave) {
    constexpr size_t kNearby = 200;
    const size_t last = wave.Frames() - 1;
    EXPECT_GE(wave.Seconds(), 45);
    EXPECT_NEAR(wave.Loudness(), -17, 1);
    EXPECT_GT(SteepestStep(wave, 0, 20), 0) << "the last bar should ring on into the first";
    EXPECT_LE(std::abs(wave.samples[0] - wave.samples[last * bake::kChannels]),
              1.5f * std::max(SteepestStep(wave, 0, kNearby), SteepestStep(wave, last - kNearby, last)));
}

void ExpectAGoodEffect(const bake::Wave& wave) {
    EXPECT_LT(wave.Seconds(), 4);
    EXPECT_THAT(wave.LoudestMoment(), AllOf(Gt(-28), Lt(-12)));
    EXPECT_NEAR(wave.samples.front(), 0, 0.002);
    EXPECT_NEAR(wave.samples.back(), 0, 0.002);
}

TEST(SoundBakeTest, EveryClipOfTheGameDecodesLevelAndClean) {
    using Enums::SoundClips;
    Audio::Open(BakedDir(), false);
    for (const SoundClips id : EnumValues<SoundClips>()) {
        const std::string name = ToString(id);
        SCOPED_TRACE(name);
        const AudioClip* clip = Audio::Find(name);
        ASSERT_NE(clip, nullptr);
        const bake::Wave wave = bake::Wave::Read(clip->file);
        EXPECT_NEAR(wave.Seconds(), clip->seconds, 0.001);
        EXPECT_LT(wave.Peak(), 0.9);
        EXPECT_LT(wave.TruePeak(), 1) << "it would clip as it is played";
        if (name.ends_with("Song") || id == SoundClips::ChestMusic || id == SoundClips::GameOverShimmer)
            ExpectAGoodSong(wave);
        else
            ExpectAGoodEffect(wave);
    }
}

TEST(SoundBakeTest, ABadSourceFailsWithItsPlace) {
    const struct {
        const char *file, *text, *message;
    } cases[] = {
        {"effects/a.xml", "<effects>\n<effect name='A'><tone pitch='A4' timbre='kazoo'/></effect></effects>",
         "a.xml:2: <tone> cannot have timbre=\"kazoo\""},
        {"effects/a.xml", "<effects><effect name='A'/></effects>", "a.xml:1: the sound is silent"},
        {"jingles/A.abc", "X:1\nM:4/4\nL:1/8\nK:C\nc8|c7|c8|c8|\n", "Bar 1 has 7/2 time units"},
        {"songs/A.abc", "X:1\n% loop 9 bars\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\nc8|c8|\n", "A.abc: the loop is 18.0 s long"},
    };
    for (const auto& [file, text, message] : cases) {
        const TemporaryFolder folder;
        folder.Write(file, text);
        const auto bakeIt = [&] {
            bake::BakeSound(folder.Path(), folder.Path() / "baked", bake::Cache(folder.Path() / "cache"));
        };
        EXPECT_THAT(bakeIt, ThrowsMessage<std::exception>(HasSubstr(message)));
    }
}

} // namespace
