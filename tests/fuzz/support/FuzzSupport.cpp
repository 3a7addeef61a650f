#include "support/FuzzSupport.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/PlainFile.h"
#include "engine/core/Random.h"
#include "engine/services/Preferences.h"
#include "engine/services/RemoteSettings.h"
#include "engine/services/Resources.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace fuzz {
namespace fs = std::filesystem;

namespace {

/// The content's folders and kinds of file that the game reads as text; the rest are the bake's sources.
bool IsReadAsText(const fs::path& relative) {
    const std::string extension = relative.extension();
    return extension == ".csv" || extension == ".json" || (extension == ".xml" && relative.filename() != "atlas.xml");
}

} // namespace

namespace {

/// A target that ran without what it reads would pass every input and find nothing.
fs::path Required(fs::path folder) {
    if (!fs::is_directory(folder)) throw std::runtime_error(folder.string() + " is missing");
    return folder;
}

} // namespace

fs::path SourceDir() {
    return Required(GORVENNE_SOURCE_DIR);
}

fs::path ContentDir() {
    return Required(SourceDir() / "content");
}

fs::path BakedDir() {
    return Required(fs::path(GORVENNE_BUILD_DIR) / "baked");
}

std::uint32_t BigEndianWord(std::string_view bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i) word = word << 8 | static_cast<unsigned char>(bytes[at + i]);
    return word;
}

std::uint32_t LittleEndianWord(std::string_view bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (std::size_t i = 4; i-- > 0;) word = word << 8 | static_cast<unsigned char>(bytes[at + i]);
    return word;
}

void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t word) {
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(word >> (24 - 8 * i) & 0xff);
}

std::pair<std::string_view, std::string_view> NameAndBytes(std::string_view input) {
    const size_t end = input.find('\n');
    if (end == input.npos) return {};
    return {input.substr(0, end), input.substr(end + 1)};
}

void SameStart() {
    engine::Random::Seed(1);
    engine::Clock::SetVirtual(*engine::DateTime::Parse("2026-01-05 08:00:00"));
}

void Quiet() {
    engine::Log::SetListener([](engine::Log::Level, std::string_view) {});
}

const Scratch& Folder() {
    static const Scratch folder("run");
    return folder;
}

Scratch::Scratch(std::string_view name) {
    // In memory where the machine has it, since a target writes its input there thousands of times a second.
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / ("gorvenne-fuzz-" + std::string(name) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path = pattern;
}

Scratch::~Scratch() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

fs::path Scratch::Write(const fs::path& file, std::string_view bytes) const {
    const fs::path target = path / file;
    fs::create_directories(target.parent_path());
    std::ofstream written(target, std::ios::binary | std::ios::trunc);
    written.write(bytes.data(), std::ssize(bytes));
    written.close();
    // A file left short would meet the next input as damage that it did not make, and its fault would be unfound.
    if (!written) throw std::runtime_error("cannot write " + target.string());
    return target;
}

ContentCopy::ContentCopy() : scratch("content") {
    const fs::path content = ContentDir();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content)) {
        const fs::path relative = entry.path().lexically_relative(content);
        if (!entry.is_regular_file() || !IsReadAsText(relative)) continue;
        const std::string& bytes = shipped[relative] = engine::ReadWholePlainFile(entry.path(), 64 << 20);
        scratch.Write(relative, bytes);
    }
}

bool ContentCopy::Holds(std::string_view file) const {
    // Looked up among the names copied, not in the folder: the system reads "text/German.json\0x" as the shipped file,
    // whose bytes could then not be put back by that name, and "text/../data/HeroDB.csv" as a file of another folder.
    return shipped.contains(fs::path(file));
}

ContentCopy::Changed::Changed(const ContentCopy& copy, fs::path changed, std::string_view bytes)
    : copy(copy), file(std::move(changed)) {
    copy.scratch.Write(file, bytes);
}

ContentCopy::Changed::~Changed() {
    copy.scratch.Write(file, copy.shipped.at(file));
}

const ContentCopy& CopiedContent() {
    static const ContentCopy copy;
    [[maybe_unused]] static const bool read = [] {
        engine::Resources::SetRoot(copy.Root());
        engine::RemoteSettings::Clear();
        return true;
    }();
    return copy;
}

ChangedFile::ChangedFile(std::string_view input, std::string_view folder, std::string_view kind) {
    const auto [name, bytes] = NameAndBytes(input);
    if (!name.starts_with(folder) || !name.ends_with(kind) || !CopiedContent().Holds(name)) return;
    file = name;
    changed.emplace(CopiedContent(), std::string(name), bytes);
}

void StartOnShippedContent() {
    Quiet();
    engine::Resources::SetRoot(ContentDir());
    engine::Preferences::OpenInMemory();
}

} // namespace fuzz

extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}
