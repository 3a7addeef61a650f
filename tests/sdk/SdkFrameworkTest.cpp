// The SDK's storage, events, timer, overlays and panels.

#include "sdk/RunningSdk.h"
#include "sdk/framework/OsvarinSDKTimer.h"
#include "sdk/framework/OsvarinSDK_EventCenter.h"
#include "sdk/framework/OsvarinSDK_StorageMgr.h"
#include "sdk/framework/panels/OsvarinSDK_UIManager.h"
#include "sdk/framework/tools/OsvarinSDK_CommonSimpleTool.h"

using testing::ElementsAre;
using Tool = OsvarinSDK_CommonSimpleTool;

namespace {

class SdkFramework : public RunningSdk {
protected:
    OsvarinSDK_StorageMgr& storage = *OsvarinSDK_StorageMgr::GetInstance();
    OsvarinSDK_EventCenter& events = *OsvarinSDK_EventCenter::GetInstance();
    OsvarinSDK_UIManager& panels = *OsvarinSDK_UIManager::GetInstance();
    Object listener;
};

TEST_F(SdkFramework, AReadStoresItsDefaultAndAKeyKeepsItsFirstType) {
    EXPECT_TRUE(storage.GetBool("flag", true, true));
    EXPECT_EQ(Preferences::GetString("Gorvenneflag"), "1");
    storage.FixedKey("Gorvenneflag", "maybe");
    EXPECT_TRUE(storage.GetBool("flag", false, true));
    storage.FixedKey("Gorvenneflag", "FALSE");
    EXPECT_FALSE(storage.GetBool("flag", true, true));
    storage.SetInt("flag", 3, true);
    EXPECT_EQ(storage.GetAllKey().Get("Gorvenneflag"), "bool");
}

TEST_F(SdkFramework, ADamagedKeyRegistryDoesNotStopTheStart) {
    for (const char* damaged : {"{", "[1]", R"({"Key_Gold": 4})"}) {
        Preferences::SetString("allKey", damaged);
        OsvarinSDK_CommonInit::Init("Gorvenne", {}, true);
        EXPECT_EQ(storage.GetAllKey().Get("Key_Gold"), "string") << damaged;
    }
}

TEST_F(SdkFramework, AnEventReachesEachRegistrationOfItsOwnKind) {
    float sum = 0;
    for (int i = 0; i < 3; ++i) events.AddEventListener<float>("sum", &listener, [&](float value) { sum += value; });
    events.RemoveEventListener<float>("sum", &listener);
    events.EventTrigger("sum");
    events.EventTrigger("sum", 1.5f);
    EXPECT_EQ(sum, 3);
}

TEST_F(SdkFramework, ATimerRepeatsAsOftenAsAskedAndEndsWithItsOwner) {
    std::vector<int> seconds;
    const float start = Time::Now();
    const Ref<Node> owner = Scenes::Persistent().AddChild("owner");
    OsvarinSDKTimer::Forever([&] { seconds.push_back(RoundToInt(Time::Now() - start)); }, 1, 2, 3);
    OsvarinSDKTimer::Once(
        2, [&] { seconds.push_back(-1); }, owner);
    owner->SetActive(false);
    Play(0.1f);
    owner->SetActive(true);
    Play(9);
    EXPECT_THAT(seconds, ElementsAre(1, 3, 5));
}

TEST_F(SdkFramework, TheOverlayStaysItsLeastTimeAndNeverForGood) {
    Tool::ShowLoading();
    Tool::HideLoading();
    Play(0.2f);
    EXPECT_TRUE(Shows("loading"));
    Play(0.2f);
    EXPECT_FALSE(Shows("loading"));

    Tool::ShowLoading();
    Play(4.9f);
    EXPECT_TRUE(Shows("loading"));
    Play(0.2f);
    EXPECT_FALSE(Shows("loading"));
}

TEST_F(SdkFramework, ToastsStackNewestOnTopAndAreReused) {
    const auto texts = [] {
        std::vector<std::string> all;
        for (const Ref<Node>& toast : Scenes::Root().FindAll("toastNode"))
            all.push_back(toast->Child<Label>("txt")->PlainText());
        return all;
    };
    Tool::ShowToast("one");
    Tool::ShowToast("two");
    Play(2.9f);
    EXPECT_TRUE(Shows("toastNode"));
    Play(0.3f);
    EXPECT_FALSE(Shows("toastNode"));
    Tool::ShowToast("three");
    EXPECT_THAT(texts(), ElementsAre("two", "three"));
    Tool::HideAllToast();
    Play(1.1f);
    EXPECT_FALSE(Shows("toastNode"));
}

TEST_F(SdkFramework, APanelShowsOnceAndItsCloseLeavesAFreshCopyRegistered) {
    using Panel = OsvarinSDK_BasePanel;
    Layout::Define("Gorvenne/prefab/layer/Note", R"(
        <node name="Note" component="OsvarinSDK_BasePanel" popType="Scale" touchBgClose="true">
          <sprite name="bg" image="white" size="W H"/><node name="window" size="200" scale="2"/>
        </node>)");
    int closes = 0;
    for (int i = 0; i < 2; ++i)
        panels.ShowPanel<Panel>(
            "Note", [&](Ref<Panel> panel) { panel->closeEvent = [&] { ++closes; }; }, {}, true);
    Play(0.05f);
    const Ref<Panel> first = panels.GetPanel<Panel>("Note");
    ASSERT_TRUE(first);
    Tap("Note/bg");
    Play(0.3f);
    ASSERT_TRUE(first) << "a tap got through while the window was coming in";
    EXPECT_EQ(first->GetNode().Parent()->FindAll("Note").size(), 1u);
    EXPECT_EQ(first->GetNode().Child("window")->scale, Vec2(2, 2));

    Tap("Note/bg");
    first->CloseMe();
    panels.ShowPanel<Panel>("Note");
    Play(0.5f);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(panels.GetPanel<Panel>("Note"));
}

TEST_F(SdkFramework, APressPassesToAsManyNodesBelowAsAllowed) {
    Layout::Define("Stack", R"(<node>
        <repeat which="bottom middle"><node name="{which}" size="100" hit="always"/></repeat>
        <node name="top" size="100" hit="always" component="OsvarinSDK_UIClickPermeate" isPermeateAll="false"/>
        </node>)");
    std::vector<std::string> clicked;
    for (const Ref<Node>& node : Layout::Instantiate("Stack", Scenes::Persistent())->Children())
        node->clicked.Subscribe(&listener, [&, node] { clicked.push_back(node->name); });
    Tap("top");
    EXPECT_THAT(clicked, ElementsAre("middle", "top"));
}

} // namespace
