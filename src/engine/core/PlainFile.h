#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The data folder is the player's, and anything may stand at a file's name there: a pipe or a device would stall the
// game for ever, and a huge file would take its memory. So only regular files are read or added to there.

/// Nothing is at `file`, or a regular file is, or a link to one.
bool IsPlainOrAbsent(const std::filesystem::path& file);

/// Why `file` cannot be read as a regular file, as the rest of a sentence that starts with its name: "is missing",
/// "is a link to nothing", "is not a regular file"; empty when it can be.
std::string PlainFileProblem(const std::filesystem::path& file);

/// The whole of a regular file of at most `mostBytes`, or a runtime_error that says why not as `PlainFileProblem` does.
/// Never waits on a pipe or a device.
std::string ReadWholePlainFile(const std::filesystem::path& file, std::uintmax_t mostBytes);

/// The whole of a regular file of at most `mostBytes`. Otherwise nothing, and `problem` says why, or stays empty if
/// there is no such file.
std::optional<std::string> ReadPlainFile(const std::filesystem::path& file, std::uintmax_t mostBytes,
                                         std::string& problem);

/// A regular file of at most `mostBytes`, read a part at a time where it is too long to hold whole. Never waits on a
/// pipe or a device.
class PlainFileReader {
public:
    /// Nothing when the file cannot be read so; `problem` then says why, as `ReadPlainFile` does.
    static std::optional<PlainFileReader> Open(const std::filesystem::path& file, std::uintmax_t mostBytes,
                                               std::string& problem);
    PlainFileReader(PlainFileReader&& other) noexcept;
    PlainFileReader& operator=(PlainFileReader&&) = delete;
    ~PlainFileReader();

    /// As it was when it was opened.
    std::uintmax_t Size() const { return size; }
    /// Up to `length` bytes from `offset`: fewer where the file ends sooner, or cannot be read further.
    std::string Read(std::uintmax_t offset, std::size_t length) const;
    /// The whole file, though it has grown since it was opened, as long as it holds no more than `mostBytes`.
    /// Otherwise nothing, and `problem` says why.
    std::optional<std::string> ReadWhole(std::uintmax_t mostBytes, std::string& problem) const;

private:
    PlainFileReader(int descriptor, std::uintmax_t size) : descriptor(descriptor), size(size) {}

    int descriptor;
    std::uintmax_t size;
};

} // namespace engine
