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

TEST(Window, BreaksARefusalWhereItsLanguageAllowsAndNeverInsideALetter) {
    const auto columns = [](const std::string& line) {
        int count = 0;
        for (size_t at = 0; at < line.size(); ++at) {
            const auto byte = static_cast<unsigned char>(line[at]);
            if ((byte & 0xC0) == 0x80) continue;
            // The letters of these cases that take three bytes are all wide.
            count += byte >= 0xE0 ? 2 : 1;
        }
        return count;
    };
    const auto linesOf = [](const std::string& text) {
        std::vector<std::string> lines;
        for (size_t start = 0;;) {
            const size_t end = text.find('\n', start);
            lines.push_back(text.substr(start, end - start));
            if (end == std::string::npos) return lines;
            start = end + 1;
        }
    };
    const std::string japanese = "ゲームを終了しました。ゲームと一緒に作られた画像が壊れています。./play "
                                 "でもう一度作り直してください。";
    const std::string path = "Cannot start, because /home/someone/games/gorvenne/build/baked/art/Interface/0.png is "
                             "missing.";
    struct Case {
        std::string sentence;
        size_t lines;
    };
    for (const Case& c : {
             Case{"Short.", 1},
             Case{std::string(70, 'a') + " and more", 2},
             // Ended after its first stop, where the second sentence would be cut inside a word.
             Case{japanese, 3},
             Case{path, 2},
             Case{"生" + std::string(40, 'x') + "成" + std::string(40, 'y'), 2},
         }) {
        const std::string broken = Window::RefusalLines(c.sentence);
        const std::vector<std::string> lines = linesOf(broken);
        EXPECT_EQ(lines.size(), c.lines) << broken;
        std::string rejoined;
        for (const std::string& line : lines) {
            EXPECT_LE(columns(line), 64) << line;
            EXPECT_FALSE(line.empty() || line.back() == ' ') << broken;
            // Cut inside a letter, a line would end or begin with a byte of the middle of one.
            EXPECT_NE(static_cast<unsigned char>(line.front()) & 0xC0, 0x80) << broken;
            rejoined += line;
        }
        std::string plain = c.sentence;
        std::erase(plain, ' ');
        std::erase(rejoined, ' ');
        EXPECT_EQ(rejoined, plain);
    }
}

// Chinese, Japanese and Korean may break between any two letters, and a particle from the word it is written onto; a
// line ends after the phrase before such a cut where the rest fits, and cuts only a run that no phrase ends in.
TEST(Window, EndsARefusalsLineAtAPhraseRatherThanInsideAWord) {
    struct Case {
        std::string sentence, broken;
    };
    for (const Case& c : {
             Case{"ゲームと一緒に作られた画像が壊れているため、ゲームを終了しました。./play "
                  "でもう一度作り直してください。",
                  "ゲームと一緒に作られた画像が壊れているため、\n"
                  "ゲームを終了しました。./play でもう一度作り直してください。"},
             Case{"게임과 함께 만들어진 그림이 손상되어 게임이 종료되었어요. ./play로 다시 만들어 주세요.",
                  "게임과 함께 만들어진 그림이 손상되어 게임이 종료되었어요.\n./play로 다시 만들어 주세요."},
             // Chinese as well: after the stop, not inside 游戏.
             Case{"游戏的一个界面无法生成，游戏已关闭。请运行 ./play 重新生成。游戏的一个界面无法生成。",
                  "游戏的一个界面无法生成，游戏已关闭。请运行 ./play 重新生成。\n游戏的一个界面无法生成。"},
             // A break at a blank or after a slash cuts no word, and stays where the line is full.
             Case{"Cannot start, because /home/someone/games/gorvenne/build/baked/art/Interface/0.png is missing.",
                  "Cannot start, because /home/someone/games/gorvenne/build/baked/\nart/Interface/0.png is missing."},
             // No phrase ends in the line: it is cut where it is full.
             Case{"ゲームをしゅうりょうしましたゲームをしゅうりょうしましたゲームをしゅうりょうしました",
                  "ゲームをしゅうりょうしましたゲームをしゅうりょうしましたゲームを\nしゅうりょうしました"},
         })
        EXPECT_EQ(Window::RefusalLines(c.sentence), c.broken);
}
