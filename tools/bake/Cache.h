#pragma once

#include "bake/Support.h"

namespace bake {

/// Finished work, filed under a digest of everything that went into it. Entries never change, so any number of
/// threads and checkouts can share one folder, and it can be deleted between bakes.
class Cache {
public:
    explicit Cache(fs::path folder) : folder(std::move(folder)) {}

    /// The file that holds the result for `inputs`; `make` supplies its bytes if it is not there yet.
    fs::path Obtain(std::string_view inputs, const std::function<std::string()>& make) const;

    /// Copies an entry to `destination`.
    static void Publish(const fs::path& entry, const fs::path& destination);

private:
    fs::path folder;
};

} // namespace bake
