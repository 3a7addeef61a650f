/*
 * Checks how page images are shrunk, and when a cache with a byte budget reads, keeps and drops
 * them. The tests write plain PNG files, ask the cache for their pages and advance its frames by
 * hand, so ages are exact and no clock is involved. Asking for a page marks it as seen in the
 * current frame, and reads it if the cache lacks it; that is why later requests, together with the
 * counts of pages and reads, tell which page had gone.
 */
#include "engine/render/PageCache.h"
#include "engine/core/BakedDigest.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shrink.h"
#include "engine/render/Texture.h"
#include "support/TestSupport.h"

#include <SDL_image.h>

using namespace engine;

namespace {

// Times are counted in frames, 60 to the second, so a turn is 480 frames.
constexpr int kSecond = 60;
constexpr int kTurn = 8 * kSecond;

// Pixels are written as 0xAARRGGBB. The first row sets the width, so there must be at least one
// row and none may be longer. Each row is found by the pitch, which may be more than the width
// times four.
SdlPtr<SDL_Surface> ImageOfRows(std::vector<std::vector<std::uint32_t>> rows) {
    const int width = static_cast<int>(rows.front().size()), height = static_cast<int>(rows.size());
    SdlPtr<SDL_Surface> image(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < height; ++y)
        std::ranges::copy(
            rows[y], reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(image->pixels) + y * image->pitch));
    return image;
}

// The pixels are copied, so the image may be a temporary that is gone after the call.
std::vector<std::uint32_t> RowOf(const SDL_Surface& image, int y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(image.pixels) + y * image.pitch);
    return {row, row + image.w};
}

/// Each channel within one of the expected.
MATCHER_P(NearlyPixels, expected, "") {
    if (arg.size() != expected.size()) return false;
    for (std::size_t i = 0; i < arg.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            if (std::abs(int(arg[i] >> shift & 0xff) - int(expected[i] >> shift & 0xff)) > 1) return false;
    return true;
}

TEST(Shrink, AveragesTheAreaThatEachPixelCovers) {
    // Going from four to three, each new pixel covers 4/3 old ones. The first takes one whole
    // pixel and a third of the next, which is 3/4 and 1/4 of its area, so a blue of 0xff comes in
    // as 0x40.
    struct Case {
        std::vector<std::uint32_t> row;
        int width;
        std::vector<std::uint32_t> expected;
    };
    const Case cases[] = {
        // Four into three: a quarter of the neighbour comes in at each side, half of each at the middle.
        {{0xff000000, 0xff0000ff, 0xff00ff00, 0xffff0000}, 3, {0xff000040, 0xff008080, 0xffbf4000}},
        {{0xff102030, 0xff506070}, 1, {0xff304050}},
        // Straight alpha, as the card filters it: the colour bled into clear pixels stays.
        {{0x00ff8000, 0xffff8000}, 1, {0x80ff8000}},
        {{0x00000000, 0x00000000, 0xff204060}, 3, {0x00000000, 0x00000000, 0xff204060}},
    };
    for (const Case& test : cases) {
        const SdlPtr<SDL_Surface> shrunk = Shrink(*ImageOfRows({test.row}), test.width, 1);
        EXPECT_THAT(RowOf(*shrunk, 0), NearlyPixels(test.expected)) << test.width;
    }
}

TEST(Shrink, KeepsAPlainImagePlainInBothDirections) {
    const std::uint32_t ink = 0xc8123456;
    // Neither 29 to 23 nor 13 to 5 divides evenly, so the weights differ from pixel to pixel. They
    // must still add up to a whole, or the plain colour would come out slightly changed.
    const SdlPtr<SDL_Surface> shrunk = Shrink(*ImageOfRows(std::vector(13, std::vector(29, ink))), 23, 5);
    ASSERT_EQ(shrunk->w, 23);
    ASSERT_EQ(shrunk->h, 5);
    for (int y = 0; y < shrunk->h; ++y) EXPECT_THAT(RowOf(*shrunk, y), testing::Each(ink)) << y;

    // Each new row covers one and a half old ones: a whole black row and half of the white one,
    // which gives a third of 0xff, 0x55.
    const SdlPtr<SDL_Surface> stripes = Shrink(*ImageOfRows({{0xff000000}, {0xffffffff}, {0xff000000}}), 1, 2);
    EXPECT_THAT(RowOf(*stripes, 0), NearlyPixels(std::vector<std::uint32_t>{0xff555555}));
    EXPECT_THAT(RowOf(*stripes, 1), NearlyPixels(std::vector<std::uint32_t>{0xff555555}));
}

TEST(Shrink, KeepsEdgesInPlaceAcrossAWholePage) {
    // Sprites lie a few pixels apart, so an edge that drifts by one or two lets a neighbour show.
    std::vector<std::uint32_t> row(1600, 0xff000000);
    // The edge at 1596 lands at 1596 * 3 / 4 = 1197, a whole pixel, so no blended pixel may appear
    // beside it.
    std::fill(row.begin() + 1596, row.end(), 0xffffffff);
    const std::vector<std::uint32_t> shrunk = RowOf(*Shrink(*ImageOfRows({row}), 1200, 1), 0);
    EXPECT_EQ(shrunk[1196], 0xff000000);
    EXPECT_EQ(shrunk[1197], 0xffffffff);
}

class Pages : public testing::Test {
protected:
    /// A page file of `width` by `height` plain pixels.
    Texture PageFile(const std::string& name, int width, int height) {
        const std::filesystem::path file = folder.Path() / (name + ".png");
        const SdlPtr<SDL_Surface> image = ImageOfRows(std::vector(height, std::vector(width, 0xff336699u)));
        // An EXPECT, since an ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(IMG_SavePNG(image.get(), file.c_str()), 0);
        return Texture(file);
    }

    /// Draws these pages, then lets so many frames go by.
    void Draw(std::initializer_list<Texture*> textures, int frames = 1) {
        // The pages are asked for once, in the first of these frames, and age during the rest.
        // With 0 frames the current frame stays open, so whatever has been dropped by then went
        // without a change of frame.
        for (Texture* texture : textures) ASSERT_NE(cache.Get(*texture), nullptr);
        for (int frame = 0; frame < frames; ++frame) cache.NextFrame();
    }

    /// Between frames, as a new scene loads; its first frame follows.
    void BeginScene() {
        cache.BeginScene();
        cache.NextFrame();
    }

    TemporaryFolder folder;
    // Declared before the cache, which is built on it and has to be destroyed first.
    std::unique_ptr<Canvas> canvas = Canvas::InMemory(8, 8);
    /// Room for two pages of 16 by 16.
    PageCache cache{*canvas, 2 * 16 * 16 * 4};
};

TEST_F(Pages, OverTheBudgetDropThoseUnseenLongestButNotWithinATurn) {
    Texture first = PageFile("first", 16, 16), second = PageFile("second", 16, 16), third = PageFile("third", 8, 8);
    Draw({&first}, kSecond);
    Draw({&second}, kSecond);
    // The three take 2304 bytes of 2048. The first page is now 480 frames old, exactly a turn,
    // which still protects it; the next 60 frames take it past that, while the second only reaches
    // 480.
    Draw({&third}, kTurn - 2 * kSecond);
    EXPECT_EQ(cache.Size(), 3) << "all were seen within a turn";
    Draw({}, kSecond);
    EXPECT_EQ(cache.Size(), 2);
    EXPECT_EQ(cache.Bytes(), (16 * 16 + 8 * 8) * 4);
    Draw({&second, &third}, 0);
    EXPECT_EQ(cache.Size(), 2) << "the one that went was the first, seen longest ago";
}

TEST_F(Pages, FarOverTheBudgetDropThoseUnseenForASecond) {
    Texture first = PageFile("first", 16, 16), second = PageFile("second", 16, 16), third = PageFile("third", 16, 16);
    Draw({&first}, 1);
    // Three full pages are 3072 bytes, half as much again as the budget. The first page is 60
    // frames old here and stays; one frame more and it goes.
    Draw({&second, &third}, kSecond - 1);
    EXPECT_EQ(cache.Size(), 3);
    Draw({&second, &third}, 1);
    EXPECT_EQ(cache.Size(), 2);
    EXPECT_EQ(cache.Bytes(), 2 * 16 * 16 * 4);
}

TEST_F(Pages, WithinTheBudgetThoseOfTheSceneStayAndThoseOfEarlierScenesGoOnceIdleForLong) {
    // As a battle's effects, which it may go without for longer than that.
    Texture earlier = PageFile("earlier", 16, 16), ours = PageFile("ours", 16, 16);
    Draw({&earlier}, 1);
    BeginScene();
    // Our page is drawn only at the start, so at the end it has been idle for 21 seconds, nearly
    // as long as the earlier one. Only the scene that each belongs to tells them apart.
    Draw({&ours}, 19 * kSecond);
    EXPECT_EQ(cache.Size(), 2);
    Draw({}, 2 * kSecond);
    EXPECT_EQ(cache.Size(), 1);
    const std::int64_t reads = cache.Reads();
    Draw({&ours}, 0);
    EXPECT_EQ(cache.Reads(), reads) << "the scene's own stayed";
}

TEST_F(Pages, OverTheBudgetThoseOfEarlierScenesGoAtOnce) {
    Texture earlier = PageFile("earlier", 16, 16), first = PageFile("first", 16, 16), second = PageFile("second", 8, 8);
    Draw({&earlier}, 1);
    BeginScene();
    // Two full pages are exactly 2048 bytes, and a budget that is just filled is not exceeded.
    Draw({&first}, 0);
    EXPECT_EQ(cache.Size(), 2) << "within the budget";
    Draw({&first, &second}, 1);
    EXPECT_EQ(cache.Bytes(), (16 * 16 + 8 * 8) * 4) << "the earlier scene's went, though seen two frames ago";
}

TEST_F(Pages, ANewPageFarOverTheBudgetMakesRoomBeforeItIsMadeNotAFrameLater) {
    // So that the pages of a scene that has gone never lie beside all of those that take their place.
    Texture old = PageFile("old", 16, 16), shared = PageFile("shared", 16, 16), fresh = PageFile("fresh", 16, 16);
    Draw({&old, &shared}, 1);
    BeginScene();
    // No frame passes, so the room must have been made while the fresh page was being fetched. The
    // shared page is asked for first and thus counts as drawn in this frame.
    Draw({&shared, &fresh}, 0);
    EXPECT_EQ(cache.Size(), 2);
    const std::int64_t reads = cache.Reads();
    Draw({&shared, &fresh}, 0);
    EXPECT_EQ(cache.Reads(), reads) << "the old one went, not the one the frame draws too";
}

TEST_F(Pages, TrimmingDropsOnlyWhatTheLastFrameDidNotDraw) {
    Texture old = PageFile("old", 16, 16), older = PageFile("older", 16, 16);
    Texture shown = PageFile("shown", 16, 16), alsoShown = PageFile("alsoShown", 16, 16);
    Draw({&older}, 1);
    Draw({&old}, 1);
    Draw({&shown, &alsoShown}, 0);
    cache.TrimToBudget();
    EXPECT_EQ(cache.Size(), 2) << "both unseen pages go, as the shown ones fill the budget";

    Draw({}, 1);
    // The first trim dropped this page, so it is read again here, and is then seen later than the
    // one of the shown pages that is not drawn any more.
    Draw({&old}, 1);
    Draw({&shown}, 0);
    cache.TrimToBudget();
    EXPECT_EQ(cache.Size(), 2) << "one of the unseen ones may stay";
    // Had this page been the one to go, it would have to be read again here.
    cache.Get(old);
    EXPECT_EQ(cache.Size(), 2) << "the one seen last stays, not the one seen before";
}

TEST_F(Pages, FilesAreKeptAtTheDensityAskedAndReadAgainWhenItChanges) {
    Texture file = PageFile("file", 16, 10);
    Texture inMemory(4, 4, std::vector<std::uint32_t>(16, 0xffffffff));
    cache.SetDensity(0.75f);
    // Of the file's 16 by 10 pixels, 12 by 7.5 remain.
    Draw({&file, &inMemory}, 0);
    EXPECT_EQ(cache.Get(file)->inMemory->w, 12);
    EXPECT_EQ(cache.Get(file)->inMemory->h, 8) << "rounded up";
    EXPECT_EQ(cache.Get(inMemory)->inMemory->w, 4) << "pictures made at run time keep their size";

    cache.SetDensity(2);
    // The page read from a file is let go at once, as its size no longer fits; the picture made in
    // memory stays.
    EXPECT_EQ(cache.Size(), 1);
    EXPECT_EQ(cache.Get(file)->inMemory->w, 16) << "never denser than baked";
}

TEST_F(Pages, AWindowNarrowerThanTheBakeTakesSmallerPages) {
    Texture file = PageFile("file", 16, 16);
    // From 960 on the page is taken whole. Below that its side is 16 * width / 960 to the nearest
    // pixel: 640 gives 10.67, so 11, and 320 gives 5.33, so 5.
    for (const auto& [width, expected] : {std::pair{640, 11}, {662, 11}, {960, 16}, {1440, 16}, {320, 5}}) {
        Renderer renderer(width, width * 1136 / 640, {640, 1136});
        const Quad quad{Vertex{{-100, -100}, {0, 1}, Color::White}, Vertex{{-100, 100}, {0, 0}, Color::White},
                        Vertex{{100, 100}, {1, 0}, Color::White}, Vertex{{100, -100}, {1, 1}, Color::White}};
        // A page is loaded only because something draws it, so the quad has to go through a whole
        // frame before the bytes are counted.
        renderer.BeginFrame().AddQuad(&file, Blend::Normal, quad);
        renderer.EndFrame();
        EXPECT_EQ(renderer.LoadedPageBytes(), std::size_t(expected) * expected * 4) << width;
    }
}

TEST_F(Pages, ABakedPageIsProvenEachTimeItIsReadAndOneDamagedIsReportedNotShown) {
    const Texture plain = PageFile("page", 16, 16);
    const std::string bytes = plain.ReadFile();
    Texture baked(BakedFile{plain.Path(), bytes.size(), BakedDigest(bytes)});
    Texture other = PageFile("other", 16, 16);
    Draw({&baked});
    EXPECT_FALSE(BakeDamage::First());

    // Once it has been let go, it is read again, now damaged, alone and beside another.
    std::string damaged = bytes;
    // One bit changes and the size stays, so only the digest can tell.
    damaged[damaged.size() / 2] ^= 1;
    folder.Write("page.png", damaged);
    for (const bool beside : {false, true}) {
        // With a limit below zero even a page seen in this very frame counts as idle, so the next
        // request has to read the file.
        cache.ReleaseIdle(-1);
        std::vector<Texture*> frame = {&baked};
        if (beside) frame.push_back(&other);
        cache.Prefetch(frame);
        EXPECT_EQ(cache.Get(baked), nullptr) << beside;
        ASSERT_TRUE(BakeDamage::First()) << beside;
        EXPECT_EQ(BakeDamage::First()->what, "pictures");
        EXPECT_THAT(BakeDamage::First()->problem, testing::HasSubstr("page.png: is damaged"));
        // The report is shared state and outlasts the cache. Left in place, it would satisfy the
        // next round's check without a new report.
        BakeDamage::Forget();
    }
    EXPECT_NE(cache.Get(other), nullptr);
}

} // namespace
