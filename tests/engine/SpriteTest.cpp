/*
 * Bakes a few SVG squares into an atlas, loads it, and shows sprites from layout XML in the
 * current scene. The first test measures the vertices that the application draws; the second steps
 * the application and watches which picture an animated sprite shows. The pictures have to be
 * written before the bake and the atlas loaded before a sprite is shown, which the fixture's
 * constructor sees to.
 */
#include "bake/art/ArtBake.h"
#include "engine/Engine.h"
#include "engine/render/Atlases.h"
#include "engine/render/DrawList.h"
#include "engine/ui/SpriteAnimation.h"
#include "support/TestSupport.h"

#include <fmt/format.h>

using namespace engine;

namespace {

/// Draws with a small atlas of its own: squares 20 units wide, one with borders of 4, one that repeats, three frames.
class Sprites : public testing::Test {
protected:
    Sprites() {
        folder.Write("art/shared/base.css", "");
        Draw("panel", R"(data-slice="4 4 4 4")");
        Draw("tile", R"(data-tiled="true")");
        // Written out of order, so that only sorting by name can play the frames as 00, 01, 02.
        for (const char* name : {"dial", "walk_00", "walk_02", "walk_01"}) Draw(name);
        bake::BakeArt(folder.Path() / "art", folder.Path() / "baked/art", bake::Cache(folder.Path() / "cache"),
                      folder.Path() / "sheets");
        Atlases::Load(folder.Path() / "baked");
    }
    // The body runs before the members are destroyed, so the application is shut down while the
    // folder with the baked files still exists.
    ~Sprites() override { Application::Shutdown(); }

    void Draw(const std::string& name, std::string_view attributes = "") const {
        folder.Write("art/Kit/" + name + ".svg",
                     fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 20" {}>)"
                                 R"(<rect width="20" height="20"/></svg>)",
                                 attributes));
    }

    // Each call defines the same layout anew, so a case shows its own XML and not the one before
    // it.
    static Ref<Node> Show(const std::string& xml) {
        Layout::Define("Sprite", xml);
        return Layout::Instantiate("Sprite", Scenes::Current());
    }

    struct Painted {
        Rect bounds;
        int quads = 0;
    };

    static Painted Paint() {
        DrawList list;
        Application::Draw(list);
        Painted painted;
        for (const DrawList::Batch& batch : list.Batches()) {
            for (const DrawList::PackedVertex& vertex : batch.vertices) {
                // The first vertex starts the bounds; joining it to the default rectangle instead
                // could draw in a point that was never painted.
                const Rect point{vertex.position, vertex.position};
                painted.bounds = painted.quads++ == 0 ? point : painted.bounds.Union(point);
            }
        }
        // Up to here the field has counted vertices, four to a quad: 36 of them make the 9 quads
        // of a bordered sprite.
        painted.quads /= 4;
        return painted;
    }

    TemporaryFolder folder;
};

TEST_F(Sprites, EachKindCutsItsPictureToItsBox) {
    const struct {
        const char* xml;
        Rect bounds;
        int quads;
    } cases[] = {
        // Too small for its borders, it keeps them whole and drops the middle.
        {R"(<sprite image="panel" size="6 6"/>)", {{-4, -4}, {4, 4}}, 4},
        {R"(<sprite image="panel" size="30 20"/>)", {{-15, -10}, {15, 10}}, 9},
        {R"(<sprite image="tile" mode="tiled" size="50 20"/>)", {{-25, -10}, {25, 10}}, 3},
        {R"(<sprite image="dial" mode="filled" fill="0.25" fillDirection="clockwise"/>)", {{0, 0}, {10, 10}}, 2},
        {R"(<sprite image="dial" mode="filled" fill="0.25" fillDirection="anticlockwise"/>)", {{-10, 0}, {0, 10}}, 2},
        {R"(<sprite image="dial" mode="filled" fill="0.3" fillDirection="up"/>)", {{-10, -10}, {10, -4}}, 1},
        {R"(<sprite image="dial" mode="filled" fill="0.5" flip="horizontal"/>)", {{0, -10}, {10, 10}}, 1},
        {R"(<sprite image="dial" pivot="bottomLeft" rotation="90"/>)", {{-20, 0}, {0, 20}}, 1},
    };
    for (const auto& [xml, bounds, quads] : cases) {
        const Ref<Node> sprite = Show(xml);
        const Painted painted = Paint();
        EXPECT_EQ(painted.quads, quads) << xml;
        for (const auto& [got, wanted] :
             {std::pair{painted.bounds.min, bounds.min}, {painted.bounds.max, bounds.max}}) {
            EXPECT_NEAR(got.x, wanted.x, 0.01f) << xml;
            EXPECT_NEAR(got.y, wanted.y, 0.01f) << xml;
        }
        // Paint draws the whole application, so a sprite still in the scene would add its quads to
        // the next case.
        sprite->Destroy();
        Application::Step();
    }
}

TEST_F(Sprites, AnimationsPlayTheirPrefixInNameOrderAndEndEvenWithoutFrames) {
    const Ref<Sprite> sprite =
        Show(R"(<sprite image="dial" size="5" component="SpriteAnimation" prefix="walk_" fps="20" loop="false"/>)")
            .As<Sprite>();
    const Ref<SpriteAnimation> animation = sprite->Require<SpriteAnimation>();
    std::vector<std::string> shown;
    // The name is read before the first step, so "dial" missing from the list means that the
    // animation shows its first frame as soon as the layout is made.
    for (int frame = 0; frame < 12; ++frame, Application::Step())
        if (shown.empty() || shown.back() != sprite->SpriteName()) shown.push_back(sprite->SpriteName());
    EXPECT_THAT(shown, testing::ElementsAre("walk_00", "walk_01", "walk_02"));
    EXPECT_FALSE(animation->IsPlaying());
    // The XML asked for 5; the frames bring the size of their own picture.
    EXPECT_EQ(sprite->Size(), Vec2(20, 20));

    animation->Restart("none_", 20, false);
    Application::Step();
    EXPECT_FALSE(animation->IsPlaying());

    // At a rate of 0 the animation stays on its first frame however many steps pass.
    animation->Restart("walk_", 0, true);
    for (int frame = 0; frame < 30; ++frame) Application::Step();
    EXPECT_EQ(sprite->SpriteName(), "walk_00");

    sprite->SetSize({7, 3});
    sprite->scale = {2, -3};
    // Takes the size from the picture and brings the scale to 1 while keeping each sign, so {2,
    // -3} becomes {1, -1} and the mirroring stays.
    sprite->MakePixelPerfect();
    EXPECT_EQ(sprite->Size(), Vec2(20, 20));
    EXPECT_EQ(sprite->scale, Vec2(1, -1));
}

} // namespace
