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
    static std::optional<Upright> Of(std::span<const DrawList::PackedVertex, 4> quad) {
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

    /// The quad cut down to `part` of itself, with its vertices in the same order.
    std::array<DrawList::PackedVertex, 4> Piece(const Rect& part) const {
        std::array<DrawList::PackedVertex, 4> piece;
        for (int i = 0; i < 4; ++i) {
            const Vec2 position{corners[i].x ? part.max.x : part.min.x, corners[i].y ? part.max.y : part.min.y};
            const Vec2 share{(position.x - box.min.x) / box.Width(), (position.y - box.min.y) / box.Height()};
            DrawList::PackedVertex& vertex = piece[i];
            vertex.position = position;
            vertex.uv = origin.uv + (across.uv - origin.uv) * share.x + (up.uv - origin.uv) * share.y;
            for (int c = 0; c < 4; ++c) {
                const float value = origin.color[c] + (across.color[c] - origin.color[c]) * share.x +
                                    (up.color[c] - origin.color[c]) * share.y;
                vertex.color[c] = static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
            }
        }
        return piece;
    }

    static Rect BoundsOf(std::span<const DrawList::PackedVertex, 4> quad) {
        Rect bounds{quad[0].position, quad[0].position};
        for (const auto& vertex : quad) bounds = bounds.Union({vertex.position, vertex.position});
        return bounds;
    }

private:
    explicit Upright(std::span<const DrawList::PackedVertex, 4> quad) : box(BoundsOf(quad)) {}

    Rect box;
    std::array<Vec2, 4> corners; ///< Of each vertex: 1 for the right or top side.
    DrawList::PackedVertex origin, across, up;
};

float Area(const Rect& rect) {
    return rect.Width() * rect.Height();
}

/// Which cells of the screen are hidden by what is painted later, going back from the last quad.
class CoverGrid {
public:
    CoverGrid(Vec2 screenSize, std::vector<std::uint8_t>& cells)
        : screen(Rect::Around({}, screenSize)), columns(static_cast<int>(std::ceil(screenSize.x / kCellSize))),
          rows(static_cast<int>(std::ceil(screenSize.y / kCellSize))), hidden(cells) {
        hidden.assign(static_cast<std::size_t>(rows) * columns, 0);
    }

    const Rect& Screen() const { return screen; }

    /// Hides the cells that lie wholly inside `area`.
    void Hide(const Rect& area) {
        const auto [left, bottom] = CellAt(area.min - Vec2(kSliver, kSliver), true);
        const auto [right, top] = CellAt(area.max + Vec2(kSliver, kSliver), false);
        for (int row = bottom; row <= top; ++row)
            for (int column = left; column <= right; ++column) hidden[row * columns + column] = 1;
    }

    /// Whether any cell that `area` touches is open.
    bool Shows(const Rect& area) const {
        const auto [left, bottom, right, top] = Touched(area);
        for (int row = bottom; row <= top; ++row)
            for (int column = left; column <= right; ++column)
                if (!hidden[row * columns + column]) return true;
        return false;
    }

    /// The open cells that `area` touches, as few rectangles: rows that are open from the same first to the same last
    /// cell make one, and of those, the neighbours that the fewest hidden cells part are joined until few are left.
    /// `area` must show.
    void OpenParts(const Rect& area, std::vector<Rect>& parts) const {
        const auto [left, bottom, right, top] = Touched(area);
        parts.clear();
        for (int row = bottom; row <= top; ++row) {
            const std::uint8_t* cells = &hidden[row * columns];
            int first = left, last = right;
            while (first <= right && cells[first]) ++first;
            while (last >= first && cells[last]) --last;
            if (first > last) continue;
            const Rect run = Cells(first, row, last, row);
            Rect* band = parts.empty() ? nullptr : &parts.back();
            if (band && band->max.y == run.min.y && band->min.x == run.min.x && band->max.x == run.max.x)
                band->max.y = run.max.y;
            else
                parts.push_back(run);
        }
        while (parts.size() > kMostParts) {
            const auto waste = [&](std::size_t i) {
                const Rect joined = parts[i].Union(parts[i + 1]);
                return Area(joined) - Area(parts[i]) - Area(parts[i + 1]);
            };
            std::size_t best = 0;
            for (std::size_t i = 1; i + 1 < parts.size(); ++i)
                if (waste(i) < waste(best)) best = i;
            parts[best] = parts[best].Union(parts[best + 1]);
            parts.erase(parts.begin() + best + 1);
        }
        for (Rect& part : parts) part = part.Intersection(area);
    }

private:
    /// More pieces cost more than the painting that they save.
    static constexpr std::size_t kMostParts = 6;

    /// For the first corner of an area, the first cell after it; for the second corner, the last cell before it.
    /// Cells that the screen's edge cuts off count as whole. The result may lie outside the grid.
    std::array<int, 2> CellAt(Vec2 point, bool after) const {
        const auto index = [&](float offset, float edge, int count) {
            if (!after && offset >= edge) return count - 1;
            const float cells = offset / kCellSize;
            return static_cast<int>(after ? std::max(0.0f, std::ceil(cells)) : std::floor(cells) - 1);
        };
        return {index(point.x - screen.min.x, screen.Width(), columns),
                index(point.y - screen.min.y, screen.Height(), rows)};
    }

    std::array<int, 4> Touched(const Rect& area) const {
        const auto cell = [&](float offset, int count) {
            return std::clamp(static_cast<int>(std::floor(offset / kCellSize)), 0, count - 1);
        };
        return {cell(area.min.x + kSliver - screen.min.x, columns), cell(area.min.y + kSliver - screen.min.y, rows),
                cell(area.max.x - kSliver - screen.min.x, columns), cell(area.max.y - kSliver - screen.min.y, rows)};
    }

    Rect Cells(int left, int bottom, int right, int top) const {
        return Rect{screen.min + Vec2(left, bottom) * kCellSize, screen.min + Vec2(right + 1, top + 1) * kCellSize}
            .Intersection(screen);
    }

    Rect screen;
    int columns, rows;
    std::vector<std::uint8_t>& hidden;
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
    covers.clear();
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

void DrawList::AddQuad(Texture* texture, Blend blend, const Quad& quad, std::optional<Rect> hides) {
    float brightness = 0;
    float alpha = 0;
    for (const Vertex& vertex : quad) {
        brightness = std::max(std::max(brightness, vertex.color.r), std::max(vertex.color.g, vertex.color.b));
        alpha = std::max(alpha, vertex.color.a);
    }
    const Rect bounds = BoundsOf(quad);
    const Rect area = VisiblePart(bounds);
    if (alpha < kFaintest || !HasArea(area)) return;
    const bool covered = std::ranges::all_of(quad, [](const Vertex& v) { return v.color.a >= 1; });
    if (blend == Blend::Opaque && !covered) blend = Blend::Normal;

    // A quad that the clip takes nothing from can share a draw call with quads under other clips.
    const Rect onScreen = bounds.Intersection(Rect::Around({}, screenSize));
    const bool isCut = Distance(onScreen.Size(), area.Size()) > kSliver;
    const std::optional<Rect> scissor = isCut ? clip : std::nullopt;
    Batch& batch = BatchFor(texture, blend, scissor, area);
    Append(batch, quad, 0);
    if (hides && covered && blend != Blend::Additive)
        covers.push_back({static_cast<std::size_t>(&batch - batches.data()), batch.vertices.size() / 4 - 1, *hides});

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
    CoverGrid grid(screenSize, hidden);
    std::ranges::sort(covers, {}, [](const Cover& cover) { return std::pair(cover.batch, cover.quad); });
    auto cover = covers.rbegin();

    // From the last quad painted back to the first, so that only what is painted later can hide a quad.
    for (std::size_t b = batchCount; b-- > 0;) {
        Batch& batch = batches[b];
        const Rect shown = batch.clip.value_or(grid.Screen()).Intersection(grid.Screen());
        dropped.assign(batch.vertices.size() / 4, 0);
        for (std::size_t q = batch.vertices.size() / 4; q-- > 0;) {
            const std::span<PackedVertex, 4> quad(&batch.vertices[q * 4], 4);
            const std::optional<Upright> upright = Upright::Of(quad);
            const Rect visible = Upright::BoundsOf(quad).Intersection(shown);
            const bool hasCover = cover != covers.rend() && cover->batch == b && cover->quad == q;
            const Rect coverArea = hasCover ? (cover++)->area.Intersection(visible) : Rect{};

            if (!HasArea(visible) || !grid.Shows(visible)) {
                dropped[q] = 1;
                continue;
            }
            const bool opaque = batch.blend == Blend::Opaque && upright;
            if (upright) {
                grid.OpenParts(visible, parts);
                if (parts.size() > 1) {
                    // The pieces take the quad's place, so that the painting order stays as it was.
                    batch.vertices.insert(batch.vertices.begin() + q * 4, (parts.size() - 1) * 4, {});
                    dropped.insert(dropped.begin() + q, parts.size() - 1, 0);
                }
                for (std::size_t i = 0; i < parts.size(); ++i) {
                    const auto piece = upright->Piece(parts[i].Intersection(upright->Box()));
                    std::ranges::copy(piece, &batch.vertices[(q + i) * 4]);
                }
            }
            if (opaque) grid.Hide(visible);
            if (HasArea(coverArea)) grid.Hide(coverArea);
        }
        // Closes the gaps, keeping the painting order within the batch.
        std::size_t kept = 0;
        for (std::size_t q = 0; q < dropped.size(); ++q) {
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
