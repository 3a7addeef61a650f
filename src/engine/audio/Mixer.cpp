#include "engine/audio/Mixer.h"

#include "engine/core/BakedFile.h"
#include "engine/core/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace engine {

namespace {

/// Well within the time that a voice has queued.
constexpr std::chrono::milliseconds kFeedInterval(50);
constexpr size_t kMostVoices = 48;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// Whether a sound server or card is there to take the sound. Without one, the library would try its drivers in turn,
/// and the one for the cards would fill the terminal with its failures; the game says it once in its log instead. A
/// choice of drivers made in the environment is the library's to follow, and any configuration of the card layer's
/// may send it somewhere that this cannot see.
bool SomewhereToPlay() {
    namespace fs = std::filesystem;
    if (!Environment("ALSOFT_DRIVERS").empty() || !Environment("ALSOFT_CONF").empty()) return true;
    if (!Environment("PULSE_SERVER").empty() || !Environment("ALSA_CONFIG_PATH").empty()) return true;

    std::vector<fs::path> places = {"/run/pulse/native", "/var/run/pulse/native", "/etc/asound.conf", "/dev/dsp"};
    if (const fs::path runtime = Environment("XDG_RUNTIME_DIR"); !runtime.empty()) {
        places.push_back(runtime / "pulse/native");
        places.push_back(runtime / "pipewire-0");
    }
    if (const fs::path home = Environment("HOME"); !home.empty()) places.push_back(home / ".asoundrc");
    std::error_code error;
    for (const fs::path& place : places)
        if (fs::exists(place, error)) return true;

    // A card that plays has a node such as pcmC0D0p.
    for (fs::directory_iterator node("/dev/snd", error), end; !error && node != end; node.increment(error)) {
        const std::string name = node->path().filename();
        if (name.starts_with("pcmC") && name.ends_with('p')) return true;
    }
    return false;
}

/// The default device, current for as long as this lives; none if there is nowhere to play.
struct Connection {
    /// The limiter keeps a cascade of effects from clipping.
    static constexpr ALCint kAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};

    ALCdevice* const device = SomewhereToPlay() ? alcOpenDevice(nullptr) : nullptr;
    ALCcontext* const context = device ? alcCreateContext(device, kAttributes) : nullptr;

    Connection() {
        if (context) alcMakeContextCurrent(context);
    }
    ~Connection() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }
};

} // namespace

Mixer::Mixer() : thread([this](std::stop_token stop) { Run(stop); }) {}

void Mixer::Start(Owner owner, bool oneShot, AudioClip clip, float startSeconds, VoiceSettings settings) {
    Post([=, this] {
        if (oneShot && voices.size() >= kMostVoices) return;
        try {
            voices.push_back({owner, oneShot, std::make_unique<Voice>(clip, startSeconds, settings)});
        } catch (const BakedFileError& error) {
            BakeDamage::Report("sounds", error.what());
        } catch (const std::exception& error) {
            Report(error.what());
        }
    });
}

void Mixer::Adjust(Owner owner, VoiceSettings settings) {
    Post([=, this] {
        for (Playing& playing : voices) {
            if (playing.owner != owner) continue;
            VoiceSettings changed = playing.oneShot ? playing.voice->Settings() : settings;
            changed.mute = settings.mute;
            playing.voice->Apply(changed);
        }
    });
}

void Mixer::Stop(Owner owner, bool oneShots) {
    Post([=, this] {
        voices.remove_if([&](const Playing& playing) { return playing.owner == owner && playing.oneShot == oneShots; });
    });
}

void Mixer::SetSuspended(bool suspended) {
    Post([=, this] { suspended ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device); });
}

void Mixer::LogProblems() {
    std::unique_lock lock(mutex);
    const std::vector<std::string> reported = std::exchange(problems, {});
    lock.unlock();
    for (const std::string& problem : reported) Log::Warning(problem);
}

void Mixer::Post(Order order) {
    const std::lock_guard lock(mutex);
    orders.push_back(std::move(order));
    ordered.notify_one();
}

void Mixer::Report(std::string problem) {
    const std::lock_guard lock(mutex);
    problems.push_back(std::move(problem));
}

void Mixer::Run(std::stop_token stop) {
    const Connection connection;
    device = connection.device;
    if (!connection.context) Report("There is no sound device; the game will be silent.");
    while (!stop.stop_requested()) {
        for (const Order& order : AwaitOrders(stop))
            if (connection.context) order();
        voices.remove_if([this](Playing& playing) {
            try {
                return !playing.voice->Feed();
            } catch (const BakedFileError& error) {
                BakeDamage::Report("sounds", error.what());
            } catch (const std::exception& error) {
                Report(error.what());
            }
            return true;
        });
    }
    voices.clear();
}

std::vector<Mixer::Order> Mixer::AwaitOrders(std::stop_token stop) {
    std::unique_lock lock(mutex);
    ordered.wait_for(lock, stop, kFeedInterval, [this] { return !orders.empty(); });
    return std::exchange(orders, {});
}

} // namespace engine
