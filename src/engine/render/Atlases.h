#pragma once

#include "engine/core/Geometry.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

/// One picture of an atlas.
struct SpriteFrame {
    std::string name;
    Vec2 size;   ///< The native size, in interface units.
    Rect bounds; ///< The trimmed image within the native box, from its bottom left. Sliced and tiled ones fill it.
    Rect uv;     ///< `min` goes with `bounds.min`; v runs down the page, so min.y is the greater.
    Edges slice;
    bool additive = false;
    Rect core;                ///< Within the native box, like `bounds`: nothing under it shows through. May be empty.
    std::vector<Rect> strips; ///< Within `bounds`: all of it that need be painted, if that is less than all.
    bool opaque = false;      ///< The core is the whole box.
    Texture* texture = nullptr;
};

/// The baked sprites, by name. A name is looked up in the given atlas, if any, and then in all that are not variants.
class Atlases {
public:
    /// Reads the index under `bakedDir`, and the bake's record, by which each page is proven whenever it is read; pages
    /// are read when first drawn. Frames stay valid until another folder is loaded. Throws, naming the file, the line
    /// and the sprite where it can, if the index is missing, cut short, not as it was baked, or gives a sprite
    /// numbers that its page or its size rule out.
    static void Load(const std::filesystem::path& bakedDir);
    /// Throws, naming the page, unless every page of the index is there, as it was baked, and of the size the index
    /// gives it. No page is decoded.
    static void VerifyPages();

    /// Proves the pages of these frames by the bake's record and decodes them whole, as play does before it spends
    /// something on a screen that must show them; a page that decoded once is only proven when the renderer reads it.
    /// False, with the first that is missing, damaged or cannot be decoded reported as `BakeDamage`, if one is not as
    /// it was baked.
    static bool ProvePages(std::span<const SpriteFrame* const> frames);

    /// Null if there is no such sprite.
    static const SpriteFrame* Find(std::string_view name, std::string_view atlas = {});
    /// In name order. If `atlas` has any such frames, they are all from there.
    static std::vector<const SpriteFrame*> WithPrefix(std::string_view prefix, std::string_view atlas = {});
    /// Every frame of `atlas`, in name order; none if there is no such atlas.
    static std::vector<const SpriteFrame*> FramesIn(std::string_view atlas);

    static bool Exists(std::string_view atlas);
    static bool IsAdditive(std::string_view atlas);
};

} // namespace engine
