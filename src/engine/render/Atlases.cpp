#include "engine/render/Atlases.h"

#include "engine/core/CheckEach.h"
#include "engine/core/PlainFile.h"
#include "engine/render/PngReader.h"
#include "engine/render/Texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <deque>
#include <map>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {

/// Far above the few hundred kilobytes of the game's own.
constexpr std::uintmax_t kMostIndexBytes = 64 << 20;

/// In name order.
using FrameList = std::vector<const SpriteFrame*>;

struct Atlas {
    bool additive = false;
    bool variant = false;
    FrameList frames;
};

/// A page as the index gives it.
struct PageFile {
    std::filesystem::path path;
    int width = 0;
    int height = 0;
};

struct Library {
    std::filesystem::path folder;
    std::deque<Texture> pages;
    std::vector<PageFile> pageFiles;
    std::deque<SpriteFrame> frames;
    std::map<std::string, Atlas, std::less<>> atlases;
    FrameList common; ///< Of all the atlases that are not variants.
};

Library library;

std::string_view NameOf(const SpriteFrame* frame) {
    return frame->name;
}

/// One line of the index: a kind, a name and numbers, parted by tabs.
class IndexLine {
public:
    explicit IndexLine(std::string_view text) : rest(text) {}

    std::string_view Field() {
        const size_t tab = rest.find('\t');
        if (tab == rest.npos) throw std::runtime_error("a field is missing");
        const std::string_view field = rest.substr(0, tab);
        rest.remove_prefix(tab + 1);
        return field;
    }

    template <class Number>
    Number Next() {
        if (rest.starts_with(' ')) rest.remove_prefix(1);
        Number number{};
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error != std::errc()) throw std::runtime_error("a number is missing");
        rest.remove_prefix(end - rest.data());
        return number;
    }

    Vec2 NextPixels() { return {Next<int>(), Next<int>()}; }
    bool AtEnd() const { return rest.find_first_not_of(' ') == rest.npos; }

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
        if (kind == "end") return End(line);
        ++lines;
        const std::string_view name = line.Field();
        if (kind == "atlas") {
            atlas = &(target.atlases[std::string(name)] = {line.Next<int>() != 0, line.Next<int>() != 0});
        } else if (kind == "page" && atlas) {
            page = &target.pages.emplace_back(target.folder / name);
            pageSize = line.NextPixels();
            target.pageFiles.push_back({page->Path(), static_cast<int>(pageSize.x), static_cast<int>(pageSize.y)});
        } else if (kind == "sprite" && page) {
            const SpriteFrame* frame = &target.frames.emplace_back(ReadFrame(name, line));
            atlas->frames.push_back(frame);
            if (!atlas->variant) target.common.push_back(frame);
        } else if (kind == "strips" && !target.frames.empty() && target.frames.back().name == name) {
            while (!line.AtEnd()) target.frames.back().strips.push_back(InUnits(line.NextPixels(), line.NextPixels()));
        } else {
            throw std::runtime_error("the line is out of place");
        }
    }

    /// The index ends with the number of lines before its end, so that one cut short at a line's end is told.
    bool IsWhole() const { return ended; }

private:
    void End(IndexLine& line) {
        if (line.Next<int>() != lines) throw std::runtime_error("lines are missing");
        ended = true;
    }

    SpriteFrame ReadFrame(std::string_view name, IndexLine& line) {
        const Vec2 size{line.Next<float>(), line.Next<float>()};
        const Vec2 box = line.NextPixels(), corner = line.NextPixels(), kept = line.NextPixels();
        lastSize = size, lastBox = box;
        const Vec2 place = line.NextPixels();
        const auto inUnits = [&](float x, float y) { return Vec2{x / box.x, 1 - y / box.y} * size; };
        const auto onPage = [&](float x, float y) { return Vec2{x / pageSize.x, y / pageSize.y}; };
        SpriteFrame frame{.name = std::string(name),
                          .size = size,
                          .bounds = {inUnits(corner.x, corner.y + kept.y), inUnits(corner.x + kept.x, corner.y)},
                          .uv = {onPage(place.x, place.y + kept.y), onPage(place.x + kept.x, place.y)},
                          .slice = {line.Next<float>(), line.Next<float>(), line.Next<float>(), line.Next<float>()},
                          .additive = atlas->additive,
                          .texture = page};
        const Vec2 coreCorner = line.NextPixels(), coreSize = line.NextPixels();
        if (!atlas->additive && coreSize.x > 0 && coreSize.y > 0) {
            frame.core = {inUnits(coreCorner.x, coreCorner.y + coreSize.y),
                          inUnits(coreCorner.x + coreSize.x, coreCorner.y)};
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
    Atlas* atlas = nullptr;
    Texture* page = nullptr;
    Vec2 pageSize;
    int lines = 0;
    bool ended = false;
};

Library ReadLibrary(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "index.tsv";
    std::istringstream index;
    try {
        index.str(ReadWholePlainFile(file, kMostIndexBytes));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }

    Library read{.folder = folder};
    IndexReader reader(read);
    int lineNumber = 1;
    try {
        for (std::string line; std::getline(index, line); ++lineNumber) reader.Read(IndexLine(line));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), lineNumber, error.what()));
    }
    if (!reader.IsWhole()) throw std::runtime_error(fmt::format("{}: is cut short", file.string()));
    std::ranges::sort(read.common, {}, NameOf);
    for (auto& [name, atlas] : read.atlases) std::ranges::sort(atlas.frames, {}, NameOf);
    return read;
}

const Atlas* AtlasNamed(std::string_view name) {
    const auto found = library.atlases.find(name);
    return found == library.atlases.end() ? nullptr : &found->second;
}

const SpriteFrame* FindIn(const FrameList& frames, std::string_view name) {
    const auto found = std::ranges::lower_bound(frames, name, {}, NameOf);
    return found != frames.end() && (*found)->name == name ? *found : nullptr;
}

FrameList WithPrefixIn(const FrameList& frames, std::string_view prefix) {
    const auto first = std::ranges::lower_bound(frames, prefix, {}, NameOf);
    const auto hasPrefix = [&](const SpriteFrame* frame) { return frame->name.starts_with(prefix); };
    return {first, std::find_if_not(first, frames.end(), hasPrefix)};
}

} // namespace

void Atlases::Load(const std::filesystem::path& bakedDir) {
    if (library.folder != bakedDir / "art") library = ReadLibrary(bakedDir / "art");
}

void Atlases::VerifyPages() {
    const std::vector<PageFile>& pages = library.pageFiles;
    CheckEach(
        pages.size(), [&](size_t i) { PngReader::Verify(pages[i].path, pages[i].width, pages[i].height); },
        [&](size_t i) { return pages[i].path.string(); });
}

const SpriteFrame* Atlases::Find(std::string_view name, std::string_view atlas) {
    const Atlas* preferred = AtlasNamed(atlas);
    const SpriteFrame* frame = preferred ? FindIn(preferred->frames, name) : nullptr;
    return frame ? frame : FindIn(library.common, name);
}

std::vector<const SpriteFrame*> Atlases::WithPrefix(std::string_view prefix, std::string_view atlas) {
    const Atlas* preferred = AtlasNamed(atlas);
    const FrameList frames = preferred ? WithPrefixIn(preferred->frames, prefix) : FrameList();
    return frames.empty() ? WithPrefixIn(library.common, prefix) : frames;
}

bool Atlases::Exists(std::string_view atlas) {
    return AtlasNamed(atlas) != nullptr;
}

bool Atlases::IsAdditive(std::string_view atlas) {
    return Exists(atlas) && AtlasNamed(atlas)->additive;
}

} // namespace engine
