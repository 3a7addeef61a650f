/*
 * A voice cycles four buffers between its decoder and an OpenAL source: the constructor fills them
 * and starts the source, and each Feed refills those that the device has finished. Once the
 * decoder gives nothing more, the queue drains and Feed returns false.
 */
#include "engine/audio/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace engine {

namespace {

constexpr std::int64_t kBufferFrames = 8192;

} // namespace

Voice::Voice(const AudioClip& clip, float startSeconds, const VoiceSettings& settings) : decoder(clip) {
    if (startSeconds > 0) decoder.Seek(static_cast<std::int64_t>(startSeconds * decoder.SampleRate()));

    alGenSources(1, &source);
    alGenBuffers(buffers.size(), buffers.data());
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    // Comes before the buffers are filled, since Queue reads the loop setting.
    Apply(settings);
    // The destructor does not run when a constructor throws, so the source and buffers are
    // released here. The source goes first, as a buffer still queued on one cannot be deleted.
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
    // A source that ran dry before this refill has stopped by itself and must be started again.
    if (state == AL_STOPPED && queued > 0) alSourcePlay(source);
    return queued > 0;
}

void Voice::Queue(unsigned buffer) {
    std::array<float, kBufferFrames * ClipDecoder::kChannels> samples;
    std::int64_t count = decoder.Read(samples.data(), kBufferFrames);
    // With 3000 frames left, a looping clip fills the other 5192 from its start, so the join falls
    // inside one block.
    if (count < kBufferFrames && settings.loop && decoder.Seek(0) == 0)
        count += decoder.Read(samples.data() + count * ClipDecoder::kChannels, kBufferFrames - count);
    // The buffer stays off the queue, which is how the queued count can reach zero.
    if (count == 0) return;
    alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, samples.data(), count * ClipDecoder::kChannels * sizeof(float),
                 decoder.SampleRate());
    alSourceQueueBuffers(source, 1, &buffer);
}

} // namespace engine
