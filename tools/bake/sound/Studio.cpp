#include "bake/sound/Studio.h"

#include "engine/core/FolderWalk.h"

#include <fmt/format.h>
#include <glib.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdlib>

namespace bake {

namespace {

const fs::path kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

/// A scratch folder is named after the bake that made it, so that one left by a bake that a signal ended is known.
constexpr std::string_view kScratchPrefix = "gorvenne-bake-";

/// Run in the program's own process before it starts: it ends with the thread that waits for it, so that a bake ended
/// by a signal leaves nothing running on.
void EndWithTheBake(gpointer) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

/// Returns what the program printed.
std::string Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    gchar* output = nullptr;
    gchar* errors = nullptr;
    gint status = 0;
    if (!g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, EndWithTheBake, nullptr, &output,
                      &errors, &status, nullptr))
        throw std::runtime_error(command[0] + " cannot be started; is it installed?");
    const std::string printed = std::string(output) + errors;
    g_free(output);
    g_free(errors);
    if (status != 0) throw std::runtime_error(fmt::format("{} failed:\n{}", command[0], printed));
    return printed;
}

} // namespace

Studio::Studio() {
    std::string pattern = fs::temp_directory_path() / fmt::format("{}{}-XXXXXX", kScratchPrefix, getpid());
    if (!mkdtemp(pattern.data())) throw SourceError(pattern, "cannot be created");
    folder = pattern;
}

Studio::~Studio() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

void Studio::SweepLeftovers() {
    const fs::path temporary = fs::temp_directory_path();
    std::vector<engine::FolderEntry> entries;
    try {
        entries = engine::FolderWalk(temporary).List(temporary);
    } catch (const engine::FolderWalkError&) {
        return; // So full a folder is not for the bake to tidy.
    }
    for (const engine::FolderEntry& entry : entries) {
        const std::string_view name = entry.name;
        if (entry.kind != engine::FolderEntry::Kind::Folder || !name.starts_with(kScratchPrefix)) continue;
        const std::string_view rest = name.substr(kScratchPrefix.size());
        pid_t owner = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), owner);
        if (error != std::errc() || end == rest.data() + rest.size() || *end != '-' || owner <= 0) continue;
        if (kill(owner, 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        fs::remove_all(temporary / entry.name, ignored);
    }
}

Wave Studio::Perform(const fs::path& score) const {
    const fs::path midi = folder / "score.mid", performance = folder / "performance.wav";
    const std::string remarks = Run({"abc2midi", score, "-o", midi});
    if (remarks.find("Error") != remarks.npos || remarks.find("Warning") != remarks.npos)
        throw std::runtime_error(remarks);
    if (!fs::exists(kSoundFont)) throw SourceError(kSoundFont, "is missing");
    Run({"fluidsynth", "--no-midi-in", "--no-shell", "--quiet", "--reverb=0", "--chorus=0", "--audio-file-format=float",
         fmt::format("--sample-rate={}", kSampleRate), "--fast-render", performance, kSoundFont, midi});
    return Wave::Read(performance);
}

Wave Studio::AddRoom(Wave dry, double reverb) const {
    // SoX works in integers, so the sound goes in with room to grow.
    constexpr double kWorkingPeak = -12;
    if (dry.Peak() == 0) throw std::runtime_error("the sound is silent");
    dry.Amplify(kWorkingPeak - 20 * std::log10(dry.Peak()));

    const fs::path input = folder / "dry.wav", output = folder / "wet.wav";
    dry.Write(input);
    std::vector<std::string> command = {"sox", input, output, "pad", "0", "4", "highpass", "40"};
    // After the amount: damping, room size and stereo width in per cent, pre-delay in ms, and the echo's gain in dB.
    if (reverb > 0) command.insert(command.end(), {"reverb", fmt::to_string(reverb), "60", "80", "100", "12", "-4"});
    Run(command);
    return Wave::Read(output);
}

std::string Studio::Encode(const Wave& wave) const {
    const fs::path file = folder / "clip.flac";
    wave.Write(file);
    return ReadFile(file);
}

} // namespace bake
