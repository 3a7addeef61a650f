// The game's content as a player may have damaged it: a copy that every later start reads in place of the shipped one.

#include "Command.h"
#include "Options.h"
#include "engine/Engine.h"

#include <fstream>
#include <functional>

namespace drive {
namespace {

namespace fs = std::filesystem;

/// Made on first need; the run removes it at its end. The drawings stay behind: the game reads only their bake.
const fs::path& Copy() {
    fs::path& copy = options.launch.contentDir;
    if (!copy.empty()) return copy;
    std::string pattern = (fs::temp_directory_path() / "gorvenne-content-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw Failure("cannot make " + pattern);
    copy = pattern;
    for (const fs::directory_entry& entry : fs::directory_iterator(Launch::ShippedContentDir()))
        if (entry.path().filename() != "art")
            fs::copy(entry.path(), copy / entry.path().filename(), fs::copy_options::recursive);
    return copy;
}

fs::path FileOfCopy(const std::string& file) {
    const fs::path path = Copy() / fs::path(file).lexically_normal();
    if (fs::path(file).is_absolute() || file.starts_with("..") || !fs::is_regular_file(path))
        throw Failure("the content has no file " + file);
    return path;
}

/// Hands line `number` (from 1) of the file to `change`, keeping the line's end.
void ChangeLine(const std::string& file, int number, const std::function<std::string(std::string)>& change) {
    const fs::path path = FileOfCopy(file);
    std::vector<std::string> lines = Split(*ReadFile(path), '\n');
    if (number < 1 || number > std::ssize(lines)) throw Failure(fmt::format("{} has no line {}", file, number));
    std::string& line = lines[number - 1];
    const bool crlf = line.ends_with('\r');
    if (crlf) line.pop_back();
    line = change(std::move(line)) + (crlf ? "\r" : "");
    std::ofstream(path, std::ios::binary) << fmt::format("{}", fmt::join(lines, "\n"));
}

void SetCell(const Arguments& a) {
    ChangeLine(a[0], ToInteger(a[1]), [&](const std::string& line) {
        std::vector<std::string> cells = Split(line, ',');
        const int cell = ToInteger(a[2]);
        if (cell < 0 || cell >= std::ssize(cells)) throw Failure(fmt::format("line {} has no cell {}", a[1], cell));
        cells[cell] = a[3];
        return fmt::format("{}", fmt::join(cells, ","));
    });
}

const CommandSet commands{
    {"content cell FILE LINE CELL TEXT", Runs::InDriver, SetCell,
     "in the game's own copy of its content, set a cell of a table: content cell data/EnemyDB.csv 3 1 1x"},
    {"content line FILE LINE TEXT", Runs::InDriver,
     [](const Arguments& a) { ChangeLine(a[0], ToInteger(a[1]), [&](const std::string&) { return a[2]; }); },
     "in the game's own copy of its content, set a line of any file, counting from 1"},
    {"content remove FILE", Runs::InDriver, [](const Arguments& a) { fs::remove(FileOfCopy(a[0])); },
     "in the game's own copy of its content, remove a file"},
    {"content shipped", Runs::InDriver,
     [](const Arguments&) {
         if (!options.launch.contentDir.empty()) fs::remove_all(std::exchange(options.launch.contentDir, {}));
     },
     "the next starts read the shipped content again"},
};

} // namespace
} // namespace drive
