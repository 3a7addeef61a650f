#include "engine/Engine.h"
#include "support/TestSupport.h"

namespace {

/// The game itself, started as from a desktop menu on a folder that it cannot write to.
class Refusal : public testing::Test {
protected:
    Refusal() { folder.Write("file", ""); }

    struct Outcome {
        int status;
        std::string errors;
        /// The windows that were named after the game while it ran.
        std::string windows;
        /// The box's, in pixels of a display 800 wide.
        int width = 0;
    };

    /// How the box is answered once it shows.
    static constexpr const char* kPressReturn = "xdotool key --window $box Return";
    static constexpr const char* kTerminate = "kill -TERM $game";

    /// `display` starts a display of its own for the game, or none.
    Outcome Run(bool display, const std::string& environment, const std::string& dataDir = "data",
                const std::string& answer = kPressReturn) const {
        const std::filesystem::path& at = folder.Path();
        const std::string game =
            fmt::format("env -i PATH=/usr/bin:/bin {} '{}' --data-dir '{}/file/{}' 2>'{}/errors'", environment,
                        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "gorvenne").string(),
                        at.string(), dataDir, at.string());
        const std::string script =
            display ? fmt::format(R"(Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>'{0}/display' 2>/dev/null &
xvfb=$!
for i in $(seq 100); do [ -s '{0}/display' ] && break; sleep 0.1; done
export DISPLAY=:$(cat '{0}/display')
{1} &
game=$!
box=$(timeout 30 xdotool search --sync --limit 1 --name '^Gorvenne$' 2>/dev/null)
[ -n "$box" ] && xdotool getwindowname $box >'{0}/windows' && xwininfo -id $box | sed -n "s/ *Width: //p" >'{0}/width'
[ -n "$box" ] && {2}
# The answer closes the box, and the game ends; it is cut short if it does not.
(sleep 10; kill -KILL $game 2>/dev/null) >/dev/null 2>&1 &
killer=$!
wait $game
status=$?
kill $killer
kill $xvfb
exit $status)",
                                  at.string(), game, answer)
                    : "timeout 30 " + game;
        const int status = std::system(fmt::format("bash -c '{}'", ReplaceAll(script, "'", R"('\'')")).c_str());
        return {WEXITSTATUS(status), ReadFile(at / "errors").value_or(""), ReadFile(at / "windows").value_or(""),
                ParseInt(Trim(ReadFile(at / "width").value_or(""))).value_or(0)};
    }

    TemporaryFolder folder;
};

TEST_F(Refusal, IsShownInABoxAsWellAsOnTheStandardError) {
    const Outcome outcome = Run(true, "DISPLAY=$DISPLAY");
    EXPECT_EQ(outcome.windows, "Gorvenne\n");
    EXPECT_EQ(outcome.status, EXIT_FAILURE);
    EXPECT_THAT(outcome.errors, testing::HasSubstr("Cannot write to the data folder"));
}

TEST_F(Refusal, EndsOnATerminationWhileItsBoxIsUp) {
    const Outcome outcome = Run(true, "DISPLAY=$DISPLAY", "data", kTerminate);
    EXPECT_EQ(outcome.windows, "Gorvenne\n");
    EXPECT_EQ(outcome.status, 128 + SIGTERM);
}

TEST_F(Refusal, FitsOnTheDisplayWhateverItsLength) {
    // As long as a sentence that names a file deep in an installed game.
    const Outcome outcome =
        Run(true, "DISPLAY=$DISPLAY", "games/gorvenne/a folder with a long name/" + std::string(60, 'x'));
    EXPECT_THAT(outcome.errors, testing::HasSubstr(std::string(60, 'x')));
    EXPECT_GT(outcome.width, 0);
    EXPECT_LE(outcome.width, 800);
}

TEST_F(Refusal, WithoutADisplayGoesToTheStandardErrorAlone) {
    // The dummy driver lets the game come as far as the folder; there is still nothing to show a box on.
    for (const char* environment : {"SDL_VIDEODRIVER=dummy", ""}) {
        const Outcome outcome = Run(false, environment);
        EXPECT_EQ(outcome.status, EXIT_FAILURE) << environment;
        EXPECT_THAT(outcome.errors, testing::StartsWith("gorvenne: ")) << environment;
    }
    EXPECT_THAT(Run(false, "SDL_VIDEODRIVER=dummy").errors, testing::HasSubstr("Cannot write to the data folder"));
}

} // namespace
