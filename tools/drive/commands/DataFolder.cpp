// Files of the data folder that a player, or something on their machine, has put there in place of the game's own.

#include "Command.h"
#include "Driver.h"
#include "Options.h"
#include "data/Tuning.h"
#include "engine/Engine.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace drive {
namespace {

namespace fs = std::filesystem;

/// A name directly in the data folder, whatever stands there now removed. Only between launches.
fs::path Replaced(const std::string& name) {
    if (Driver::Instance().GameIsRunning()) throw Failure("this works only between launches; quit first");
    if (name.empty() || name != fs::path(name).filename()) throw Failure("the data folder has no file " + name);
    const fs::path file = options.launch.dataDir / name;
    fs::remove(file);
    return file;
}

/// Whether anything, even a link to nothing, stands at a name of the data folder.
bool IsInDataFolder(const std::string& name) {
    std::error_code error;
    return fs::symlink_status(options.launch.dataDir / name, error).type() != fs::file_type::not_found;
}

/// Every remote balance value at `factor` times the table's, whether its row allows that or not.
std::string ScaledRemoteSettings(double factor) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    const auto scale = [&]<class Value>(const char* key, Value table) {
        if constexpr (std::is_integral_v<Value>)
            values[key] = static_cast<std::int64_t>(factor * table);
        else if constexpr (std::is_floating_point_v<Value>)
            values[key] = factor * table;
    };
#define FIXED(...)
#define REMOTE_AS(key, type, name, ...) scale(key, type(__VA_ARGS__));
#include "data/TuningValues.inc"
    return values.dump();
}

/// The data folder that the script started with, within which the others are made.
fs::path& FirstDataFolder() {
    static fs::path first;
    return first;
}

/// Plays on in a new folder within the first data folder, at `relative`, which is taken away at the end.
void MoveDataFolder(const fs::path& relative) {
    if (Driver::Instance().GameIsRunning()) throw Failure("this works only between launches; quit first");
    Driver::Instance().CloseStoredData();
    if (FirstDataFolder().empty()) {
        FirstDataFolder() = options.launch.dataDir;
        Driver::Instance().AtEnd([] { options.launch.dataDir = FirstDataFolder(); });
    }
    const fs::path top = FirstDataFolder() / *relative.begin();
    fs::remove_all(top);
    fs::create_directories(FirstDataFolder() / relative);
    options.launch.dataDir = FirstDataFolder() / relative;
    Driver::Instance().AtEnd([top] {
        std::error_code ignored;
        fs::remove_all(top, ignored);
    });
}

/// Folders within the first data folder whose path is `bytes` long.
fs::path LongPath(std::size_t bytes) {
    return FoldersToLength(FirstDataFolder().empty() ? options.launch.dataDir : FirstDataFolder(), bytes);
}

const CommandSet commands{
    {"data folder long BYTES", Runs::InDriver,
     [](const Arguments& a) { MoveDataFolder(LongPath(static_cast<std::size_t>(ToNumber(a[0])))); },
     "between launches: play on in a new, empty data folder within this one, whose path is that many bytes long"},
    {"data folder named NAME", Runs::InDriver,
     [](const Arguments& a) {
         if (a[0].empty() || a[0] != fs::path(a[0]).filename()) throw Failure("a folder's name, without slashes");
         MoveDataFolder(a[0]);
     },
     "between launches: play on in a new, empty data folder of that name within this one: data folder named "
     "\"caf\\xE9\""},
    {"data write FILE TEXT", Runs::InDriver,
     [](const Arguments& a) { std::ofstream(Replaced(a[0]), std::ios::binary) << a[1]; },
     "between launches: write a file of the data folder: data write remote-settings.json \"{}\""},
    {"data fifo FILE", Runs::InDriver,
     [](const Arguments& a) {
         if (mkfifo(Replaced(a[0]).c_str(), 0600) != 0) throw Failure("cannot make the pipe");
     },
     "between launches: put a named pipe, which nothing writes to, in place of a file of the data folder"},
    {"data link FILE TARGET", Runs::InDriver, [](const Arguments& a) { fs::create_symlink(a[1], Replaced(a[0])); },
     "between launches: put a link in place of a file of the data folder: data link gorvenne.log /dev/zero"},
    {"expect data FILE", Runs::InDriver,
     [](const Arguments& a) {
         if (!IsInDataFolder(a[0])) throw Failure("the data folder has no such file");
     },
     "the data folder holds a file of that name"},
    {"expect no data FILE", Runs::InDriver,
     [](const Arguments& a) {
         if (IsInDataFolder(a[0])) throw Failure("the data folder holds that file");
     },
     "the data folder holds no file of that name"},
    {"data remote scaled FACTOR", Runs::InDriver,
     [](const Arguments& a) {
         std::ofstream(Replaced("remote-settings.json"), std::ios::binary) << ScaledRemoteSettings(ToNumber(a[0]));
     },
     "between launches: write remote-settings.json with every remote balance value at FACTOR times the table's"},
};

} // namespace

fs::path FoldersToLength(const fs::path& folder, std::size_t bytes) {
    const std::size_t start = folder.native().size();
    if (bytes < start + 2) throw Failure(fmt::format("the data folder's path already takes {} bytes", start));
    fs::path relative;
    for (std::size_t left = bytes - start; left > 0;) {
        // Each name takes its separator too, and none is left shorter than one byte.
        std::size_t name = std::min<std::size_t>(200, left - 1);
        if (left - (name + 1) == 1) --name;
        relative /= std::string(name, 'd');
        left -= name + 1;
    }
    return relative;
}

} // namespace drive
