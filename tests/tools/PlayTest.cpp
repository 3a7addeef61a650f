#include "engine/Engine.h"
#include "support/TestSupport.h"

namespace {

/// `./play` in a copy of the project whose package manager, build and game only note that they were called.
class Play : public testing::Test {
protected:
    struct Outcome {
        bool passed;
        std::string errors;
        std::string calls;
    };

    Play() {
        for (const char* file : {"play", "tools/setup.sh", "tools/packages.txt"})
            std::filesystem::copy_file(SourceDir() / file, Root() / file,
                                       std::filesystem::copy_options::overwrite_existing);
        // $CALLS is expanded when the tool runs, so it is the path that Run passes in.
        const char* kNoted = "#!/bin/sh\necho \"$(basename \"$0\") $*\" >>\"$CALLS\"\n";
        for (const char* tool : {"bin/apt-get", "bin/sudo", "bin/cmake", "project/build/bin/gorvenne"})
            folder.Write(tool, kNoted);
        // Every package is installed.
        folder.Write("bin/dpkg-query", std::string(kNoted) + "sed 's/^/installed /' \"$PACKAGES\"\n");
        // Files are written without the right to execute, so this has to come after the last of
        // them.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
            if (entry.is_regular_file()) std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all);
    }

    std::filesystem::path Root() const {
        // Made on each call, so the folder is there before the constructor copies its first file
        // into it.
        std::filesystem::create_directories(folder.Path() / "project/tools");
        return folder.Path() / "project";
    }

    Outcome Run(const std::string& display, const std::string& arguments) const {
        const std::filesystem::path& at = folder.Path();
        // env -i drops the caller's environment; otherwise a DISPLAY from the desktop running the
        // tests would reach the script. The system folders stay on the path for ordinary shell
        // tools.
        const int status = std::system(
            fmt::format("env -i {} PATH='{}/bin:/usr/bin:/bin' CALLS='{}/calls' PACKAGES='{}/tools/packages.txt' "
                        "'{}/play' {} 2>'{}/errors' </dev/null >/dev/null",
                        display, at.string(), at.string(), Root().string(), Root().string(), arguments, at.string())
                .c_str());
        // If no tool ran there is no file of calls, and that reads as an empty string.
        return {status == 0, ReadFile(at / "errors").value_or(""), ReadFile(at / "calls").value_or("")};
    }

    TemporaryFolder folder;
};

TEST_F(Play, WithoutADisplaySaysSoInOneLineBeforeInstallingOrBuilding) {
    const Outcome outcome = Run("", "--size 640x1136");
    EXPECT_FALSE(outcome.passed);
    EXPECT_EQ(outcome.errors, "There is no display to open the game on; run it from a desktop session.\n");
    EXPECT_EQ(outcome.calls, "");
}

TEST_F(Play, BuildsAndOpensTheGameOnADisplayOrForItsHelp) {
    const std::pair<const char*, const char*> kCases[] = {
        {"DISPLAY=:0", "--size 640x1136"}, {"WAYLAND_DISPLAY=wayland-0", "--size 640x1136"}, {"", "--help"}};
    for (const auto& [display, arguments] : kCases) {
        // The tools append, so the calls of the case before must go first.
        std::filesystem::remove(folder.Path() / "calls");
        const Outcome outcome = Run(display, arguments);
        EXPECT_TRUE(outcome.passed) << display << outcome.errors;
        EXPECT_THAT(outcome.calls, testing::HasSubstr("cmake --build build --target gorvenne\n")) << display;
        // The game has to be the last thing called, after the build, with its arguments passed on
        // unchanged.
        EXPECT_THAT(outcome.calls, testing::EndsWith(fmt::format("gorvenne {}\n", arguments))) << display;
    }
}

} // namespace
