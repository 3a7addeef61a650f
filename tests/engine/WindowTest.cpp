#include "engine/platform/Window.h"
#include "support/TestSupport.h"

using namespace engine;

TEST(Window, OpensWithinTheDisplaysUsableAreaKeepingItsShape) {
    const Vec2 screen(640, 1136);
    struct Case {
        std::optional<Vec2> asked;
        Vec2 usable, opens;
    };
    for (const Case& c : {
             // An asked size that fits is kept, even when it is small.
             Case{Vec2(720, 1280), {1920, 1400}, {720, 1280}},
             Case{Vec2(320, 568), {1920, 1400}, {320, 568}},
             // Too high: shrunk to 92 % of the height, which leaves the title bar room.
             Case{Vec2(1080, 1920), {1920, 1400}, {1080 * 1288 / 1920.f, 1288}},
             // Too wide on a display turned on its side.
             Case{Vec2(1080, 1920), {1000, 4000}, {920, 920 * 1920 / 1080.f}},
             // Nothing asked: the screen's shape, as large as fits.
             Case{std::nullopt, {1920, 1400}, {1288 * 640 / 1136.f, 1288}},
             // Below the smallest window of 160x284: grown in its shape.
             Case{Vec2(100, 100), {1920, 1400}, {284, 284}},
             // So flat that its shape at the smallest height does not fit: it fits, at the smallest height.
             Case{Vec2(4000, 300), {1920, 1400}, {1766.4f, 284}},
             // A display smaller than the game's smallest window still gets that window.
             Case{std::nullopt, {150, 200}, {160, 284}},
         }) {
        const Vec2 size = Window::SizeOnDisplay(c.asked, screen, c.usable);
        EXPECT_NEAR(size.x, c.opens.x, 0.01f) << c.usable.x << "x" << c.usable.y;
        EXPECT_NEAR(size.y, c.opens.y, 0.01f) << c.usable.x << "x" << c.usable.y;
    }
}
