/*
 * Opens a sound with libsndfile and hands out its samples as floats. A baked clip is loaded by
 * ReadBaked and decoded from memory through callbacks, while any other is opened from its file.
 * The path is set for baked clips alone and decides how trouble is met: with it, Read and Seek
 * throw a BakedFileError; without it, they return what they got. Both keep framesRead up to date,
 * by which Read tells an early end from the true one.
 */
#include "engine/audio/ClipDecoder.h"

#include "engine/audio/Audio.h"

#include <sndfile.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

namespace engine {

namespace {

/// The decoder's own words, as the rest of a sentence: "Error : flac decoder lost sync." becomes "flac decoder lost
/// sync".
std::string Problem(SNDFILE* file) {
    // For a null file libsndfile tells why the last open failed, which is what the constructor
    // asks for.
    std::string_view said = sf_strerror(file);
    if (said.starts_with("Error : ")) said.remove_prefix(8);
    if (said.ends_with('.')) said.remove_suffix(1);
    std::string problem(said);
    // The cast to unsigned char is needed because tolower is undefined for negative values.
    if (!problem.empty()) problem[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(problem[0])));
    return problem;
}

} // namespace

ClipDecoder::ClipDecoder(const AudioClip& clip)
    : path(clip.baked ? clip.baked->path : std::filesystem::path()), file(nullptr, sf_close) {
    SF_INFO info{};
    if (clip.baked) {
        // The decoder reads the proven bytes, never the file again.
        bytes = ReadBaked(*clip.baked);
        // One static table serves every decoder, because the callbacks find theirs through the
        // user data, which is the this pointer given to sf_open_virtual. The decoder must
        // therefore stay at its address while the file is open.
        static SF_VIRTUAL_IO io{
            .get_filelen = [](void* decoder) { return static_cast<sf_count_t>(Of(decoder).bytes.size()); },
            .seek =
                [](sf_count_t offset, int whence, void* data) {
                    ClipDecoder& decoder = Of(data);
                    const sf_count_t size = static_cast<sf_count_t>(decoder.bytes.size());
                    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? decoder.position : size;
                    // Clamped so that the read callback never starts outside the bytes: of 100
                    // bytes, a seek by 20 from 90 ends at 100.
                    decoder.position = std::clamp<sf_count_t>(base + offset, 0, size);
                    return static_cast<sf_count_t>(decoder.position);
                },
            .read =
                [](void* into, sf_count_t count, void* data) {
                    ClipDecoder& decoder = Of(data);
                    // At the end of the bytes this is 0, which the library takes as the end of the
                    // file.
                    const sf_count_t taken =
                        std::min(count, static_cast<sf_count_t>(decoder.bytes.size()) - decoder.position);
                    std::copy_n(decoder.bytes.data() + decoder.position, taken, static_cast<char*>(into));
                    decoder.position += taken;
                    return taken;
                },
            .write = [](const void*, sf_count_t, void*) { return sf_count_t{0}; },
            .tell = [](void* decoder) { return static_cast<sf_count_t>(Of(decoder).position); },
        };
        file.reset(sf_open_virtual(&io, SFM_READ, &info, this));
    } else {
        file.reset(sf_open(clip.file.c_str(), SFM_READ, &info));
    }
    if (!file || info.channels != kChannels || info.samplerate <= 0) {
        if (clip.baked) throw Undecodable(file ? "it is not a stereo sound" : Problem(nullptr));
        throw std::runtime_error(clip.file.string() + " is not a stereo sound file");
    }
    sampleRate = info.samplerate;
    frames = info.frames;
}

ClipDecoder::~ClipDecoder() = default;

void ClipDecoder::ReadToEnd() {
    constexpr sf_count_t kBlockFrames = 8192;
    std::array<float, kBlockFrames * kChannels> block;
    // A short block ends the loop. A clip of 16384 frames takes three reads, the last of which
    // gives 0.
    while (Read(block.data(), kBlockFrames) == kBlockFrames) {
    }
}

sf_count_t ClipDecoder::Read(float* into, sf_count_t count) {
    const sf_count_t read = sf_readf_float(file.get(), into, count);
    framesRead += std::max<sf_count_t>(read, 0);
    if (path.empty()) return std::max<sf_count_t>(read, 0);
    // Proven bytes that the decoder stumbles over, or that end before the length that they give, were baked so: the
    // clip cannot be heard, as one missing cannot, where it would have gone silent or stopped for good.
    const std::string heard = fmt::format("{:.2f} s in", static_cast<double>(framesRead) / sampleRate);
    if (sf_error(file.get()) != SF_ERR_NO_ERROR) throw Undecodable(fmt::format("{}, {}", Problem(file.get()), heard));
    // A short read is normal at the end: of 10000 frames, the second read of 8192 gives 1808 and
    // framesRead reaches 10000. Had it stopped at 9000, this would throw.
    if (read < count && framesRead < frames) throw Undecodable("its sound ends " + heard + ", before its length");
    return read;
}

sf_count_t ClipDecoder::Seek(sf_count_t frame) {
    // The clamp lets in frames itself, which is the end of the clip. The count moves only if the
    // seek worked, so that the length check in Read goes on from the right place.
    const sf_count_t at = sf_seek(file.get(), std::clamp<sf_count_t>(frame, 0, frames), SEEK_SET);
    if (at < 0 && !path.empty()) throw Undecodable(Problem(file.get()));
    if (at >= 0) framesRead = at;
    return at;
}

BakedFileError ClipDecoder::Undecodable(std::string_view problem) const {
    return BakedFileError(path, fmt::format("cannot be decoded: {}", problem));
}

} // namespace engine
