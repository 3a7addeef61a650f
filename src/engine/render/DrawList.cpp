#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kCellSize = 16;
/// Enough to turn the art's darkest ink white.
constexpr float kMaxBrightness = 12;
constexpr float kFaintest = 1.0f / 255;
/// Less than this, in units, is only rounding.
constexpr float kSliver = 0.05f;

/// False also for an area that is not a number.
bool HasArea(const Rect& area) {
    return area.min.x < area.max.x && area.min.y < area.max.y;
}

Rect BoundsOf(const Quad& quad) {
    Rect bounds{quad[0].position, quad[0].position};
    for (const Vertex& vertex : quad) bounds = bounds.Union({vertex.position, vertex.position});
    return bounds;
}

std::uint8_t ToByte(float channel) {
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

/// Appends the share of the quad's colours that lies between `floor` and `floor` + 1.
void Append(DrawList::Batch& batch, const Quad& quad, float floor) {
    std::array<DrawList::PackedVertex, 4> packed;
    for (std::size_t i = 0; i < packed.size(); ++i) {
        const auto& [position, uv, c] = quad[i];
        packed[i] = {position, uv, {ToByte(c.r - floor), ToByte(c.g - floor), ToByte(c.b - floor), ToByte(c.a)}};
    }
    batch.vertices.insert(batch.vertices.end(), packed.begin(), packed.end());
}

/// A quad with its sides along the screen's and its picture and colours spread evenly over it, so that any part of
/// it can be cut out.
class Upright {
public:
    /// Empty if the quad is not like that.
    static std::optional<Upright> Of(std::span<DrawList::PackedVertex, 4> quad) {
        Upright upright{quad};
        const Rect& box = upright.box;
        if (box.Width() < kSliver || box.Height() < kSliver) return std::nullopt;
        std::array<int, 4> at{-1, -1, -1, -1}; // Which vertex lies at each corner: bit 0 for right, bit 1 for top.
        for (int i = 0; i < 4; ++i) {
            const Vec2 position = quad[i].position;
            const bool right = position.x > box.Centre().x, top = position.y > box.Centre().y;
            const Vec2 corner{right ? box.max.x : box.min.x, top ? box.max.y : box.min.y};
            if (Distance(position, corner) > kSliver || at[right + 2 * top] >= 0) return std::nullopt;
            at[right + 2 * top] = i;
            upright.corners[i] = {right, top};
        }
        const DrawList::PackedVertex &origin = quad[at[0]], &across = quad[at[1]], &up = quad[at[2]],
                                     &far = quad[at[3]];
        if (Distance(far.uv, across.uv + up.uv - origin.uv) > 1e-5f) return std::nullopt;
        for (int c = 0; c < 4; ++c)
            if (std::abs(far.color[c] + origin.color[c] - across.color[c] - up.color[c]) > 1) return std::nullopt;
        upright.origin = origin, upright.across = across, upright.up = up;
        return upright;
    }

    const Rect& Box() const { return box; }

    /// Makes the quad show only `part` of itself.
    void CutTo(const Rect& part) {
        for (int i = 0; i < 4; ++i) {
            const Vec2 position{corners[i].x ? part.max.x : part.min.x, corners[i].y ? part.max.y : part.min.y};
            const Vec2 share{(position.x - box.min.x) / box.Width(), (position.y - box.min.y) / box.Height()};
            DrawList::PackedVertex& vertex = quad[i];
            vertex.position = position;
            vertex.uv = origin.uv + (across.uv - origin.uv) * share.x + (up.uv - origin.uv) * share.y;
            for (int c = 0; c < 4; ++c) {
                const float value = origin.color[c] + (across.color[c] - origin.color[c]) * share.x +
                                    (up.color[c] - origin.color[c]) * share.y;
                vertex.color[c] = static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
            }
        }
    }

private:
    explicit Upright(std::span<DrawList::PackedVertex, 4> quad) : quad(quad), box(BoundsOf(quad)) {}

    static Rect BoundsOf(std::span<const DrawList::PackedVertex, 4> quad) {
        Rect bounds{quad[0].position, quad[0].position};
        for (const auto& vertex : quad) bounds = bounds.Union({vertex.position, vertex.position});
        return bounds;
    }

    std::span<DrawList::PackedVertex, 4> quad;
    Rect box;
    std::array<Vec2, 4> corners; ///< Of each vertex: 1 for the right or top side.
    DrawList::PackedVertex origin, across, up;
};

} // namespace

DrawList::DrawList() {
    SetScreen({640, 1136}, 1);
}

void DrawList::SetScreen(Vec2 size, float density) {
    screenSize = size;
    pixelsPerUnit = density;
    columns = static_cast<int>(size.x / kCellSize) + 1;
    topBatch.resize(static_cast<std::size_t>(columns) * (static_cast<int>(size.y / kCellSize) + 1));
    Clear();
}

void DrawList::Clear() {
    batchCount = 0;
    std::fill(topBatch.begin(), topBatch.end(), 0);
    SetClip(std::nullopt);
}

void DrawList::SetClip(std::optional<Rect> area) {
    const Rect screen = Rect::Around({}, screenSize);
    visible = area ? screen.Intersection(*area) : screen;
    clip = area ? std::optional(visible) : std::nullopt;
}

bool DrawList::Shows(const Rect& bounds) const {
    return HasArea(VisiblePart(bounds));
}

void DrawList::AddQuad(Texture* texture, Blend blend, const Quad& quad) {
    float brightness = 0;
    float alpha = 0;
    for (const Vertex& vertex : quad) {
        brightness = std::max(std::max(brightness, vertex.color.r), std::max(vertex.color.g, vertex.color.b));
        alpha = std::max(alpha, vertex.color.a);
    }
    const Rect bounds = BoundsOf(quad);
    const Rect area = VisiblePart(bounds);
    if (alpha < kFaintest || !HasArea(area)) return;
    if (blend == Blend::Opaque && !std::ranges::all_of(quad, [](const Vertex& v) { return v.color.a >= 1; }))
        blend = Blend::Normal;

    // A quad that the clip takes nothing from can share a draw call with quads under other clips.
    const Rect onScreen = bounds.Intersection(Rect::Around({}, screenSize));
    const bool isCut = Distance(onScreen.Size(), area.Size()) > kSliver;
    const std::optional<Rect> scissor = isCut ? clip : std::nullopt;
    Append(BatchFor(texture, blend, scissor, area), quad, 0);

    if (brightness >= 1 + kFaintest) glows.push_back({texture, quad, scissor, area, brightness});
    if (!inMosaic) AddGlows();
}

/// Vertex colours stop at 1, so whatever lies above is added on top, one whole at a time.
void DrawList::AddGlows() {
    for (const Glow& glow : glows) {
        Batch& batch = BatchFor(glow.texture, Blend::Additive, glow.scissor, glow.area);
        for (float floor = 1; floor < std::min(glow.brightness, kMaxBrightness); ++floor)
            Append(batch, glow.quad, floor);
    }
    glows.clear();
}

void DrawList::HideCovered() {
    const Rect screen = Rect::Around({}, screenSize);
    const int rows = static_cast<int>(std::ceil(screenSize.y / kCellSize));
    const int cols = static_cast<int>(std::ceil(screenSize.x / kCellSize));
    hidden.assign(static_cast<std::size_t>(rows) * cols, 0);
    const auto cellOf = [&](Vec2 point) {
        return std::array{std::clamp(static_cast<int>((point.x - screen.min.x) / kCellSize), 0, cols - 1),
                          std::clamp(static_cast<int>((point.y - screen.min.y) / kCellSize), 0, rows - 1)};
    };
    const auto cellArea = [&](int col, int row) {
        const Vec2 corner = screen.min + Vec2(col, row) * kCellSize;
        return Rect{corner, corner + Vec2(kCellSize, kCellSize)}.Intersection(screen);
    };
    // Calls `visit` with each cell that `area` touches.
    const auto eachCell = [&](const Rect& area, const auto& visit) {
        const Vec2 inset(kSliver, kSliver);
        const auto [left, bottom] = cellOf(area.min + inset);
        const auto [right, top] = cellOf(area.max - inset);
        for (int row = bottom; row <= top; ++row)
            for (int col = left; col <= right; ++col) visit(col, row, hidden[row * cols + col]);
    };

    // From the last quad painted back to the first, so that only what is painted later can hide a quad.
    for (std::size_t b = batchCount; b-- > 0;) {
        Batch& batch = batches[b];
        const Rect shown = batch.clip.value_or(screen).Intersection(screen);
        const std::size_t quads = batch.vertices.size() / 4;
        dropped.assign(quads, 0);
        for (std::size_t q = quads; q-- > 0;) {
            const std::span<PackedVertex, 4> quad(&batch.vertices[q * 4], 4);
            std::optional<Upright> upright = Upright::Of(quad);
            Rect box{quad[0].position, quad[0].position};
            for (const PackedVertex& vertex : quad) box = box.Union({vertex.position, vertex.position});
            const Rect visible = box.Intersection(shown);

            bool seen = false;
            Rect open{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
            if (HasArea(visible)) {
                eachCell(visible, [&](int col, int row, std::uint8_t isHidden) {
                    if (isHidden) return;
                    seen = true;
                    open = open.Union(cellArea(col, row));
                });
            }
            if (!seen) {
                dropped[q] = 1;
                continue;
            }
            if (upright) {
                const Rect part = upright->Box().Intersection(open);
                if (Distance(part.min, upright->Box().min) > kSliver ||
                    Distance(part.max, upright->Box().max) > kSliver)
                    upright->CutTo(part);
            }
            if (batch.blend == Blend::Opaque && upright) {
                eachCell(visible, [&](int col, int row, std::uint8_t& isHidden) {
                    const Rect cell = cellArea(col, row);
                    if (visible.min.x <= cell.min.x + kSliver && visible.min.y <= cell.min.y + kSliver &&
                        visible.max.x >= cell.max.x - kSliver && visible.max.y >= cell.max.y - kSliver)
                        isHidden = 1;
                });
            }
        }
        // Closes the gaps, keeping the painting order within the batch.
        std::size_t kept = 0;
        for (std::size_t q = 0; q < quads; ++q) {
            if (dropped[q]) continue;
            if (kept != q) std::copy_n(&batch.vertices[q * 4], 4, &batch.vertices[kept * 4]);
            ++kept;
        }
        batch.vertices.resize(kept * 4);
    }
}

Rect DrawList::VisiblePart(const Rect& bounds) const {
    return bounds.Intersection(visible);
}

DrawList::Batch& DrawList::BatchFor(Texture* texture, Blend blend, const std::optional<Rect>& scissor,
                                    const Rect& area) {
    const auto cell = [](float position, float extent) {
        return static_cast<int>((position + extent / 2) / kCellSize);
    };
    const int left = cell(area.min.x, screenSize.x);
    const int width = cell(area.max.x, screenSize.x) - left + 1;
    const int bottom = cell(area.min.y, screenSize.y);
    const int top = cell(area.max.y, screenSize.y);

    std::uint16_t earliest = 0;
    for (int row = bottom; row <= top; ++row) {
        const std::uint16_t* cells = &topBatch[row * columns + left];
        for (int i = 0; i < width; ++i) earliest = std::max(earliest, cells[i]);
    }
    const std::size_t index = FindOrOpenBatch(earliest, texture, blend, scissor);
    for (int row = bottom; row <= top; ++row)
        std::fill_n(&topBatch[row * columns + left], width, static_cast<std::uint16_t>(index));
    return batches[index];
}

std::size_t DrawList::FindOrOpenBatch(std::size_t earliest, Texture* texture, Blend blend,
                                      const std::optional<Rect>& scissor) {
    for (std::size_t index = earliest; index < batchCount; ++index) {
        const Batch& batch = batches[index];
        if (batch.texture == texture && batch.blend == blend && batch.clip == scissor) return index;
    }
    if (batchCount == batches.size()) batches.emplace_back();
    Batch& batch = batches[batchCount];
    batch.texture = texture;
    batch.blend = blend;
    batch.clip = scissor;
    batch.vertices.clear();
    return batchCount++;
}

} // namespace engine
