#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

struct png_struct_def;
struct png_info_def;

namespace engine {

/// Bytes that are no picture that can be decoded: "cannot read it: bad adaptive filter value".
class PngError : public std::runtime_error {
public:
    explicit PngError(const std::string& reason) : runtime_error("cannot read it: " + reason), reason(reason) {}

    /// "bad adaptive filter value".
    const std::string& Reason() const { return reason; }

private:
    std::string reason;
};

/// A PNG file, decoded a row at a time as 32-bit ARGB words with straight alpha, whatever its own form, so that a
/// large picture need never be held whole. Throws `std::runtime_error` if the file cannot be read, and a PngError if it
/// is damaged.
class PngReader {
public:
    explicit PngReader(const std::filesystem::path& file);
    /// The bytes of a file, as one that has been proven is read.
    explicit PngReader(std::string bytes);
    ~PngReader();
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    /// Fills `row`, which has room for `Width()` pixels, with the next row, top first.
    void ReadRow(std::uint32_t* row);

    /// What the codec said last; for its callbacks.
    std::string message;

private:
    void Open();
    static void ReadBytes(png_struct_def* png, unsigned char* into, std::size_t count);
    void ReadWhole();
    [[noreturn]] void Fail() const;

    std::string bytes;
    std::size_t consumed = 0;
    png_struct_def* png = nullptr;
    png_info_def* info = nullptr;
    int width = 0;
    int height = 0;
    /// An interlaced file comes in passes over the whole picture, so it is read at once, and its rows handed out.
    std::vector<std::uint32_t> whole;
    int nextRow = 0;
};

} // namespace engine
