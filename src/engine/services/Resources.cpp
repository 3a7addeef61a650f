#include "engine/services/Resources.h"

#include "engine/core/FolderWalk.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/PlainFile.h"
#include "engine/services/ContentError.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <unordered_map>

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string Lowered(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

struct Entry {
    std::string name; ///< As on disk.
    std::string stem; ///< The rest are lower-cased, for matching.
    std::string extension;
    std::string lowerName;
    bool isFolder = false;
    bool isFile = false;
};

/// A folder's entries as last read, sorted by name, so that of names differing only in case the first wins.
struct Listing {
    fs::file_time_type modified;
    bool settled = false; ///< Whether the folder had stood unchanged long enough for `modified` to tell a change.
    std::vector<Entry> entries;
};

/// Folder times have the grain of the system's coarse clock, so a file added just after a read can leave the time as
/// it was. A listing is trusted only once its folder has gone unchanged for longer than any such grain.
constexpr auto kSettleTime = 2s;

fs::path root;
std::mutex mutex; // Guards the listings and the files kept, for lookups from any thread.
std::unordered_map<std::string, Listing> listings;
bool holding = false;
bool sealed = false;
/// What was read of each file while holding, by its path.
std::unordered_map<std::string, std::string> kept;

Listing ReadListing(FolderWalk& walk, const fs::path& folder, fs::file_time_type modified) {
    Listing listing{modified, fs::file_time_type::clock::now() - modified > kSettleTime, {}};
    for (const FolderEntry& found : walk.List(folder)) {
        const fs::path name(found.name);
        if (found.kind == FolderEntry::Kind::LinkIn) Log::Warning(PassedOver(folder / name, root) + ".");
        listing.entries.push_back({found.name, Lowered(name.stem().native()), Lowered(name.extension().native()),
                                   Lowered(found.name), found.kind == FolderEntry::Kind::Folder,
                                   found.kind == FolderEntry::Kind::File});
    }
    return listing;
}

/// The entries of a folder under the root, read again only when the folder may have changed since.
const std::vector<Entry>& EntriesOf(FolderWalk& walk, const fs::path& folder) {
    static const std::vector<Entry> none;
    if (holding) {
        if (const auto known = listings.find(folder.native()); known != listings.end()) return known->second.entries;
        if (sealed) return none;
    }
    std::error_code missing;
    const fs::file_time_type modified = fs::last_write_time(folder, missing);
    if (missing) {
        listings.erase(folder.native());
        return none;
    }
    Listing& listing = listings[folder.native()];
    if (!listing.settled || listing.modified != modified) listing = ReadListing(walk, folder, modified);
    return listing.entries;
}

const std::vector<Entry>& EntriesOf(const fs::path& folder) {
    FolderWalk walk(root);
    try {
        return EntriesOf(walk, folder);
    } catch (const FolderWalkError& error) {
        throw ContentError(error.what());
    }
}

/// The entry that `matches`, the only one: of two whose names differ only in case, as a copy made on another system
/// may leave beside the shipped one, neither is taken for the other.
const Entry* OnlyMatch(const fs::path& folder, const std::function<bool(const Entry&)>& matches) {
    const std::vector<Entry>& entries = EntriesOf(folder);
    const auto found = std::ranges::find_if(entries, matches);
    if (found == entries.end()) return nullptr;
    const auto other = std::find_if(std::next(found), entries.end(), [&](const Entry& entry) {
        return matches(entry) && entry.lowerName == found->lowerName;
    });
    if (other != entries.end())
        throw ContentError(fmt::format("{} and {} differ only in case, and only one of them is the game's",
                                       (folder / found->name).string(), (folder / other->name).string()));
    return &*found;
}

void AddWithin(FolderWalk& walk, const fs::path& folder, const fs::path& path, std::string_view extension, int depth,
               std::vector<std::string>& paths) {
    if (!walk.Enter(folder, depth)) return;
    for (const Entry& entry : EntriesOf(walk, folder)) {
        if (entry.isFile && entry.extension == extension) paths.push_back(path / fs::path(entry.name).stem());
        if (entry.isFolder) AddWithin(walk, folder / entry.name, path / entry.name, extension, depth + 1, paths);
    }
}

// Paths are only ever matched against listed names, never joined to the root, so ".." finds nothing.
std::optional<fs::path> FolderAt(const fs::path& path) {
    fs::path folder = root;
    for (const fs::path& step : path) {
        if (step.empty()) break;
        const std::string wanted = Lowered(step.native());
        const Entry* found =
            OnlyMatch(folder, [&](const Entry& entry) { return entry.isFolder && entry.lowerName == wanted; });
        if (!found) return std::nullopt;
        folder /= found->name;
    }
    return folder;
}

/// Each kind of file of the content has a bound far beyond the game's largest, so that a damaged one, grown to
/// gigabytes, is refused by its size before a byte of it is read.
struct Kind {
    std::string_view folder; ///< Lower-cased, with its slash; empty for any.
    std::string_view extension;
    std::uintmax_t mostBytes;
    std::string_view name;
};

constexpr Kind kKinds[] = {
    {"text/", ".json", kMostJsonBytes, "a language's texts"},
    {"", ".json", kMostJsonBytes, "a table of gifts or purchases"},
    {"", ".csv", 4 << 20, "a table"},
    {"", ".xml", 4 << 20, "a layout"},
    {"", "", 64 << 20, "a file of the game"},
};

const Kind& KindOf(std::string_view path, std::string_view extension) {
    const std::string lowered = Lowered(path);
    for (const Kind& kind : kKinds)
        if (lowered.starts_with(kind.folder) && (kind.extension.empty() || Lowered(extension) == kind.extension))
            return kind;
    return kKinds[std::size(kKinds) - 1];
}

/// "2.0 GB", "4 MB".
std::string Sized(std::uintmax_t bytes) {
    constexpr std::pair<std::uintmax_t, std::string_view> kUnits[] = {
        {1 << 30, "GB"}, {1 << 20, "MB"}, {1 << 10, "kB"}};
    for (const auto& [unit, name] : kUnits) {
        if (bytes < unit) continue;
        if (bytes % unit == 0) return fmt::format("{} {}", bytes / unit, name);
        return fmt::format("{:.1f} {}", static_cast<double>(bytes) / static_cast<double>(unit), name);
    }
    return fmt::format("{} bytes", bytes);
}

} // namespace

void Resources::SetRoot(fs::path contentDir) {
    const std::scoped_lock lock(mutex);
    root = std::move(contentDir);
    listings.clear();
    kept.clear();
    holding = sealed = false;
}

void Resources::Hold() {
    const std::scoped_lock lock(mutex);
    listings.clear();
    kept.clear();
    holding = true;
    sealed = false;
}

void Resources::Seal() {
    const std::scoped_lock lock(mutex);
    holding = sealed = true;
}

const fs::path& Resources::Root() {
    return root;
}

std::optional<fs::path> Resources::FindFolder(std::string_view path) {
    const std::scoped_lock lock(mutex);
    return FolderAt(path);
}

std::optional<fs::path> Resources::Find(std::string_view path, std::string_view extension) {
    const fs::path wanted(path);
    const std::scoped_lock lock(mutex);
    const auto folder = FolderAt(wanted.parent_path());
    if (!folder) return std::nullopt;
    const std::string name = Lowered(wanted.filename().native());
    const std::string type = Lowered(extension);
    const Entry* found = OnlyMatch(*folder, [&](const Entry& entry) {
        return entry.isFile && entry.stem == name && (type.empty() || entry.extension == type);
    });
    if (!found) return std::nullopt;
    return *folder / found->name;
}

std::optional<std::string> Resources::ReadText(std::string_view path, std::string_view extension) {
    const auto file = Find(path, extension);
    if (!file) return std::nullopt;
    const std::scoped_lock lock(mutex);
    if (const auto known = kept.find(file->native()); known != kept.end()) return known->second;
    if (sealed) {
        Log::Fault(fmt::format("{} was not read at the start, and is not read now", file->string()));
        return std::nullopt;
    }
    std::string problem;
    std::optional<std::string> text = ReadPlainFile(*file, KindOf(path, extension).mostBytes, problem);
    if (text && holding) kept.emplace(file->native(), *text);
    return text;
}

fs::path Resources::FileOf(std::string_view path, std::string_view extension) {
    if (std::optional<fs::path> found = Find(path, extension)) return *found;
    const fs::path wanted(path);
    const std::scoped_lock lock(mutex);
    const fs::path folder = FolderAt(wanted.parent_path()).value_or(root / wanted.parent_path());
    return folder / (wanted.filename().native() + std::string(extension));
}

std::string Resources::Unreadable(std::string_view path, std::string_view extension) {
    const fs::path file = FileOf(path, extension);
    const std::string problem = PlainFileProblem(file);
    if (!problem.empty()) return file.string() + " " + problem;
    const Kind& kind = KindOf(path, extension);
    std::error_code unknown;
    if (const std::uintmax_t size = fs::file_size(file, unknown); !unknown && size > kind.mostBytes)
        return fmt::format("{} is {}, larger than the {} that {} may be", file.string(), Sized(size),
                           Sized(kind.mostBytes), kind.name);
    return file.string() + " cannot be read";
}

std::vector<std::string> Resources::ListWithin(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    const std::scoped_lock lock(mutex);
    if (const auto found = FolderAt(folder)) {
        FolderWalk walk(root);
        try {
            AddWithin(walk, *found, folder, Lowered(extension), 0, paths);
        } catch (const FolderWalkError& error) {
            throw ContentError(error.what());
        }
    }
    std::ranges::sort(paths);
    return paths;
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::vector<std::string> paths;
    const std::scoped_lock lock(mutex);
    if (const auto found = FolderAt(folder)) {
        for (const Entry& entry : EntriesOf(*found))
            if (entry.isFile) paths.push_back(fs::path(folder) / fs::path(entry.name).stem());
    }
    return paths;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

} // namespace engine
