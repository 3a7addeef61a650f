/*
 * Baked files are checked against a record that lists the size and digest of each.
 * BakeRecord::Read accepts a record only if its end line matches the lines before it; Of then
 * looks up the entry by which ReadBaked loads a file and Prove compares its bytes. BakeDamage is
 * separate state behind a mutex, and keeps the first problem reported until it is told to forget.
 */
#include "engine/core/BakedFile.h"

#include "engine/core/BakedDigest.h"
#include "engine/core/PlainFile.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {

namespace {

/// Far above the few kilobytes of the game's own.
constexpr std::uintmax_t kMostRecordBytes = 1 << 20;

bool IsDigest(std::string_view text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == text.npos;
}

/// A count as the bake writes it: digits only, without a leading zero.
std::optional<std::uintmax_t> Count(std::string_view text) {
    std::uintmax_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // from_chars stops at the first character that is no digit, and reports empty text and
    // overflow as errors. So "12x", "" and "007" are turned down, while "0" passes.
    if (error != std::errc() || end != text.data() + text.size() || (text.size() > 1 && text[0] == '0'))
        return std::nullopt;
    return count;
}

} // namespace

void Prove(const BakedFile& file, std::string_view bytes) {
    const auto fail = [&](std::string problem) { return BakedFileError(file.path, std::move(problem)); };
    // The sizes are compared first, which gives a more exact message and spares hashing bytes that
    // cannot match.
    if (bytes.size() < file.size) throw fail("is cut short");
    if (bytes.size() > file.size) throw fail(fmt::format("is longer than the {} bytes that were baked", file.size));
    if (BakedDigest(bytes) != file.digest) throw fail("is damaged: its bytes are not those that were baked");
}

std::string ReadBaked(const BakedFile& file) {
    std::string bytes;
    try {
        // A byte more than was baked is read, so that a file that has grown is told apart from one damaged.
        bytes = ReadWholePlainFile(file.path, file.size + 1);
    } catch (const std::runtime_error& error) {
        throw BakedFileError(file.path, error.what());
    }
    Prove(file, bytes);
    return bytes;
}

BakeRecord BakeRecord::Read(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / kBakeRecordName;
    // Zero means that no single line is to blame, and messages then name only the record's path.
    int number = 0;
    const auto fail = [&](std::string_view problem) {
        return std::runtime_error(number == 0 ? fmt::format("{}: {}", path.string(), problem)
                                              : fmt::format("{}:{}: {}", path.string(), number, problem));
    };
    std::string text;
    try {
        text = ReadWholePlainFile(path, kMostRecordBytes);
    } catch (const std::runtime_error& error) {
        throw fail(error.what());
    }
    BakeRecord record;
    record.folder = folder;
    // The offset of the current line in the text; the bytes before it are those that the end's
    // digest covers.
    size_t lineStart = 0;
    for (const std::string& line : Split(text, '\n')) {
        ++number;
        // Only the end's line end comes last; a record cut at a line's end stops before it.
        if (lineStart == text.size()) break;
        const std::vector<std::string> fields = Split(line, '\t');
        if (fields.size() != 3) throw fail("a line is not a file, its size and its digest, parted by tabs");
        if (fields[0] == "end") {
            const std::optional<std::uintmax_t> count = Count(fields[1]);
            // After two file lines of 50 bytes each, line breaks included, the end must count 2
            // and carry the digest of the first 100 bytes. A name listed twice makes one entry and
            // so counts once.
            if (!count || *count != record.files.size() || !IsDigest(fields[2]) ||
                BakedDigest(std::string_view(text).substr(0, lineStart)) != fields[2])
                throw fail("is damaged: its end does not match the lines before it");
            // The end's own line break must be the last byte: an end of 38 characters that starts
            // at offset 100 needs a text of 139 bytes.
            if (lineStart + line.size() + 1 != text.size()) throw fail("is damaged: a line follows its end");
            return record;
        }
        const std::optional<std::uintmax_t> size = Count(fields[1]);
        if (fields[0].empty() || !size || !IsDigest(fields[2]))
            throw fail("is damaged: a line is not a file, its size and its digest");
        record.files[fields[0]] = {folder / fields[0], *size, fields[2]};
        lineStart += line.size() + 1;
    }
    number = 0;
    throw fail("is cut short");
}

const BakedFile& BakeRecord::Of(std::string_view name) const {
    // The map's transparent comparison takes the string_view as it is, without building a string
    // for the search.
    const auto found = files.find(name);
    if (found == files.end()) throw BakedFileError(folder / name, "is not among the files that the bake made");
    return found->second;
}

void BakeDamage::Report(std::string what, std::string problem) {
    const std::scoped_lock lock(mutex);
    if (!first) first = Found{std::move(what), std::move(problem)};
}

std::optional<BakeDamage::Found> BakeDamage::First() {
    const std::scoped_lock lock(mutex);
    // Returned as a copy, so the caller can use it after the lock is gone.
    return first;
}

void BakeDamage::Forget() {
    const std::scoped_lock lock(mutex);
    first.reset();
}

} // namespace engine
