#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The files under the content folder. A resource path has no extension and ignores letter case: "Data/HeroDB" is
/// data/HeroDB.csv, and two files or folders whose names differ only in case are refused by both names, as a
/// ContentError. No path leads out of the folder, and a link that leads back into it is passed over, with a line in the
/// log. Each folder is listed once and listed again only when its time
/// shows that it may have changed, or on `SetRoot`; once the content is held, never again.
class Resources {
public:
    static void SetRoot(std::filesystem::path contentDir);
    static const std::filesystem::path& Root();

    /// From here on each file is read once and each folder listed once, starting afresh: a later read gives what the
    /// first gave, whatever has become of the file since. The start's check holds the content before it reads it.
    static void Hold();
    /// After the check: nothing more is read from the disk, so play has what the check read, and a file that it did
    /// not read is missing, and a fault.
    static void Seal();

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
    /// The resource paths of the files of that extension in a folder and all those within it, sorted.
    static std::vector<std::string> ListWithin(std::string_view folder, std::string_view extension);
};

/// The whole of any file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

} // namespace engine
