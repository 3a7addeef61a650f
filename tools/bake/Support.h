#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// A fault in a source file. The message starts with where it is.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& where, const std::string& problem) : runtime_error(where + ": " + problem) {}
};

std::string ReadFile(const fs::path& file);

/// Creates the folders on the way. Readers see the old file or the whole new one, never a part.
void WriteFile(const fs::path& file, std::string_view bytes);

/// The files under a folder, at any depth, in path order. A missing folder has none.
std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension = {});

/// A name for these bytes, fit for a file name.
std::string Digest(std::string_view bytes);

/// Lists every file under `folder`, by its path there, size and digest, in the record that the game proves them by
/// before it reads them. The record ends with its count of files and the digest of all before that.
void WriteRecord(const fs::path& folder);

std::vector<std::string> Words(std::string_view text);

/// The numbers in a list parted by blanks or commas. Throws unless there are exactly `count`.
std::vector<double> Numbers(std::string_view text, size_t count);

/// Calls `work(0)` to `work(count - 1)` on all cores. A failure does not stop the others: they are thrown together.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

} // namespace bake
