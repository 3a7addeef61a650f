#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A file that the bake made, as its record gives it.
struct BakedFile {
    std::filesystem::path path;
    std::uintmax_t size = 0;
    std::string digest;
};

/// A baked file that is missing, or not as the bake made it. The message is its path, a colon and the problem.
class BakedFileError : public std::runtime_error {
public:
    BakedFileError(const std::filesystem::path& file, std::string problem)
        : runtime_error(file.string() + ": " + problem), problem(std::move(problem)) {}

    /// The rest of a sentence that starts with the file's path: "is missing".
    const std::string& Problem() const { return problem; }

private:
    std::string problem;
};

/// Runs `read`, and throws what a BakedFileError in it says without the path, for a caller that names the file.
template <class Read>
auto WithoutPath(Read&& read) {
    try {
        return read();
    } catch (const BakedFileError& error) {
        throw std::runtime_error(error.Problem());
    }
}

/// Throws a BakedFileError unless `bytes` are those that the bake made of `file`.
void Prove(const BakedFile& file, std::string_view bytes);

/// Its bytes, proven to be those that the bake made; otherwise a BakedFileError says why, as "PATH: is missing" or
/// "PATH: is damaged: its bytes are not those that were baked". Only a regular file is read.
std::string ReadBaked(const BakedFile& file);

/// What the bake made in one of its folders, by path within it. The record ends with its count of files and a digest
/// of what comes before, so one that is cut short or damaged is told too.
class BakeRecord {
public:
    /// Reads the record in `folder`, or throws a runtime_error that names it, and its line where it can.
    static BakeRecord Read(const std::filesystem::path& folder);
    BakeRecord() = default;

    /// Throws a BakedFileError if the record lists no such file.
    const BakedFile& Of(std::string_view name) const;

private:
    std::filesystem::path folder;
    std::map<std::string, BakedFile, std::less<>> files;
};

/// Baked files found missing or damaged in play, when they were first read: the game cannot go on without them. Its
/// host then ends the game as a quit does, with all that was done stored, and tells the player.
class BakeDamage {
public:
    struct Found {
        /// As the start says it: "pictures" or "sounds"; or "screens", for a scene that cannot be built.
        std::string what;
        /// The file and what is wrong with it.
        std::string problem;
    };

    /// From any thread. Only the first is kept.
    static void Report(std::string what, std::string problem);
    static std::optional<Found> First();
    /// For a new run in the same process.
    static void Forget();

private:
    static inline std::mutex mutex;
    static inline std::optional<Found> first;
};

} // namespace engine
