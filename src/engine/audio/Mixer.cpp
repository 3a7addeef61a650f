#include "engine/audio/Mixer.h"

#include "engine/core/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <chrono>
#include <utility>

namespace engine {

namespace {

/// Well within the time that a voice has queued.
constexpr std::chrono::milliseconds kFeedInterval(50);
constexpr size_t kMostVoices = 48;

/// The default device, current for as long as this lives.
struct Connection {
    /// The limiter keeps a cascade of effects from clipping.
    static constexpr ALCint kAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};

    ALCdevice* const device = alcOpenDevice(nullptr);
    ALCcontext* const context = device ? alcCreateContext(device, kAttributes) : nullptr;

    Connection() { alcMakeContextCurrent(context); }
    ~Connection() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

} // namespace

Mixer::Mixer() : thread([this](std::stop_token stop) { Run(stop); }) {}

void Mixer::Start(Owner owner, bool oneShot, std::filesystem::path file, float startSeconds, VoiceSettings settings) {
    Post([=, this] {
        if (oneShot && voices.size() >= kMostVoices) return;
        try {
            voices.push_back({owner, oneShot, std::make_unique<Voice>(file, startSeconds, settings)});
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
        voices.remove_if([](Playing& playing) { return !playing.voice->Feed(); });
    }
    voices.clear();
}

std::vector<Mixer::Order> Mixer::AwaitOrders(std::stop_token stop) {
    std::unique_lock lock(mutex);
    ordered.wait_for(lock, stop, kFeedInterval, [this] { return !orders.empty(); });
    return std::exchange(orders, {});
}

} // namespace engine
