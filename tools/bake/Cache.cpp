#include "bake/Cache.h"

namespace bake {

namespace {

/// Raise this whenever the bake would make something different from the same inputs.
constexpr std::string_view kGeneration = "1";

} // namespace

fs::path Cache::Obtain(std::string_view inputs, const std::function<std::string()>& make) const {
    const std::string digest = Digest(inputs);
    const fs::path entry = folder / kGeneration / digest.substr(0, 2) / digest;
    if (!fs::exists(entry)) WriteFile(entry, make());
    return entry;
}

void Cache::Publish(const fs::path& entry, const fs::path& destination) {
    // A copy, not a link: a baked file that is damaged where it lies must not damage the entry that bakes it again.
    fs::create_directories(destination.parent_path());
    fs::copy_file(entry, destination);
}

} // namespace bake
