/*
 * Draws a picture from an atlas by cutting it into textured quads. `Draw` settles the mode, the
 * mirroring and the gradient in a `Painter` that lives for that one call. Its cutting methods pair
 * places in the box with places in the picture's native units, and `Corner` turns each pair into a
 * screen position and a texture position. The sprite keeps a bare pointer to its frame beside the
 * picture's name, so whatever changes the name or the atlas must renew the pointer too. With a
 * null frame nothing is drawn.
 */
#include "engine/ui/Sprite.h"

#include "engine/core/Math.h"
#include "engine/render/Atlases.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Layout.h"
#include "engine/services/ContentNames.h"

namespace engine {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};

/// Where `point` lies in `box`, from 0 to 1 on each axis.
Vec2 Within(const Rect& box, Vec2 point) {
    // Both sides of the box are divisors here, so it must not be empty; `Draw` returns early for
    // an empty one.
    return {(point.x - box.min.x) / box.Width(), (point.y - box.min.y) / box.Height()};
}

// The inverse of `Within`: the fraction (0.5, 0) is the middle of the edge where y is least.
Vec2 At(const Rect& box, Vec2 fraction) {
    return box.min + box.Size() * fraction;
}

/// Cuts one sprite into quads.
struct Painter {
    DrawList& list;
    const SpriteFrame& frame;
    Rect box;
    Affine toScreen;
    Color top;
    Color bottom;
    /// Where the picture's opaque core lies on the screen, for a picture painted whole and upright.
    std::optional<Rect> hides;

    /// A point of the box, showing a point of the picture in its native units.
    Vertex Corner(Vec2 point, Vec2 source) const {
        // y grows upwards, so the fraction 0 gives `bottom` and 1 gives `top`.
        const Color color = top == bottom ? top : Lerp(bottom, top, Within(box, point).y);
        // `frame.uv` covers only `frame.bounds`, not the picture's full size, so the texture
        // position is measured within those bounds.
        return {toScreen.Apply(point), At(frame.uv, Within(frame.bounds, source)), color};
    }

    void Add(const Quad& quad) const {
        const Blend blend = frame.additive ? Blend::Additive : frame.opaque ? Blend::Opaque : Blend::Normal;
        list.AddQuad(frame.texture, blend, quad, hides);
    }

    void Patch(const Rect& area, const Rect& source) const {
        // Callers rely on this to drop pieces without area, such as the slices of a border that is
        // 0 wide.
        if (area.IsEmpty()) return;
        Add({Corner(area.min, source.min), Corner({area.min.x, area.max.y}, {source.min.x, source.max.y}),
             Corner(area.max, source.max), Corner({area.max.x, area.min.y}, {source.max.x, source.min.y})});
    }

    // Takes native units to the box: in a picture 100 wide, 25 lands a quarter of the way across.
    Vec2 Stretched(Vec2 source) const { return At(box, Within({{}, frame.size}, source)); }

    /// All of the picture, leaving out what is clear where the bake found that worth it.
    void Whole() const {
        if (frame.strips.empty()) return Simple(kWhole);
        for (const Rect& strip : frame.strips) Patch({Stretched(strip.min), Stretched(strip.max)}, strip);
    }

    /// `part` is in fractions of the box.
    void Simple(const Rect& part) const {
        // Clear margins outside `bounds` are cut off. With a picture 100 wide, bounds from 10 to
        // 90 and a part from 0 to 0.5, the source runs from 10 to 50; in a box 200 wide that is
        // painted from 20 to 100.
        const Rect source = frame.bounds.Intersection({part.min * frame.size, part.max * frame.size});
        Patch({Stretched(source.min), Stretched(source.max)}, source);
    }

    void Sliced() const {
        const Vec2 low{frame.slice.left, frame.slice.bottom}, high{frame.slice.right, frame.slice.top};
        // Borders keep their native size and only the middle stretches. With borders of 10, a
        // picture 30 wide and a box from 0 to 100, the cuts are 0, 10, 90, 100 and the sources 0,
        // 10, 20, 30.
        const Vec2 cuts[] = {box.min, box.min + low, box.max - high, box.max};
        const Vec2 sources[] = {{}, low, frame.size - high, frame.size};
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                Patch({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                      {{sources[x].x, sources[y].y}, {sources[x + 1].x, sources[y + 1].y}});
    }

    void Tiled() const {
        // Tiles start at the box's least corner and keep their native size, so the picture must
        // have a size above 0 for the loops to advance.
        for (Vec2 corner = box.min; corner.y < box.max.y; corner.y += frame.size.y) {
            for (corner.x = box.min.x; corner.x < box.max.x; corner.x += frame.size.x) {
                // Cuts the tiles that would stick out: in a box 250 wide, the third tile of a
                // picture 100 wide shows only its first 50 units.
                const Rect source = frame.bounds.Intersection({{}, box.max - corner});
                Patch({corner + source.min, corner + source.max}, source);
            }
        }
    }

    /// A pie slice from twelve o'clock, one triangle to an eighth of the picture.
    void Sweep(float share, float direction) const {
        const auto corner = [&](Vec2 fraction) {
            const Vec2 source = At(frame.bounds, fraction);
            return Corner(Stretched(source), source);
        };
        // Dividing by twice the longer component puts the point on the edge of the unit square.
        // One eighth is 45 degrees, where the ray (0.71, 0.71) becomes (0.5, 0.5) and reaches the
        // corner.
        const auto rim = [&](float eighths) {
            const float angle = eighths * std::numbers::pi_v<float> / 4;
            const Vec2 ray{std::sin(angle) * direction, std::cos(angle)};
            return corner(kWhole.Centre() + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
        };
        // A step never spans a corner of the square, so its outer edge is straight. A share of 0.3
        // is 2.4 eighths: two full triangles and one of 0.4. The last vertex is doubled because
        // the list takes quads.
        for (float eighth = 0; eighth < share * 8; ++eighth) {
            const Vertex last = rim(std::min(eighth + 1, share * 8));
            Add({corner(kWhole.Centre()), rim(eighth), last, last});
        }
    }

    void Filled(float share, Sprite::FillDirection direction) const {
        using enum Sprite::FillDirection;
        switch (direction) {
        case Right: return Simple({{0, 0}, {share, 1}});
        // The direction is the one in which the fill grows, so `Left` starts from the right edge:
        // a share of 0.25 shows 0.75 to 1.
        case Left: return Simple({{1 - share, 0}, {1, 1}});
        case Up: return Simple({{0, 0}, {1, share}});
        case Down: return Simple({{0, 1 - share}, {1, 1}});
        case Clockwise: return Sweep(share, 1);
        case Anticlockwise: return Sweep(share, -1);
        }
    }
};

std::optional<Rect> CoreOnScreen(const Painter& painter) {
    const Rect& core = painter.frame.core;
    const Affine& to = painter.toScreen;
    const auto none = [](float value) { return std::abs(value) < 1e-4f; };
    // Quarter turns count as upright too, since they still take an upright rectangle to an upright
    // one. A tilted core could not be described by a `Rect`.
    const bool upright = (none(to.xAxis.y) && none(to.yAxis.x)) || (none(to.xAxis.x) && none(to.yAxis.y));
    if (core.IsEmpty() || painter.frame.opaque || !upright) return std::nullopt;
    return to.Apply(Rect{painter.Stretched(core.min), painter.Stretched(core.max)});
}

/// Mirrors a box onto itself.
Affine Mirror(Sprite::Flip flip, const Rect& box) {
    using enum Sprite::Flip;
    const Vec2 signs{flip == Horizontal || flip == Both ? -1 : 1, flip == Vertical || flip == Both ? -1 : 1};
    // The offset keeps the centre in place: for x from 10 to 30 mirrored horizontally it is 20 +
    // 20 = 40, so 10 goes to 30.
    return Affine::From(box.Centre() - box.Centre() * signs, 0, signs);
}

} // namespace

REGISTER_ELEMENT("sprite", Sprite);

void Sprite::SetSprite(std::string value) {
    spriteName = std::move(value);
    // The name is kept even when no picture is found, so that `SetAtlas` can look it up again.
    frame = spriteName.empty() ? nullptr : Atlases::Find(spriteName, atlas);
    if (!frame && !spriteName.empty() && !Layout::IsVerifying()) Log::Missing("sprite", spriteName);
}

void Sprite::ShowAtNativeSize(std::string value) {
    SetSprite(std::move(value));
    if (frame) size = frame->size;
}

// Only the address is kept, so the frame must outlive its use here. Neither the size nor the atlas
// changes.
void Sprite::SetFrame(const SpriteFrame& value) {
    spriteName = value.name;
    frame = &value;
}

void Sprite::SetAtlas(std::string value) {
    // No fault for a picture that the new atlas lacks: its name usually changes next.
    atlas = std::move(value);
    frame = Atlases::Find(spriteName, atlas);
}

bool Sprite::HasSprite(std::string_view candidate) const {
    return Atlases::Find(candidate, atlas) != nullptr;
}

Vec2 Sprite::NativeSize() const {
    return frame ? frame->size : Vec2{};
}

void Sprite::MakePixelPerfect() {
    if (frame) size = frame->size;
    // Keeps the signs, so a mirrored sprite stays mirrored: -0.8 becomes -1.
    scale = {std::copysign(1.0f, scale.x), std::copysign(1.0f, scale.y)};
}

Vec2 Sprite::Size() const {
    // The frame is tested first because `EffectiveMode` reads it.
    if (!frame || EffectiveMode() != Mode::Sliced) return size;
    const Edges& slice = frame->slice;
    // With borders of 12 and 12, a width of 20 becomes 24; any less and the inner cuts of `Sliced`
    // would cross.
    return {std::max(size.x, slice.left + slice.right), std::max(size.y, slice.top + slice.bottom)};
}

// In `Automatic` mode this needs a frame; callers check for one first.
Sprite::Mode Sprite::EffectiveMode() const {
    if (mode != Mode::Automatic) return mode;
    const Edges& slice = frame->slice;
    return slice.left + slice.right + slice.top + slice.bottom > 0 ? Mode::Sliced : Mode::Simple;
}

void Sprite::Configure(const Attributes& attributes) {
    // The atlas is read first, because the picture is then looked up in it.
    attributes.Read("atlas", atlas);
    if (!atlas.empty()) ContentNames::Atlas(atlas, attributes.Place("atlas"));
    const std::string image = attributes.Get<std::string>("image");
    if (!image.empty()) ContentNames::Picture(image, attributes.Place("image"), atlas);
    // Comes before the node's own attributes, so that a size given there replaces the native one.
    ShowAtNativeSize(image);
    Node::Configure(attributes);
    attributes.Read("mode", mode);
    attributes.Read("fill", fill);
    attributes.Read("fillDirection", fillDirection);
    attributes.Read("flip", flip);

    const auto colors = attributes.Get<std::vector<Color>>("gradient");
    // A single colour serves as both ends; of more than two, only the first and the last count.
    if (!colors.empty()) gradient = {colors.front(), colors.back()};
}

void Sprite::Draw(DrawList& list, const Affine& toScreen, Color tint) const {
    const Rect box = Box();
    if (!frame || box.IsEmpty() || !list.Shows(toScreen.Apply(box))) return;

    Painter painter{list, *frame, box, toScreen, tint, tint};
    // The mirror is applied first, in the box's own space, and then the way to the screen.
    if (flip != Flip::None) painter.toScreen = toScreen * Mirror(flip, box);
    if (gradient) painter.top = tint * gradient->top, painter.bottom = tint * gradient->bottom;

    switch (EffectiveMode()) {
    case Mode::Sliced: return list.AddMosaic([&] { painter.Sliced(); });
    case Mode::Tiled: return list.AddMosaic([&] { painter.Tiled(); });
    case Mode::Filled: return painter.Filled(Clamp01(fill), fillDirection);
    // Computed after the flip, because it reads `painter.toScreen`. The other modes cut, repeat or
    // slice the picture, so its core would not lie where `Stretched` puts it.
    default: painter.hides = CoreOnScreen(painter); return painter.Whole();
    }
}

} // namespace engine
