#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// What every fuzz target shares: where the project is, a folder of its own, and a quiet log.
namespace fuzz {

/// The project's root folder, and what the bake made for this build.
std::filesystem::path SourceDir();
std::filesystem::path ContentDir();
std::filesystem::path BakedDir();

/// The input as text.
inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The word of four bytes at `at`, the most significant first or last; and one written most significant first, as the
/// checksums of pictures and of the save's log are.
std::uint32_t BigEndianWord(std::string_view bytes, std::size_t at);
std::uint32_t LittleEndianWord(std::string_view bytes, std::size_t at);
void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t word);

/// "data/HeroDB.csv\n<the file>": which file of the content an input stands for, and its bytes.
std::pair<std::string_view, std::string_view> NameAndBytes(std::string_view input);

/// The same clock and chance for every input, as the tests have, so that an input does the same each time it is run.
void SameStart();

/// Keeps the game's log from the terminal: each input is refused in a line or two, at thousands of inputs a second.
/// A target that needs nothing else before its first input need not start itself: this is its start.
void Quiet();

/// A folder that lasts for the run, removed at its end.
class Scratch {
public:
    explicit Scratch(std::string_view name);
    Scratch(const Scratch&) = delete;
    ~Scratch();

    const std::filesystem::path& Path() const { return path; }
    /// Writes `bytes` to `file` within the folder, making the folders on the way; gives its path. Throws where the
    /// file cannot be written whole.
    std::filesystem::path Write(const std::filesystem::path& file, std::string_view bytes) const;

private:
    std::filesystem::path path;
};

/// The target's own folder, for the run.
const Scratch& Folder();

/// A copy of the content's text (tables, texts and layouts; no sources of art or sound), in which one file at a time
/// is given other bytes and then put back, so that each input meets the shipped content but for that one file.
class ContentCopy {
public:
    ContentCopy();

    const std::filesystem::path& Root() const { return scratch.Path(); }
    /// Whether `file`, relative to the content folder, is one of the copy's, named as it was shipped.
    bool Holds(std::string_view file) const;
    /// Until the object goes, `file` of the copy holds `bytes`.
    class Changed {
    public:
        Changed(const ContentCopy& copy, std::filesystem::path file, std::string_view bytes);
        Changed(const Changed&) = delete;
        ~Changed();

    private:
        const ContentCopy& copy;
        std::filesystem::path file;
    };

private:
    Scratch scratch;
    /// The shipped bytes of each file, held so that putting one back reads nothing: libFuzzer's timer interrupts
    /// calls, and a copy that gave up half way would leave the next input a damaged file that it did not make.
    std::map<std::filesystem::path, std::string> shipped;
};

/// The one copy of the content for the run, made on the first call, from which the game then reads its content, with
/// no remote settings.
const ContentCopy& CopiedContent();

/// The file of that copy that the input names, within `folder` and of the `kind` (as ".json"; empty for any), given
/// the input's bytes, as `NameAndBytes` gives them, for as long as the object lasts; false where the copy holds no
/// such file, and the input is none of the target's.
class ChangedFile {
public:
    ChangedFile(std::string_view input, std::string_view folder, std::string_view kind);

    explicit operator bool() const { return changed.has_value(); }
    /// As the input names it, relative to the content folder: "text/German.json".
    std::string_view File() const { return file; }

private:
    std::string_view file;
    std::optional<ContentCopy::Changed> changed;
};

/// The start of a target that reads the shipped content, and a save held in memory: a quiet log, the content's
/// folder, and an empty save.
void StartOnShippedContent();

} // namespace fuzz
