#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Texture;

/// A corner of a quad. Positions are in interface units, with the origin at the screen's centre and y up.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// Bottom left, top left, top right, bottom right.
using Quad = std::array<Vertex, 4>;

/// `Opaque` is for quads that hide what lies under them: they are painted without blending, which software drivers
/// do faster, and one that covers the whole screen drops everything painted before it.
enum class Blend { Normal, Additive, Opaque };

/// One frame's quads, gathered into as few draw calls as their painting order allows: a quad joins an earlier batch
/// of its kind when nothing painted in between lies under it.
class DrawList {
public:
    /// A vertex with its colour brought into the range that the hardware takes.
    struct PackedVertex {
        Vec2 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;
    };

    /// One draw call: four vertices to a quad.
    struct Batch {
        Texture* texture = nullptr;
        Blend blend = Blend::Normal;
        std::optional<Rect> clip;
        std::vector<PackedVertex> vertices;
    };

    DrawList();

    /// Sets the screen's size in interface units, outside which quads are dropped, and its density. Clears the list.
    void SetScreen(Vec2 size, float pixelsPerUnit);
    Vec2 ScreenSize() const { return screenSize; }
    float PixelsPerUnit() const { return pixelsPerUnit; }

    void Clear();
    /// Confines the quads that follow.
    void SetClip(std::optional<Rect> area);
    /// Whether anything inside `bounds` could be seen, given the screen and the current clip.
    bool Shows(const Rect& bounds) const;
    /// Paints a quad over all earlier ones. No texture means plain white. Colour channels above 1 brighten. An
    /// `Opaque` quad with a colour that is not fully opaque is painted `Normal`. A quad that is fully opaque only in
    /// part can say where: an upright area of the screen that it `hides`.
    void AddQuad(Texture* texture, Blend blend, const Quad& quad, std::optional<Rect> hides = std::nullopt);

    /// The quads that `paint` adds lie side by side, like a sprite's slices. If they are brightened, that takes one
    /// more draw call for all of them instead of two for each.
    void AddMosaic(const auto& paint) {
        inMosaic = true;
        paint();
        inMosaic = false;
        AddGlows();
    }

    /// Takes out what opaque quads painted later hide, and cuts what they half hide down to the rest. Batches may be
    /// left empty.
    void HideCovered();

    std::span<const Batch> Batches() const { return {batches.data(), batchCount}; }

private:
    /// A brightened quad whose light is still to be added.
    struct Glow {
        Texture* texture;
        Quad quad;
        std::optional<Rect> scissor;
        Rect area;
        float brightness;
    };

    void AddGlows();
    Rect VisiblePart(const Rect& bounds) const;
    Batch& BatchFor(Texture* texture, Blend blend, const std::optional<Rect>& scissor, const Rect& area);
    std::size_t FindOrOpenBatch(std::size_t earliest, Texture* texture, Blend blend,
                                const std::optional<Rect>& scissor);

    Vec2 screenSize;
    float pixelsPerUnit = 1;
    std::optional<Rect> clip;
    Rect visible;

    /// Batches beyond `batchCount` are spare: they keep their memory from frame to frame.
    std::vector<Batch> batches;
    std::size_t batchCount = 0;

    /// For each cell of a coarse grid over the screen, the last batch that paints there.
    std::vector<std::uint16_t> topBatch;
    int columns = 0;
    std::vector<Glow> glows;
    bool inMosaic = false;
    /// For each cell, whether the opaque quads met so far, going back from the last, hide all of it.
    std::vector<std::uint8_t> hidden;
    std::vector<std::uint8_t> dropped;
    std::vector<Rect> parts;

    /// An area that a quad hides from what is painted before it.
    struct Cover {
        std::size_t batch;
        std::size_t quad;
        Rect area;
    };
    std::vector<Cover> covers;
};

} // namespace engine
