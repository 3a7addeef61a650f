#include "engine/render/PageCache.h"

#include "engine/core/Log.h"
#include "engine/render/Shrink.h"
#include "engine/render/Texture.h"

#include <png.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

/// Long enough that an effect which plays once a turn is not read from disk each time.
constexpr int kIdleFrames = 20 * 60;
/// Over the budget, a page goes early, though not within the time of a turn: a battle's effects stay loaded. Far over
/// it, as when screens that cover each other open in quick succession, it goes sooner.
constexpr int kIdleFramesOverBudget = 8 * 60;
constexpr int kIdleFramesFarOverBudget = 60;

SdlPtr<SDL_Surface> ViewOf(const Texture& texture) {
    auto* pixels = const_cast<std::uint32_t*>(texture.Pixels().data());
    return SdlPtr<SDL_Surface>(
        SdlCheck(SDL_CreateRGBSurfaceWithFormatFrom(pixels, texture.Width(), texture.Height(), 32, texture.Width() * 4,
                                                    SDL_PIXELFORMAT_ARGB8888),
                 "cannot make an image"));
}

/// Decodes straight into the image's own rows, in its byte order: a third quicker than decoding first and converting.
SdlPtr<SDL_Surface> ReadPng(const std::filesystem::path& file) {
    // The codec lets go of the file by itself when it fails or finishes, and otherwise holds it until freed.
    png_image codec{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&codec, file.c_str()))
        throw std::runtime_error(std::string("cannot read it: ") + codec.message);
    codec.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB; // ARGB as 32-bit words
    SdlPtr<SDL_Surface> image(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(codec.width), static_cast<int>(codec.height), 32, SDL_PIXELFORMAT_ARGB8888));
    if (!image) png_image_free(&codec);
    SdlCheck(image.get(), "cannot make an image");
    if (!png_image_finish_read(&codec, nullptr, image->pixels, image->pitch, nullptr))
        throw std::runtime_error(std::string("cannot read it: ") + codec.message);
    return image;
}

/// Rounded up, so that no sprite loses more than the display shows.
SdlPtr<SDL_Surface> ShrinkTo(SdlPtr<SDL_Surface> image, float share) {
    const auto scaled = [share](int pixels) { return std::max(1, static_cast<int>(std::ceil(pixels * share))); };
    return Shrink(*image, scaled(image->w), scaled(image->h));
}

} // namespace

SdlPtr<SDL_Surface> ImageOf(const Texture& texture, float density) {
    if (texture.Path().empty()) return ViewOf(texture);
    SdlPtr<SDL_Surface> image = ReadPng(texture.Path());
    return density < 1 ? ShrinkTo(std::move(image), density) : std::move(image);
}

void ReadImages(std::span<const Texture* const> textures, const std::function<void(std::size_t, ImageRead)>& take,
                float density) {
    std::mutex mutex;
    std::condition_variable someRead;
    std::vector<std::pair<std::size_t, ImageRead>> read; // Guarded by the mutex.
    std::atomic<std::size_t> next = 0;
    const auto readWhatIsLeft = [&] {
        for (std::size_t index; (index = next++) < textures.size();) {
            ImageRead image;
            try {
                image.image = ImageOf(*textures[index], density);
            } catch (...) {
                image.error = std::current_exception();
            }
            const std::scoped_lock lock(mutex);
            read.emplace_back(index, std::move(image));
            someRead.notify_one();
        }
    };

    // Declared last, so that they are joined before what they share goes.
    std::vector<std::jthread> readers;
    const std::size_t threads =
        std::min<std::size_t>(std::max(std::thread::hardware_concurrency(), 1u), textures.size());
    for (std::size_t reader = 0; reader < threads; ++reader) readers.emplace_back(readWhatIsLeft);
    for (std::size_t taken = 0; taken < textures.size();) {
        std::vector<std::pair<std::size_t, ImageRead>> arrived;
        {
            std::unique_lock lock(mutex);
            someRead.wait(lock, [&] { return !read.empty(); });
            arrived.swap(read);
        }
        for (auto& [index, image] : arrived) {
            take(index, std::move(image));
            ++taken;
        }
    }
}

const Canvas::Page* PageCache::Get(Texture& texture) {
    const bool isNew = !entries.contains(texture.Id());
    Entry& entry = entries[texture.Id()];
    entry.lastUsed = frame;
    const std::optional<PixelRect> changes = texture.TakeChanges();
    if (isNew) {
        ++reads;
        Guarded("texture " + texture.Path().string(), [&] {
            SdlPtr<SDL_Surface> image = Read(texture);
            entry.fromFile = !texture.Path().empty();
            entry.bytes = static_cast<std::size_t>(image->pitch) * image->h;
            entry.page = canvas.MakePage(std::move(image));
        });
    } else if (changes && entry.page && entry.page->onCard) {
        const SDL_Rect area{changes->x, changes->y, changes->width, changes->height};
        SDL_UpdateTexture(entry.page->onCard.get(), &area, &texture.Pixels()[area.y * texture.Width() + area.x],
                          texture.Width() * 4);
    }
    return entry.page ? &*entry.page : nullptr;
}

void PageCache::Prefetch(std::span<Texture* const> textures) {
    std::vector<Texture*> files; // Most frames find none, and allocate nothing.
    for (Texture* texture : textures)
        if (texture && !texture->Path().empty() && !entries.contains(texture->Id()) &&
            std::ranges::find(files, texture) == files.end())
            files.push_back(texture);
    // A single page is read as well where it is drawn.
    if (files.size() < 2) return;

    // Each page goes to the canvas as soon as it is read, while the others are still being read.
    ReadImages(
        files,
        [&](std::size_t index, ImageRead image) {
            readAhead.emplace(files[index]->Id(), std::move(image));
            Get(*files[index]);
        },
        density);
}

SdlPtr<SDL_Surface> PageCache::Read(const Texture& texture) {
    const auto found = readAhead.find(texture.Id());
    if (found == readAhead.end()) return ImageOf(texture, density);
    ImageRead read = std::move(found->second);
    readAhead.erase(found);
    if (read.error) std::rethrow_exception(read.error);
    return std::move(read.image);
}

void PageCache::SetDensity(float share) {
    share = std::min(share, 1.0f);
    if (share == density) return;
    density = share;
    std::erase_if(entries, [](const auto& entry) { return entry.second.fromFile; });
}

void PageCache::NextFrame() {
    ++frame;
    ReleaseIdle(kIdleFrames);
    Trim(budget, kIdleFramesOverBudget);
    Trim(budget / 8 * 9, kIdleFramesFarOverBudget);
}

void PageCache::ReleaseIdle(std::int64_t frames) {
    std::erase_if(entries, [&](const auto& entry) { return frame - entry.second.lastUsed > frames; });
}

void PageCache::Trim(std::size_t most, std::int64_t frames) {
    std::size_t bytes = Bytes();
    if (bytes <= most) return;
    std::vector<std::pair<std::int64_t, std::uint64_t>> idle;
    for (const auto& [id, entry] : entries)
        if (frame - entry.lastUsed > frames) idle.emplace_back(entry.lastUsed, id);
    std::ranges::sort(idle);
    for (auto page = idle.begin(); page != idle.end() && bytes > most; ++page) {
        bytes -= entries[page->second].bytes;
        entries.erase(page->second);
    }
}

std::size_t PageCache::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& [id, entry] : entries) bytes += entry.bytes;
    return bytes;
}

} // namespace engine
