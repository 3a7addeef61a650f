/*
 * Runs the built drive program on small scripts and checks its exit status, its output and its
 * error text. The fixture writes the screens and step files into a temporary folder, and Play
 * feeds one script to the program there through the shell. One test goes through the ways a script
 * can fail, one lets the program carry on after a fault, and one follows a script that succeeds
 * over two launches.
 */
#include "engine/Engine.h"
#include "support/TestSupport.h"

using testing::HasSubstr;

namespace {

// Each node stands for one answer to a tap. Later nodes lie on top, so cover, 200 wide, hides
// under, 100 wide, at the same centre, while free sits 300 higher and clear of both. The caption
// has colour tags that must not show up in what is read back: it is "Go on".
constexpr const char* kScreen = R"(
<node name="Screen">
  <node name="free" at="0 300" size="100" hit="visible"><node><label name="caption" literal="[FF0000]Go[-] on"/></node></node>
  <node name="under" size="100" hit="visible"/>
  <node name="cover" size="200" hit="visible"/>
  <node name="faded" at="0 -300" size="100" hit="visible" alpha="0"/>
  <node name="hidden" active="false"/>
  <node name="away" at="900 0" size="100" hit="visible"/>
  <node name="decoration" size="50"/>
</node>)";

class Drive : public testing::Test {
protected:
    struct Outcome {
        bool passed;
        std::string output;
        std::string errors;
    };

    Drive() {
        folder.Write("screen.xml", kScreen);
        folder.Write("missing.xml", R"(<sprite image="no_such_picture"/>)");
        folder.Write("cramped.xml", R"(<label name="long" size="60 20" literal="Far too much to say"/>)");
        folder.Write("steps/inner.steps", "\nwait soon");
        // A file that includes itself, to prove that the program notices instead of recursing for
        // ever.
        folder.Write("loop.steps", "include loop.steps");
    }

    Outcome Play(const std::string& script, const std::string& options = {}) const {
        folder.Write("script", script);
        const std::string program = BakedDir().parent_path() / "bin/drive";
        // The shell changes into the folder first, so that names such as screen.xml in a script
        // are found there. The script comes in on standard input, which is why errors call it
        // "stdin". Only an exit status of 0 counts as passed.
        const int status = std::system(
            fmt::format("cd '{}' && '{}' {} <script >output 2>errors", folder.Path().string(), program, options)
                .c_str());
        return {status == 0, *ReadFile(folder.Path() / "output"), *ReadFile(folder.Path() / "errors")};
    }

    TemporaryFolder folder;
};

TEST_F(Drive, FailsNamingTheLineAndTheCause) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap under", "stdin:2: tap under: Screen/under is covered by Screen/cover"},
        {"tap faded", "Screen/faded is transparent"},
        {"tap hidden", "Screen/hidden is hidden"},
        {"tap away", "Screen/away is out of view"},
        {"tap decoration", "takes no taps"},
        {"tap under/caption", "there is no node under/caption"},
        {"tap Screen/caption", "there is no node Screen/caption"},
        {"until gone cover", "after 120 s Screen/cover still shows"},
        {"expect label free Stop", R"(is "Go on", not "Stop")"},
        {"expect gone free", "Screen/free shows"},
        {"expect alpha faded 1", R"(Screen/faded's alpha is "0.00", not "1.00")"},
        {"expect alpha hidden 0", "Screen/hidden is hidden"},
        {"expect scale free 2", R"(Screen/free's scale is "1.00", not "2.00")"},
        {"expect inside cover under", "Screen/cover spans -100 -100 to 100 100, outside Screen/under spans -50 -50"},
        {"expect apart under cover", "Screen/under spans -50 -50 to 50 50, over Screen/cover spans -100 -100"},
        {"expect state Shop", R"(not "Shop")"},
        {"expect log anything", "nothing like that was logged"},
        {"tap", "usage: tap NODE; tap X Y"},
        {"dance", "no such command"},
        {"type \"open", "a quote is not closed"},
        {"pref a 1", "only between launches"},
        {"kill\nwait 1", "stdin:3: wait 1: the game is not running"},
        {"include steps/inner.steps",
         "steps/inner.steps:2: wait soon: \"soon\" is not a number\n  included from stdin:2"},
        {"include loop.steps", "without end"},
        {"quit\nstart missing.xml", "no_such_picture"},
        {"quit\nstart cramped.xml\nexpect labels fit", "long shrank to size"},
    };
    for (const auto& [lines, message] : cases) {
        const Outcome outcome = Play(fmt::format("start screen.xml\n{}\nprint state\n", lines));
        EXPECT_FALSE(outcome.passed) << lines;
        EXPECT_THAT(outcome.errors, HasSubstr(message));
        // The script ends with a print, so empty output proves that the run stopped at the failing
        // line.
        EXPECT_EQ(outcome.output, "") << lines;
    }
}

TEST_F(Drive, KeepsGoingPastAFaultButStillFails) {
    // The same kind of fault as above, but now the print after it is reached. The exit status must
    // still tell of the failure.
    const Outcome outcome = Play("start missing.xml\nprint state\n", "--keep-going");
    EXPECT_FALSE(outcome.passed);
    EXPECT_EQ(outcome.output, "Loading\n");
}

TEST_F(Drive, PrintsBareValuesAndKeepsDataAcrossLaunches) {
    // Preferences are set before the start because they are refused while the game runs. The gold
    // is first 1, then 50, and 50 is still there after kill and a second start. Of the nodes with
    // a hit area only free and cover are printed as buttons: under is covered, faded is
    // transparent and away is out of view. Values print bare, so "two words" loses its quotes.
    const Outcome outcome = Play(R"(
        pref name "two words"  # a comment
        pref userprofile "{\"gold\":\"1\"}"
        profile gold 50
        start screen.xml
        tap caption
        expect label Screen/free/caption "Go on"
        expect alpha faded 0
        expect alpha away 1
        expect inside under cover
        expect apart free cover
        print labels
        print buttons
        kill
        start screen.xml
        print profile gold
        quit
        print pref name
    )");
    EXPECT_TRUE(outcome.passed) << outcome.errors;
    EXPECT_EQ(outcome.output, "Screen/free/caption\tGo on\nScreen/free\nScreen/cover\n50\ntwo words\n");
}

} // namespace
