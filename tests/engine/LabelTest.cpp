/*
 * Checks how labels measure, translate, paint and reveal their text, using a small content folder
 * of its own. A label is made from layout markup in the current scene, so that drawing the
 * application afterwards gives its quads, whose colours and number the tests compare. Content root
 * and language are shared by the whole process and are put back after each test.
 */
#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/services/Localization.h"
#include "engine/ui/Typewriter.h"
#include "support/TestSupport.h"

namespace {

class Labels : public testing::Test {
protected:
    Labels() {
        content.Write("text/English.json", R"({"gold": "Gold"})");
        content.Write("text/ChineseSimplified.json", R"({"gold": "金币"})");
        Resources::SetRoot(content.Path());
        Localization::SetLanguage("English");
    }

    // The body runs before the member folder is destroyed, so the root points elsewhere by the
    // time the folder goes.
    ~Labels() override {
        Application::Shutdown();
        Resources::SetRoot(SourceDir() / "content");
        Localization::SetLanguage("English");
    }

    static Ref<Label> Make(const std::string& attributes) {
        Layout::Define("Label", "<label " + attributes + "/>");
        return Layout::Instantiate("Label", Scenes::Current()).As<Label>();
    }

    /// The colour of each quad on the screen, in painting order.
    static std::vector<Color> Painted() {
        DrawList list;
        Application::Draw(list);
        std::vector<Color> colors;
        for (const DrawList::Batch& batch : list.Batches()) {
            // A quad is four vertices in a row, and the first one's colour stands for all four.
            for (std::size_t i = 0; i < batch.vertices.size(); i += 4) {
                const auto [r, g, b, a] = batch.vertices[i].color;
                colors.push_back(Color::Bytes(r, g, b, a));
            }
        }
        return colors;
    }

    TemporaryFolder content;
};

TEST_F(Labels, CanBeMeasuredRightAfterAnyChange) {
    const Ref<Label> label = Make(R"(fontSize="20" literal="金币")");
    EXPECT_EQ(label->Size(), Vec2(40, 20));
    label->SetText("金币宝石");
    EXPECT_EQ(label->Width(), 80);
    label->fontSize = 40;
    EXPECT_EQ(label->Width(), 160);
    label->overflow = Overflow::GrowHeight;
    // Two letters of 40 fit into 80, so the four letters take two lines.
    label->SetWidth(80);
    EXPECT_EQ(label->Size(), Vec2(80, 90));
}

TEST_F(Labels, FollowTheLanguageUntilGivenAText) {
    const Ref<Label> keyed = Make(R"(text="gold")");
    const Ref<Label> overwritten = keyed->Clone().As<Label>();
    // The same words as the translation, yet now a given text that no language changes.
    overwritten->SetText("Gold");
    Localization::SetLanguage("ChineseSimplified");
    EXPECT_EQ(keyed->Text(), "金币");
    EXPECT_EQ(overwritten->Text(), "Gold");

    EXPECT_EQ(Make(R"(text="silver")")->Text(), "silver");
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("silver")));
    EXPECT_EQ(Localization::ToUpper("größe ёж"), "GRÖSSE ЁЖ");
}

TEST_F(Labels, PaintAllOutlinesUnderAllLettersAndFadeAsOne) {
    // The space paints nothing, which leaves two outlines and two letters. The markup replaces the
    // colour but not the alpha.
    Make(R"(literal="a [FF0000]b" color="#00ff00" alpha="0.2")");
    const Color ink = Label::kInk.WithAlpha(0.2f);
    EXPECT_THAT(Painted(), testing::ElementsAre(ink, ink, Color::Green.WithAlpha(0.2f), Color::Red.WithAlpha(0.2f)));
}

TEST_F(Labels, TypewriterCountsLettersNotMarkup) {
    const Ref<Label> label =
        Make(R"(literal="[FF0000]一二[-]三四" outline="0" component="Typewriter" lettersPerSecond="10")");
    const Ref<Typewriter> typewriter = label->Require<Typewriter>();
    const auto lettersAfter = [](int frames) {
        while (frames-- > 0) Application::Step();
        return Painted().size();
    };
    typewriter->Restart();
    EXPECT_EQ(lettersAfter(0), 0);
    // At 60 frames a second, 15 frames make 2.5 letters, of which 2 are whole; 25 make 4.
    EXPECT_EQ(lettersAfter(15), 2);
    EXPECT_TRUE(typewriter->IsTyping());
    EXPECT_EQ(lettersAfter(10), 4);
    EXPECT_FALSE(typewriter->IsTyping());
}

} // namespace
