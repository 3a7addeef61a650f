/*
 * Puts the same frame around each test: before it, the logs are emptied, seed and clock are reset
 * and a listener starts sorting messages into the lists below; after it, any fault still listed
 * becomes a failure. Tests read the lists through the accessors, and taking the faults empties
 * theirs, so an expected fault no longer counts. The rest supplies build paths, game time in fixed
 * steps and a scratch folder.
 */
#include "support/TestSupport.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Application.h"

#include <cstdlib>
#include <fstream>
#include <utility>

using namespace engine;

namespace {

std::vector<std::string> lines;
std::vector<std::string> errors;
std::vector<std::string> faults;

/// Gives each test the same clock and seed, and fails it for any fault.
class TestFrame : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        // The faults are not cleared here, so one logged between two tests still fails the next.
        lines.clear();
        errors.clear();
        Random::Seed(1);
        Clock::SetVirtual(*DateTime::Parse("2026-01-05 08:00:00"));
        Log::SetListener([](Log::Level level, std::string_view message) {
            lines.emplace_back(message);
            if (level == Log::Level::Error) errors.emplace_back(message);
            if (level == Log::Level::Fault) faults.emplace_back(message);
        });
    }

    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& fault : TakeFaults()) ADD_FAILURE() << fault;
    }
};

std::filesystem::path BuildDir() {
    // The program sits two levels down: for build/bin/x this gives build, whatever the working
    // directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

} // namespace

std::filesystem::path SourceDir() {
    return BuildDir().parent_path();
}

std::filesystem::path BakedDir() {
    return BuildDir() / "baked";
}

const std::vector<std::string>& LoggedLines() {
    return lines;
}

const std::vector<std::string>& LoggedErrors() {
    return errors;
}

std::vector<std::string> TakeFaults() {
    return std::exchange(faults, {});
}

void Play(float seconds) {
    for (auto frames = Time::FramesIn(seconds); frames > 0; --frames) Application::Step();
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gorvenne-test-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's, so it needs a string it may change.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void TemporaryFolder::Write(const std::filesystem::path& file, std::string_view text) const {
    std::filesystem::create_directories((path / file).parent_path());
    std::ofstream(path / file, std::ios::binary) << text;
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The listener list takes ownership and deletes the frame itself.
    testing::UnitTest::GetInstance()->listeners().Append(new TestFrame);
    return RUN_ALL_TESTS();
}
