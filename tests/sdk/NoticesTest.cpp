// The ISBN line, the age badges and the developer panel, through the real pointer.

#include "app/SceneIndex.h"
#include "sdk/RunningSdk.h"
#include "sdk/core/OsvarinSDKBase.h"
#include "sdk/core/OsvarinSDKManager.h"
#include "sdk/core/OsvarinSDK_ConfigData.h"

namespace {

class Notices : public RunningSdk {
protected:
    // Loading the scene again makes each splash read the native values and the age code that the
    // test has just set.
    static void ShowSplash() {
        Scenes::Load(SceneIndex::kSplash);
        Play(0.1f);
    }
};

TEST_F(Notices, TheSplashShowsOnlyWhatTheNativeValuesAskFor) {
    ShowSplash();
    EXPECT_FALSE(Shows("isbn") || Shows("ageBadge"));

    native->values["isbn"] = std::string("one~two~three");
    // Codes 0 and 3 both expect the 16 badge, while 1 gives "age8" and 2 gives "age12". The dialog
    // opened by a tap must carry the same sprite as the badge.
    const std::pair<int, const char*> ratings[] = {{0, "16"}, {1, "8"}, {2, "12"}, {3, "16"}};
    for (const auto& [code, age] : ratings) {
        OsvarinSDK_ConfigData::osvarin_AgeAppropriate = code;
        ShowSplash();
        EXPECT_EQ(Scenes::Find<Label>("isbn/mask/Text")->Text(), "one\ntwo\nthree");
        EXPECT_EQ(Scenes::Find<Sprite>("ageBadge")->SpriteName(), std::string("age") + age);
        Tap("ageBadge");
        EXPECT_EQ(Scenes::Find<Sprite>("ageAppropriate/badge")->SpriteName(), std::string("age") + age);
        Tap("ageAppropriate/closeButton");
        EXPECT_FALSE(Shows("ageAppropriate"));
    }
}

TEST_F(Notices, TheAgeDialogsScrollAreaTakesTheSizeOfItsText) {
    OsvarinSDK_ConfigData::osvarin_AgeAppropriate = 2;
    ShowSplash();
    Tap("ageBadge");
    Play(0.5f);
    const Ref<Label> text = Scenes::Find<Label>("ageAppropriate/bodyLabel");
    EXPECT_EQ(text->Parent()->Size(), text->Size());
    EXPECT_EQ(text->Parent()->ToScreen().Apply(text->Parent()->Box()), text->ToScreen().Apply(text->Box()));
    // Two empty boxes would also be equal, so the height shows that the text was really laid out.
    EXPECT_GT(text->Size().y, 600);
}

TEST_F(Notices, TheSdksOwnBadgesAreAddedOnceAndOpenTheirDialogs) {
    OsvarinSDKManager& manager = *OsvarinSDKManager::GetInstance();
    const Ref<Node> left = Scenes::Current().AddChild("left"), right = Scenes::Current().AddChild("right");
    // Tap presses at a node's screen position, so the two icons have to lie apart for each tap to
    // reach the one it names.
    right->position.x = 200;
    manager.sdk->isProtocol = 2;
    for (const int code : {100, 2, 2}) {
        // This runs before the calls of its pass and so sees what the earlier passes left. After
        // three passes the total must still be two children, an age badge and a privacy icon,
        // which the taps below then need.
        EXPECT_LE(left->ChildCount(), code == 100 ? 0 : 1);
        OsvarinSDK_ConfigData::osvarin_AgeAppropriate = code;
        manager.showAge(left, nullptr);
        manager.showYinsiIcon(right);
    }
    EXPECT_EQ(left->ChildCount() + right->ChildCount(), 2);
    Tap("osvarin_shiling");
    Tap("ageAppropriate/closeButton");
    Tap("osvarin_yinsiIcon");
    EXPECT_TRUE(Shows("ysNd"));
}

} // namespace
