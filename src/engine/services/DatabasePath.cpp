#include "engine/services/DatabasePath.h"

#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <map>
#include <mutex>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

/// Files in a folder of a path up to this long are given to the database by their paths: the longest name that it
/// makes there, the journal of a copy being written, and its own margin still fit within what it takes.
constexpr std::size_t kLongestFolderAsItIs = 360;
constexpr std::string_view kThroughFolder = "/proc/self/fd/";

sqlite3_vfs* OwnAccess() {
    static sqlite3_vfs* own = [] {
        sqlite3_initialize();
        return sqlite3_vfs_find(nullptr);
    }();
    return own;
}

/// A name through a folder's handle is a link, which the database would follow back to the long path: it is taken
/// as it stands instead, and the system follows it when the file is opened.
int FullPathname(sqlite3_vfs*, const char* name, int room, char* full) {
    if (std::string_view(name).starts_with(kThroughFolder)) {
        const std::size_t length = std::strlen(name);
        if (length + 1 > static_cast<std::size_t>(room)) return SQLITE_CANTOPEN;
        std::memcpy(full, name, length + 1);
        return SQLITE_OK;
    }
    return OwnAccess()->xFullPathname(OwnAccess(), name, room, full);
}

/// The database's own way of reaching files, but for how it makes a name whole; null where the system has no
/// folder of handles.
const char* ThroughFolderAccess() {
    static const char* registered = []() -> const char* {
        if (!OwnAccess() || access("/proc/self/fd", X_OK) != 0) return nullptr;
        // Each other call is the database's own, which finds what it needs through the same data as before.
        static sqlite3_vfs through = *OwnAccess();
        through.zName = "through-folder";
        through.pNext = nullptr;
        through.xFullPathname = FullPathname;
        return sqlite3_vfs_register(&through, 0) == SQLITE_OK ? through.zName : nullptr;
    }();
    return registered;
}

struct Handle {
    int descriptor;
    dev_t device;
    ino_t inode;
};

/// A handle on the folder that stands at `folder` now. Handles are never closed: a database that is open may still
/// name one, to remove its log, say.
std::optional<int> HandleOn(const std::string& folder) {
    static std::mutex guard;
    static std::map<std::string, Handle> handles;
    const std::lock_guard locked(guard);
    struct stat now {};
    if (stat(folder.c_str(), &now) != 0) return std::nullopt;
    if (auto held = handles.find(folder);
        held != handles.end() && held->second.device == now.st_dev && held->second.inode == now.st_ino)
        return held->second.descriptor;
    const int descriptor = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat opened {};
    if (descriptor < 0) return std::nullopt;
    if (fstat(descriptor, &opened) != 0) {
        close(descriptor);
        return std::nullopt;
    }
    handles.insert_or_assign(folder, Handle{descriptor, opened.st_dev, opened.st_ino});
    return descriptor;
}

} // namespace

DatabasePath DatabasePathOf(const std::filesystem::path& file) {
    if (file.parent_path().native().size() <= kLongestFolderAsItIs) return {file.native()};
    const char* through = ThroughFolderAccess();
    const std::optional<int> handle = through ? HandleOn(file.parent_path().native()) : std::nullopt;
    if (!handle) return {file.native()};
    return {fmt::format("{}{}/{}", kThroughFolder, *handle, file.filename().native()), through};
}

int OpenDatabase(const std::filesystem::path& file, int flags, sqlite3*& connection) {
    const DatabasePath path = DatabasePathOf(file);
    return sqlite3_open_v2(path.name.c_str(), &connection, flags, path.access);
}

} // namespace engine
