#include "engine/services/Resources.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path root;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Paths are only ever matched against listed names, never joined to the root, so ".." finds nothing.
template <class Predicate>
std::vector<fs::path> EntriesWhere(const fs::path& folder, Predicate matches) {
    std::vector<fs::path> found;
    std::error_code missingFolderListsNothing;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, missingFolderListsNothing)) {
        if (matches(entry)) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::optional<fs::path> First(const std::vector<fs::path>& paths) {
    return paths.empty() ? std::nullopt : std::optional(paths.front());
}

} // namespace

void Resources::SetRoot(fs::path contentDir) {
    root = std::move(contentDir);
}

const fs::path& Resources::Root() {
    return root;
}

std::optional<fs::path> Resources::FindFolder(std::string_view path) {
    std::optional<fs::path> folder = root;
    for (const fs::path& step : fs::path(path)) {
        if (step.empty() || !folder) break;
        folder = First(EntriesWhere(*folder, [&](const fs::directory_entry& entry) {
            return SameIgnoringCase(entry.path().filename().native(), step.native()) && entry.is_directory();
        }));
    }
    return folder;
}

std::optional<fs::path> Resources::Find(std::string_view path, std::string_view extension) {
    const fs::path wanted(path);
    const auto folder = FindFolder(wanted.parent_path().native());
    if (!folder) return std::nullopt;
    const std::string name = wanted.filename();
    return First(EntriesWhere(*folder, [&](const fs::directory_entry& entry) {
        return SameIgnoringCase(entry.path().stem().native(), name) &&
               (extension.empty() || SameIgnoringCase(entry.path().extension().native(), extension)) &&
               entry.is_regular_file();
    }));
}

std::optional<std::string> Resources::ReadText(std::string_view path, std::string_view extension) {
    const auto file = Find(path, extension);
    return file ? ReadFile(*file) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::vector<std::string> paths;
    if (const auto found = FindFolder(folder)) {
        for (const fs::path& file : EntriesWhere(*found, [](const auto& entry) { return entry.is_regular_file(); })) {
            paths.push_back(fs::path(folder) / file.stem());
        }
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
