/*
 * Turns the index of a folder of baked art into one shared library of pages and named sprite
 * frames, and answers lookups in it by sprite and atlas name. Loading reads the index line by
 * line, weighs its numbers, proves its bytes against the bake's record and sorts the frames, since
 * the lookups are binary searches. Until a load succeeds the library is empty and lookups find
 * nothing. The pages' own pixels are not read by loading: one later check compares their headers
 * with the index, and another decodes the pages behind given frames and remembers those that
 * passed.
 */
#include "engine/render/Atlases.h"

#include "engine/core/BakedFile.h"
#include "engine/core/CheckEach.h"
#include "engine/core/Log.h"
#include "engine/core/PlainFile.h"
#include "engine/render/PageCache.h"
#include "engine/render/PngReader.h"
#include "engine/render/Texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {

/// Far above the few hundred kilobytes of the game's own.
constexpr std::uintmax_t kMostIndexBytes = 64 << 20;
/// Four times the bake's largest.
constexpr int kLargestPage = 8192;

/// In name order.
using FrameList = std::vector<const SpriteFrame*>;

struct Atlas {
    bool additive = false;
    bool variant = false;
    FrameList frames;
};

/// A page as the index gives it.
struct PageFile {
    BakedFile file;
    int width = 0;
    int height = 0;
};

struct Library {
    std::filesystem::path folder;
    BakeRecord record;
    // Frames point at these textures, and the frame lists at the frames below. A deque keeps its
    // elements in place as it grows at the end, and when it is moved whole into the shared
    // library; a vector here would leave those pointers dangling.
    std::deque<Texture> pages;
    std::vector<PageFile> pageFiles;
    std::deque<SpriteFrame> frames;
    std::map<std::string, Atlas, std::less<>> atlases;
    FrameList common; ///< Of all the atlases that are not variants.
    /// Pages decoded whole once: their bytes are proven each time they are read, so they decode so again.
    std::set<const Texture*> decoded;
};

// Replaced as a whole by Load, which ends the life of all frames handed out from the library
// before it.
Library library;

std::string_view NameOf(const SpriteFrame* frame) {
    return frame->name;
}

/// One line of the index: a kind, a name and numbers, parted by tabs.
class IndexLine {
public:
    explicit IndexLine(std::string_view text) : rest(text) {}

    // Takes the text up to the next tab, which has to be there, so a line's last value can't be
    // read this way. The result views the line's own text and lives no longer than that.
    std::string_view Field() {
        const size_t tab = rest.find('\t');
        if (tab == rest.npos) throw std::runtime_error("a field is missing");
        const std::string_view field = rest.substr(0, tab);
        rest.remove_prefix(tab + 1);
        return field;
    }

    // Skips one space at most, then reads as far as the number goes: from "12 34" it takes 12 and
    // leaves " 34". A second space, a tab or a value out of the type's range all end as a missing
    // number. Whatever follows the digits, as the ".5" of "1.5" read as an int, is left for the
    // next read to refuse.
    template <class Number>
    Number Next() {
        if (rest.starts_with(' ')) rest.remove_prefix(1);
        Number number{};
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error != std::errc()) throw std::runtime_error("a number is missing");
        rest.remove_prefix(end - rest.data());
        return number;
    }

    // Braces evaluate left to right, so x is read before y; the same holds wherever this file
    // fills a braced list from a line.
    Vec2 NextPixels() { return {Next<int>(), Next<int>()}; }
    bool AtEnd() const { return rest.find_first_not_of(' ') == rest.npos; }
    std::string_view Rest() const { return rest; }

private:
    std::string_view rest;
};

/// Fills a library from an index, in which pages follow their atlas and sprites their page.
class IndexReader {
public:
    explicit IndexReader(Library& target) : target(target) {}

    void Read(IndexLine line) {
        if (ended) throw std::runtime_error("the line follows the end");
        const std::string_view kind = line.Field();
        // Returns before the count goes up, so three lines are followed by an end that says 3. It
        // also passes by the check for leftovers below, as End compares all the rest of its line.
        if (kind == "end") return End(line);
        ++lines;
        const std::string_view name = line.Field();
        if (kind == "atlas") {
            // The map's nodes stay put when others are added, so the pointer holds while later
            // lines add frames through it.
            atlas = &(target.atlases[std::string(name)] = {line.Next<int>() != 0, line.Next<int>() != 0});
        } else if (kind == "page" && atlas) {
            const BakedFile& file = target.record.Of(name);
            page = &target.pages.emplace_back(file);
            pageSize = line.NextPixels();
            // A copy, because the name views a line that the next read overwrites, while errors
            // about later sprites still quote it.
            pageName = name;
            if (!(pageSize.x >= 1 && pageSize.y >= 1 && pageSize.x <= kLargestPage && pageSize.y <= kLargestPage))
                throw std::runtime_error(
                    fmt::format("page {}: {} by {} pixels is no size for a page", name, pageSize.x, pageSize.y));
            target.pageFiles.push_back({file, static_cast<int>(pageSize.x), static_cast<int>(pageSize.y)});
        } else if (kind == "sprite" && page) {
            const SpriteFrame* frame = &target.frames.emplace_back(ReadFrame(name, line));
            atlas->frames.push_back(frame);
            // A variant's frames stay out of the common list, so they are found only by naming
            // their atlas.
            if (!atlas->variant) target.common.push_back(frame);
        } else if (kind == "strips" && !target.frames.empty() && target.frames.back().name == name) {
            // Four whole numbers a strip, as many strips as the line holds. They are measured
            // against the box of the sprite read last, which is why the line must carry that
            // sprite's name.
            while (!line.AtEnd()) {
                const Vec2 corner = line.NextPixels(), extent = line.NextPixels();
                if (!Within(corner, extent, lastBox))
                    throw std::runtime_error(fmt::format("sprite {}: a strip lies outside its box", name));
                target.frames.back().strips.push_back(InUnits(corner, extent));
            }
        } else {
            throw std::runtime_error("the line is out of place");
        }
        if (!line.AtEnd()) throw std::runtime_error("the line goes on past its numbers");
    }

    /// The index ends with the number of lines before its end, so that one cut short at a line's end is told.
    bool IsWhole() const { return ended; }

private:
    /// The count as the bake writes it, and nothing else.
    void End(IndexLine& line) {
        // Compared as text, so "012" or a trailing space is refused along with a wrong count.
        if (line.Rest() != std::to_string(lines)) throw std::runtime_error("lines are missing");
        ended = true;
    }

    /// An area of `extent` at `corner` lies within `whole`; all in pixels.
    static bool Within(Vec2 corner, Vec2 extent, Vec2 whole) {
        // Touching the far edge is allowed, as is an empty area: 54 pixels from 10 fit in 64.
        return corner.x >= 0 && corner.y >= 0 && extent.x >= 0 && extent.y >= 0 && corner.x + extent.x <= whole.x &&
               corner.y + extent.y <= whole.y;
    }

    /// The numbers that the page and the drawing leave no choice in: the rest only the record can prove.
    void Weigh(std::string_view name, Vec2 size, Vec2 box, Vec2 corner, Vec2 kept, Vec2 place, const Edges& slice,
               Vec2 coreCorner, Vec2 coreSize) const {
        const auto fail = [&](std::string_view problem) {
            return std::runtime_error(fmt::format("sprite {}: {}", name, problem));
        };
        // The number parser accepts "inf" and "nan". An infinite width would slip through the
        // shape test below, where the density becomes 0 and infinity times 0 is NaN, which is not
        // greater than 1.
        for (const float number : {size.x, size.y, slice.left, slice.top, slice.right, slice.bottom})
            if (!std::isfinite(number)) throw fail("a number is not finite");
        if (!(size.x > 0 && size.y > 0 && box.x >= 1 && box.y >= 1)) throw fail("its size is not above nothing");
        // The bake draws both ways at one density, fixed by the longer side, and rounds each to whole pixels.
        const float density = size.x >= size.y ? box.x / size.x : box.y / size.y;
        // A sprite of 3 by 2 units in 100 by 67 pixels has a density of 33.33, so its height
        // should be 66.67 pixels and passes; at 70 pixels it would be 3.33 off and fail.
        if (std::abs(size.x * density - box.x) > 1 || std::abs(size.y * density - box.y) > 1)
            throw fail(fmt::format("its size of {} by {} units is not the shape of its {} by {} pixels", size.x, size.y,
                                   box.x, box.y));
        if (!Within(corner, kept, box)) throw fail("the area kept of it lies outside its box");
        if (!Within(place, kept, pageSize))
            throw fail(fmt::format("its area at {},{} of {} by {} pixels lies outside page {} of {} by {}", place.x,
                                   place.y, kept.x, kept.y, pageName, pageSize.x, pageSize.y));
        if (!(slice.left >= 0 && slice.top >= 0 && slice.right >= 0 && slice.bottom >= 0 &&
              slice.left + slice.right <= size.x && slice.top + slice.bottom <= size.y))
            throw fail("its slice does not fit in it");
        if (!Within(coreCorner, coreSize, box)) throw fail("its opaque core lies outside its box");
    }

    // Reads the numbers in the order the index gives them, so the order of these statements is the
    // file's format.
    SpriteFrame ReadFrame(std::string_view name, IndexLine& line) {
        const Vec2 size{line.Next<float>(), line.Next<float>()};
        const Vec2 box = line.NextPixels(), corner = line.NextPixels(), kept = line.NextPixels();
        // Kept for the strips line that may follow, which gives pixels only.
        lastSize = size, lastBox = box;
        const Vec2 place = line.NextPixels();
        const Edges slice{line.Next<float>(), line.Next<float>(), line.Next<float>(), line.Next<float>()};
        const Vec2 coreCorner = line.NextPixels(), coreSize = line.NextPixels();
        // Has to come before the conversions below, which divide by the box.
        Weigh(name, size, box, corner, kept, place, slice, coreCorner, coreSize);
        // Pixels count down from the top and units up from the bottom, hence the flip: in a box of
        // 100 by 50 pixels for 4 by 2 units, pixel 25,10 becomes 1,1.6.
        const auto inUnits = [&](float x, float y) { return Vec2{x / box.x, 1 - y / box.y} * size; };
        // No flip here, so v grows downwards. An area of 30 by 40 at 10,20 on a page of 100 by 100
        // runs from 0.1,0.6 to 0.4,0.2, lower left corner first, matching the order of the bounds.
        const auto onPage = [&](float x, float y) { return Vec2{x / pageSize.x, y / pageSize.y}; };
        SpriteFrame frame{.name = std::string(name),
                          .size = size,
                          .bounds = {inUnits(corner.x, corner.y + kept.y), inUnits(corner.x + kept.x, corner.y)},
                          .uv = {onPage(place.x, place.y + kept.y), onPage(place.x + kept.x, place.y)},
                          .slice = slice,
                          .additive = atlas->additive,
                          .texture = page};
        // An additive sprite gets no core whatever the index says, and a core without area counts
        // as none.
        if (!atlas->additive && coreSize.x > 0 && coreSize.y > 0) {
            frame.core = {inUnits(coreCorner.x, coreCorner.y + coreSize.y),
                          inUnits(coreCorner.x + coreSize.x, coreCorner.y)};
            // Comparing sizes is enough: the core was shown to lie within the box, so one as large
            // as the box must start at its corner.
            frame.opaque = coreSize == box;
        }
        return frame;
    }

    /// An area of the last sprite's box, given in pixels from its top left, in units from its bottom left.
    Rect InUnits(Vec2 corner, Vec2 extent) const {
        const auto inUnits = [&](float x, float y) { return Vec2{x / lastBox.x, 1 - y / lastBox.y} * lastSize; };
        return {inUnits(corner.x, corner.y + extent.y), inUnits(corner.x + extent.x, corner.y)};
    }

    Library& target;
    Vec2 lastSize, lastBox;
    // Null until the first line of their kind, which is how a page before any atlas, or a sprite
    // before any page, is refused.
    Atlas* atlas = nullptr;
    Texture* page = nullptr;
    Vec2 pageSize;
    std::string pageName;
    int lines = 0;
    bool ended = false;
};

// Builds the library apart from the shared one and throws on the first problem, with the index's
// path in front of errors in reading or parsing it.
Library ReadLibrary(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "index.tsv";
    // The record comes first because each page line looks its file up in it.
    Library read{.folder = folder, .record = BakeRecord::Read(folder)};
    std::string bytes;
    try {
        bytes = ReadWholePlainFile(file, kMostIndexBytes);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
    std::istringstream index(bytes);

    IndexReader reader(read);
    // Declared outside the try so that the handler can name the line that failed, counted from 1.
    int lineNumber = 1;
    try {
        for (std::string line; std::getline(index, line); ++lineNumber) reader.Read(IndexLine(line));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), lineNumber, error.what()));
    }
    if (!reader.IsWhole()) throw std::runtime_error(fmt::format("{}: is cut short", file.string()));
    // After reading it, so that a number that cannot be right is named; the record tells of all other damage.
    Prove(read.record.Of("index.tsv"), bytes);
    // The reader appends in the order of the index, while FindIn and WithPrefixIn need name order.
    std::ranges::sort(read.common, {}, NameOf);
    for (auto& [name, atlas] : read.atlases) std::ranges::sort(atlas.frames, {}, NameOf);
    return read;
}

const Atlas* AtlasNamed(std::string_view name) {
    const auto found = library.atlases.find(name);
    return found == library.atlases.end() ? nullptr : &found->second;
}

// The search gives the first name not below the one asked for, which may be a different name or
// the end, so both are checked. Null if there is no match.
const SpriteFrame* FindIn(const FrameList& frames, std::string_view name) {
    const auto found = std::ranges::lower_bound(frames, name, {}, NameOf);
    return found != frames.end() && (*found)->name == name ? *found : nullptr;
}

// In name order the names sharing a prefix stand together, starting where the prefix itself would
// go: of coil, coin, coin_2 and cow, "coin" gives the middle two.
FrameList WithPrefixIn(const FrameList& frames, std::string_view prefix) {
    const auto first = std::ranges::lower_bound(frames, prefix, {}, NameOf);
    const auto hasPrefix = [&](const SpriteFrame* frame) { return frame->name.starts_with(prefix); };
    return {first, std::find_if_not(first, frames.end(), hasPrefix)};
}

} // namespace

// Does nothing if that folder is already loaded. When reading throws, the assignment never happens
// and the former library stays in use.
void Atlases::Load(const std::filesystem::path& bakedDir) {
    if (library.folder != bakedDir / "art") library = ReadLibrary(bakedDir / "art");
}

// The frames' places on a page are fractions of the size the index gives, so a picture of another
// size would show the wrong areas.
void Atlases::VerifyPages() {
    const std::vector<PageFile>& pages = library.pageFiles;
    CheckEach(
        pages.size(),
        [&](size_t i) {
            // Only the header is decoded.
            const PngReader page(WithoutPath([&] { return ReadBaked(pages[i].file); }));
            if (page.Width() != pages[i].width || page.Height() != pages[i].height)
                throw std::runtime_error(
                    fmt::format("is not {} by {} pixels, as the index says", pages[i].width, pages[i].height));
        },
        [&](size_t i) { return pages[i].file.path.string(); });
}

// Gathers the pages in a set, so that many sprites on one page cost one decoding. Null frames,
// textures that are not baked and pages already proven are passed over; with nothing left the
// answer is true.
bool Atlases::ProvePages(std::span<const SpriteFrame* const> frames) {
    std::set<const Texture*> pages;
    for (const SpriteFrame* frame : frames)
        if (frame && frame->texture && frame->texture->IsBaked() && !library.decoded.contains(frame->texture))
            pages.insert(frame->texture);
    const std::vector<const Texture*> unread(pages.begin(), pages.end());
    std::optional<std::string> damage;
    // Decoded as the renderer decodes them, every row, and let go of at once.
    ReadPages(unread, 1, [&](std::size_t index, PageRows& rows) {
        if (!rows.error) {
            // Marked only at its last rows, so a page that fails partway is decoded again the next
            // time it is asked about.
            if (rows.Last()) library.decoded.insert(unread[index]);
            return;
        }
        try {
            std::rethrow_exception(rows.error);
        } catch (const std::exception& error) {
            // The first failure is the one reported; the other pages are still gone through.
            if (!damage) damage = error.what();
        }
    });
    if (!damage) return true;
    Log::Error("A page of the bake is not as it was baked: " + *damage);
    BakeDamage::Report("pictures", *damage);
    return false;
}

// The named atlas goes first, then the common list; an unknown atlas name is no error. Null if
// neither has the sprite.
const SpriteFrame* Atlases::Find(std::string_view name, std::string_view atlas) {
    const Atlas* preferred = AtlasNamed(atlas);
    const SpriteFrame* frame = preferred ? FindIn(preferred->frames, name) : nullptr;
    return frame ? frame : FindIn(library.common, name);
}

// One list or the other, never a mix: if the named atlas has just coin_1 and the common list
// coin_1 to coin_4, only the first is returned.
std::vector<const SpriteFrame*> Atlases::WithPrefix(std::string_view prefix, std::string_view atlas) {
    const Atlas* preferred = AtlasNamed(atlas);
    const FrameList frames = preferred ? WithPrefixIn(preferred->frames, prefix) : FrameList();
    return frames.empty() ? WithPrefixIn(library.common, prefix) : frames;
}

// Does not fall back on the common list: an unknown atlas gives an empty result.
std::vector<const SpriteFrame*> Atlases::FramesIn(std::string_view atlas) {
    const Atlas* found = AtlasNamed(atlas);
    return found ? found->frames : FrameList();
}

bool Atlases::Exists(std::string_view atlas) {
    return AtlasNamed(atlas) != nullptr;
}

bool Atlases::IsAdditive(std::string_view atlas) {
    return Exists(atlas) && AtlasNamed(atlas)->additive;
}

} // namespace engine
