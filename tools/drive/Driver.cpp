#include "Driver.h"

#include "Command.h"
#include "Options.h"
#include "engine/Engine.h"

#include <fstream>
#include <iostream>

namespace drive {
namespace {

/// "FILE, line @, key \"KEY\"" names the line of the game's copy of FILE that holds KEY, so that a script need not
/// count the lines of a text file that changes.
std::string WithLinesOfKeys(std::string text) {
    constexpr std::string_view kAnyLine = ", line @, key \"";
    const size_t at = text.find(kAnyLine);
    if (at == text.npos) return text;
    const size_t keyAt = at + kAnyLine.size();
    const std::string key = text.substr(keyAt, text.find('"', keyAt) - keyAt);
    const std::string file = text.substr(0, at);
    if (options.launch.contentDir.empty()) throw Failure("a line is found only in the copy: `content copy` first");
    const std::optional<std::string> content = ReadFile(options.launch.contentDir / file);
    if (!content) throw Failure("the copy has no file " + file);
    const std::vector<std::string> lines = Split(*content, '\n');
    const auto line = std::ranges::find_if(
        lines, [&](const std::string& each) { return Trim(each).starts_with(fmt::format("\"{}\":", key)); });
    if (line == lines.end()) throw Failure(fmt::format("{} has no key {}", file, key));
    return text.replace(at + 7, 1, std::to_string(line - lines.begin() + 1));
}

constexpr std::size_t kDeepestInclude = 16;

bool WasLogged(const std::string& text) {
    return std::ranges::any_of(Driver::Instance().LoggedLines(),
                               [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

const CommandSet commands{
    {"start [LAYOUT]", Runs::InDriver, [](const Arguments& a) { Driver::Instance().Start(a.empty() ? "" : a[0]); },
     "launch the game and run until a lobby or battle shows; or show just this layout file"},
    {"expect refusal TEXT", Runs::InDriver, [](const Arguments& a) { Driver::Instance().ExpectRefusal(a[0]); },
     "launch the game and expect it to refuse to start, with a message that holds the text"},
    {"expect second copy refused TEXT", Runs::InDriver,
     [](const Arguments& a) { Driver::Instance().ExpectSecondCopyRefused(a[0]); },
     "while the game runs, launch a second copy on the same data folder, which refuses with a sentence that holds the "
     "text"},
    {"expect closed TEXT", Runs::InDriver, [](const Arguments& a) { Driver::Instance().ExpectClosed(a[0]); },
     "the game has closed of its own accord, as it does when a baked file is found damaged in play, and told the "
     "player a sentence that holds the text"},
    {"quit", Runs::InDriver, [](const Arguments&) { Driver::Instance().Quit(); }, "close the game"},
    {"kill", Runs::InDriver, [](const Arguments&) { Driver::Instance().Kill(); }, "end the game without warning"},
    {"include FILE", Runs::InDriver, [](const Arguments& a) { Driver::Instance().Include(a[0]); },
     "run another script, found from this one's folder"},
    {"expect log TEXT", Runs::InDriver,
     [](const Arguments& a) {
         if (!WasLogged(a[0])) throw Failure("nothing like that was logged");
     },
     "some line of the log so far contains the text"},
    {"expect unlogged TEXT", Runs::InDriver,
     [](const Arguments& a) {
         if (WasLogged(a[0])) throw Failure("that was logged");
     },
     "no line of the log so far contains the text"},
    {"keep save", Runs::InDriver, [](const Arguments&) { Driver::Instance().KeepSave(); },
     "between launches: remember the save's files as they are"},
    {"expect save kept", Runs::InDriver, [](const Arguments&) { Driver::Instance().ExpectSaveKept(); },
     "between launches: the save's files are byte for byte as they were kept"},
    {"print log", Runs::InDriver,
     [](const Arguments&) {
         for (const std::string& line : Driver::Instance().LoggedLines()) Print(line);
     },
     "the log so far"},
};

} // namespace

Driver& Driver::Instance() {
    // Never destroyed: a forked game must not run the driver's clean-up when it exits.
    static Driver* const driver = new Driver;
    return *driver;
}

bool Driver::Run(const std::filesystem::path& script) {
    try {
        if (script.empty())
            RunLines(std::cin, "stdin");
        else
            Include(script);
        if (game) Quit();
        if (closing) throw Failure("the game closed of its own accord: " + *closing);
        CloseStoredData();
    } catch (const Skip& reason) {
        fmt::print(stderr, "drive: skipped, {}\n", reason.what());
        skipped = true;
        game.reset();
        CloseStoredData();
    } catch (const std::exception& error) {
        Report(error.what());
        game.reset();
        CloseStoredData();
    }
    for (const auto& cleanUp : std::exchange(cleanUps, {})) cleanUp();
    return !failed;
}

void Driver::Include(const std::filesystem::path& script) {
    if (places.size() >= kDeepestInclude) throw Failure("scripts include each other without end");
    const std::filesystem::path file = Resolve(script);
    std::ifstream lines(file);
    RunLines(lines, file);
}

void Driver::Start(const std::filesystem::path& layout) {
    if (game) throw Failure("the game is already running");
    const std::string file = layout.empty() ? "" : Resolve(layout).string();
    CloseStoredData();
    Absorb(game.emplace(options.seed + launches++).Start(file));
}

void Driver::ExpectRefusal(const std::string& text) {
    const std::string expected = WithLinesOfKeys(text);
    try {
        Start("");
    } catch (const Failure& failure) {
        if (game) throw Failure(fmt::format("the game started, and then: {}", failure.what()));
        if (std::string_view(failure.what()).find(expected) == std::string_view::npos)
            throw Failure(fmt::format("it refused otherwise: {}", failure.what()));
        return;
    }
    throw Failure("the game started");
}

void Driver::Quit() {
    Absorb(RunningGame().Quit());
}

void Driver::ExpectSecondCopyRefused(const std::string& text) {
    RunningGame();
    GameProcess second(options.seed + launches++);
    const GameProcess::Reply reply = second.Start("");
    log.insert(log.end(), reply.log.begin(), reply.log.end());
    if (!reply.failure) throw Failure("a second copy started beside the first");
    if (reply.failure->find(text) == std::string::npos)
        throw Failure(fmt::format("the second copy refused otherwise: {}", *reply.failure));
}

void Driver::ExpectClosed(const std::string& text) {
    if (game) throw Failure("the game is still running");
    if (!closing) throw Failure("the game did not close of its own accord");
    if (closing->find(text) == std::string::npos) throw Failure("it closed saying otherwise: " + *closing);
    closing.reset();
}

void Driver::Kill() {
    RunningGame();
    game.reset();
}

/// The database, the companion that holds what it has not yet taken in, and that one's index.
std::map<std::string, std::optional<std::string>> Driver::SaveFiles() {
    if (game) throw Failure("this works only between launches; quit first");
    CloseStoredData();
    std::map<std::string, std::optional<std::string>> files;
    for (const char* name : {"preferences.db", "preferences.db-wal", "preferences.db-shm"})
        files[name] = ReadFile(options.launch.dataDir / name);
    return files;
}

void Driver::KeepSave() {
    keptSave = SaveFiles();
    if (!keptSave.at("preferences.db")) throw Failure("there is no save yet");
}

void Driver::ExpectSaveKept() {
    if (keptSave.empty()) throw Failure("no save was kept");
    for (const auto& [name, bytes] : SaveFiles())
        if (bytes != keptSave.at(name)) throw Failure(name + " has changed");
}

void Driver::RunLines(std::istream& lines, const std::filesystem::path& file) {
    places.push_back({file});
    for (std::string text; std::getline(lines, text);) {
        places.back() = {file, places.back().line + 1, std::string(Trim(text))};
        if (const std::vector<std::string> words = SplitLine(text); !words.empty()) RunCommand(words);
    }
    places.pop_back();
}

void Driver::RunCommand(const std::vector<std::string>& words) {
    const Call call = Call::Match(words);
    // Until the script expects it, only its log may be looked at.
    const auto isAbout = [&](std::string_view usage) { return call.command.usage.starts_with(usage); };
    if (closing && !isAbout("expect closed") && !isAbout("expect log") && !isAbout("expect unlogged") &&
        !isAbout("print log"))
        throw Failure("the game closed of its own accord: " + *std::exchange(closing, std::nullopt));
    switch (call.command.runs) {
    case Runs::InDriver: return call.command.run(call.arguments);
    case Runs::InGame: return Absorb(RunningGame().Run(words));
    case Runs::Anywhere: return game ? Absorb(game->Run(words)) : RunOnStoredData(call);
    case Runs::BetweenLaunches:
        if (game) throw Failure("this works only between launches; quit first");
        return RunOnStoredData(call);
    }
}

void Driver::RunOnStoredData(const Call& call) {
    // A set-up of many lines opens the folder once: each opening and closing waits for the disk.
    if (!holdsStoredData) Preferences::Open(options.launch.dataDir);
    holdsStoredData = true;
    call.command.run(call.arguments);
    if (!Preferences::Commit()) throw Failure("the preferences could not be stored");
}

void Driver::CloseStoredData() {
    if (!std::exchange(holdsStoredData, false)) return;
    Preferences::Close();
}

void Driver::Absorb(const GameProcess::Reply& reply) {
    log.insert(log.end(), reply.log.begin(), reply.log.end());
    Clock::SetVirtual(DateTime::FromUnixMicroseconds(reply.clock));
    if (reply.closed) game.reset();
    if (reply.closing) closing = reply.closing;
    for (const std::string& fault : reply.faults)
        if (reportedFaults.insert(fault).second) Report(fault);

    // A command cut short by the game's closing says what the player was told.
    if (reply.failure) throw Failure(*reply.failure + (reply.closing ? ", saying: " + *reply.closing : ""));
    if (!reply.faults.empty() && !options.keepGoing) throw Failure(kStoppedByFault);
}

GameProcess& Driver::RunningGame() {
    if (!game) throw Failure("the game is not running; start it first");
    return *game;
}

std::filesystem::path Driver::Resolve(const std::filesystem::path& file) const {
    const std::filesystem::path found = places.empty() ? file : places.back().file.parent_path() / file;
    if (!std::filesystem::exists(found) || std::filesystem::is_directory(found))
        throw Failure("there is no file " + found.string());
    return found;
}

void Driver::Report(std::string_view problem) {
    failed = true;
    if (places.empty()) return fmt::print(stderr, "drive: {}\n", problem);
    fmt::print(stderr, "{}:{}: {}: {}\n", places.back().file.string(), places.back().line, places.back().text, problem);
    for (auto place = places.rbegin() + 1; place != places.rend(); ++place)
        fmt::print(stderr, "  included from {}:{}\n", place->file.string(), place->line);
}

} // namespace drive
