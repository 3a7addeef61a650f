#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// How the database is to reach a file. The database takes paths of no more than about 500 bytes, where the system
/// takes several thousand: a longer one is reached through a handle held on its folder, by a short name.
struct DatabasePath {
    std::string name;
    /// The database's way of reaching files that knows such names, or null for its own.
    const char* access = nullptr;
};

DatabasePath DatabasePathOf(const std::filesystem::path& file);

} // namespace engine
