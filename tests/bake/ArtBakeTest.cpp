/*
 * Bakes small drawings, style sheets and recipes written to a temporary folder, then checks the
 * sprites that the game's own atlas loader finds. Sprites are judged by their frames and by the
 * pixels read back from the baked page. Within a test, repeated bakes share one cache and one
 * folder of contact sheets but write to separate output folders, and the latest load is the one
 * looked up. A sprite found earlier should therefore be looked up again after another bake.
 */
#include "bake/art/ArtBake.h"

#include "bake/art/Image.h"
#include "engine/render/Atlases.h"
#include "engine/render/Texture.h"
#include "support/TestSupport.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <functional>

using namespace engine;
using namespace testing;
using bake::Pixel;
namespace fs = std::filesystem;

namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

/// Bakes a small art folder and reads it back as the game does.
class ArtBakeTest : public Test {
protected:
    // Makes the class "paint" red in the drawings of these tests, unless a style of their own
    // overrides it.
    ArtBakeTest() { Write("shared/base.css", ".paint { fill: #f00 }"); }

    void Write(const std::string& file, std::string_view text) { folder.Write("art/" + file, text); }

    void Draw(const std::string& file, std::string_view body, std::string_view attributes = "") {
        Write(file, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 20" {}>{}</svg>)",
                                attributes, body));
    }

    void Bake() {
        // A new folder for every bake keeps old output from being mistaken for new. The cache
        // stays where it is, so a second bake in a test also shows whether changes are noticed.
        const auto baked = folder.Path() / fmt::format("baked{}", ++bakes);
        bake::BakeArt(folder.Path() / "art", baked / "art", bake::Cache(folder.Path() / "cache"), Sheets());
        Atlases::Load(baked);
    }

    /// The colour that shows at a point of a sprite, given in units from its top left, as in the drawing.
    static Pixel ColorAt(std::string_view name, float x, float y, std::string_view atlas = {}) {
        const SpriteFrame* frame = Atlases::Find(name, atlas);
        if (!frame) throw std::runtime_error(fmt::format("no sprite {}", name));
        // Drawings count down from the top but frames count up from the bottom: y = 2 in a box 20
        // high becomes 18.
        const Vec2 point{x, frame->size.y - y};
        // What was trimmed away is not on the page, so it reads as clear.
        if (!frame->bounds.Contains(point)) return {};
        const Vec2 inside = point - frame->bounds.min;
        // Turns the point into a fraction of the kept bounds, then of the sprite's rectangle on
        // the page. A point halfway across the bounds lands halfway across that rectangle,
        // wherever the sprite was packed.
        const Vec2 uv = frame->uv.min +
                        frame->uv.Size() * Vec2{inside.x / frame->bounds.Width(), inside.y / frame->bounds.Height()};
        const auto page = bake::Image::FromPng(bake::ReadFile(frame->texture->Path()));
        return page.At(int(uv.x * page.Width()), int(uv.y * page.Height()));
    }

    fs::path Sheets() const { return folder.Path() / "sheets"; }

    TemporaryFolder folder;
    int bakes = 0;
};

TEST_F(ArtBakeTest, RewritesTheContactSheetsOfAnAtlasOnlyWhenItChanges) {
    Draw("Things/flag.svg", R"(<rect class="paint" width="10" height="4"/>)");
    Draw("Other/coin.svg", R"(<circle class="paint" cx="10" cy="10" r="8"/>)");
    Bake();
    const fs::path things = Sheets() / "Things-01.png", other = Sheets() / "Other-01.png";
    ASSERT_TRUE(fs::exists(things) && fs::exists(other));

    // With both sheets deleted, a file that exists after the second bake must have been written by
    // it.
    fs::remove(things);
    fs::remove(other);
    Draw("Things/flag.svg", R"(<rect class="paint" width="10" height="8"/>)");
    Bake();
    EXPECT_TRUE(fs::exists(things)) << "its flag changed";
    EXPECT_FALSE(fs::exists(other)) << "nothing of it changed";
}

TEST_F(ArtBakeTest, TrimsADrawingButKeepsItsPlaceInItsBox) {
    const char* flag = R"(<rect class="paint" x="10" width="10" height="4"/>
                          <rect fill="#00f" fill-opacity=".2" x="10" y="4" width="10" height="4"/>)";
    Draw("Things/flag.svg", flag);
    // The same drawing with slice borders keeps its whole box, since the borders are measured from
    // the box's edges.
    Draw("Things/panel.svg", flag, R"(data-slice="1 2 3 4")");
    Bake();

    const SpriteFrame& trimmed = *Atlases::Find("flag");
    EXPECT_EQ(trimmed.size, Vec2(20, 20));
    EXPECT_NEAR(trimmed.bounds.min.x, 10, 0.4);
    // The paint covers the top 8 of 20 units, so counted from the bottom it starts at 12.
    EXPECT_NEAR(trimmed.bounds.min.y, 12, 0.4);
    EXPECT_EQ(ColorAt("flag", 15, 2), kRed);
    // An opacity of .2 is 51 of 255, and the blue stays at 255 instead of being multiplied down to
    // 51 as well.
    EXPECT_EQ(ColorAt("flag", 15, 6), (Pixel{0, 0, 255, 51})) << "alpha is straight";
    // Just left of the paint, which starts at 10. The kept bounds must reach a little past it, and
    // the clear pixels there carry the red so that filtering does not darken the edge.
    EXPECT_EQ(ColorAt("flag", 9.9f, 2), (Pixel{255, 0, 0, 0})) << "colour bleeds into the clear";

    const SpriteFrame& sliced = *Atlases::Find("panel");
    EXPECT_EQ(sliced.bounds, (Rect{{0, 0}, {20, 20}}));
    EXPECT_THAT(sliced.slice, FieldsAre(1, 2, 3, 4));
}

TEST_F(ArtBakeTest, RecipesColourPoseAndFrameAFigure) {
    Draw("shared/defs/bits.svg", R"(<defs><rect id="block" width="10" height="10"/></defs>)");
    // The pivot is the block's lower right corner. A half turn about it moves the block from 0-10
    // to 10-20 on both axes, which is why the second pose is clear at (5, 5) and painted at (15,
    // 15).
    Draw("Cast/figures/Imp.svg", R"(<use class="arm" href="#block" fill="currentColor" data-pivot="10 10"/>)",
         R"(data-view-face="0 0 10 10")");
    // The inner box marks where the figure goes. The view named "face" is exactly the block, so
    // the block fills the card's lower right quarter and the rest stays red.
    Draw("Cast/frames/card.svg", R"(<rect class="paint" width="20" height="20"/>
                                    <svg id="figure" x="10" y="10" width="10" height="10" data-view="face"/>)");
    Write("shared/poses/wave.xml",
          R"xml(<poses><frame/><frame><part id="arm" transform="rotate(180)"/></frame></poses>)xml");
    // The lists are walked side by side: Sea goes with blue and Leaf with green. A pose sheet of
    // two frames adds 00 and 01 to the name.
    Write("Cast/atlas.xml", R"(<atlas><for kind="Sea Leaf" tint="#00f #0f0">
        <sprite name="{kind}_wave_" src="figures/Imp.svg" color="{tint}" poses="wave"/>
        <sprite name="card_{kind}" src="figures/Imp.svg" color="{tint}" frame="frames/card.svg"/></for></atlas>)");
    Bake();

    // A drawing under "figures" is only material for recipes and makes no sprite of its own.
    EXPECT_EQ(Atlases::Find("Imp"), nullptr);
    EXPECT_THAT(Atlases::WithPrefix("Sea_"), ElementsAre(Atlases::Find("Sea_wave_00"), Atlases::Find("Sea_wave_01")));
    EXPECT_EQ(ColorAt("Sea_wave_00", 5, 5), kBlue);
    EXPECT_EQ(ColorAt("Leaf_wave_01", 5, 5).a, 0);
    EXPECT_EQ(ColorAt("Leaf_wave_01", 15, 15), kGreen);
    EXPECT_EQ(ColorAt("card_Sea", 5, 5), kRed);
    EXPECT_EQ(ColorAt("card_Sea", 18, 18), kBlue);
}

TEST_F(ArtBakeTest, AVariantIsFoundOnlyByNameAndFollowsEditsToItsSheet) {
    Draw("Day/sky.svg", R"(<rect class="paint" width="20" height="20"/>)");
    Draw("Day/sun.svg", R"(<circle r="9"/>)");
    // This atlas comes before "Day" by name, so a search that simply took the first match would
    // answer blue where red is expected.
    Write("ANight/atlas.xml", R"(<atlas variant="true"><sprite name="sky" src="/Day/sky.svg" style="dark"/></atlas>)");
    Write("shared/styles/dark.css", ".paint { fill: #00f }");
    Bake();
    EXPECT_EQ(ColorAt("sky", 5, 5), kRed);
    EXPECT_EQ(ColorAt("sky", 5, 5, "ANight"), kBlue);
    // The variant has no sun, so asking for it there falls back to the ordinary one.
    EXPECT_THAT(Atlases::WithPrefix("su", "ANight"), ElementsAre(Atlases::Find("sun")));

    // Only the style sheet changes here, neither the drawing nor the recipe. A cache that
    // overlooked it would still give blue.
    Write("shared/styles/dark.css", ".paint { fill: #0f0 }");
    Bake();
    EXPECT_EQ(ColorAt("sky", 5, 5, "ANight"), kGreen);
}

TEST_F(ArtBakeTest, WhatDoesNotFitOnePageGoesOnAnother) {
    Draw("Big/figures/wall.svg", R"(<rect fill="currentColor" width="20" height="20"/>)");
    // Both sprites come from one wall of 20 units, enlarged by the recipe. ColorAt counts in the
    // enlarged size, so (399, 399) and (4990, 4990) lie close to the far corners.
    Write("Big/atlas.xml", R"(<atlas><sprite name="red" src="figures/wall.svg" color="#f00" size="400 400"/>
                                     <sprite name="huge" src="figures/wall.svg" color="#00f" size="5000 5000"/></atlas>)");
    Bake();
    EXPECT_NE(Atlases::Find("red")->texture, Atlases::Find("huge")->texture);
    EXPECT_EQ(ColorAt("red", 399, 399), kRed);
    EXPECT_EQ(ColorAt("huge", 4990, 4990), kBlue);
}

TEST_F(ArtBakeTest, ABadSourceFailsWithItsPlace) {
    Draw("Good/dot.svg", R"(<circle r="5"/>)");
    // A number after the file name is the line of the fault, so the texts with a line break expect
    // 2. The drawing "dot" clashes with the one in Good, because sprite names are shared between
    // atlases.
    const struct {
        const char *file, *text, *message;
    } cases[] = {
        {"Bad/a.svg", "<svg>\n<g></svg>", "Bad/a.svg:2: "},
        {"Bad/a.svg", "<svg/>", "Bad/a.svg: the drawing has no viewBox"},
        {"Bad/a.svg", R"(<svg viewBox="0 0 1 1"><use href="#lost"/></svg>)", "Bad/a.svg: nothing has the id \"lost\""},
        {"Bad/dot.svg", "<svg/>", "the name \"dot\" is taken"},
        {"Bad/atlas.xml", "<atlas>\n<sprite name='a' src='no.svg'/></atlas>", "atlas.xml:2: there is no file"},
        {"Bad/atlas.xml", "<atlas><sprite name='{who}'/></atlas>", "atlas.xml:1: there is no variable {who}"},
        {"Bad/atlas.xml", "<atlas><for a='1 2' b='1'/></atlas>", "atlas.xml:1: \"b\" has 1 values"},
        {"Bad/atlas.xml", "<atlas><include src='atlas.xml'/></atlas>", "atlas.xml:1: the file includes itself"},
    };
    for (const auto& [file, text, message] : cases) {
        Write(file, text);
        // Only part of the message is compared, as the path of the temporary folder differs from
        // run to run.
        EXPECT_THAT([&] { Bake(); }, ThrowsMessage<std::exception>(HasSubstr(message)));
        // Cleared after each case, so that the next failure can only come from its own file.
        std::filesystem::remove_all(folder.Path() / "art/Bad");
    }
}

} // namespace

// A pipe in a drawing's place once held the bake for ever, a drawing with its name in capitals was left out without a
// word, and one whose name differed from another's only in case was baked beside it as a sprite of its own.
TEST_F(ArtBakeTest, WhatCannotBeTakenWholeIsRefusedByName) {
    Draw("Good/dot.svg", R"(<circle r="5"/>)");
    const fs::path art = folder.Path() / "art";
    // These sources are made by functions because text alone cannot describe a pipe, a broken link
    // or two names that differ only in case.
    const struct {
        std::function<void()> make;
        const char* message;
    } cases[] = {
        {[&] { ASSERT_EQ(mkfifo((art / "Bad/atlas.xml").c_str(), 0600), 0); }, "Bad/atlas.xml: is not a regular file"},
        {[&] { ASSERT_EQ(mkfifo((art / "Bad/a.svg").c_str(), 0600), 0); }, "Bad/a.svg: is not a regular file"},
        {[&] { fs::create_symlink("nowhere.svg", art / "Bad/a.svg"); }, "Bad/a.svg: is a link to nothing"},
        {[&] { Draw("Bad/Dot.SVG", "<circle r='5'/>"); }, "Bad/Dot.SVG: would be taken if it ended in .svg"},
        {[&] { Draw("Bad/Dot.svg", "<circle r='5'/>"), Draw("Bad/dot.svg", "<circle r='5'/>"); },
         "differ only in case"},
        {[&] { Draw("good/other.svg", "<circle r='5'/>"); }, "/art/good: its name and that of"},
    };
    for (const auto& [make, message] : cases) {
        // Neither mkfifo nor a symlink creates the folder it is placed in. Removing a folder that
        // a case did not make does nothing.
        fs::create_directories(art / "Bad");
        make();
        EXPECT_THAT([&] { Bake(); }, ThrowsMessage<std::exception>(HasSubstr(message)));
        fs::remove_all(art / "Bad");
        fs::remove_all(art / "good");
    }
    // With the bad sources gone the same folder bakes again, so the refusals came from them and
    // left nothing behind that blocks a later bake.
    Bake();
    EXPECT_TRUE(Atlases::Find("dot"));
}

TEST_F(ArtBakeTest, KnowsWhichSpritesHideWhatLiesUnderThem) {
    Draw("Things/wall.svg", R"(<rect class="paint" width="20" height="20"/>)");
    // An opacity of 0.99 is about 252 of 255, which still lets a little through. The circle leaves
    // its corners clear, and the additive light adds to what is below it instead of covering it.
    Draw("Things/window.svg", R"(<rect class="paint" width="20" height="20" fill-opacity="0.99"/>)");
    Draw("Things/flag.svg", R"(<rect class="paint" width="20" height="10"/>)");
    Draw("Things/round.svg", R"(<circle class="paint" cx="10" cy="10" r="10"/>)");
    Write("Glow/atlas.xml", R"(<atlas additive="true"/>)");
    Draw("Glow/light.svg", R"(<rect class="paint" width="20" height="20"/>)");
    Bake();
    EXPECT_TRUE(Atlases::Find("wall")->opaque);
    for (const char* name : {"window", "flag", "round", "light"}) EXPECT_FALSE(Atlases::Find(name)->opaque) << name;

    // The flag's core is all of it but a rim along its lower edge, which filtering mixes with what lies below.
    const Rect& flag = Atlases::Find("flag")->core;
    EXPECT_NEAR(flag.min.x, 0, 1e-3);
    EXPECT_NEAR(flag.max.x, 20, 1e-3);
    EXPECT_NEAR(flag.max.y, 20, 1e-3);
    EXPECT_GT(flag.min.y, 10);
    EXPECT_LT(flag.min.y, 11.5);
    // The window fills its box but is nowhere fully opaque, so it has no core at all.
    EXPECT_TRUE(Atlases::Find("window")->core.IsEmpty());
    EXPECT_TRUE(Atlases::Find("light")->core.IsEmpty());
}

TEST_F(ArtBakeTest, PaintsOnlyStripsOfAPictureThatIsMostlyClear) {
    // A thin rising line leaves most of its box clear; a square fills it.
    Draw("Things/slope.svg", R"(<path class="paint" d="M0 20 L20 0" stroke="#f00" stroke-width="1.5"/>)");
    Draw("Things/block.svg", R"(<rect class="paint" width="20" height="20"/>)");
    Bake();
    const SpriteFrame& slope = *Atlases::Find("slope");
    ASSERT_GT(slope.strips.size(), 1);
    float painted = 0;
    for (const Rect& strip : slope.strips) {
        // Joining a strip to the bounds leaves them unchanged only if the strip lies wholly
        // inside.
        EXPECT_TRUE(slope.bounds.Union(strip) == slope.bounds) << "a strip lies within what is kept";
        painted += strip.Width() * strip.Height();
    }
    // Overlapping strips would be counted twice, so the area really painted can only be smaller
    // than this sum.
    EXPECT_LT(painted, slope.bounds.Width() * slope.bounds.Height() / 2);
    // Every point of the line is in a strip.
    for (float t = 0.05f; t < 1; t += 0.05f) {
        // The line rises from the lower left to the upper right, so in the frame's upward
        // coordinates x equals y along it.
        const Vec2 point{20 * t, 20 * t};
        EXPECT_TRUE(std::ranges::any_of(slope.strips, [&](const Rect& strip) { return strip.Contains(point); })) << t;
    }
    // No strips means that the picture is painted whole.
    EXPECT_TRUE(Atlases::Find("block")->strips.empty());
}
