/*
 * Checks how quads are gathered into batches, how covered parts are cut away, and what the
 * renderer finally paints. The first tests look only at a DrawList's batches and vertices and draw
 * nothing. Those on the Rendering fixture begin a frame, add quads to its list and read colours
 * back from the captured picture. Quads are placed in units from the screen's centre with y up,
 * while the captured picture is read in pixels from its top left corner with y down.
 */
#include "engine/render/Renderer.h"
#include "support/TestSupport.h"

#include <set>

using namespace engine;

namespace {

// Corners go from the bottom left to the top left, top right and bottom right, so numbers 1 and 2
// are the top edge. The default uv has v at 1 below and 0 above, which puts a picture's first row
// at the top.
Quad QuadOver(Rect area, Color color = Color::White, Rect uv = {{0, 1}, {1, 0}}, const Affine& place = {}) {
    const auto corner = [&](Vec2 x, Vec2 y, Vec2 u, Vec2 v) {
        return Vertex{place.Apply(Vec2{x.x, y.y}), {u.x, v.y}, color};
    };
    return {corner(area.min, area.min, uv.min, uv.min), corner(area.min, area.max, uv.min, uv.max),
            corner(area.max, area.max, uv.max, uv.max), corner(area.max, area.min, uv.max, uv.min)};
}

// Reaches 20 units from its centre to each side, so two of these overlap when their centres are
// less than 40 apart in both directions.
Quad Square(float x, float y) {
    return QuadOver(Rect::Around({x, y}, {40, 40}));
}

// The pixel is written as alpha, red, green and blue, from the highest byte down.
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
    // Each caption lies over its own button and touches no other, so the later buttons can join
    // the first batch, painted before every caption, without changing the picture.
    for (const float x : {-200, 0, 200}) {
        list.AddQuad(&button, Blend::Normal, Square(x, 0));
        list.AddQuad(&caption, Blend::Normal, Square(x, 0));
    }
    EXPECT_THAT(TexturesOf(list), testing::ElementsAre(&button, &caption));

    // Covers 10 units past the centre caption's middle and so overlaps it. Moved into the first
    // batch it would end up under that caption, so it needs a batch of its own.
    list.AddQuad(&button, Blend::Normal, Square(10, 10));
    EXPECT_THAT(TexturesOf(list), testing::ElementsAre(&button, &caption, &button));

    // Touches nothing, but another blend cannot share a batch. Nor can the clipped quad after it,
    // which makes five.
    list.AddQuad(&button, Blend::Additive, Square(0, 300));
    list.SetClip(Rect::Around({0, -300}, {10, 10}));
    list.AddQuad(&button, Blend::Normal, Square(0, -300));
    EXPECT_EQ(list.Batches().size(), 5);
}

TEST(DrawList, DropsWhatCannotBeSeen) {
    DrawList list;
    list.AddQuad(nullptr, Blend::Normal, Square(400, 0));
    // Every comparison with NaN is false, so a check written as "outside if beyond the edge" would
    // let this one through.
    list.AddQuad(nullptr, Blend::Normal, Square(NAN, 0));
    list.AddQuad(nullptr, Blend::Normal, QuadOver({{0, 0}, {9, 9}}, Color::Clear));
    list.SetClip(Rect{{100, 100}, {200, 200}});
    list.AddQuad(nullptr, Blend::Normal, Square(0, 0));
    EXPECT_THAT(list.Batches(), testing::IsEmpty());
}

// Takes at least one vertex, since the bounds start as a point at the first.
Rect BoundsOf(std::span<const DrawList::PackedVertex> quad) {
    Rect bounds{quad[0].position, quad[0].position};
    for (const auto& vertex : quad) bounds = bounds.Union({vertex.position, vertex.position});
    return bounds;
}

TEST(DrawList, OpaqueQuadsHideWhatLiesUnderThemAndNothingElse) {
    // Cells are 16 units from the screen's corner, so the opaque square of 200 wholly covers those from -96 to 96.
    const Rect lid{{-100, -100}, {100, 100}};
    struct Case {
        const char* name;
        Rect under;
        std::optional<Rect> clip;
        float lidAlpha;
        std::vector<Rect> left; ///< What is painted of `under`, in pieces.
    };
    // Cell lines start at the screen's corner, at -320 across and -568 up. The lid's edges at 100
    // therefore hide whole cells out to 96 in x but only to 88 in y, and that is where the
    // expected pieces are cut.
    const Case cases[] = {
        {"wholly under", {{-50, -50}, {50, 50}}, {}, 1, {}},
        {"half under", {{0, -50}, {200, 50}}, {}, 1, {{{96, -50}, {200, 50}}}},
        {"sticking out below", {{-50, -150}, {50, 50}}, {}, 1, {{{-50, -150}, {50, -88}}}},
        // Cut rows are cut at the first and last cell that shows, so this keeps its middle.
        {"sticking out on both sides", {{-150, -50}, {150, 50}}, {}, 1, {{{-150, -50}, {150, 50}}}},
        {"round the corner", {{-50, -50}, {150, 150}}, {}, 1, {{{96, -50}, {150, 88}}, {{-50, 88}, {150, 150}}}},
        {"under a translucent lid", {{-50, -50}, {50, 50}}, {}, 0.5f, {{{-50, -50}, {50, 50}}}},
        {"under a lid that is clipped to its left half",
         {{-50, -50}, {50, 50}},
         Rect{{-100, -100}, {0, 100}},
         1,
         {{{0, -50}, {50, 50}}}},
    };
    for (const Case& c : cases) {
        Texture under = Plain(0), top = Plain(0);
        DrawList list;
        list.AddQuad(&under, Blend::Normal, QuadOver(c.under));
        list.SetClip(c.clip);
        // The lid is opaque by its blend in all cases, so the translucent one shows that the
        // colour's alpha counts as well.
        list.AddQuad(&top, Blend::Opaque, QuadOver(lid, Color::White.WithAlpha(c.lidAlpha)));
        list.SetClip(std::nullopt);
        list.AddQuad(&under, Blend::Normal, QuadOver({{-10, -10}, {10, 10}})); // Painted later, so it shows.
        // Comes after all quads are added, as what is hidden depends on what is painted later.
        list.HideCovered();

        std::vector<Rect> painted;
        for (const DrawList::Batch& batch : list.Batches())
            for (std::size_t i = 0; i < batch.vertices.size(); i += 4)
                if (batch.texture == &under) painted.push_back(BoundsOf(std::span(batch.vertices).subspan(i, 4)));
        std::vector<Rect> expected = c.left;
        // The pieces are compared in painting order, and the small square over the lid comes last.
        expected.push_back({{-10, -10}, {10, 10}});
        EXPECT_EQ(painted, expected) << c.name;
    }
}

TEST(DrawList, ACutQuadKeepsItsPictureAndColoursInPlace) {
    Texture page = Plain(0), top = Plain(0);
    DrawList list;
    // The lid hides this up to x = 96, so the cut lies 96 of 200 along the quad and u there must
    // be 0.48. A piece that began again at 0 would squeeze the picture.
    Quad quad = QuadOver({{0, -50}, {200, 50}}, Color::White, {{0, 1}, {1, 0}});
    quad[1].color = quad[2].color = Color::Black; // Dark at the top, as a gradient.
    list.AddQuad(&page, Blend::Normal, quad);
    list.AddQuad(&top, Blend::Opaque, QuadOver({{-100, -100}, {100, 100}}));
    list.HideCovered();

    const auto& cut = list.Batches()[0].vertices;
    ASSERT_EQ(cut.size(), 4);
    EXPECT_FLOAT_EQ(cut[0].position.x, 96);
    EXPECT_NEAR(cut[0].uv.x, 0.48f, 1e-5f);
    EXPECT_NEAR(cut[2].uv.x, 1, 1e-5f);
    // The piece keeps the quad's full height, so its lower corners stay white and its upper ones
    // black.
    EXPECT_EQ(cut[0].color[0], 255);
    EXPECT_EQ(cut[1].color[0], 0);
}

class Rendering : public testing::Test {
protected:
    /// The colours found in a block of the picture.
    std::set<std::uint32_t> ColorsIn(PixelRect area) { return ColorsIn(renderer, area); }
    // Ends the frame itself, so callers only begin one and fill it; they may ask about several
    // areas of the same frame. Alpha is left out of the colours.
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
    // One pixel to a unit, so sizes in the tests below hold for both.
    Renderer renderer{640, 1136, kScreen.Size()};
};

TEST_F(Rendering, ColoursAboveOneBrighten) {
    Texture ink = Plain(0xff2a1b3d);
    // Doubling turns 2a, 1b and 3d into 54, 36 and 7a. Twelve times even the smallest, 27, is 324,
    // past 255, so every channel stops at white. A colour cut off at one before multiplying would
    // fail both.
    for (const auto& [brightness, expected] : {std::pair{1.0f, 0x2a1b3du}, {2, 0x54367a}, {12, 0xffffff}}) {
        renderer.BeginFrame().AddQuad(&ink, Blend::Normal, QuadOver(kScreen, Color::White * brightness));
        EXPECT_THAT(ColorsIn({300, 500, 4, 4}), testing::ElementsAre(expected)) << brightness;
    }
}

TEST_F(Rendering, TranslucentNeighboursShowNoSeamsOrDiagonals) {
    Texture page = Plain(0xffffffff, 2048);
    // A slice far smaller than one pixel of the page, so that many screen pixels share almost the
    // same uv.
    const Rect thinSlice{{0.5f, 0.5001f}, {0.5001f, 0.5f}};
    for (const float degrees : {0, 17, 45, 180}) {
        for (const Rect uv : {Rect{{0, 1}, {1, 0}}, thinSlice}) {
            DrawList& list = renderer.BeginFrame();
            // The inner edges lie between whole pixels, and the outer ones reach 900 and 1400
            // units. The screen's half diagonal is about 652, so the six quads cover it at each
            // angle.
            for (const float y : {-1400.0f, 0.0f})
                for (const auto& [left, right] : {std::pair{-900.0f, -33.3f}, {-33.3f, 10.6f}, {10.6f, 900}})
                    list.AddQuad(&page, Blend::Normal,
                                 QuadOver({{left, y}, {right, y + 1400}}, Color::White.WithAlpha(0.5f), uv,
                                          Affine::From({0.3f, 0.4f}, degrees, {1, 1})));
            const std::set<std::uint32_t> colors = ColorsIn({0, 0, 640, 1136});
            // Painted once, half-transparent white gives about 0x90 everywhere. A gap between
            // neighbours would be darker and an overlap brighter, so both ends of the ordered set
            // are checked.
            EXPECT_NEAR(*colors.begin() & 0xff, 0x90, 3) << degrees << " " << uv.Width();
            EXPECT_NEAR(*colors.rbegin() & 0xff, 0x90, 3) << degrees << " " << uv.Width();
        }
    }
}

TEST_F(Rendering, WhatAnOpaqueQuadHidesIsLeftOutWithoutChangingThePicture) {
    // A board of little squares, so that a misplaced cut would show.
    std::vector<std::uint32_t> squares(64 * 64);
    // Squares of 8 pixels, alternately solid and half see-through. A row adds 8 to i / 8, which
    // leaves its parity alone, so the column's square and the row's square decide the colour.
    for (int i = 0; i < 64 * 64; ++i) squares[i] = (i / 8 + i / 64 / 8) % 2 ? 0xffd04020 : 0x8020a0f0;
    Texture board{64, 64, squares}, lid = Plain(0xff336699);
    std::vector<std::uint32_t> pictures[2];
    std::size_t painted[2] = {};
    // The lid's pixels are solid, so both blends must give the same picture, but only the opaque
    // one allows what lies under it to be left out.
    for (const Blend lidBlend : {Blend::Normal, Blend::Opaque}) {
        DrawList& list = renderer.BeginFrame();
        Quad gradient = QuadOver({{-300, -400}, {250, 300}});
        gradient[1].color = gradient[2].color = Color::Red.WithAlpha(0.8f);
        list.AddQuad(&board, Blend::Normal, gradient);
        list.AddQuad(&board, Blend::Normal,
                     QuadOver({{-50, -50}, {350, 120}}, Color::White, {{0, 1}, {1, 0}}, Affine::From({}, 33, {1, 1})));
        // The only additive quad, so counting those tells whether it was dropped. It lies well
        // inside the lid below.
        list.AddQuad(&board, Blend::Additive, QuadOver({{-130, -130}, {-20, 90}}));
        list.AddQuad(&lid, lidBlend, QuadOver({{-200, -250}, {150, 200}}));
        // Scattered tiles, and a ragged edge that leaves the gradient's rows open to many different widths: all that
        // stays open must still be painted.
        for (int i = 0; i < 40; ++i) {
            // Scattered by remainders rather than at random, so that both passes and every run
            // paint the same tiles.
            const Vec2 corner{float(i * 137 % 520 - 300), float(i * 211 % 680 - 420)};
            list.AddQuad(&lid, lidBlend, QuadOver({corner, corner + Vec2(20 + i % 3 * 20, 18 + i % 4 * 15)}));
        }
        for (int i = 0; i < 20; ++i) {
            const float y = -400 + i * 34.0f;
            // Twenty bands of 34 units, whose right edges wander between -280 and -191 and so
            // cover the gradient's left side to a different depth in each.
            list.AddQuad(&lid, lidBlend, QuadOver({{-310, y}, {-280 + i * 37 % 90, y + 34}}));
        }
        list.AddQuad(&board, Blend::Normal, QuadOver({{-40, -40}, {40, 40}}, Color::White.WithAlpha(0.5f)));
        renderer.EndFrame();
        pictures[lidBlend == Blend::Opaque] = renderer.Capture().Pixels();
        // Read after EndFrame, when the hidden quads have been taken out of the list.
        for (const DrawList::Batch& batch : list.Batches())
            if (batch.blend == Blend::Additive) painted[lidBlend == Blend::Opaque] += batch.vertices.size() / 4;
    }
    EXPECT_EQ(painted[0], 1);
    EXPECT_EQ(painted[1], 0) << "the additive square lies wholly under the lid";
    ASSERT_EQ(pictures[0].size(), pictures[1].size());
    int worst = 0;
    for (std::size_t i = 0; i < pictures[0].size(); ++i)
        for (int shift = 0; shift < 24; shift += 8)
            worst =
                std::max(worst, std::abs(int(pictures[0][i] >> shift & 0xff) - int(pictures[1][i] >> shift & 0xff)));
    // Cut quads may round a colour differently by one step in a channel; a misplaced cut on the
    // board would differ by far more.
    EXPECT_LE(worst, 1);
}

TEST_F(Rendering, ClipsWithYUp) {
    DrawList& list = renderer.BeginFrame();
    // The upper right quarter of the screen, as y goes up from the centre.
    list.SetClip(Rect{{0, 0}, {320, 568}});
    list.AddQuad(nullptr, Blend::Normal, QuadOver(kScreen, Color::Red));
    // Pixel rows count from the top, so the same quarter is the right half of rows 0 to 567.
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
    // Written after the page has been drawn once, so the renderer has to notice the change and not
    // paint the red it already holds.
    kept.Write({0, 0, 1, 1}, &green, 1);
    renderer.BeginFrame().AddQuad(&kept, Blend::Normal, QuadOver(kScreen));
    EXPECT_THAT(ColorsIn({9, 9, 1, 1}), testing::ElementsAre(0x00ff00));
    // Being left out of a frame does not unload a page; that waits for ReleaseUnusedPages, which
    // keeps the one that the last frame used.
    EXPECT_EQ(renderer.LoadedPages(), 2);
    renderer.ReleaseUnusedPages();
    EXPECT_EQ(renderer.LoadedPages(), 1);
}

TEST_F(Rendering, DrawsInkWhiteAsFarAsItCoversAndFollowsWhatIsWritten) {
    // One byte to a pixel, which says how much of it the ink covers: none of the first and all of
    // the second.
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
    // Covers half of the first pixel, so white over red leaves red at ff and brings green and blue
    // to 80.
    ink.Write({0, 0, 1, 1}, &half, 1);
    paint(renderer);
    EXPECT_THAT(ColorsIn({100, 500, 4, 4}), testing::ElementsAre(0xff8080));

    // A second renderer has seen none of the writes as they happened, so the texture itself must
    // hold them.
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
        // The page is named before its file exists; the painter saves to that path on the next
        // line, and the page is first read when it is drawn.
        pages.emplace_back(folder.Path() / fmt::format("{}.png", index));
        painter.SaveScreenshot(pages.back().Path());
    }
    folder.Write("broken.png", "not a picture");
    pages.emplace_back(folder.Path() / "broken.png");

    const float width = kScreen.Width() / static_cast<float>(pages.size());
    const auto paintAll = [&] {
        DrawList& list = renderer.BeginFrame();
        // The addresses are taken once the vector has stopped growing, since growth would move the
        // pages.
        for (std::size_t index = 0; index < pages.size(); ++index) {
            const float left = kScreen.min.x + width * index;
            list.AddQuad(&pages[index], Blend::Normal, QuadOver({{left, -100}, {left + width, 100}}));
        }
    };
    // The second frame finds the pages already read. It must look the same, and the broken file
    // must not be reported again.
    for (int frame = 0; frame < 2; ++frame) {
        paintAll();
        for (std::size_t index = 0; index < colors.size(); ++index)
            EXPECT_THAT(ColorsIn({static_cast<int>(width * index) + 10, 560, 4, 4}),
                        testing::ElementsAre(colors[index]))
                << "page " << index << ", frame " << frame;
    }
    // Exactly one fault after two frames, for the one file that is no picture.
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("broken.png")));
}

TEST(Renderer, LetterboxesAWideTarget) {
    // The height allows a scale of 0.5, which makes the picture 320 pixels wide and leaves a bar
    // of (1000 - 320) / 2 = 340 on each side. Pixel 340 is therefore the left edge at -320, and
    // pixel 660 the right edge at 320.
    const Renderer renderer(1000, 568, {640, 1136});
    EXPECT_EQ(renderer.ToScreen({340, 0}), Vec2(-320, 568));
    EXPECT_EQ(renderer.ToScreen({660, 568}), Vec2(320, -568));
}

} // namespace
