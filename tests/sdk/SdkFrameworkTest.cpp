// The SDK's storage, events, timer, overlays and panels.

#include "sdk/RunningSdk.h"
#include "sdk/framework/OsvarinSDKTimer.h"
#include "sdk/framework/OsvarinSDK_EventCenter.h"
#include "sdk/framework/OsvarinSDK_StorageMgr.h"
#include "sdk/framework/panels/OsvarinSDK_UIManager.h"
#include "sdk/framework/tools/OsvarinSDK_CommonSimpleTool.h"

#include <nlohmann/json.hpp>

using testing::ElementsAre;
using Tool = OsvarinSDK_CommonSimpleTool;

namespace {

struct ClickCounter : Component {
    void OnClick() override { ++clicks; }
    int clicks = 0;
};

class SdkFramework : public RunningSdk {
protected:
    OsvarinSDK_StorageMgr& storage = *OsvarinSDK_StorageMgr::GetInstance();
    OsvarinSDK_EventCenter& events = *OsvarinSDK_EventCenter::GetInstance();
    OsvarinSDK_UIManager& panels = *OsvarinSDK_UIManager::GetInstance();
    Object listener;
};

TEST_F(SdkFramework, AReadStoresItsDefaultAndAKeyKeepsItsFirstType) {
    // The third argument puts the game's name before the key, so the default lands under
    // "Gorvenneflag" as "1". A stored text that is no boolean, such as "maybe", reads as true even
    // with a default of false, while "FALSE" counts as false in any case. Writing an int later
    // leaves the registered type at "bool".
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
    // Broken JSON, a list in place of an object, and an entry whose type is not text. After each,
    // a new start must still register the key as "string".
    for (const char* damaged : {"{", "[1]", R"({"Key_Gold": 4})"}) {
        Preferences::SetString("allKey", damaged);
        OsvarinSDK_CommonInit::Init("Gorvenne", {}, true);
        EXPECT_EQ(storage.GetAllKey().Get("Key_Gold"), "string") << damaged;
    }
}

TEST_F(SdkFramework, AStoredObjectThatCannotBeReadIsRefusedByName) {
    // An unclosed list, an object where a list is wanted, a number where text is wanted, and a
    // number too large for a double. Each must raise an error that names the key.
    for (const char* damaged : {"[1", "{}", R"([{"orderId": 5}])", "[1e400]"}) {
        Preferences::SetString("orders", damaged);
        try {
            storage.GetObject("orders", std::vector<std::map<std::string, std::string>>(), false);
            ADD_FAILURE() << damaged << " was read";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::StartsWith("The stored \"orders\" cannot be read: ")) << damaged;
        }
    }
}

TEST_F(SdkFramework, AnEventReachesEachRegistrationOfItsOwnKind) {
    float sum = 0;
    // The same listener registers three times and one removal takes away one registration. The
    // trigger without a value does not reach float listeners, so the sum is 2 × 1.5 = 3.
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
    // The numbers are the first delay, the interval and the count, hence calls at 1, 3 and 5
    // seconds and none in the rest of the time played.
    OsvarinSDKTimer::Forever([&] { seconds.push_back(RoundToInt(Time::Now() - start)); }, 1, 2, 3);
    OsvarinSDKTimer::Once(
        2, [&] { seconds.push_back(-1); }, owner);
    // Switching the owner off for a moment ends its timer for good: the -1 never appears, although
    // the owner is active again before the two seconds are over.
    owner->SetActive(false);
    Play(0.1f);
    owner->SetActive(true);
    Play(9);
    EXPECT_THAT(seconds, ElementsAre(1, 3, 5));
}

TEST_F(SdkFramework, TheOverlayStaysItsLeastTimeAndNeverForGood) {
    // Hidden at once, the overlay still stays for more than 0.2 seconds but is gone by 0.4. After
    // a full second it goes immediately. Without any call to hide it, it leaves by itself between
    // 4.9 and 5.1 seconds.
    Tool::ShowLoading();
    Tool::HideLoading();
    Play(0.2f);
    EXPECT_TRUE(Shows("loading"));
    Play(0.2f);
    EXPECT_FALSE(Shows("loading"));

    Tool::ShowLoading();
    Play(1);
    Tool::HideLoading();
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
    // The hidden toasts are found too, so two entries mean that "three" took over the node of
    // "one" and was moved behind "two", where it is drawn on top.
    EXPECT_THAT(texts(), ElementsAre("two", "three"));
    Tool::HideAllToast();
    Play(1.1f);
    EXPECT_FALSE(Shows("toastNode"));
}

TEST_F(SdkFramework, EachKindOfToastEndsWhereItShouldAndLeavesWhole) {
    // Scales the expected heights to the test screen: 384 becomes about 341.3 and 250 about 222.2.
    constexpr float kUnit = 640.0f / 720;
    const std::pair<std::string, float> heights[] = {
        {"Scale", 384}, {"Fade", 384}, {"MoveUp", 250}, {"FadeAndMoveUp", 250}};
    for (const auto& [type, height] : heights) {
        SCOPED_TRACE(type);
        // Each game has its own template, and its own pool.
        OsvarinSDK_GlobalValue::GameName = type;
        Layout::Define(type + "/prefab/other/toastNode", fmt::format(R"(
            <node name="toast" component="OsvarinSDK_ShowToastBase" showType="{0}" hideType="{0}" speed="2" range="2"
                  initPos="0 50"><label name="txt"/></node>)",
                                                                     type));
        // The second round gets the toast of the first from the pool, so it has to start with its
        // position, scale and opacity restored.
        for (int use = 0; use < 2; ++use) {
            Tool::ShowToast("hello");
            Play(0.6f);
            ASSERT_EQ(Scenes::Root().FindAll("toast").size(), 1u);
            const Ref<Node> toast = Scenes::Find("toast");
            EXPECT_NEAR(toast->position.y, height * kUnit, 0.01f);
            // The product covers the fading and the scaling kinds in one check, since either
            // factor below 1 would show.
            EXPECT_NEAR(toast->Alpha() * toast->scale.x, 1, 0.001f);
            Play(1.3f);
            EXPECT_TRUE(toast->IsActive());
            Play(0.2f);
            EXPECT_FALSE(toast->IsActive());
        }
    }
}

TEST_F(SdkFramework, APanelFromABundleFadesInAndMayStayAfterItsClose) {
    using Panel = OsvarinSDK_BasePanel;
    const TemporaryFolder content;
    Resources::SetRoot(content.Path());
    content.Write("bundles/panels/Veil.xml", R"(
        <node name="Veil" component="OsvarinSDK_BasePanel" popType="Fade" bgOpacity="51" needCleanAfterClose="false">
          <node name="bg"/><node name="window"/>
        </node>)");
    panels.ShowPanel<Panel>("Veil", "panels");
    // Opacity 51 of 255 is the 0.2 expected of the background. Since the panel is not cleaned up,
    // this reference must stay valid after the close, although the manager no longer returns the
    // panel.
    const Ref<Node> window = Scenes::Find("Veil/window");
    EXPECT_EQ(window->Alpha(), 0);
    Play(0.3f);
    EXPECT_EQ(window->Alpha(), 1);
    EXPECT_FLOAT_EQ(Scenes::Find("Veil/bg")->Alpha(), 0.2f);
    EXPECT_FALSE(Shows("_inputLayer"));

    panels.HidePanel("Veil");
    Play(0.3f);
    EXPECT_FALSE(panels.GetPanel<Panel>("Veil"));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Alpha(), 0);
    EXPECT_TRUE(Shows("_inputLayer"));
}

TEST_F(SdkFramework, OnlyATallScreenEnlargesABackgroundAndFitsByWidth) {
    Layout::Define("Fitted", R"(<node><node name="back" component="OsvarinSDK_BgFitScale"/>
                                      <node name="front" component="OsvarinSDK_ScalerInit"/></node>)");
    // On the tall screen 2340/1920 gives 1.21875 and 1080/720 gives 1.5. On the shorter one the
    // background keeps its size, and the front gets 1600/1280 = 1.25.
    const std::tuple<int, float, float> cases[] = {{2340, 1.21875f, 1.5f}, {1600, 1, 1.25f}};
    for (const auto& [height, back, front] : cases) {
        Screen::SetSize(1080, height);
        const Ref<Node> fitted = Layout::Instantiate("Fitted", Scenes::Persistent());
        Play(0.1f);
        EXPECT_FLOAT_EQ(fitted->Child("back")->scale.x, back);
        EXPECT_FLOAT_EQ(fitted->Child("front")->scale.x, front);
    }
    // The screen size is set outside the fixture, so the test puts it back itself.
    Screen::SetSize(640, 1136);
}

TEST_F(SdkFramework, ATestModeListenerHearsEverySettingOnce) {
    using Global = OsvarinSDK_GlobalValue;
    std::vector<bool> heard;
    // Registering twice must not double the calls. Setting the same value again is reported again,
    // and nothing is heard after the removal.
    for (int i = 0; i < 2; ++i) Global::GameTestModeAddEvent(&listener, [&](bool on) { heard.push_back(on); });
    Global::SetGameTestMode(true);
    Global::SetGameTestMode(true);
    Global::GameTestModeRemoveEvent(&listener);
    Global::SetGameTestMode(false);
    EXPECT_THAT(heard, ElementsAre(true, true));
}

TEST_F(SdkFramework, APanelShowsOnceAndItsCloseLeavesAFreshCopyRegistered) {
    using Panel = OsvarinSDK_BasePanel;
    Layout::Define("Gorvenne/prefab/layer/Note", R"(
        <node name="Note" component="OsvarinSDK_BasePanel" popType="Scale" touchBgClose="true">
          <sprite name="bg" image="white" size="W H"/><node name="window" size="200" scale="2"/>
        </node>)");
    int closes = 0;
    // The second request must not create a second panel.
    for (int i = 0; i < 2; ++i)
        panels.ShowPanel<Panel>(
            "Note", [&](Ref<Panel> panel) { panel->closeEvent = [&] { ++closes; }; }, {}, true);
    Play(0.05f);
    const Ref<Panel> first = panels.GetPanel<Panel>("Note");
    ASSERT_TRUE(first);
    // This tap comes while the window is still growing and must be ignored. The window then ends
    // at the template's own scale of 2, not at 1.
    Tap("Note/bg");
    Play(0.3f);
    ASSERT_TRUE(first) << "a tap got through while the window was coming in";
    EXPECT_EQ(first->GetNode().Parent()->FindAll("Note").size(), 1u);
    EXPECT_EQ(first->GetNode().Child("window")->scale, Vec2(2, 2));

    Tap("Note/bg");
    // The panel is already closing from the tap, so this call must not raise closeEvent again. The
    // ShowPanel after it has to produce a new panel, while the reference to the first one goes
    // empty.
    first->CloseMe();
    panels.ShowPanel<Panel>("Note");
    Play(0.5f);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(panels.GetPanel<Panel>("Note"));
}

TEST_F(SdkFramework, APressPassesToAsManyNodesBelowAsAllowed) {
    // The nodes lie on top of each other, with "top" the last and uppermost. With isPermeateAll
    // off, the press goes on to "middle" only, whose click arrives before that of "top".
    // Components on the node below are told as well as its subscribers, once each.
    Layout::Define("Stack", R"(<node>
        <repeat which="bottom middle"><node name="{which}" size="100" hit="always"/></repeat>
        <node name="top" size="100" hit="always" component="OsvarinSDK_UIClickPermeate" isPermeateAll="false"/>
        </node>)");
    std::vector<std::string> clicked;
    for (const Ref<Node>& node : Layout::Instantiate("Stack", Scenes::Persistent())->Children())
        node->clicked.Subscribe(&listener, [&, node] { clicked.push_back(node->name); });
    const Ref<ClickCounter> counter = Scenes::Find("middle")->AddComponent<ClickCounter>();
    Tap("top");
    EXPECT_THAT(clicked, ElementsAre("middle", "top"));
    EXPECT_EQ(counter->clicks, 1);
}

} // namespace
