#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/Voice.h"

#include <AL/alc.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// The sound device and a thread that does all its work (opening it, reading files, decoding), so that no frame waits
/// for sound and no slow frame interrupts it. Calls only leave orders for that thread.
class Mixer {
public:
    /// Tells apart the sources that voices belong to.
    using Owner = std::uint64_t;

    Mixer();

    /// A clip of the bake is proven before any of it is heard; one that is not as it was baked is reported as
    /// `BakeDamage`.
    void Start(Owner owner, bool oneShot, AudioClip clip, float startSeconds, VoiceSettings settings);
    /// One-shots take only the muting.
    void Adjust(Owner owner, VoiceSettings settings);
    /// Ends either the owner's one-shots or its own clip.
    void Stop(Owner owner, bool oneShots);
    void SetSuspended(bool suspended);

    /// Passes on what has gone wrong on the mixer's thread.
    void LogProblems();

private:
    using Order = std::function<void()>;

    struct Playing {
        Owner owner;
        bool oneShot;
        std::unique_ptr<Voice> voice;
    };

    void Post(Order order);
    void Report(std::string problem);
    void Run(std::stop_token stop);
    std::vector<Order> AwaitOrders(std::stop_token stop);

    std::mutex mutex;
    std::condition_variable_any ordered;
    std::vector<Order> orders;
    std::vector<std::string> problems;

    // Only the mixer's thread touches these.
    ALCdevice* device = nullptr;
    std::list<Playing> voices;

    std::jthread thread; ///< Last, so that it starts after the rest is made and ends before that is destroyed.
};

} // namespace engine
