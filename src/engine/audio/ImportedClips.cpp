/*
 * Incoming bytes go to an unnamed temporary file, which libsndfile opens by path and decodes, and
 * the sound is rewritten as a stereo float WAV in a second one. That second file stays open in a
 * list, and its clip's path leads back to the open descriptor. Entries are never removed, so a
 * clip pointer that was handed out stays good while the program runs.
 */
#include "engine/audio/ImportedClips.h"

#include <cstdio>
#include <deque>
#include <sndfile.h>

namespace engine {
namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;
using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

/// Voices stream from files, so each clip is kept in a nameless temporary one.
struct Imported {
    AudioClip clip;
    File file;
};

// A deque, because push_back leaves the existing elements where they are and clips are handed out
// by pointer.
std::deque<Imported> imported;

std::string PathOf(const File& file) {
    return fmt::format("/proc/self/fd/{}", fileno(file.get()));
}

bool IsOfFormat(const SF_INFO& info, ImportedClips::Format format) {
    using enum ImportedClips::Format;
    if (format == Any) return true;
    switch (info.format & SF_FORMAT_TYPEMASK) {
    case SF_FORMAT_WAV:
    case SF_FORMAT_WAVEX: return format == Wave;
    case SF_FORMAT_AIFF: return format == Aiff;
    case SF_FORMAT_OGG: return format == Ogg;
    case SF_FORMAT_MPEG: return format == Mpeg;
    default: return false;
    }
}

/// Gives the number of frames written.
sf_count_t CopyAsStereo(SNDFILE* source, const SF_INFO& info, const File& target) {
    constexpr sf_count_t kBlockFrames = 4096;
    SF_INFO stereo{.samplerate = info.samplerate, .channels = 2, .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT};
    const SoundFile output(sf_open(PathOf(target).c_str(), SFM_WRITE, &stereo), sf_close);
    if (!output) return 0;

    std::array<float, kBlockFrames * 2> block;
    sf_count_t total = 0;
    while (const sf_count_t frames = sf_readf_float(source, block.data(), kBlockFrames)) {
        // Spreads mono samples in place from the back, so that none is overwritten before it is
        // read: two frames a b become a a b b.
        if (info.channels == 1)
            for (sf_count_t i = frames * 2; i-- > 0;) block[i] = block[i / 2];
        total += sf_writef_float(output.get(), block.data(), frames);
    }
    return total;
}

} // namespace

const AudioClip* ImportedClips::Import(std::string_view bytes, Format format) {
    const File original(std::tmpfile(), std::fclose);
    File stereo(std::tmpfile(), std::fclose);
    if (!original || !stereo) return nullptr;
    std::fwrite(bytes.data(), 1, bytes.size(), original.get());
    // libsndfile opens the file anew by its path and sees only what has left the stdio buffer.
    std::fflush(original.get());

    SF_INFO info{};
    const SoundFile source(sf_open(PathOf(original).c_str(), SFM_READ, &info), sf_close);
    if (!source || info.channels > 2 || !IsOfFormat(info, format)) return nullptr;
    // The WAV is closed, and so its header complete, by the time this returns.
    const sf_count_t frames = CopyAsStereo(source.get(), info, stereo);
    if (frames == 0) return nullptr;

    // The list only grows, so its size makes a fresh name. 88200 frames at 44100 Hz give 2
    // seconds.
    AudioClip clip{fmt::format("imported#{}", imported.size()), PathOf(stereo), float(frames) / info.samplerate};
    imported.push_back({std::move(clip), std::move(stereo)});
    return &imported.back().clip;
}

const AudioClip* ImportedClips::Find(std::string_view name) {
    for (const Imported& entry : imported)
        if (entry.clip.name == name) return &entry.clip;
    return nullptr;
}

} // namespace engine
