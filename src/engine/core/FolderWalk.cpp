/*
 * Lists files under a root while guarding against links and mounts that make folders contain
 * themselves. AddFiles recurses: it asks Enter whether a folder is new, has List sort and classify
 * its entries, and descends into those of kind Folder. One FolderWalk object carries the state of
 * the whole walk, the folders entered and the running count of entries, so it serves a single
 * walk. Passing either bound throws, so FilesUnder then returns no partial result.
 */
#include "engine/core/FolderWalk.h"

#include <fmt/format.h>

#include <algorithm>
#include <sys/stat.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Whether `path` is `folder` or lies within it; both are without links.
bool IsWithin(const fs::path& path, const fs::path& folder) {
    // Compares whole path components, so /a/bc is not within /a/b. A trailing slash gives `folder`
    // a last, empty component, which the second test forgives.
    const auto [step, end] = std::ranges::mismatch(folder, path);
    return step == folder.end() || (std::next(step) == folder.end() && step->empty());
}

fs::path Resolved(const fs::path& path) {
    std::error_code unresolvable;
    // weakly_canonical accepts a path whose tail does not exist; on an error, such as a loop of
    // links, the path is only tidied as text and its links stay.
    fs::path resolved = fs::weakly_canonical(path, unresolvable);
    return unresolvable ? path.lexically_normal() : resolved;
}

bool IsLink(const fs::path& path) {
    struct stat own {};
    return lstat(path.c_str(), &own) == 0 && S_ISLNK(own.st_mode);
}

FolderEntry::Kind KindOf(const fs::path& path, const fs::path& resolvedRoot) {
    // stat follows links, where IsLink's lstat does not, so a link is classed by its target and a
    // dangling one fails here.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return FolderEntry::Kind::Other;
    if (S_ISREG(status.st_mode)) return FolderEntry::Kind::File;
    if (!S_ISDIR(status.st_mode)) return FolderEntry::Kind::Other;
    // A link to a folder that holds the root leads back into it as surely as one within it does, by way of all
    // else that folder holds.
    if (IsLink(path)) {
        const fs::path target = Resolved(path);
        if (IsWithin(target, resolvedRoot) || IsWithin(resolvedRoot, target)) return FolderEntry::Kind::LinkIn;
    }
    return FolderEntry::Kind::Folder;
}

struct Listeners {
    const std::function<void(const fs::path&)>& passedOver;
    const std::function<void(const fs::path&)>& unlisted;
};

void AddFiles(FolderWalk& walk, const fs::path& root, const fs::path& within, int depth, std::string_view extension,
              const Listeners& listeners, std::vector<fs::path>& files) {
    // Enter comes before List, so a folder already visited costs no second listing.
    if (!walk.Enter(root / within, depth)) return;
    for (const FolderEntry& entry : walk.List(root / within)) {
        const fs::path path = within / entry.name;
        switch (entry.kind) {
        case FolderEntry::Kind::File:
            if (entry.name.ends_with(extension)) files.push_back(path);
            break;
        case FolderEntry::Kind::Folder: AddFiles(walk, root, path, depth + 1, extension, listeners, files); break;
        case FolderEntry::Kind::LinkIn:
            if (listeners.passedOver) listeners.passedOver(path);
            break;
        case FolderEntry::Kind::Other:
            if (listeners.unlisted && entry.name.ends_with(extension)) listeners.unlisted(path);
            break;
        }
    }
}

} // namespace

FolderWalk::FolderWalk(fs::path root) : root(std::move(root)) {}

std::vector<FolderEntry> FolderWalk::List(const fs::path& folder) {
    // Only once it lists, so that a walk that finds every listing known already costs nothing.
    if (resolved.empty()) resolved = Resolved(root);
    std::vector<FolderEntry> listed;
    std::error_code unreadable;
    // An error partway ends the loop but keeps what was listed so far.
    for (fs::directory_iterator entry(folder, unreadable), end; !unreadable && entry != end;
         entry.increment(unreadable)) {
        // Counts across all the folders of the walk, not per folder.
        if (++entries > kMostEntries)
            throw FolderWalkError(fmt::format("{} holds more than the {} files and folders that the game's folders "
                                              "may{}",
                                              root.string(), kMostEntries, ByWayOf(folder)));
        listed.push_back({entry->path().filename(), KindOf(entry->path(), resolved)});
    }
    std::ranges::sort(listed, {}, &FolderEntry::name);
    return listed;
}

bool FolderWalk::Enter(const fs::path& folder, int depth) {
    if (depth > kMostDepth)
        throw FolderWalkError(fmt::format("{} lies more than {} folders deep within {}{}", folder.string(), kMostDepth,
                                          root.string(), ByWayOf(folder)));
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0) return false;
    // Device and inode identify a folder whatever path led to it; emplace reports false for a pair
    // already present.
    return entered.emplace(status.st_dev, status.st_ino).second;
}

std::string FolderWalk::ByWayOf(const fs::path& folder) const {
    fs::path reached = root;
    // Works on the path's text alone, so links on the way are still there to be found; the root
    // itself is not tested.
    for (const fs::path& step : folder.lexically_relative(root)) {
        reached /= step;
        if (IsLink(reached)) return fmt::format(", by way of {}, a link that leads out of it", reached.string());
    }
    return {};
}

std::vector<fs::path> FolderWalk::FilesUnder(const fs::path& root, std::string_view extension,
                                             const std::function<void(const fs::path&)>& passedOver,
                                             const std::function<void(const fs::path&)>& unlisted) {
    std::vector<fs::path> files;
    FolderWalk walk(root);
    // The empty starting path makes the results relative to `root`.
    AddFiles(walk, root, {}, 0, extension, {passedOver, unlisted}, files);
    std::ranges::sort(files);
    return files;
}

std::string PassedOver(const fs::path& link, const fs::path& root) {
    return fmt::format("{} leads back into {}, and is passed over", link.string(), root.string());
}

} // namespace engine
