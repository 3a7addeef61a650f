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
