#include "engine/audio/Voice.h"

#include "engine/audio/Audio.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

constexpr int kChannels = 2;
constexpr sf_count_t kBufferFrames = 8192;

} // namespace

Voice::Voice(const AudioClip& clip, float startSeconds, const VoiceSettings& settings)
    : path(clip.baked ? clip.baked->path : std::filesystem::path()), file(nullptr, sf_close) {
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
    if (!file || info.channels != kChannels) {
        if (clip.baked) throw Undecodable(sf_strerror(file.get()));
        throw std::runtime_error(clip.file.string() + " is not a stereo sound file");
    }
    sampleRate = info.samplerate;
    frames = info.frames;
    if (startSeconds > 0) {
        const sf_count_t at =
            sf_seek(file.get(), std::min(sf_count_t(startSeconds * sampleRate), info.frames), SEEK_SET);
        if (at < 0 && clip.baked) throw Undecodable(sf_strerror(file.get()));
        framesRead = std::max<sf_count_t>(at, 0);
    }

    alGenSources(1, &source);
    alGenBuffers(buffers.size(), buffers.data());
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    Apply(settings);
    try {
        for (const unsigned buffer : buffers) Queue(buffer);
    } catch (...) {
        alDeleteSources(1, &source);
        alDeleteBuffers(buffers.size(), buffers.data());
        throw;
    }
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

sf_count_t Voice::Read(float* into, sf_count_t count) {
    const sf_count_t read = sf_readf_float(file.get(), into, count);
    framesRead += std::max<sf_count_t>(read, 0);
    // Proven bytes that the decoder stumbles over, or that end before the length that they give, were baked so: the
    // clip cannot be heard, as one missing cannot, where it would have gone silent or stopped for good.
    if (!path.empty() && (sf_error(file.get()) != SF_ERR_NO_ERROR || (read < count && framesRead < frames)))
        throw Undecodable(sf_error(file.get()) != SF_ERR_NO_ERROR ? sf_strerror(file.get())
                                                                  : "its sound ends before its length");
    return std::max<sf_count_t>(read, 0);
}

BakedFileError Voice::Undecodable(std::string_view problem) const {
    return BakedFileError(path, fmt::format("cannot be decoded: {}", problem));
}

void Voice::Queue(unsigned buffer) {
    std::array<float, kBufferFrames * kChannels> samples;
    sf_count_t count = Read(samples.data(), kBufferFrames);
    if (count < kBufferFrames && settings.loop && sf_seek(file.get(), 0, SEEK_SET) == 0) {
        framesRead = 0;
        count += Read(samples.data() + count * kChannels, kBufferFrames - count);
    }
    if (count == 0) return;
    alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, samples.data(), count * kChannels * sizeof(float), sampleRate);
    alSourceQueueBuffers(source, 1, &buffer);
}

} // namespace engine
