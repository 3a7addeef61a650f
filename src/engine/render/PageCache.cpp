#include "engine/render/PageCache.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <png.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {
namespace {

/// Long enough that an effect which plays once a turn is not read from disk each time.
constexpr int kIdleFrames = 20 * 60;
/// Above this, the page that has been out of sight longest goes early, though not within the time of a turn.
constexpr std::size_t kBudgetBytes = 100 << 20;
constexpr int kIdleFramesOverBudget = 8 * 60;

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

} // namespace

SdlPtr<SDL_Surface> ImageOf(const Texture& texture) {
    return texture.Path().empty() ? ViewOf(texture) : ReadPng(texture.Path());
}

void ReadImages(std::span<const Texture* const> textures, const std::function<void(std::size_t, ImageRead)>& take) {
    std::mutex mutex;
    std::condition_variable someRead;
    std::vector<std::pair<std::size_t, ImageRead>> read; // Guarded by the mutex.
    std::atomic<std::size_t> next = 0;
    const auto readWhatIsLeft = [&] {
        for (std::size_t index; (index = next++) < textures.size();) {
            ImageRead image;
            try {
                image.image = ImageOf(*textures[index]);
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
        Guarded("texture " + texture.Path().string(), [&] {
            SdlPtr<SDL_Surface> image = Read(texture);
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
    ReadImages(files, [&](std::size_t index, ImageRead image) {
        readAhead.emplace(files[index]->Id(), std::move(image));
        Get(*files[index]);
    });
}

SdlPtr<SDL_Surface> PageCache::Read(const Texture& texture) {
    const auto found = readAhead.find(texture.Id());
    if (found == readAhead.end()) return ImageOf(texture);
    ImageRead read = std::move(found->second);
    readAhead.erase(found);
    if (read.error) std::rethrow_exception(read.error);
    return std::move(read.image);
}

void PageCache::NextFrame() {
    ++frame;
    ReleaseIdle(kIdleFrames);

    std::size_t bytes = 0;
    std::int64_t longestIdle = 0;
    for (const auto& [id, entry] : entries) {
        bytes += entry.bytes;
        longestIdle = std::max(longestIdle, frame - entry.lastUsed);
    }
    if (bytes > kBudgetBytes && longestIdle > kIdleFramesOverBudget) ReleaseIdle(longestIdle - 1);
}

void PageCache::ReleaseIdle(std::int64_t frames) {
    std::erase_if(entries, [&](const auto& entry) { return frame - entry.second.lastUsed > frames; });
}

} // namespace engine
