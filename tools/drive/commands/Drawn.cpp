// What nodes paint, pixel by pixel: where a picture is one of several layers, only the picture itself tells where its
// shapes lie.

#include "Command.h"
#include "Player.h"
#include "Sight.h"
#include "engine/render/Renderer.h"

namespace drive {
namespace {

/// Pixels to a unit of the screen: an outline is several wide.
constexpr float kPixelsPerUnit = 0.5f;
/// A channel that changes less than this is taken for the rounding of what lies under the node.
constexpr int kLeastChange = 24;

Renderer& Canvas(Vec2 pixels) {
    static Renderer renderer(static_cast<int>(pixels.x), static_cast<int>(pixels.y), Screen::Bounds().Size());
    return renderer;
}

/// The screen as it is drawn now, with the given nodes left out.
std::vector<std::uint32_t> DrawWithout(std::initializer_list<Node*> hidden, Vec2& pixels) {
    pixels = Screen::Bounds().Size() * kPixelsPerUnit;
    Renderer& renderer = Canvas(pixels);
    std::vector<float> alphas;
    for (Node* node : hidden) alphas.push_back(std::exchange(node->color.a, 0.0f));
    Application::Draw(renderer.BeginFrame());
    renderer.EndFrame();
    auto alpha = alphas.begin();
    for (Node* node : hidden) node->color.a = *alpha++;
    return renderer.Capture().Pixels();
}

bool Differs(std::uint32_t one, std::uint32_t other) {
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>((one >> shift) & 0xff) - static_cast<int>((other >> shift) & 0xff)) >=
            kLeastChange)
            return true;
    return false;
}

/// The pixels that a node changes, from what the screen shows without it and what it shows with it alone.
struct Painted {
    int width = 0, height = 0;
    std::vector<bool> pixels;
    std::optional<PixelRect> box;

    bool At(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && pixels[y * width + x]; }
};

Painted Compare(const std::vector<std::uint32_t>& without, const std::vector<std::uint32_t>& with, Vec2 size) {
    Painted painted{static_cast<int>(size.x), static_cast<int>(size.y), std::vector<bool>(with.size())};
    int left = painted.width, top = painted.height, right = -1, bottom = -1;
    for (int y = 0; y < painted.height; ++y)
        for (int x = 0; x < painted.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y * painted.width + x);
            if (!Differs(without[at], with[at])) continue;
            painted.pixels[at] = true;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    if (right >= left) painted.box = PixelRect{left, top, right + 1 - left, bottom + 1 - top};
    return painted;
}

std::string InUnits(const std::optional<PixelRect>& box) {
    if (!box) return "nothing";
    const Vec2 centre = Screen::Bounds().Size() * kPixelsPerUnit / 2;
    const auto unit = [&](int x, int y) { return (Vec2(x, -y) - Vec2(centre.x, -centre.y)) / kPixelsPerUnit; };
    const Vec2 from = unit(box->x, box->y + box->height), to = unit(box->x + box->width, box->y);
    return fmt::format("{:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y);
}

/// Fails where the pixels that one node paints come within `units` of those that the other paints; nodes under and
/// over them, as a picture behind a name, count as neither.
void ExpectDrawnApart(const Arguments& a) {
    const Ref<Node> one = ShownNode(a[0]), other = ShownNode(a[1]);
    const float units = a.size() > 2 ? ToNumber(a[2]) : 0;
    Vec2 size;
    const std::vector<std::uint32_t> neither = DrawWithout({&*one, &*other}, size);
    const Painted first = Compare(neither, DrawWithout({&*other}, size), size);
    const Painted second = Compare(neither, DrawWithout({&*one}, size), size);
    // Those of earlier screens would otherwise stay for the rest of the script.
    Canvas(size).ReleaseUnusedPages();
    if (!first.box || !second.box)
        throw Failure(fmt::format("{} paints {} and {} paints {}", one->Path(), InUnits(first.box), other->Path(),
                                  InUnits(second.box)));

    // The places where they come too close, each a run of columns of its own.
    const int reach = static_cast<int>(std::ceil(units * kPixelsPerUnit));
    std::vector<PixelRect> places;
    const PixelRect& box = *first.box;
    for (int x = box.x; x < box.x + box.width; ++x)
        for (int y = box.y; y < box.y + box.height; ++y) {
            if (!first.At(x, y)) continue;
            bool close = false;
            for (int dy = -reach; dy <= reach && !close; ++dy)
                for (int dx = -reach; dx <= reach && !close; ++dx) close = second.At(x + dx, y + dy);
            if (!close) continue;
            if (places.empty() || x > places.back().x + places.back().width + reach) places.push_back({x, y, 1, 1});
            PixelRect& place = places.back();
            const int top = std::min(place.y, y), bottom = std::max(place.y + place.height, y + 1);
            place = {place.x, top, x + 1 - place.x, bottom - top};
        }
    if (places.empty()) return;
    std::string where;
    for (const PixelRect& place : places) where += (where.empty() ? "" : ", ") + InUnits(place);
    throw Failure(fmt::format("{}, painted over {}, comes within {} of {}, painted over {}, at {}", one->Path(),
                              InUnits(first.box), a.size() > 2 ? a[2] : "0", other->Path(), InUnits(second.box),
                              where));
}

const CommandSet commands{
    {"expect drawn apart NODE OTHER [UNITS]", Runs::InGame, ExpectDrawnApart,
     "the pixels that the two nodes paint, each with all inside it, lie so far apart at least"},
};

} // namespace
} // namespace drive
