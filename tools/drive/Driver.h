#pragma once

#include "GameProcess.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <set>

namespace drive {

struct Call;

/// Reads scripts and has each command run in the process that it belongs in.
class Driver {
public:
    static Driver& Instance();

    /// Runs a script (standard input for an empty path) and closes the game. Reports what fails, naming the line.
    bool Run(const std::filesystem::path& script);

    /// Runs another script; a relative path starts from the script that names it.
    void Include(const std::filesystem::path& script);
    /// `layout` is a file to show in place of the game's first scene, or empty.
    void Start(const std::filesystem::path& layout);
    /// Launches the game and expects it to refuse to start, with a message that holds `text`.
    void ExpectRefusal(const std::string& text);
    /// While the game runs, launches a second copy and expects it to refuse to start, with a message that holds `text`.
    void ExpectSecondCopyRefused(const std::string& text);
    void Quit();
    void Kill();
    /// The game has closed of its own accord, telling the player a sentence that holds `text`.
    void ExpectClosed(const std::string& text);
    /// Remembers the save as it is, for `ExpectSaveKept`.
    void KeepSave();
    /// Fails unless the save's files are byte for byte as they were kept.
    void ExpectSaveKept();
    void RunCommand(const std::vector<std::string>& words);

    bool GameIsRunning() const { return game.has_value(); }
    /// The script ended early because this machine could not set up what it needs.
    bool Skipped() const { return skipped; }
    /// Lets go of the data folder, which the game must have to itself.
    void CloseStoredData();
    /// Runs when the script has ended, however it ended.
    void AtEnd(std::function<void()> cleanUp) { cleanUps.push_back(std::move(cleanUp)); }

    /// What all launches so far have logged.
    const std::vector<std::string>& LoggedLines() const { return log; }

private:
    struct Place {
        std::filesystem::path file;
        int line = 0;
        std::string text;
    };

    void RunLines(std::istream& lines, const std::filesystem::path& file);
    void RunOnStoredData(const Call& call);
    std::map<std::string, std::optional<std::string>> SaveFiles();
    void Absorb(const GameProcess::Reply& reply);
    GameProcess& RunningGame();
    std::filesystem::path Resolve(const std::filesystem::path& file) const;
    void Report(std::string_view problem);

    std::optional<GameProcess> game;
    /// What the game said as it closed of its own accord, until a script expects it.
    std::optional<std::string> closing;
    int launches = 0;
    /// The line being run, after the lines that included its script.
    std::vector<Place> places;
    std::vector<std::string> log;
    std::set<std::string> reportedFaults;
    bool failed = false;
    bool skipped = false;
    bool holdsStoredData = false;
    /// By the file's name: its bytes, or nothing if it did not exist.
    std::map<std::string, std::optional<std::string>> keptSave;
    std::vector<std::function<void()>> cleanUps;
};

} // namespace drive
