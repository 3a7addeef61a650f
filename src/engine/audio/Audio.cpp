#include "engine/audio/Audio.h"

#include "engine/audio/ImportedClips.h"
#include "engine/audio/Mixer.h"
#include "engine/core/CheckEach.h"
#include "engine/core/Log.h"
#include "engine/core/PlainFile.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>

namespace engine {

namespace {

std::map<std::string, AudioClip, std::less<>> clips;
std::shared_ptr<Mixer> mixer;
double now = 0;
bool suspended = false;

using ClipList = std::map<std::string, AudioClip, std::less<>>;

/// Far above the two kilobytes of the game's own.
constexpr std::uintmax_t kMostIndexBytes = 1 << 20;
constexpr std::uintmax_t kMostClipBytes = 256 << 20;

std::filesystem::path IndexOf(const std::filesystem::path& bakedDir) {
    return bakedDir / "sound/index.tsv";
}

/// A line of the list is a file and its seconds, parted by a tab. Throws, naming the file and the line.
ClipList ReadIndex(const std::filesystem::path& bakedDir) {
    const std::filesystem::path index = IndexOf(bakedDir);
    const auto fail = [&](std::string_view problem) {
        return std::runtime_error(fmt::format("{}: {}", index.string(), problem));
    };
    std::string text;
    try {
        text = ReadWholePlainFile(index, kMostIndexBytes);
    } catch (const std::runtime_error& error) {
        throw fail(error.what());
    }
    ClipList read;
    int number = 0;
    for (const std::string& line : Split(text, '\n')) {
        ++number;
        if (line.empty()) continue;
        const size_t tab = line.find('\t');
        if (tab == line.npos) throw fail(fmt::format("line {} has no tab between a file and its seconds", number));
        const std::string_view file = std::string_view(line).substr(0, tab),
                               given = std::string_view(line).substr(tab + 1);
        float seconds = 0;
        const auto [end, error] = std::from_chars(given.data(), given.data() + given.size(), seconds);
        if (error != std::errc() || end != given.data() + given.size() || !(seconds > 0))
            throw fail(fmt::format("line {}: '{}' is not a number of seconds", number, given));
        const std::string name = std::filesystem::path(file).stem();
        read[name] = {name, bakedDir / "sound" / file, seconds};
    }
    return read;
}

/// The checksum that ends each frame of a FLAC stream, a byte at a time. Run over a whole frame, its own checksum
/// included, it gives 0.
constexpr auto kCrc16 = [] {
    std::array<std::uint16_t, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        std::uint16_t crc = static_cast<std::uint16_t>(byte << 8);
        for (int bit = 0; bit < 8; ++bit) crc = static_cast<std::uint16_t>(crc & 0x8000 ? crc << 1 ^ 0x8005 : crc << 1);
        table[byte] = crc;
    }
    return table;
}();

std::uint16_t Crc16(std::uint16_t crc, unsigned char byte) {
    return static_cast<std::uint16_t>(crc << 8 ^ kCrc16[(crc >> 8) ^ byte]);
}

/// The samples of the frame whose header starts at `at`, or 0 if no frame header starts there.
unsigned FrameSamplesAt(std::string_view bytes, size_t at) {
    if (bytes.size() - at < 6 || static_cast<unsigned char>(bytes[at]) != 0xff ||
        (static_cast<unsigned char>(bytes[at + 1]) & 0xfe) != 0xf8)
        return 0;
    const auto byte = [&](size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[at + i])); };
    const unsigned sizeCode = byte(2) >> 4, rateCode = byte(2) & 15;
    size_t length = 5; // sync, codes, and the first byte of the frame's number
    for (unsigned lead = byte(4); lead & 0x80 && length < 11; lead <<= 1) ++length;
    if (length > 5) --length;
    const size_t sizeAt = length;
    length += sizeCode == 6 ? 1 : sizeCode == 7 ? 2 : 0;
    length += rateCode == 12 ? 1 : rateCode == 13 || rateCode == 14 ? 2 : 0;
    if (sizeCode == 0 || rateCode == 15 || bytes.size() - at <= length) return 0;
    std::uint8_t crc = 0;
    for (size_t i = 0; i < length; ++i) {
        crc ^= static_cast<std::uint8_t>(byte(i));
        for (int bit = 0; bit < 8; ++bit) crc = static_cast<std::uint8_t>(crc & 0x80 ? crc << 1 ^ 0x07 : crc << 1);
    }
    if (crc != byte(length)) return 0;
    if (sizeCode == 1) return 192;
    if (sizeCode <= 5) return 576u << (sizeCode - 2);
    if (sizeCode == 6) return byte(sizeAt) + 1;
    if (sizeCode == 7) return (byte(sizeAt) << 8 | byte(sizeAt + 1)) + 1;
    return 256u << (sizeCode - 8);
}

/// Goes over the frames' checksums without decoding them, as the pictures' are, and counts their samples.
std::uint64_t CheckedSamples(std::string_view bytes, std::uint64_t audioStart) {
    std::uint64_t samples = 0;
    size_t start = audioStart;
    unsigned frame = FrameSamplesAt(bytes, start);
    if (frame == 0) throw std::runtime_error("is damaged: its first frame is not one");
    std::uint16_t crc = 0;
    for (size_t at = start; at < bytes.size(); ++at) {
        // A frame ends where the next begins, and its checksum is then whole.
        if (at > start + 6 && crc == 0) {
            if (const unsigned next = FrameSamplesAt(bytes, at)) {
                samples += frame;
                start = at;
                frame = next;
            }
        }
        crc = Crc16(crc, static_cast<unsigned char>(bytes[at]));
    }
    if (crc != 0) throw std::runtime_error("is cut short or damaged");
    return samples + frame;
}

/// Reads no sample: the header gives the shape and length, and the frames are checked by their checksums.
void VerifyClip(const AudioClip& clip) {
    const std::string bytes = ReadWholePlainFile(clip.file, kMostClipBytes);
    const auto byte = [&](size_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])); };
    // The marker, then the stream's own block: its rate, channels and length are bits 80 to 143 of it.
    if (bytes.size() < 42 || !bytes.starts_with("fLaC") || (byte(4) & 0x7f) != 0)
        throw std::runtime_error("is no sound file");
    const std::uint64_t bits = byte(18) << 56 | byte(19) << 48 | byte(20) << 40 | byte(21) << 32 | byte(22) << 24 |
                               byte(23) << 16 | byte(24) << 8 | byte(25);
    const std::uint64_t rate = bits >> 44, channels = (bits >> 41 & 7) + 1, samples = bits & 0xfffffffff;
    if (channels != 2 || rate == 0) throw std::runtime_error("is no stereo sound file");
    // The list rounds to five places.
    if (std::abs(static_cast<double>(samples) / static_cast<double>(rate) - clip.seconds) > 1e-3)
        throw std::runtime_error(fmt::format("is not {} s long, as the list says", clip.seconds));

    // The header's blocks, each with its length, lie between the marker and the first frame.
    size_t at = 4;
    for (bool last = false; !last;) {
        if (bytes.size() < at + 4) throw std::runtime_error("is cut short or damaged");
        last = byte(at) & 0x80;
        at += 4 + (byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3));
    }
    if (at >= bytes.size() || CheckedSamples(bytes, at) != samples) throw std::runtime_error("is cut short or damaged");
}

void SetSuspended(bool value) {
    suspended = value;
    if (mixer) mixer->SetSuspended(value);
}

} // namespace

void Audio::Open(const std::filesystem::path& bakedDir, bool useDevice) {
    Close();
    try {
        clips = ReadIndex(bakedDir);
    } catch (const std::runtime_error& error) {
        Log::Error(fmt::format("the game is silent: {}", error.what()));
    }
    if (useDevice) mixer = std::make_shared<Mixer>();
}

void Audio::Verify(const std::filesystem::path& bakedDir, const std::vector<std::string>& names) {
    const ClipList listed = ReadIndex(bakedDir);
    for (const std::string& name : names) {
        if (!listed.contains(name))
            throw std::runtime_error(fmt::format("{}: has no clip {}", IndexOf(bakedDir).string(), name));
    }
    std::vector<const AudioClip*> order;
    for (const auto& [name, clip] : listed) order.push_back(&clip);
    CheckEach(
        order.size(), [&](size_t i) { VerifyClip(*order[i]); }, [&](size_t i) { return order[i]->file.string(); });
}

void Audio::Close() {
    mixer.reset();
    clips.clear();
    suspended = false;
}

void Audio::Step(float seconds) {
    if (!suspended) now += seconds;
    if (mixer) mixer->LogProblems();
}

void Audio::Suspend() {
    SetSuspended(true);
}

void Audio::Resume() {
    SetSuspended(false);
}

const AudioClip* Audio::Find(std::string_view name) {
    const auto found = clips.find(name);
    return found == clips.end() ? ImportedClips::Find(name) : &found->second;
}

double Audio::Now() {
    return now;
}

std::shared_ptr<Mixer> Audio::Output() {
    return mixer;
}

} // namespace engine
