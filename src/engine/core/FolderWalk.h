#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Every folder that the game, the bake and their tools list (the content, the bake, copies of either) is walked here,
// and only here. A link or a mount can make a folder its own descendant, and two links to "." make a folder hold
// itself twice, which doubles the walk at every step; so a folder is entered once however it is reached, and a link
// that leads back into the folder walked, or to a folder that holds it, is passed over by name: what it leads to is
// listed under its own name.

/// One entry of a folder, as a link leads: a link to a file is a file.
struct FolderEntry {
    enum class Kind {
        File,   ///< A regular file.
        Folder, ///< A folder, or a link to one outside the folder walked.
        LinkIn, ///< A link to a folder within the folder walked, the walked one or one that holds it: passed over.
        Other,  ///< A pipe, a device, a link to nothing: no lister takes it.
    };

    std::string name;
    Kind kind = Kind::Other;
};

/// Why a walk stopped: too deep or too large for any folder of the game. Says which folder.
class FolderWalkError : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// One walk through the folders under a root.
class FolderWalk {
public:
    /// Far beyond any folder of the game, so that a walk always ends soon.
    static constexpr int kMostDepth = 32;
    static constexpr int kMostEntries = 200'000;

    /// `root` may itself be a link; what lies under what it leads to is walked.
    explicit FolderWalk(std::filesystem::path root);

    /// The entries of `folder`, which lies within the root, sorted by name; none if it cannot be read.
    std::vector<FolderEntry> List(const std::filesystem::path& folder);
    /// Whether to go into `folder`, `depth` steps below the root: not if the walk has been in it before. Throws a
    /// FolderWalkError past the walk's bounds.
    bool Enter(const std::filesystem::path& folder, int depth);

    /// The regular files under `root` whose names end in `extension`, as paths within it, sorted. Each link passed over
    /// goes to `passedOver`, and each entry of that name that is no file nor folder (a pipe, a link to nothing) to
    /// `unlisted`, as paths within the root.
    static std::vector<std::filesystem::path>
    FilesUnder(const std::filesystem::path& root, std::string_view extension = {},
               const std::function<void(const std::filesystem::path&)>& passedOver = {},
               const std::function<void(const std::filesystem::path&)>& unlisted = {});

private:
    /// The end of a bound's sentence: the first link on the way from the root to `folder`, where the walk was when it
    /// passed the bound, which is most likely what made it so long or so deep.
    std::string ByWayOf(const std::filesystem::path& folder) const;

    std::filesystem::path root;
    /// Where the root leads, for telling whether a link leads back within it; found when first needed.
    std::filesystem::path resolved;
    std::set<std::pair<std::uintmax_t, std::uintmax_t>> entered; ///< Device and inode.
    int entries = 0;
};

/// The walk's sentence for a link passed over: "PATH leads back into FOLDER, and is passed over".
std::string PassedOver(const std::filesystem::path& link, const std::filesystem::path& root);

} // namespace engine
