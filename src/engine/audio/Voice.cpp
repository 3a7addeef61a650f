#include "engine/audio/Voice.h"

#include "engine/audio/Audio.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

constexpr int kChannels = 2;
constexpr sf_count_t kBufferFrames = 8192;

} // namespace

Voice::Voice(const AudioClip& clip, float startSeconds, const VoiceSettings& settings) : file(nullptr, sf_close) {
    SF_INFO info{};
    if (clip.baked) {
        // The decoder reads the proven bytes, so that what is heard is what was proven.
        bytes = ReadBaked(*clip.baked);
        static SF_VIRTUAL_IO io{
            .get_filelen =
                [](void* voice) { return static_cast<sf_count_t>(static_cast<Voice*>(voice)->bytes.size()); },
            .seek =
                [](sf_count_t offset, int whence, void* data) {
                    Voice& voice = *static_cast<Voice*>(data);
                    const sf_count_t size = static_cast<sf_count_t>(voice.bytes.size());
                    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? voice.position : size;
                    voice.position = std::clamp<sf_count_t>(base + offset, 0, size);
                    return static_cast<sf_count_t>(voice.position);
                },
            .read =
                [](void* into, sf_count_t count, void* data) {
                    Voice& voice = *static_cast<Voice*>(data);
                    const sf_count_t left = static_cast<sf_count_t>(voice.bytes.size()) - voice.position;
                    const sf_count_t taken = std::min(count, left);
                    std::copy_n(voice.bytes.data() + voice.position, taken, static_cast<char*>(into));
                    voice.position += taken;
                    return taken;
                },
            .write = [](const void*, sf_count_t, void*) { return sf_count_t{0}; },
            .tell = [](void* voice) { return static_cast<sf_count_t>(static_cast<Voice*>(voice)->position); },
        };
        file.reset(sf_open_virtual(&io, SFM_READ, &info, this));
    } else {
        file.reset(sf_open(clip.file.c_str(), SFM_READ, &info));
    }
    if (!file || info.channels != kChannels)
        throw std::runtime_error(clip.file.string() + " is not a stereo sound file");
    sampleRate = info.samplerate;
    if (startSeconds > 0) sf_seek(file.get(), std::min(sf_count_t(startSeconds * sampleRate), info.frames), SEEK_SET);

    alGenSources(1, &source);
    alGenBuffers(buffers.size(), buffers.data());
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    Apply(settings);
    for (const unsigned buffer : buffers) Queue(buffer);
    alSourcePlay(source);
}

Voice::~Voice() {
    alDeleteSources(1, &source);
    alDeleteBuffers(buffers.size(), buffers.data());
}

void Voice::Apply(const VoiceSettings& changed) {
    settings = changed;
    alSourcef(source, AL_GAIN, settings.mute ? 0 : settings.volume);
    alSourcef(source, AL_PITCH, settings.pitch);
}

bool Voice::Feed() {
    // The state is read first: if it says stopped, every buffer is among the processed and none can be heard twice.
    ALint state = AL_STOPPED, processed = 0, queued = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        Queue(buffer);
    }
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    if (state == AL_STOPPED && queued > 0) alSourcePlay(source);
    return queued > 0;
}

void Voice::Queue(unsigned buffer) {
    std::array<float, kBufferFrames * kChannels> samples;
    sf_count_t frames = sf_readf_float(file.get(), samples.data(), kBufferFrames);
    if (frames < kBufferFrames && settings.loop && sf_seek(file.get(), 0, SEEK_SET) == 0)
        frames += sf_readf_float(file.get(), samples.data() + frames * kChannels, kBufferFrames - frames);
    if (frames == 0) return;
    alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, samples.data(), frames * kChannels * sizeof(float), sampleRate);
    alSourceQueueBuffers(source, 1, &buffer);
}

} // namespace engine
