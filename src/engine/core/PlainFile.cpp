/*
 * Opens a file without waiting, checks the open descriptor rather than the path, and only then
 * reads from it. The free functions wrap PlainFileReader, which owns the descriptor and closes it.
 * An empty problem after a failed open means that the file is missing.
 */
#include "engine/core/PlainFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <span>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace engine {
namespace {

/// Fills `bytes` from `offset` of the file for as far as it goes, and gives how many it filled. `problem` says why it
/// stopped short, if not at the file's end.
std::size_t ReadInto(int descriptor, std::span<char> bytes, std::uintmax_t offset, std::string& problem) {
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        // One pread may give fewer bytes than asked, so the loop goes on from where it stopped. A
        // signal's interruption is retried; 0 means the file's end and leaves the problem as it
        // was.
        const ssize_t got =
            pread(descriptor, bytes.data() + filled, bytes.size() - filled, static_cast<off_t>(offset + filled));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) problem = std::strerror(errno);
        if (got <= 0) break;
        filled += static_cast<std::size_t>(got);
    }
    return filled;
}

} // namespace

bool IsPlainOrAbsent(const std::filesystem::path& file) {
    struct stat status {};
    // Since stat follows links, a link to nothing counts as absent. Any other error, such as a
    // folder that may not be searched, gives false.
    return stat(file.c_str(), &status) == 0 ? S_ISREG(status.st_mode) : errno == ENOENT;
}

std::string PlainFileProblem(const std::filesystem::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) == 0) return S_ISREG(status.st_mode) ? "" : "is not a regular file";
    // Here lstat looks at the link itself, which tells a dangling link from a name where nothing
    // stands.
    if (errno == ENOENT) return lstat(file.c_str(), &status) == 0 ? "is a link to nothing" : "is missing";
    return fmt::format("cannot be read: {}", std::strerror(errno));
}

std::string ReadWholePlainFile(const std::filesystem::path& file, std::uintmax_t mostBytes) {
    std::string problem;
    std::optional<std::string> text = ReadPlainFile(file, mostBytes, problem);
    if (text) return std::move(*text);
    // The path is looked at afresh for the wording. If that finds nothing wrong, as with a file
    // that is too large, the reader's own reason is used.
    const std::string known = PlainFileProblem(file);
    throw std::runtime_error(!known.empty() ? known : fmt::format("cannot be read: {}", problem));
}

std::optional<std::string> ReadPlainFile(const std::filesystem::path& file, std::uintmax_t mostBytes,
                                         std::string& problem) {
    const std::optional<PlainFileReader> reader = PlainFileReader::Open(file, mostBytes, problem);
    if (!reader) return std::nullopt;
    return reader->ReadWhole(mostBytes, problem);
}

std::optional<PlainFileReader> PlainFileReader::Open(const std::filesystem::path& file, std::uintmax_t mostBytes,
                                                     std::string& problem) {
    problem.clear();
    // With O_NONBLOCK, opening a pipe that has no writer returns at once, so that the check below
    // can turn it down. O_CLOEXEC keeps the descriptor from programs that the process starts.
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno != ENOENT) problem = std::strerror(errno);
        return std::nullopt;
    }
    struct stat status {};
    // Asking the descriptor means that the file checked is the file read, even if another takes
    // its name meanwhile.
    if (fstat(descriptor, &status) != 0)
        problem = std::strerror(errno);
    else if (!S_ISREG(status.st_mode))
        problem = "it is not a regular file";
    else if (static_cast<std::uintmax_t>(status.st_size) > mostBytes)
        problem = fmt::format("it is larger than {} bytes", mostBytes);
    if (!problem.empty()) {
        // No reader owns the descriptor yet, so it must be closed here.
        close(descriptor);
        return std::nullopt;
    }
    return PlainFileReader(descriptor, static_cast<std::uintmax_t>(status.st_size));
}

// The source is left with -1, so the descriptor is closed only once.
PlainFileReader::PlainFileReader(PlainFileReader&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), size(other.size) {}

PlainFileReader::~PlainFileReader() {
    if (descriptor >= 0) close(descriptor);
}

std::string PlainFileReader::Read(std::uintmax_t offset, std::size_t length) const {
    // Also keeps the subtraction below from wrapping. With a size of 100, 20 bytes from offset 90
    // come out as 10.
    if (offset >= size) return {};
    std::string bytes(static_cast<std::size_t>(std::min<std::uintmax_t>(length, size - offset)), '\0');
    std::string ignored;
    bytes.resize(ReadInto(descriptor, bytes, offset, ignored));
    return bytes;
}

std::optional<std::string> PlainFileReader::ReadWhole(std::uintmax_t mostBytes, std::string& problem) const {
    problem.clear();
    // The file may grow meanwhile; no more than the limit is read either way. Room for a byte more than its size
    // tells whether it did.
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        filled += ReadInto(descriptor, std::span(text).subspan(filled), filled, problem);
        // A buffer left partly empty means that the end was reached. A full one means that the
        // file has grown, so the loop goes round with more room.
        if (filled < text.size() || filled > mostBytes || !problem.empty()) break;
        // Doubles, but to no more than one byte past the limit, which is enough to prove the file
        // too large. With a limit of 1000 and a size of 10, the buffer goes from 11 to 22 and ends
        // at 1001 at most.
        text.resize(std::min<std::uintmax_t>(2 * filled, mostBytes + 1));
    }
    text.resize(filled);
    if (filled > mostBytes) problem = fmt::format("it is larger than {} bytes", mostBytes);
    if (!problem.empty()) return std::nullopt;
    return text;
}

} // namespace engine
