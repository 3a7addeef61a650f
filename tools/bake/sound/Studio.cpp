#include "bake/sound/Studio.h"

#include <fmt/format.h>
#include <glib.h>

#include <cmath>
#include <cstdlib>

namespace bake {

namespace {

const fs::path kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

/// Returns what the program printed.
std::string Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    gchar* output = nullptr;
    gchar* errors = nullptr;
    gint status = 0;
    if (!g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output, &errors,
                      &status, nullptr))
        throw std::runtime_error(command[0] + " cannot be started; is it installed?");
    const std::string printed = std::string(output) + errors;
    g_free(output);
    g_free(errors);
    if (status != 0) throw std::runtime_error(fmt::format("{} failed:\n{}", command[0], printed));
    return printed;
}

} // namespace

Studio::Studio() {
    std::string pattern = fs::temp_directory_path() / "gorvenne-bake-XXXXXX";
    if (!mkdtemp(pattern.data())) throw SourceError(pattern, "cannot be created");
    folder = pattern;
}

Studio::~Studio() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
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
