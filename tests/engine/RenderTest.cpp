#include "engine/render/Renderer.h"
#include "support/TestSupport.h"

#include <set>

using namespace engine;

namespace {

Quad QuadOver(Rect area, Color color = Color::White, Rect uv = {{0, 1}, {1, 0}}, const Affine& place = {}) {
    const auto corner = [&](Vec2 x, Vec2 y, Vec2 u, Vec2 v) {
        return Vertex{place.Apply(Vec2{x.x, y.y}), {u.x, v.y}, color};
    };
    return {corner(area.min, area.min, uv.min, uv.min), corner(area.min, area.max, uv.min, uv.max),
            corner(area.max, area.max, uv.max, uv.max), corner(area.max, area.min, uv.max, uv.min)};
}

Quad Square(float x, float y) {
    return QuadOver(Rect::Around({x, y}, {40, 40}));
}

Texture Plain(std::uint32_t pixel, int size = 8) {
    return {size, size, std::vector(static_cast<std::size_t>(size) * size, pixel)};
}

std::vector<Texture*> TexturesOf(const DrawList& list) {
    std::vector<Texture*> textures;
    for (const DrawList::Batch& batch : list.Batches()) textures.push_back(batch.texture);
    return textures;
}

TEST(DrawList, MergesQuadsOnlyWhereThePictureStaysTheSame) {
    Texture button = Plain(0), caption = Plain(0);
    DrawList list;
    for (const float x : {-200, 0, 200}) {
        list.AddQuad(&button, Blend::Normal, Square(x, 0));
        list.AddQuad(&caption, Blend::Normal, Square(x, 0));
    }
    EXPECT_THAT(TexturesOf(list), testing::ElementsAre(&button, &caption));

    list.AddQuad(&button, Blend::Normal, Square(10, 10));
    EXPECT_THAT(TexturesOf(list), testing::ElementsAre(&button, &caption, &button));

    list.AddQuad(&button, Blend::Additive, Square(0, 300));
    list.SetClip(Rect::Around({0, -300}, {10, 10}));
    list.AddQuad(&button, Blend::Normal, Square(0, -300));
    EXPECT_EQ(list.Batches().size(), 5);
}

TEST(DrawList, DropsWhatCannotBeSeen) {
    DrawList list;
    list.AddQuad(nullptr, Blend::Normal, Square(400, 0));
    list.AddQuad(nullptr, Blend::Normal, Square(NAN, 0));
    list.AddQuad(nullptr, Blend::Normal, QuadOver({{0, 0}, {9, 9}}, Color::Clear));
    list.SetClip(Rect{{100, 100}, {200, 200}});
    list.AddQuad(nullptr, Blend::Normal, Square(0, 0));
    EXPECT_THAT(list.Batches(), testing::IsEmpty());
}

class Rendering : public testing::Test {
protected:
    /// The colours found in a block of the picture.
    std::set<std::uint32_t> ColorsIn(PixelRect area) { return ColorsIn(renderer, area); }
    static std::set<std::uint32_t> ColorsIn(Renderer& renderer, PixelRect area) {
        renderer.EndFrame();
        const Texture picture = renderer.Capture();
        std::set<std::uint32_t> colors;
        for (int y = area.y; y < area.y + area.height; ++y)
            for (int x = area.x; x < area.x + area.width; ++x)
                colors.insert(picture.Pixels()[y * picture.Width() + x] & 0xffffff);
        return colors;
    }

    static constexpr Rect kScreen = Rect::Around({}, {640, 1136});
    Renderer renderer{640, 1136, kScreen.Size()};
};

TEST_F(Rendering, ColoursAboveOneBrighten) {
    Texture ink = Plain(0xff2a1b3d);
    for (const auto& [brightness, expected] : {std::pair{1.0f, 0x2a1b3du}, {2, 0x54367a}, {12, 0xffffff}}) {
        renderer.BeginFrame().AddQuad(&ink, Blend::Normal, QuadOver(kScreen, Color::White * brightness));
        EXPECT_THAT(ColorsIn({300, 500, 4, 4}), testing::ElementsAre(expected)) << brightness;
    }
}

TEST_F(Rendering, TranslucentNeighboursShowNoSeamsOrDiagonals) {
    Texture page = Plain(0xffffffff, 2048);
    const Rect thinSlice{{0.5f, 0.5001f}, {0.5001f, 0.5f}};
    for (const float degrees : {0, 17, 45, 180}) {
        for (const Rect uv : {Rect{{0, 1}, {1, 0}}, thinSlice}) {
            DrawList& list = renderer.BeginFrame();
            for (const float y : {-1400.0f, 0.0f})
                for (const auto& [left, right] : {std::pair{-900.0f, -33.3f}, {-33.3f, 10.6f}, {10.6f, 900}})
                    list.AddQuad(&page, Blend::Normal,
                                 QuadOver({{left, y}, {right, y + 1400}}, Color::White.WithAlpha(0.5f), uv,
                                          Affine::From({0.3f, 0.4f}, degrees, {1, 1})));
            const std::set<std::uint32_t> colors = ColorsIn({0, 0, 640, 1136});
            EXPECT_NEAR(*colors.begin() & 0xff, 0x90, 3) << degrees << " " << uv.Width();
            EXPECT_NEAR(*colors.rbegin() & 0xff, 0x90, 3) << degrees << " " << uv.Width();
        }
    }
}

TEST_F(Rendering, ClipsWithYUp) {
    DrawList& list = renderer.BeginFrame();
    list.SetClip(Rect{{0, 0}, {320, 568}});
    list.AddQuad(nullptr, Blend::Normal, QuadOver(kScreen, Color::Red));
    EXPECT_THAT(ColorsIn({320, 0, 320, 568}), testing::ElementsAre(0xff0000));
    EXPECT_FALSE(ColorsIn({0, 568, 640, 568}).contains(0xff0000));
}

TEST_F(Rendering, FollowsChangedPixelsAndLetsGoOfUnusedPages) {
    Texture kept = Plain(0xffff0000, 1), dropped = Plain(0xffff0000, 1);
    DrawList& list = renderer.BeginFrame();
    list.AddQuad(&dropped, Blend::Normal, QuadOver(kScreen));
    list.AddQuad(&kept, Blend::Normal, QuadOver(kScreen));
    renderer.EndFrame();

    const std::uint32_t green = 0xff00ff00;
    kept.Write({0, 0, 1, 1}, &green, 1);
    renderer.BeginFrame().AddQuad(&kept, Blend::Normal, QuadOver(kScreen));
    EXPECT_THAT(ColorsIn({9, 9, 1, 1}), testing::ElementsAre(0x00ff00));
    EXPECT_EQ(renderer.LoadedPages(), 2);
    renderer.ReleaseUnusedPages();
    EXPECT_EQ(renderer.LoadedPages(), 1);
}

TEST_F(Rendering, DrawsInkWhiteAsFarAsItCoversAndFollowsWhatIsWritten) {
    Texture ink(2, 1, std::vector<std::uint8_t>{0, 255});
    const auto paint = [&](Renderer& target) {
        DrawList& list = target.BeginFrame();
        list.AddQuad(nullptr, Blend::Normal, QuadOver(kScreen, Color::Red));
        // Each half of the screen shows the middle of one pixel.
        list.AddQuad(&ink, Blend::Normal,
                     QuadOver({{-320, -568}, {0, 568}}, Color::White, {{0.25f, 0.5f}, {0.25f, 0.5f}}));
        list.AddQuad(&ink, Blend::Normal,
                     QuadOver({{0, -568}, {320, 568}}, Color::White, {{0.75f, 0.5f}, {0.75f, 0.5f}}));
    };
    paint(renderer);
    EXPECT_THAT(ColorsIn({100, 500, 4, 4}), testing::ElementsAre(0xff0000));
    EXPECT_THAT(ColorsIn({500, 500, 4, 4}), testing::ElementsAre(0xffffff));

    const std::uint8_t half = 0x80;
    ink.Write({0, 0, 1, 1}, &half, 1);
    paint(renderer);
    EXPECT_THAT(ColorsIn({100, 500, 4, 4}), testing::ElementsAre(0xff8080));

    Renderer another{640, 1136, kScreen.Size()};
    paint(another);
    EXPECT_THAT(ColorsIn(another, {100, 500, 4, 4}), testing::ElementsAre(0xff8080)) << "all that was written is kept";
}

TEST_F(Rendering, ReadsTheNewPagesOfAFrameTogetherEachIntoItsOwnPlace) {
    // Six pages of their own colours in files, and one file that is no picture.
    TemporaryFolder folder;
    std::vector<Texture> pages;
    const std::vector<std::uint32_t> colors{0xe03020, 0x20e030, 0x3020e0, 0xe0e020, 0x20e0e0, 0xe020e0};
    for (std::size_t index = 0; index < colors.size(); ++index) {
        Renderer painter{4, 4, {4, 4}};
        Texture ink = Plain(0xff000000 | colors[index]);
        painter.BeginFrame().AddQuad(&ink, Blend::Normal, QuadOver(Rect::Around({}, {4, 4})));
        painter.EndFrame();
        pages.emplace_back(folder.Path() / fmt::format("{}.png", index));
        painter.SaveScreenshot(pages.back().Path());
    }
    folder.Write("broken.png", "not a picture");
    pages.emplace_back(folder.Path() / "broken.png");

    const float width = kScreen.Width() / static_cast<float>(pages.size());
    const auto paintAll = [&] {
        DrawList& list = renderer.BeginFrame();
        for (std::size_t index = 0; index < pages.size(); ++index) {
            const float left = kScreen.min.x + width * index;
            list.AddQuad(&pages[index], Blend::Normal, QuadOver({{left, -100}, {left + width, 100}}));
        }
    };
    for (int frame = 0; frame < 2; ++frame) {
        paintAll();
        for (std::size_t index = 0; index < colors.size(); ++index)
            EXPECT_THAT(ColorsIn({static_cast<int>(width * index) + 10, 560, 4, 4}),
                        testing::ElementsAre(colors[index]))
                << "page " << index << ", frame " << frame;
    }
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("broken.png")));
}

TEST(Renderer, LetterboxesAWideTarget) {
    const Renderer renderer(1000, 568, {640, 1136});
    EXPECT_EQ(renderer.ToScreen({340, 0}), Vec2(-320, 568));
    EXPECT_EQ(renderer.ToScreen({660, 568}), Vec2(320, -568));
}

} // namespace
