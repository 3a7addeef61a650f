#include "engine/audio/AudioSource.h"

#include "bake/Support.h"

#include "engine/core/BakedDigest.h"
#include "support/TestSupport.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

using namespace engine;
using namespace testing;

namespace {

/// One clip of ten seconds, and no device.
class AudioTest : public Test {
protected:
    AudioTest() {
        const std::string index = "Tune.flac\t10\n";
        folder.Write("sound/index.tsv", index);
        // The clip is never read without a device.
        const std::string lines =
            fmt::format("Tune.flac\t0\t{}\nindex.tsv\t{}\t{}\n", BakedDigest(""), index.size(), BakedDigest(index));
        folder.Write("sound/record.tsv", lines + fmt::format("end\t2\t{}\n", BakedDigest(lines)));
        Audio::Open(folder.Path(), false);
        source.SetClip("Tune");
        source.Play();
    }
    ~AudioTest() override { Audio::Close(); }

    TemporaryFolder folder;
    AudioSource source;
};

TEST_F(AudioTest, AClipRunsOnGameTimeAtItsPitch) {
    Audio::Step(4);
    source.SetPitch(2);
    source.SetMute(true);
    Audio::Step(2.5f);
    EXPECT_FLOAT_EQ(source.Time(), 9);
    EXPECT_TRUE(source.IsPlaying());

    Audio::Step(1);
    source.SetLoop(true);
    EXPECT_FALSE(source.IsPlaying()) << "looping does not revive a clip that has ended";

    source.Play();
    Audio::Step(11);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 2);
}

TEST_F(AudioTest, PausingAndSuspendingKeepThePlace) {
    Audio::Step(3);
    source.Pause();
    Audio::Step(20);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    Audio::Suspend();
    Audio::Step(20);
    Audio::Resume();
    Audio::Step(1);
    EXPECT_FLOAT_EQ(source.Time(), 4);

    source.SetTime(7);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 7);
    source.Play();
    EXPECT_FLOAT_EQ(source.Time(), 0);
}

TEST_F(AudioTest, AMissingClipIsAFaultAndPlaysNothing) {
    source.PlayOneShot("Lost");
    source.SetClip("Gone");
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Lost"), HasSubstr("Gone")));
}

/// How many 16-bit samples of a recording are well above silence.
int CountAudible(const std::filesystem::path& recording) {
    std::ifstream stream(recording, std::ios::binary);
    int audible = 0;
    for (std::int16_t sample; stream.read(reinterpret_cast<char*>(&sample), sizeof sample);)
        audible += std::abs(sample) > 300;
    return audible;
}

/// Plays to a file in `folder`, which it returns.
std::filesystem::path RecordTheDevice(const TemporaryFolder& folder) {
    const auto recording = folder.Path() / "heard.wav";
    folder.Write("openal.conf", "drivers=wave\nsample-type=int16\n[wave]\nfile=" + recording.string() + "\n");
    setenv("ALSOFT_CONF", (folder.Path() / "openal.conf").c_str(), true);
    unsetenv("ALSOFT_DRIVERS");
    return recording;
}

// In one test, since the sound library reads where to play only once.
TEST(AudioDeviceTest, ALoopReachesTheDeviceAndKeepsGoingButOneDamagedUnderTheGameIsReportedUnheard) {
    const TemporaryFolder folder;
    const auto recording = RecordTheDevice(folder);

    std::filesystem::copy(BakedDir() / "sound", folder.Path() / "sound");
    Audio::Open(folder.Path(), true);
    std::string damaged = *ReadFile(folder.Path() / "sound/Click.flac");
    damaged[damaged.size() / 2] ^= 1;
    folder.Write("sound/Click.flac", damaged);
    {
        AudioSource source;
        source.SetClip("Click");
        source.SetLoop(true);
        source.Play();
        for (int tries = 0; tries < 100 && !BakeDamage::First(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Audio::Close();
    ASSERT_TRUE(BakeDamage::First());
    EXPECT_EQ(BakeDamage::First()->what, "sounds");
    EXPECT_THAT(BakeDamage::First()->problem, HasSubstr("sound/Click.flac: is damaged"));
    // The file's header reads as a few loud samples; one click alone is thousands.
    EXPECT_LT(CountAudible(recording), 100);
    BakeDamage::Forget();

    Audio::Open(BakedDir(), true);
    AudioSource source;
    source.SetClip("Click");
    source.SetLoop(true);
    source.Play();

    // More than the first filling of the queue could hold.
    constexpr int kEnough = 70'000;
    for (int tries = 0; tries < 100 && CountAudible(recording) < kEnough; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Audio::Close();
    EXPECT_GE(CountAudible(recording), kEnough);
}

// A bake that recorded a song it had made wrong: the bytes pass every proof, and the decoder meets the damage as it
// plays. Before, the song went silent for good there, with no line; now it is as a clip damaged under the game is.
TEST(AudioDeviceTest, ASongThatCannotBeDecodedIsReportedAsDamagedWhereThePlayReachesIt) {
    const TemporaryFolder folder;
    RecordTheDevice(folder);
    std::filesystem::copy(BakedDir() / "sound", folder.Path() / "sound");
    std::string damaged = *ReadFile(folder.Path() / "sound/MarketSong.flac");
    for (size_t at = 20'000; at < 20'064; ++at) damaged[at] = static_cast<char>(~damaged[at]);
    folder.Write("sound/MarketSong.flac", damaged);
    bake::WriteRecord(folder.Path() / "sound");
    Audio::Open(folder.Path(), true);
    {
        AudioSource source;
        source.SetClip("MarketSong");
        source.SetLoop(true);
        source.Play();
        for (int tries = 0; tries < 250 && !BakeDamage::First(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Audio::Close();
    ASSERT_TRUE(BakeDamage::First());
    EXPECT_EQ(BakeDamage::First()->what, "sounds");
    EXPECT_THAT(BakeDamage::First()->problem, HasSubstr("sound/MarketSong.flac: cannot be decoded: "));
    BakeDamage::Forget();
}

TEST(AudioDeviceTest, WithNowhereToPlayTheGameSaysSoOnceInItsLogAndNothingOnStandardError) {
    for (const char* place : {"/dev/snd", "/dev/dsp", "/etc/asound.conf", "/run/pulse/native", "/var/run/pulse/native"})
        if (std::filesystem::exists(place)) GTEST_SKIP() << "This machine may play: it has " << place;
    const TemporaryFolder home;
    for (const char* name : {"ALSOFT_DRIVERS", "ALSOFT_CONF", "PULSE_SERVER", "ALSA_CONFIG_PATH"}) unsetenv(name);
    // Neither the user's settings nor a sound server of this session may count.
    std::vector<std::pair<const char*, std::string>> before;
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR"}) {
        if (const char* value = std::getenv(name)) before.emplace_back(name, value);
        setenv(name, home.Path().c_str(), true);
    }

    const auto saidSo = [] {
        return std::ranges::count_if(
            LoggedLines(), [](const std::string& line) { return line.find("no sound device") != std::string::npos; });
    };
    internal::CaptureStderr();
    Audio::Open(BakedDir(), true);
    AudioSource source;
    source.SetClip("Click");
    source.Play();
    for (int tries = 0; tries < 40 && saidSo() == 0; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Audio::Step(0.05f);
    }
    Audio::Step(0.05f);
    Audio::Close();
    const std::string printed = internal::GetCapturedStderr();
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR"}) unsetenv(name);
    for (const auto& [name, value] : before) setenv(name, value.c_str(), true);

    EXPECT_EQ(printed, "");
    EXPECT_EQ(saidSo(), 1);
}

} // namespace
