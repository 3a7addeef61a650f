/*
 * Turns the command line into the shared `drive::options`, runs one script through the `Driver`
 * and reports the outcome as the exit status. The options, the virtual clock and the data folder
 * are all settled before `Run`. A data folder named by the caller is kept, while one made here is
 * deleted once the run returns.
 */
#include "Command.h"
#include "Driver.h"
#include "Options.h"
#include "desktop/CommandLine.h"
#include "profile/SaveLoadManager.h"

namespace {

std::filesystem::path MakeScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gorvenne-drive-XXXXXX").string();
    // `mkdtemp` creates the folder and overwrites the six X's in place, so `pattern` holds the
    // real name from here on.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    return pattern;
}

} // namespace

int main(int argc, char** argv) try {
    using drive::options;
    std::filesystem::path script;
    std::string now = "2026-01-05T08:00:00Z";

    CLI::App app("Plays Gorvenne from a script, with no display and a virtual clock.", "drive");
    AddLaunchOptions(app, options.launch, "a fresh one, removed afterwards");
    app.add_option("script", script, "The script (default: standard input)");
    app.add_option("--seed", options.seed, "Seeds the game's chance")->capture_default_str();
    app.add_option("--now", now, "Where the wall clock starts, in UTC")->capture_default_str();
    app.add_option("--shots", options.shotsDir, "The folder for pictures with a relative path");
    app.add_flag("--keep-going", options.keepGoing, "Play on after a fault in the game, and fail at the end");
    app.add_option("--data-dir-length", options.dataDirLength,
                   "Makes the fresh data folder's path that many bytes long, in folders within folders");
    app.footer("Commands:\n" + drive::DescribeCommands());
    // For help or a bad argument this macro returns from `main` at once, before any folder exists.
    CLI11_PARSE(app, argc, argv);

    const std::optional<DateTime> start = DateTime::Parse(now);
    if (!start) throw std::runtime_error("--now takes an instant such as 2026-01-05T08:00:00Z");
    options.startTime = *start;
    Clock::SetVirtual(*start);

    // What scripts set up and look at between launches is opened as the game opens it.
    SaveLoadManager::KeepProfileWhole();
    // Read this before `dataDir` is filled in below; afterwards a fresh folder looks the same as
    // one the caller named.
    const bool scratch = options.launch.dataDir.empty();
    if (!scratch && options.dataDirLength) throw std::runtime_error("--data-dir-length makes a fresh data folder");
    const std::filesystem::path scratchFolder = scratch ? MakeScratchFolder() : std::filesystem::path();
    if (scratch) options.launch.dataDir = scratchFolder;
    if (options.dataDirLength) {
        // Only `dataDir` grows by the nested folders; `scratchFolder` keeps the top one, so that
        // the removal after the run takes the whole tree.
        options.launch.dataDir /= drive::FoldersToLength(scratchFolder, options.dataDirLength);
        std::filesystem::create_directories(options.launch.dataDir);
    }
    const bool passed = drive::Driver::Instance().Run(script);
    if (scratch) std::filesystem::remove_all(scratchFolder);
    for (const std::filesystem::path& copy : {options.launch.contentDir, options.launch.bakedDir})
        if (!copy.empty()) std::filesystem::remove_all(copy);
    // What CTest takes for a skipped test.
    constexpr int kSkipped = 77;
    // A failure outweighs a skip: a run that skipped something and also failed returns
    // `EXIT_FAILURE`, not 77.
    if (drive::Driver::Instance().Skipped() && passed) return kSkipped;
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "drive: {}\n", error.what());
    return EXIT_FAILURE;
}
