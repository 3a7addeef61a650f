/*
 * Runs the bake from the command line. Without arguments it refreshes art and then sound, and
 * skips either when the digest in its stamp file still fits the sources, the program and the
 * earlier results. The sheets option goes past the stamps and straight to the sheet maker. Errors
 * thrown on the way end in main, which prints the message and returns failure.
 */
#include "bake/art/ArtBake.h"
#include "bake/sound/SoundBake.h"

#include <fmt/format.h>

#include <cstdlib>

namespace {

using namespace bake;

constexpr std::string_view kUsage =
    R"(usage: bake                              bake content/ into build/baked/, and the contact sheets
                                         of the atlases that changed into build/sheets/
       bake --sheets [ATLAS [PATTERN]]   write contact sheets to build/sheets/: of all atlases, of one,
                                         or of its sprites whose names contain a regular expression
Finished work is kept in $GORVENNE_BAKE_CACHE, or else in build/bake-cache/.
)";

const fs::path kContent = BAKE_CONTENT_DIR;
const fs::path kBuild = BAKE_BUILD_DIR;

Cache OpenCache() {
    const char* chosen = std::getenv("GORVENNE_BAKE_CACHE");
    // A variable that is set but empty counts as unset.
    return Cache(chosen && *chosen ? fs::path(chosen) : kBuild / "bake-cache");
}

// Describes files by path, size and modification time without reading them, so a file that is
// merely touched also counts as changed.
std::string Listing(const std::vector<fs::path>& files) {
    std::string listing;
    for (const fs::path& file : files)
        listing += fmt::format("{} {} {}\n", file.string(), fs::file_size(file),
                               fs::last_write_time(file).time_since_epoch().count());
    return listing;
}

/// Changes when a file under `sources` does, or this program, or anything that was baked into `output`: so a damaged
/// or removed page is baked again.
std::string Fingerprint(const fs::path& sources, const fs::path& output) {
    std::vector<fs::path> files = FilesUnder(sources);
    files.emplace_back("/proc/self/exe");
    std::vector<fs::path> baked = FilesUnder(output);
    // The stamp holds the digest of this very list, so counting it in would keep the digest from
    // ever matching.
    std::erase(baked, output / "stamp");
    return Digest(Listing(files) + Listing(baked));
}

void BakeArtAndSheets(const fs::path& sources, const fs::path& output, const Cache& cache) {
    BakeArt(sources, output, cache, kBuild / "sheets");
}

/// Bakes content/KIND into build/baked/KIND, unless nothing has changed since the last time.
void Refresh(std::string_view kind, void (*bake)(const fs::path&, const fs::path&, const Cache&)) {
    const fs::path output = kBuild / "baked" / kind;
    const fs::path stamp = output / "stamp";
    if (fs::exists(stamp) && ReadFile(stamp) == Fingerprint(kContent / kind, output)) return;
    bake(kContent / kind, output, OpenCache());
    // The digest is taken afresh because baking has changed the output. It is written last, so a
    // bake that throws gets no new stamp.
    WriteFile(stamp, Fingerprint(kContent / kind, output));
}

} // namespace

int main(int argc, char** argv) try {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty()) {
        Refresh("art", BakeArtAndSheets);
        Refresh("sound", BakeSound);
    } else if (arguments[0] == "--sheets" && arguments.size() <= 3) {
        // Fills an omitted atlas or pattern with an empty string.
        arguments.resize(3);
        BakeSheets(kContent / "art", kBuild / "sheets", OpenCache(), arguments[1], arguments[2]);
    } else {
        fmt::print("{}", kUsage);
        return arguments[0] == "--help" ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
