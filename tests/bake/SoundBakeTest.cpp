/*
 * Measures the clips already baked for the game, then feeds small faulty source folders to the
 * bake and expects it to refuse them. The measuring helpers use EXPECT, so a clip that fails one
 * limit is still held to the rest and the loop goes on to the next clip. Each refused folder is
 * temporary and holds its own cache, so no case can reuse another's results.
 */
#include "bake/sound/SoundBake.h"

#include "bake/Support.h"
#include "bake/sound/Studio.h"
#include "bake/sound/Wave.h"
#include "data/Enums.h"
#include "engine/audio/Audio.h"
#include "support/TestSupport.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <functional>

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace {

/// The largest change from one left sample to the next in the frames `first` to `last`.
float SteepestStep(const bake::Wave& wave, size_t first, size_t last) {
    float steepest = 0;
    // The channels are interleaved, so a stride of kChannels stays on the left one. Frame `last`
    // is itself read, as the far end of the last step, and must exist; an empty range gives 0.
    for (size_t i = first * bake::kChannels; i < last * bake::kChannels; i += bake::kChannels)
        steepest = std::max(steepest, std::abs(wave.samples[i + bake::kChannels] - wave.samples[i]));
    return steepest;
}

// The seam of the loop is judged against the song's own movement: the jump from the last left
// sample to the first may be at most 1.5 times the steepest step near either end. Where that step
// is 0.02, a jump of 0.03 still passes. The wave needs more than 200 frames, since `last -
// kNearby` is unsigned.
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
    // An effect that began or broke off away from zero would be heard to click.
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
        // The true peak also counts the curve between samples, which can rise above both
        // neighbours, so its limit is looser than the 0.9 for the samples themselves.
        EXPECT_LT(wave.TruePeak(), 1) << "it would clip as it is played";
        if (name.ends_with("Song") || id == SoundClips::ChestMusic || id == SoundClips::GameOverShimmer)
            ExpectAGoodSong(wave);
        else
            ExpectAGoodEffect(wave);
    }
}

// A pipe in a score's place was left out without a word, so the bake passed and the game refused to start for want of
// the song, however often it was built again; a score beside another whose name differs only in case was baked twice.
TEST(SoundBakeTest, WhatCannotBeTakenWholeIsRefusedByName) {
    const char* const kJingle = "X:1\nM:4/4\nL:1/8\nK:C\nc8|\n";
    const struct {
        std::function<void(const fs::path&)> make;
        const char* message;
    } cases[] = {
        {[](const fs::path& folder) { ASSERT_EQ(mkfifo((folder / "songs/A.abc").c_str(), 0600), 0); },
         "songs/A.abc: is not a regular file"},
        {[&](const fs::path& folder) { bake::WriteFile(folder / "jingles/a.abc", kJingle); }, "differ only in case"},
    };
    for (const auto& [make, message] : cases) {
        const TemporaryFolder folder;
        folder.Write("jingles/A.abc", kJingle);
        // mkfifo makes no parent folders, so this one has to exist before `make` runs.
        fs::create_directories(folder.Path() / "songs");
        make(folder.Path());
        const auto bakeIt = [&] {
            bake::BakeSound(folder.Path(), folder.Path() / "baked", bake::Cache(folder.Path() / "cache"));
        };
        EXPECT_THAT(bakeIt, ThrowsMessage<std::exception>(HasSubstr(message)));
    }
}

// A bake ended by a signal leaves the scratch folders of its sound programs behind, a few hundred megabytes of them;
// the next bake removes those of bakes no longer running, and no other.
TEST(SoundBakeTest, TheNextBakeSweepsAwayWhatAnEndedOneLeft) {
    // The child exits at once and is reaped below, which leaves an id with no process behind it;
    // unreaped, it would remain as a zombie. _exit skips the exit handlers and buffers inherited
    // from the parent.
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    ASSERT_GT(ended, 0);
    waitpid(ended, nullptr, 0);
    const fs::path temporary = fs::temp_directory_path();
    const fs::path left = temporary / fmt::format("gorvenne-bake-{}-Ab12Cd", ended),
                   running = temporary / fmt::format("gorvenne-bake-{}-Ef34Gh", getpid()),
                   unnamed = temporary / "gorvenne-bake-Ij56Kl";
    for (const fs::path& scratch : {left, running, unnamed}) bake::WriteFile(scratch / "performance.wav", "RIFF");
    bake::Studio::SweepLeftovers();
    // EXPECT rather than ASSERT, so that a failure still reaches the removal of the two folders
    // meant to survive.
    EXPECT_FALSE(fs::exists(left));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(unnamed));
    fs::remove_all(running);
    fs::remove_all(unnamed);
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
