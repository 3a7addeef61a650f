// The game's content and its bake as a player may have damaged them: copies that every later start reads in place of
// the shipped ones.

#include "Command.h"
#include "Driver.h"
#include "Options.h"
#include "Player.h"
#include "PngDamage.h"
#include "engine/Engine.h"
#include "engine/core/BakedDigest.h"
#include "engine/core/FolderWalk.h"

#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace drive {
namespace {

namespace fs = std::filesystem;

/// Of everything in `from` but `leftOut`, into `copy` unless it is made already; the run removes it at its end.
const fs::path& CopyOnce(fs::path& copy, const fs::path& from, std::string_view leftOut = {}) {
    if (!copy.empty()) return copy;
    std::string pattern = (fs::temp_directory_path() / "gorvenne-content-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw Failure("cannot make " + pattern);
    copy = pattern;
    for (const fs::path& file : engine::FolderWalk::FilesUnder(from)) {
        if (!leftOut.empty() && *file.begin() == leftOut) continue;
        fs::create_directories(copy / file.parent_path());
        fs::copy_file(from / file, copy / file);
    }
    return copy;
}

/// The drawings stay behind: the game reads only their bake. A game that runs on the shipped content would never see
/// a copy made now, and a case meant to change its files under it would pass untried.
const fs::path& Copy() {
    if (options.launch.contentDir.empty() && GameIsRunning())
        throw Failure("the game runs on the shipped content, which is not changed: `content copy` before `start`");
    return CopyOnce(options.launch.contentDir, Launch::ShippedContentDir(), "art");
}

/// A game that is running already reads the build's own: a copy made now would change nothing under it.
const fs::path& CopyOfBake() {
    if (options.launch.bakedDir.empty() && Driver::Instance().GameIsRunning())
        throw Failure("the running game reads the bake of the build; make its copy with baked copy before it starts");
    return CopyOnce(options.launch.bakedDir, Launch::BuiltBakeDir());
}

fs::path FileOf(const fs::path& copy, const std::string& file) {
    const fs::path path = copy / fs::path(file).lexically_normal();
    if (fs::path(file).is_absolute() || file.starts_with("..") || !fs::is_regular_file(path))
        throw Failure("the copy has no file " + file);
    return path;
}

fs::path FileOfCopy(const std::string& file) {
    return FileOf(Copy(), file);
}

/// Cuts the bake's file down to `size` bytes, or to its first `lines` lines.
void CutBaked(const Arguments& a) {
    const fs::path path = FileOf(CopyOfBake(), a[0]);
    const int count = ToInteger(a[1]);
    if (a[2] == "bytes") return fs::resize_file(path, std::min<std::uintmax_t>(count, fs::file_size(path)));
    const std::vector<std::string> lines = Split(*ReadFile(path), '\n');
    if (count < 0 || count >= std::ssize(lines))
        throw Failure(fmt::format("{} has no more than {} lines", a[0], count));
    std::ofstream(path, std::ios::binary) << fmt::format("{}\n", fmt::join(lines.begin(), lines.begin() + count, "\n"));
}

/// Turns every bit of the byte at `offset` over.
void ScribbleBaked(const Arguments& a) {
    const fs::path path = FileOf(CopyOfBake(), a[0]);
    const int offset = ToInteger(a[1]);
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    char byte = 0;
    if (offset < 0 || !file.seekg(offset) || !file.get(byte))
        throw Failure(fmt::format("{} has no byte {}", a[0], offset));
    file.seekp(offset).put(static_cast<char>(~byte));
}

void DamagePage(const Arguments& a) {
    const fs::path path = FileOf(CopyOfBake(), a[0]);
    std::string png = *ReadFile(path);
    DamageImageData(png, a[1]);
    std::ofstream(path, std::ios::binary) << png;
}

/// Writes the record of one folder of the bake again, from the files as they are now: as a bake that recorded bytes it
/// had made wrong would leave it, so that they pass every proof and meet only what reads them.
void Rerecord(const Arguments& a) {
    const fs::path folder = CopyOfBake() / fs::path(a[0]).lexically_normal();
    const fs::path path = FileOf(CopyOfBake(), (fs::path(a[0]) / kBakeRecordName).string());
    std::string lines;
    int count = 0;
    for (const std::string& line : Split(*ReadFile(path), '\n')) {
        const std::vector<std::string> fields = Split(line, '\t');
        if (fields.size() != 3 || fields[0] == "end") continue;
        const std::string bytes = ReadFile(folder / fields[0]).value_or("");
        lines += fmt::format("{}\t{}\t{}\n", fields[0], bytes.size(), BakedDigest(bytes));
        ++count;
    }
    std::ofstream(path, std::ios::binary) << lines << fmt::format("end\t{}\t{}\n", count, BakedDigest(lines));
}

/// Hands each line of the art index to `change`, which gives it back changed or as it was.
void ChangeIndex(const std::function<std::string(const std::string&)>& change) {
    const fs::path path = FileOf(CopyOfBake(), "art/index.tsv");
    std::vector<std::string> lines = Split(*ReadFile(path), '\n');
    for (std::string& line : lines) line = change(line);
    std::ofstream(path, std::ios::binary) << fmt::format("{}", fmt::join(lines, "\n"));
}

/// The numbers of the sprite's line, after its kind and name.
std::vector<std::string> NumbersOf(const std::string& line) {
    return Split(line.substr(line.find('\t', line.find('\t') + 1) + 1), ' ');
}

std::string SpriteLine(const std::string& name, const std::vector<std::string>& numbers) {
    return fmt::format("sprite\t{}\t{}", name, fmt::join(numbers, " "));
}

void SetSpriteNumber(const Arguments& a) {
    const int field = ToInteger(a[1]);
    bool found = false;
    ChangeIndex([&](const std::string& line) {
        if (!line.starts_with("sprite\t" + a[0] + "\t")) return line;
        std::vector<std::string> numbers = NumbersOf(line);
        if (field < 0 || field >= std::ssize(numbers)) throw Failure(fmt::format("a sprite has no number {}", field));
        numbers[field] = a[2];
        found = true;
        return SpriteLine(a[0], numbers);
    });
    if (!found) throw Failure("the index has no sprite " + a[0]);
}

/// Gives each of two sprites the other's numbers, as an index that has mixed up two lines would.
void SwapSprites(const Arguments& a) {
    std::map<std::string, std::vector<std::string>> numbers;
    ChangeIndex([&](const std::string& line) {
        for (const std::string& name : {a[0], a[1]})
            if (line.starts_with("sprite\t" + name + "\t")) numbers[name] = NumbersOf(line);
        return line;
    });
    if (numbers.size() != 2) throw Failure("the index lacks one of the two sprites");
    ChangeIndex([&](const std::string& line) {
        for (const auto& [name, other] : {std::pair{a[0], a[1]}, std::pair{a[1], a[0]}})
            if (line.starts_with("sprite\t" + name + "\t")) return SpriteLine(name, numbers.at(other));
        return line;
    });
}

/// Writes the count of the index's end line as TEXT, with # for the count that it has.
void SetIndexEnd(const Arguments& a) {
    ChangeIndex([&](const std::string& line) {
        if (!line.starts_with("end\t")) return line;
        std::string text = a[0];
        if (const size_t mark = text.find('#'); mark != text.npos) text.replace(mark, 1, line.substr(4));
        return "end\t" + text;
    });
}

/// Hands line `number` (from 1) of the file to `change`, keeping the line's end.
void ChangeLine(const fs::path& path, int number, const std::function<std::string(std::string)>& change) {
    const std::string file = path.filename();
    std::vector<std::string> lines = Split(*ReadFile(path), '\n');
    if (number < 1 || number > std::ssize(lines)) throw Failure(fmt::format("{} has no line {}", file, number));
    std::string& line = lines[number - 1];
    const bool crlf = line.ends_with('\r');
    if (crlf) line.pop_back();
    line = change(std::move(line)) + (crlf ? "\r" : "");
    std::ofstream(path, std::ios::binary) << fmt::format("{}", fmt::join(lines, "\n"));
}

/// Keeps the first `count` lines of the file, each with its line end, as a file cut short at a row would be.
void CutAfter(const std::string& file, int count) {
    const fs::path path = FileOfCopy(file);
    const std::vector<std::string> lines = Split(*ReadFile(path), '\n');
    if (count < 0 || count >= std::ssize(lines)) throw Failure(fmt::format("{} has no line after {}", file, count));
    std::ofstream out(path, std::ios::binary);
    for (int line = 0; line < count; ++line) out << lines[line] << '\n';
}

/// Puts a pipe, a folder or a link to nothing in the file's place, as a player's copying or tidying may leave one.
void Replace(const fs::path& path, const std::string& kind) {
    fs::remove(path);
    if (kind == "pipe" && mkfifo(path.c_str(), 0644) == 0) return;
    if (kind == "folder" && fs::create_directory(path)) return;
    if (kind == "link") return fs::create_symlink(path.filename().string() + ".gone", path);
    throw Failure("cannot put a " + kind + " at " + path.string());
}

/// Sets the line to BEFORE, COUNT times OPEN, COUNT times CLOSE and AFTER: a value or element nested COUNT deep.
void Nest(const Arguments& a) {
    const int count = ToInteger(a[2]);
    if (count < 0) throw Failure("a depth is a count");
    std::string line = a[3];
    for (int i = 0; i < count; ++i) line += a[4];
    for (int i = 0; i < count; ++i) line += a[5];
    ChangeLine(FileOfCopy(a[0]), ToInteger(a[1]), [&](const std::string&) { return line + a[6]; });
}

void SetCell(const Arguments& a) {
    ChangeLine(FileOfCopy(a[0]), ToInteger(a[1]), [&](const std::string& line) {
        std::vector<std::string> cells = Split(line, ',');
        const int cell = ToInteger(a[2]);
        if (cell < 0 || cell >= std::ssize(cells)) throw Failure(fmt::format("line {} has no cell {}", a[1], cell));
        cells[cell] = a[3];
        return fmt::format("{}", fmt::join(cells, ","));
    });
}

/// Sets the text of a key of a language's file on the key's own line, or takes that line away; a key that the file
/// lacks goes on its second line. The file is otherwise left as it was, so that the lines named in a refusal are the
/// shipped file's.
void SetKey(const Arguments& a) {
    const fs::path path = FileOfCopy(a[0]);
    std::vector<std::string> lines = Split(*ReadFile(path), '\n');
    const std::string opening = fmt::format("\"{}\":", a[1]);
    auto line = std::ranges::find_if(lines, [&](const std::string& text) { return Trim(text).starts_with(opening); });
    const bool removes = a.size() < 3;
    if (line == lines.end() && (removes || lines.size() < 2))
        throw Failure(fmt::format("{} has no key {}", a[0], a[1]));
    if (line == lines.end()) line = lines.insert(lines.begin() + 1, ",");
    if (removes)
        lines.erase(line);
    else
        *line = fmt::format("  {} {}{}", opening, nlohmann::json(a[2]).dump(), Trim(*line).ends_with(',') ? "," : "");
    std::ofstream(path, std::ios::binary) << fmt::format("{}", fmt::join(lines, "\n"));
}

/// Gives the layout, in the running game only, a root that no build can make, so that the next screen to load it fails
/// as one that cannot be built would; the fault that this makes is logged, but does not end the run.
void Break(const Arguments& a) {
    Layout::Define(a[0], "<node component=\"NoSuchComponent\"/>");
    Journal::expected.push_back(a[0] + ".xml");
}

const CommandSet commands{
    {"content key FILE KEY [TEXT]", Runs::InDriver, SetKey,
     "in the game's own copy of its content, set or add a text of a language, or without TEXT take its line away: "
     "content key text/German.json level_turns_one"},
    {"content grow FILE BYTES", Runs::InDriver,
     [](const Arguments& a) { fs::resize_file(FileOfCopy(a[0]), std::stoull(a[1])); },
     "in the game's own copy of its content, make a file so large, with nothing written: content grow data/HeroDB.csv "
     "2147483648"},
    {"layout fails PATH", Runs::InGame, Break,
     "in the running game, make a layout fail to build wherever it is loaded: layout fails UI/Popups/ResultsPopup"},
    {"content cell FILE LINE CELL TEXT", Runs::InDriver, SetCell,
     "in the game's own copy of its content, set a cell of a table: content cell data/EnemyDB.csv 3 1 1x"},
    {"content line FILE LINE TEXT", Runs::InDriver,
     [](const Arguments& a) {
         ChangeLine(FileOfCopy(a[0]), ToInteger(a[1]), [&](const std::string&) { return a[2]; });
     },
     "in the game's own copy of its content, set a line of any file, counting from 1"},
    {"content cut FILE LINES", Runs::InDriver, [](const Arguments& a) { CutAfter(a[0], ToInteger(a[1])); },
     "in the game's own copy of its content, keep only the first lines of a file: content cut data/HeroDB.csv 2"},
    {"content remove FILE", Runs::InDriver, [](const Arguments& a) { fs::remove(FileOfCopy(a[0])); },
     "in the game's own copy of its content, remove a file"},
    {"content replace FILE pipe|folder|link", Runs::InDriver,
     [](const Arguments& a) { Replace(FileOfCopy(a[0]), a[1]); },
     "in the game's own copy of its content, put a pipe, a folder or a link to nothing in a file's place"},
    {"content link PATH TARGET", Runs::InDriver,
     [](const Arguments& a) {
         const fs::path link = Copy() / fs::path(a[0]).lexically_normal();
         if (fs::path(a[0]).is_absolute() || a[0].starts_with("..")) throw Failure("the copy has no place " + a[0]);
         fs::create_symlink(a[1], link);
     },
     "in the game's own copy of its content, make a link, as a player's tidying may leave one: content link ui/a ."},
    {"content duplicate FILE NAME", Runs::InDriver,
     [](const Arguments& a) {
         if (fs::path(a[1]).has_parent_path()) throw Failure("a duplicate lies beside its file: " + a[1]);
         const fs::path file = FileOfCopy(a[0]);
         fs::copy_file(file, file.parent_path() / a[1], fs::copy_options::overwrite_existing);
     },
     "in the game's own copy of its content, copy a file under another name beside it, as a copy from another system "
     "may leave one: content duplicate text/German.json German.JSON"},
    {"content nest FILE LINE COUNT BEFORE OPEN CLOSE AFTER", Runs::InDriver, Nest,
     "in the game's own copy of its content, set a line to a value nested COUNT deep, as BEFORE [[[...]]] AFTER"},
    {"content copy", Runs::InDriver, [](const Arguments&) { Copy(); },
     "the next starts read a copy of the content, which the other content commands change, also under the running "
     "game"},
    {"content shipped", Runs::InDriver,
     [](const Arguments&) {
         if (!options.launch.contentDir.empty()) fs::remove_all(std::exchange(options.launch.contentDir, {}));
     },
     "the next starts read the shipped content again"},
    {"baked remove FILE", Runs::InDriver, [](const Arguments& a) { fs::remove(FileOf(CopyOfBake(), a[0])); },
     "in the game's own copy of its baked art and sound, remove a file: baked remove art/Kit/kit-1.png"},
    {"baked replace FILE pipe|folder|link", Runs::InDriver,
     [](const Arguments& a) { Replace(FileOf(CopyOfBake(), a[0]), a[1]); },
     "in the game's own copy of its bake, put a pipe, a folder or a link to nothing in a file's place"},
    {"baked line FILE LINE TEXT", Runs::InDriver,
     [](const Arguments& a) {
         ChangeLine(FileOf(CopyOfBake(), a[0]), ToInteger(a[1]), [&](const std::string&) { return a[2]; });
     },
     "in the game's own copy of its bake, set a line of a list, counting from 1"},
    {"baked cut FILE COUNT bytes|lines", Runs::InDriver, CutBaked,
     "in the game's own copy of its bake, keep only so many bytes or whole lines of a file"},
    {"baked scribble FILE OFFSET", Runs::InDriver, ScribbleBaked,
     "in the game's own copy of its bake, turn over the bits of one byte of a file, counting from 0"},
    {"baked copy", Runs::InDriver, [](const Arguments&) { CopyOfBake(); },
     "make the game's own copy of its bake now, so that a game started after it reads it, and later changes reach it "
     "while it runs"},
    {"baked damage FILE flip|cut|filter", Runs::InDriver, DamagePage,
     "in the game's own copy of its bake, damage a page's image data and set its checksums right: turn over a byte, "
     "cut off its last third, or give its first row a filter that does not exist"},
    {"baked record art|sound", Runs::InDriver, Rerecord,
     "in the game's own copy of its bake, write a folder's record again to match its files as they are, as a bake that "
     "recorded what it had made wrong would: baked record art"},
    {"baked sprite NAME FIELD NUMBER", Runs::InDriver, SetSpriteNumber,
     "in the game's own copy of its art index, set a number of a sprite's line, counting from 0: baked sprite "
     "icon_shop 8 99999"},
    {"baked swap NAME NAME", Runs::InDriver, SwapSprites,
     "in the game's own copy of its art index, give each of two sprites the other's numbers"},
    {"baked end TEXT", Runs::InDriver, SetIndexEnd,
     "in the game's own copy of its art index, write the end line's count as the text, # standing for the count: "
     "baked end 0#"},
    {"baked built", Runs::InDriver,
     [](const Arguments&) {
         if (!options.launch.bakedDir.empty()) fs::remove_all(std::exchange(options.launch.bakedDir, {}));
     },
     "the next starts read the bake of the build again"},
};

} // namespace
} // namespace drive
