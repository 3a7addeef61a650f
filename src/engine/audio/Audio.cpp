#include "engine/audio/Audio.h"

#include "engine/audio/ClipDecoder.h"
#include "engine/audio/ImportedClips.h"
#include "engine/audio/Mixer.h"
#include "engine/core/BakedFile.h"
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

std::filesystem::path IndexOf(const std::filesystem::path& bakedDir) {
    return bakedDir / "sound/index.tsv";
}

/// A line of the list is a file and its seconds, parted by a tab. Throws, naming the file and the line.
ClipList ReadIndex(const std::filesystem::path& bakedDir) {
    const std::filesystem::path index = IndexOf(bakedDir);
    const auto fail = [&](std::string_view problem) {
        return std::runtime_error(fmt::format("{}: {}", index.string(), problem));
    };
    const BakeRecord record = BakeRecord::Read(bakedDir / "sound");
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
        const BakedFile& baked = record.Of(file);
        read[name] = {name, baked.path, seconds, baked};
    }
    // After reading it, so that a line that cannot be right is named; the record tells of all other damage.
    Prove(record.Of("index.tsv"), text);
    return read;
}

/// Decodes the whole clip, from its proven bytes: a clip that a bake made wrong and recorded as it was would otherwise
/// be heard to where it fails, and then no more, however late in play that is.
void VerifyClip(const AudioClip& clip) {
    WithoutPath([&] {
        ClipDecoder decoder(clip);
        // The list rounds to five places.
        if (std::abs(static_cast<double>(decoder.Frames()) / decoder.SampleRate() - clip.seconds) > 1e-3)
            throw std::runtime_error(fmt::format("is not {} s long, as the list says", clip.seconds));
        decoder.ReadToEnd();
    });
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
