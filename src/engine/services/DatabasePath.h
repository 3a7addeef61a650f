#pragma once

#include <filesystem>
#include <string>

struct sqlite3;

namespace engine {

/// How the database is to reach a file. The database takes paths of no more than about 500 bytes, where the system
/// takes several thousand: a longer one is reached through a handle held on its folder, by a short name.
struct DatabasePath {
    std::string name;
    /// The database's way of reaching files that knows such names, or null for its own.
    const char* access = nullptr;
};

DatabasePath DatabasePathOf(const std::filesystem::path& file);

/// Opens a file of the save, in a folder of any length: every reader and writer of the save's files opens them here,
/// so that none reaches a file in another way than the others do. Returns the database's result code; `connection`
/// is set even when opening fails, and is to be closed either way.
int OpenDatabase(const std::filesystem::path& file, int flags, sqlite3*& connection);

} // namespace engine
