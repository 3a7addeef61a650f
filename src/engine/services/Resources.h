#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The files under the content folder. A resource path has no extension and ignores letter case: "Data/HeroDB" is
/// data/HeroDB.csv. No path leads out of the folder. Each folder is listed once and listed again only when its time
/// shows that it may have changed, or on `SetRoot`.
class Resources {
public:
    static void SetRoot(std::filesystem::path contentDir);
    static const std::filesystem::path& Root();

    /// `extension` (".xml") chooses among files that differ in nothing else.
    static std::optional<std::filesystem::path> Find(std::string_view path, std::string_view extension = {});
    static std::optional<std::filesystem::path> FindFolder(std::string_view path);
    static std::optional<std::string> ReadText(std::string_view path, std::string_view extension = {});
    /// The file that a resource path names, or where it would be if it is missing: for messages.
    static std::filesystem::path FileOf(std::string_view path, std::string_view extension);
    /// "data/HeroDB.csv is missing", or "is not a regular file" or "is a link to nothing": why a resource path finds no
    /// file, for messages.
    static std::string Unreadable(std::string_view path, std::string_view extension);
    /// The resource paths of the files directly in a folder, sorted; none when there is no such folder.
    static std::vector<std::string> List(std::string_view folder);
};

/// The whole of any file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

} // namespace engine
