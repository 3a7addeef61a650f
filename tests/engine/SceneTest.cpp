/*
 * Runs the scene engine headlessly, step by step, and checks what layouts, components, sequences,
 * tweens and input do in which order. Each test builds nodes from layout text, advances a counted
 * number of frames, then compares node state or a shared text log. Small components and coroutines
 * append to that log as the engine calls them, so one string comparison covers both which
 * callbacks ran and their order. The fixture empties the log before a test and shuts the
 * application down after it. Frame counts are part of the expectations: the tests rely on sixty
 * steps to a second.
 */
#include "engine/tween/PropertyTween.h"
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/DragDrop.h"
#include "engine/ui/SpriteAnimation.h"
#include "engine/ui/Toggle.h"
#include "support/TestSupport.h"

using testing::ElementsAre;
using testing::FloatEq;
using testing::HasSubstr;

namespace {

// Shared by the components, sequences and callbacks below. Tests that check in stages read it with
// std::exchange(trace, ""), which empties it so that the next expectation covers only what came
// after.
std::string trace;

/// Notes its life cycle, and lends itself to the sequences below.
class Probe : public Component {
public:
    // Optional because most layouts here give a probe no such child; Needy below shows the
    // required kind, whose absence is a layout error.
    Ref<Node> part = OptionalChild("part");
    int speed = Setting("speed", 1);
    // A plain member, unlike the setting above, so a clone starts again from 0 instead of taking
    // the original's value.
    int runTimeValue = 0;

private:
    // The node's name comes first, so a probe on an unnamed node writes just ".wake ". The
    // trailing space in each note is part of the expected strings.
    void Note(const char* what) { trace += GetNode().name + what; }
    void Wake() override { Note(".wake "); }
    void OnEnable() override { Note(".on "); }
    void Start() override { Note(".start "); }
    void OnDisable() override { Note(".off "); }
    void OnDestroy() override { Note(".gone "); }
};
REGISTER_COMPONENT(Probe);

class Needy : public Component {
    Ref<Node> caption = Child("caption");
};
REGISTER_COMPONENT(Needy);

/// Notes what is carried over it and off it.
class Landing : public Component {
    void OnDragOver(Ref<Node> dragged) override { trace += "over:" + dragged->name + " "; }
    void OnDragOut(Ref<Node> dragged) override { trace += "out:" + dragged->name + " "; }
};
REGISTER_COMPONENT(Landing);

// The note is taken by value so that the coroutine's frame owns it; a reference could dangle once
// the sequence is suspended. Zero seconds still waits for the next step and does not write at
// once.
Sequence NoteAfter(float seconds, std::string note) {
    co_await Seconds(seconds);
    trace += note;
}

class SceneTest : public testing::Test {
protected:
    // Clearing before the test, not after it, also drops whatever was noted while the previous
    // test shut down.
    void SetUp() override { trace.clear(); }
    void TearDown() override { Application::Shutdown(); }

    // Redefines the one layout "Test" on each call, which is why the error messages expected below
    // say "Test.xml". Returns the root of the new nodes, placed under the current scene.
    static Ref<Node> Show(std::string_view xml) {
        Layout::Define("Test", xml);
        return Layout::Instantiate("Test", Scenes::Current());
    }
    // Steps one frame so that Start has run, then drops the wake, enable and start notes. The
    // caller begins with an empty log and a probe that is fully under way.
    static Ref<Probe> StartedProbe() {
        const Ref<Probe> probe = Show(R"(<node component="Probe"/>)")->Get<Probe>();
        Frames(1);
        trace.clear();
        return probe;
    }
    static void Frames(int count) {
        while (count-- > 0) Application::Step();
    }
    // Moves a tenth of the way per frame, as the loop's increment steps the engine after each
    // move: from 50 to -50 the pointer visits 40, 30 and so on. It then rests for 20 frames, so
    // the release comes from standstill, and two more frames let the release take effect.
    static void Drag(Vec2 from, Vec2 to) {
        Input::FeedPress(from);
        for (int step = 1; step <= 10; ++step, Frames(1)) Input::FeedMove(Lerp(from, to, step / 10.0f));
        Frames(20);
        Input::FeedRelease(to);
        Frames(2);
    }
};

TEST_F(SceneTest, AllWakeBeforeAnyStartsAndOnlyPersistentNodesOutliveALoad) {
    Layout::Define("Scene", R"(<node name="a" component="Probe">
                                 <node name="b" component="Probe"/><node name="c" component="Probe" active="false"/>
                               </node>)");
    Layout::Define("Empty", "<node/>");
    Scenes::LoadLayout("Scene");
    Frames(1);
    // Both active nodes wake and are enabled, parent first, before either starts. The inactive "c"
    // notes nothing at all.
    EXPECT_EQ(std::exchange(trace, ""), "a.wake a.on b.wake b.on a.start b.start ");

    const Ref<Probe> a = Scenes::Find<Probe>("a"), b = Scenes::Find<Probe>("b");
    // "b" is a child of "a", so without this it would go with its parent in the load below.
    Scenes::MakePersistent(b);
    b->Run(NoteAfter(0.1f, "survived"));
    Scenes::LoadLayout("Empty");
    Frames(10);
    // "b" notes neither ".off" nor ".gone", and its sequence carries on through the load: 0.1
    // seconds is 6 frames, within the 10 stepped.
    EXPECT_EQ(trace, "a.off a.gone survived");
    EXPECT_FALSE(a);
    // Using a reference whose object is gone throws instead of touching freed memory.
    EXPECT_THROW(a->SetActive(true), std::logic_error);
}

// Looks at the reference once before its first wait and then once a frame, which shows exactly
// when a destroyed node stops being there.
Sequence DestroyAndLook(Ref<Node> node) {
    node->Destroy();
    for (int frame = 0; frame < 3; ++frame) {
        trace += node ? "still " : "gone ";
        co_await NextFrame();
    }
}

TEST_F(SceneTest, LaterComponentsWakeAtOnceAndStartBeforeTheNextStepsAndGoAtTheEndOfTheFrame) {
    const Ref<Probe> probe = StartedProbe();
    probe->Run(NoteAfter(0, "step "));
    const Ref<Node> later = probe->GetNode().AddChild("later");
    later->AddComponent<Probe>();
    // The pending sequence has not written "step " yet, and Start has not run either: adding a
    // component wakes and enables it within the call, and the rest waits for a step.
    EXPECT_EQ(trace, "later.wake later.on ");
    Frames(1);
    EXPECT_EQ(std::exchange(trace, ""), "later.wake later.on later.start step ");

    probe->Run(DestroyAndLook(later));
    // Run carries a sequence up to its first wait before it returns, so the first look is already
    // noted.
    EXPECT_EQ(trace, "still ");
    Frames(2);
    // In the next frame the sequence resumes before the node is removed at the frame's end, hence
    // the second "still ". Only the look in the frame after that finds it gone.
    EXPECT_EQ(trace, "still still later.off later.gone gone ");
}

TEST_F(SceneTest, ABackgroundLoadStopsAtNineTenthsWhileHeld) {
    Layout::Define("First", "<node name='first'/>");
    Layout::Define("Second", "<node name='second'/>");
    Scenes::SetList({"First", "Second"});
    Scenes::Load(0);
    Frames(1);

    const std::shared_ptr<BackgroundLoad> load = Scenes::LoadInBackground(1);
    load->held = true;
    std::vector<float> progress;
    // The sample is taken before each step, so the first value is 0. Progress then rises by 0.3 a
    // frame and stays at 0.9 while held.
    for (int frame = 0; frame < 5; ++frame, Frames(1)) progress.push_back(load->progress);
    EXPECT_THAT(progress, ElementsAre(0, FloatEq(0.3f), FloatEq(0.6f), FloatEq(0.9f), FloatEq(0.9f)));
    EXPECT_EQ(Scenes::CurrentIndex(), 0);

    load->held = false;
    Frames(1);
    EXPECT_EQ(Scenes::CurrentIndex(), 1);
    EXPECT_TRUE(load->done);
    EXPECT_TRUE(Scenes::Root().Find("second"));
}

TEST_F(SceneTest, ACopyKeepsValuesAndSettingsBindsToItsOwnNodesAndStartsFresh) {
    const Ref<Node> root = Show(R"(<node component="Probe" speed="3"><node name="part"/>
        <sprite name="walker"><SpriteAnimation prefix="walk_" fps="8"/></sprite>
        <node name="switch"><Toggle/><node name="on" active="false"/></node>
        <node name="tray"><ScrollView/><DragDropItem/><PropertyTween from="0 0" to="0 8"/></node></node>)");
    const Ref<Probe> original = root->Get<Probe>();
    // A position belongs to the node and is copied; the value set on the next line belongs to the
    // component and is not.
    original->part->position = {5, 6};
    original->runTimeValue = 9;
    // Settings that code changes after the layout gave them.
    root->Child("walker")->Require<SpriteAnimation>()->Restart("run_", 12, false);
    root->Child("switch")->Require<Toggle>()->SetOn(true);
    root->Child("tray")->Require<ScrollView>()->scrollable = false;
    root->Child("tray")->Require<DragDropItem>()->restriction = DragDropItem::Restriction::Horizontal;
    root->Child("tray")->Require<PropertyTween>()->SetVectors({0, 0}, {0, 20});
    Frames(1);

    const Ref<Node> copy = root->Clone();
    const Ref<Probe> probe = copy->Get<Probe>();
    // The copy's reference must lead to its own "part". Were it shared, moving one copy's child
    // would move the other's.
    EXPECT_NE(probe->part, original->part);
    EXPECT_EQ(probe->part->position, Vec2(5, 6));
    EXPECT_EQ(probe->speed, 3);
    EXPECT_EQ(probe->runTimeValue, 0);

    const Ref<SpriteAnimation> walker = copy->Child("walker")->Require<SpriteAnimation>();
    EXPECT_EQ(walker->Prefix(), "run_");
    EXPECT_EQ(walker->framesPerSecond, 12);
    EXPECT_FALSE(walker->loop);
    EXPECT_TRUE(copy->Child("switch")->Require<Toggle>()->IsOn());
    EXPECT_FALSE(copy->Child("tray")->Require<ScrollView>()->scrollable);
    EXPECT_EQ(copy->Child("tray")->Require<DragDropItem>()->restriction, DragDropItem::Restriction::Horizontal);
    // Half a second brings the copy halfway to the 20 given through SetVectors. The layout's end
    // value of 8 would leave it well short of 10.
    Frames(30);
    EXPECT_NEAR(copy->Child("tray")->position.y, 10, 0.5f);
}

TEST_F(SceneTest, ANewParentLeavesTheNodeAsItLooks) {
    // The first three are attribute strings spliced into the layout for the old parent, the new
    // parent and the moved node.
    struct Case {
        const char* from;
        const char* to;
        const char* node;
        // In degrees, relative to the new parent. In the third case the node shows 90 + 30 = 120
        // on screen, and under a parent at -45 it must say 165.
        float rotation;
        // A mirror is expected on x, with y positive. In the fifth case the flipped parent turns
        // rotation 10, scale (2, 3) into -10, (2, -3). Under a parent at 90 that is -100, (2, -3),
        // which looks the same as 80, (-2, 3).
        Vec2 scale;
    };
    // The parents' and the node's attributes, and what the node should then say of itself.
    const Case kCases[] = {
        {"at='10 20' scale='2'", "scale='4'", "at='5 5' rotation='30' scale='-1 1'", 30, {-0.5f, 0.5f}},
        {"rotation='90'", "", "rotation='30' scale='-2 1'", 120, {-2, 1}},
        {"rotation='90'", "rotation='-45' scale='2'", "at='10 0' rotation='30'", 165, {0.5f, 0.5f}},
        {"scale='-1 1'", "", "rotation='30'", -30, {-1, 1}},
        {"scale='1 -1'", "rotation='90'", "rotation='10' scale='2 3'", 80, {-2, 3}},
        {"scale='2 1'", "", "scale='-1 1'", 0, {-2, 1}},
    };
    for (const auto& [from, to, node, rotation, scale] : kCases) {
        const Ref<Node> root = Show(fmt::format(R"(<node><node name="from" {}><node name="moved" {} size="40"/></node>
                                                     <node name="to" at="50 -70" {}/></node>)",
                                                from, node, to));
        const Ref<Node> moved = root->Child("moved");
        const Affine before = moved->ToScreen();
        moved->SetParent(root->Child("to"));

        const Affine after = moved->ToScreen();
        const std::string label = fmt::format("{} | {} | {}", from, to, node);
        // Both axes and the origin together make up the whole transform, so rotation, scale,
        // mirroring and place are all compared.
        for (const auto& [was, is] :
             {std::pair(before.xAxis, after.xAxis), {before.yAxis, after.yAxis}, {before.origin, after.origin}}) {
            EXPECT_NEAR(was.x, is.x, 1e-3f) << label;
            EXPECT_NEAR(was.y, is.y, 1e-3f) << label;
        }
        EXPECT_NEAR(moved->rotation, rotation, 1e-3f) << label;
        EXPECT_NEAR(moved->scale.x, scale.x, 1e-4f) << label;
        EXPECT_NEAR(moved->scale.y, scale.y, 1e-4f) << label;
        root->Destroy();
        Frames(1);
    }
}

TEST_F(SceneTest, LayoutMistakesNameTheirFileAndLine) {
    // Each layout is paired with a part of its error message. Lines are counted from 1 by the
    // breaks in the text. The layout that uses "Test" uses itself, because Show defines it under
    // that name, so the depth limit has to end it. For the unclosed node only the place is
    // checked, not the wording.
    const std::pair<const char*, const char*> kCases[] = {
        {"<node>\n<node postion='1 2'/></node>", "Test.xml:2: unknown attribute \"postion\""},
        {"<node>\n\n<node at='1 x'/></node>", "Test.xml:3: cannot read at"},
        {"<node name='card' component='Needy'/>", "Test.xml:1: no node \"caption\" in \"card\""},
        {"<node component='Nobody'/>", "no element or component is called \"Nobody\""},
        {"<use template='Test'/>", "templates are used within each other more than 32 deep"},
        {"<node>\n<node></node>", "Test.xml:2"},
    };
    // ThrowsMessage needs something it can call, so Show is wrapped in a lambda that holds its own
    // copy of the pointer.
    for (const auto& [xml, message] : kCases)
        EXPECT_THAT([xml = xml] { Show(xml); }, testing::ThrowsMessage<LayoutError>(HasSubstr(message))) << xml;
}

/// Builds its `builds` layout under itself as it starts, and notes what it hears of builds that failed under it.
class Builder : public Component {
    std::string builds = Setting<std::string>("builds");
    // Building in Start makes a broken layout fail while the scene is already coming up, not while
    // its own layout is being read.
    void Start() override { Layout::Instantiate(builds, this); }
    void OnPartUnbuilt() override { trace += GetNode().name + ".unbuilt "; }
};
REGISTER_COMPONENT(Builder);

TEST_F(SceneTest, AFailureUnderAStandaloneNodeIsItsOwnAndAnyOtherGivesTheSceneUp) {
    Layout::Define("Broken", "<node component='Nobody'/>");
    Layout::Define("Fine", "<node name='made'/>");
    Layout::Define("Fallback", "<node name='fallback'/>");
    // The listener hangs from the persistent root, so it outlives each scene that the loads below
    // replace.
    Scenes::Loaded.Subscribe(Scenes::Persistent().AddChild("listener").Get(), [](int) { trace += "loaded "; });
    const auto load = [](const char* xml) {
        trace.clear();
        Layout::Define("Scene", xml);
        Scenes::SetList({"Scene", "Fallback"});
        // Scene 1, "Fallback", is to be shown if scene 0 has to be given up.
        Scenes::SetStandIn(0, 1);
        Scenes::Load(0);
        Frames(2);
        return TakeFaults();
    };

    // Deep under the standalone panel, which hears of it before the scene is told that it has loaded.
    const std::vector<std::string> taken = load(R"(<node name="scene">
        <node name="panel" standalone="true" component="Builder" builds="Fine">
          <node name="inner" component="Builder" builds="Broken"/>
        </node>
        <node name="plain" component="Builder" builds="Fine"/>
      </node>)");
    // "inner" threw, yet the standalone "panel" above it is what gets told, and once only.
    EXPECT_EQ(trace, "panel.unbuilt loaded ");
    // An assertion that stops the test, since the next line reads the first element.
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_THAT(taken[0], HasSubstr("panel/inner: Broken.xml:1: no element"));
    EXPECT_TRUE(Scenes::Root().Find("scene/plain/made"));
    EXPECT_FALSE(Scenes::Root().Find("fallback"));

    // Beside it, the same failure is the scene's.
    load(R"(<node name="scene">
        <node name="panel" standalone="true" component="Builder" builds="Fine"/>
        <node name="plain" component="Builder" builds="Broken"/>
      </node>)");
    // The panel is not above the failing node this time, so it hears nothing. Loading is reported
    // once, although the fallback took the scene's place.
    EXPECT_EQ(trace, "loaded ");
    EXPECT_TRUE(Scenes::Root().Find("fallback"));
    EXPECT_FALSE(Scenes::Root().Find("scene"));
}

Sequence AwaitOther(SequenceHandle other) {
    co_await other;
    trace += "after other ";
}

// Hiding the node cannot cut the coroutine off mid-run: it goes on to its next wait, so "hid " is
// written, but it is not resumed after that.
Sequence HideOwnNode(Ref<Node> node) {
    node->SetActive(false);
    trace += "hid ";
    co_await NextFrame();
    trace += "went on ";
}

TEST_F(SceneTest, ASequenceAwaitsAnotherAndEndsWhenItHidesItsOwnNode) {
    const Ref<Probe> probe = StartedProbe();
    const Ref<Probe> hider = probe->GetNode().AddChild("hider")->AddComponent<Probe>();
    trace.clear();
    probe->Run(AwaitOther(hider->Run(NoteAfter(0.5f, "other "))));
    Frames(40);
    // "hider.start" appears because the log was cleared before the new component's first frame.
    EXPECT_EQ(std::exchange(trace, ""), "hider.start other after other ");

    hider->Run(HideOwnNode(&hider->GetNode()));
    Frames(5);
    EXPECT_EQ(trace, "hider.off hid ");
}

TEST_F(SceneTest, SequencesResumeInStartOrderAndDieWhenHiddenButDelayedCallsDoNot) {
    const Ref<Probe> probe = StartedProbe();
    probe->Run(NoteAfter(0, "a"));
    // One frame's length comes due in the same step as a wait of zero, so "a" and "b" are told
    // apart only by which was started first.
    probe->Run(NoteAfter(Time::Delta, "b"));
    const SequenceHandle stopped = probe->Run(NoteAfter(0, "stopped"));
    probe->Run(NoteAfter(1, "hidden"));
    probe->After(1, [] { trace += "later"; });
    stopped.Stop();
    EXPECT_EQ(trace, "");
    Frames(1);
    EXPECT_EQ(std::exchange(trace, ""), "ab");

    probe->SetActive(false);
    probe->SetActive(true);
    // The node ends up hidden, so the delayed call comes due on an inactive node. The three
    // switches note themselves, which is why the log is cleared next.
    probe->SetActive(false);
    trace.clear();
    Frames(60);
    stopped.Stop();
    EXPECT_EQ(trace, "later");
}

Sequence UseAbsentNode() {
    // The wait puts the failure in a later step, where the engine resumes the sequence, and not
    // inside the call to Run.
    co_await NextFrame();
    Ref<Node>()->SetActive(true);
}

Sequence CallThatFails() {
    // The error passes through the wait into this sequence and ends it too, so the note below is
    // not reached.
    co_await UseAbsentNode();
    trace += "went on";
}

TEST_F(SceneTest, AnErrorEndsOnlyItsOwnSequence) {
    const Ref<Probe> probe = StartedProbe();
    probe->Run(CallThatFails());
    probe->Run(NoteAfter(0, "other"));
    Frames(2);
    EXPECT_EQ(trace, "other");
    // One fault is reported although two nested sequences ended with it.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("used an absent engine::Node")));
}

TEST_F(SceneTest, TweensAreKeyedByTargetAndChannel) {
    const Ref<Node> node = Show("<node/>");
    MoveX(node, -50, 1);
    // Same node and same channel, so this replaces the move to -50. Were both alive, x would not
    // be at 50 halfway through.
    MoveX(node, 100, 1).Ease(Ease::Linear);
    FadeTo(node, 0.25f, 1).OnComplete(node.Get(), [] { trace += "faded"; });
    const Tween endless = RotateTo(node, 90, 1).Loops(Tween::kForever, Loop::Yoyo);
    // Tweens go on while their target is inactive, as the position after 30 frames shows.
    node->SetActive(false);
    Frames(30);
    EXPECT_FLOAT_EQ(node->position.x, 50);

    Tweens::Complete(node, Channel::Color);
    EXPECT_EQ(trace, "faded");
    EXPECT_EQ(node->Alpha(), 0.25f);
    EXPECT_FLOAT_EQ(node->position.x, 50);

    // The endless tween has no end to jump to, so it is left running until its target is
    // destroyed.
    Tweens::CompleteAll();
    EXPECT_EQ(node->position.x, 100);
    EXPECT_TRUE(endless.IsRunning());
    node->Destroy();
    Frames(1);
    EXPECT_FALSE(endless.IsRunning());
}

Sequence AwaitChain(Tween chain) {
    co_await chain;
    trace += "chain over ";
}

TEST_F(SceneTest, AChainRunsLinkByLinkAndGoesAsOne) {
    const Ref<Probe> probe = StartedProbe();
    const Ref<Node> node = probe->GetNode().AddChild("mover");
    // At 60 frames a second the x move takes frames 0 to 60, the y move waits until 90 and runs to
    // 120, and the scaling runs to 150. The handle returned stands for the whole chain.
    const auto chain = [&] {
        const Tween first = MoveX(node, 60, 1).Ease(Ease::Linear);
        first.OnComplete(node.Get(), [] { trace += "first "; });
        return first.Then(MoveY(node, 30, 0.5f).Ease(Ease::Linear).Delay(0.5f))
            .Then(ScaleTo(node, 2, 0.5f))
            .OnComplete(node.Get(), [] { trace += "last "; });
    };

    // Each link starts from where the one before left the node, after its own delay.
    Tween last = chain();
    probe->Run(AwaitChain(last));
    Frames(60);
    EXPECT_EQ(node->position, Vec2(60, 0));
    EXPECT_EQ(trace, "first ");
    Frames(30);
    // Frame 90, the end of the second link's delay: y has not moved. Fifteen frames later it is
    // halfway to 30.
    EXPECT_EQ(node->position, Vec2(60, 0));
    Frames(15);
    EXPECT_FLOAT_EQ(node->position.y, 15);
    // Reaches frame 151, one past the end of the last link.
    Frames(46);
    EXPECT_EQ(node->scale, Vec2(2, 2));
    EXPECT_EQ(std::exchange(trace, ""), "first last chain over ");

    // Killing any link, or the target's tweens, stops the links that are still to come.
    node->position = {};
    node->SetScale(1);
    last = chain();
    probe->Run(AwaitChain(last));
    Frames(10);
    Tweens::Kill(node);
    // Longer than the whole chain, so any link still alive would show. The waiting sequence
    // resumes after a kill too, but neither completion callback runs.
    Frames(200);
    EXPECT_FALSE(last.IsRunning());
    EXPECT_EQ(node->position.y, 0);
    EXPECT_EQ(node->scale, Vec2(1, 1));
    EXPECT_EQ(std::exchange(trace, ""), "chain over ");

    // Completing it finishes every link in order, with their callbacks; rewinding goes back to the start.
    node->position = {};
    last = chain();
    Frames(10);
    last.Complete();
    EXPECT_EQ(node->position, Vec2(60, 30));
    EXPECT_EQ(node->scale, Vec2(2, 2));
    EXPECT_EQ(std::exchange(trace, ""), "first last ");

    node->position = {};
    node->SetScale(1);
    last = chain();
    // Frame 75 lies in the second link's delay, so the rewind has to go back over a link that has
    // already finished.
    Frames(75);
    last.Rewind();
    Frames(30);
    EXPECT_EQ(node->position, Vec2(0, 0));
    // Rewinding also pauses: nothing moves for 30 frames, yet the chain still counts as running
    // and Play starts it from the first link.
    EXPECT_TRUE(Tweens::IsTweening(node) == false && last.IsRunning());
    last.Play();
    Frames(60);
    EXPECT_EQ(node->position, Vec2(60, 0));
}

TEST_F(SceneTest, CurvesAreSmoothAndPunchesShakesAndJumpsEndWhereTheyShould) {
    // No thousandth of a curve may change its value by more than 0.05, which rules out jumps
    // between the pieces of a curve.
    for (const Ease ease : EnumValues<Ease>())
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(Curve(ease).Evaluate(step / 1000.0f), Curve(ease).Evaluate((step + 1) / 1000.0f), 0.05f)
                << ToString(ease) << " at " << step;

    // A drawn curve goes through its points, never beyond the two either side, and stays level past its ends.
    const std::vector<Vec2> points{{0, 0}, {0.35f, -0.08f}, {0.7f, 0.25f}, {1, 1}};
    const Curve drawn{points[0], points[1], points[2], points[3]};
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        EXPECT_FLOAT_EQ(drawn.Evaluate(points[i].x), points[i].y);
        for (float time = points[i].x; time < points[i + 1].x; time += 0.01f) {
            // The smaller and larger neighbour are worked out per piece because the points are not
            // in rising order: the first piece goes down from 0 to -0.08.
            EXPECT_GE(drawn.Evaluate(time), std::min(points[i].y, points[i + 1].y) - 1e-6f) << time;
            EXPECT_LE(drawn.Evaluate(time), std::max(points[i].y, points[i + 1].y) + 1e-6f) << time;
        }
    }
    EXPECT_EQ(drawn.Evaluate(-1), 0);
    EXPECT_EQ(drawn.Evaluate(2), 1);

    const Ref<Node> node = Show("<node scale='2'/>");
    PunchScale(node, 0.5f, 0.4f);
    Frames(2);
    EXPECT_GT(node->scale.x, 2.4f);
    // Makes 24 frames in all, exactly the punch's 0.4 seconds, after which the scale must be back
    // at 2 with no remainder.
    Frames(22);
    EXPECT_EQ(node->scale, Vec2(2, 2));

    ShakePosition(node, {20, 20}, 0.5f);
    Frames(10);
    EXPECT_NE(node->position, Vec2());
    Frames(21);
    EXPECT_EQ(node->position, Vec2());

    JumpTo(node, {40, 0}, 30, 2, 0.5f);
    // Two jumps in 30 frames take 15 each, so frame 8 is close to the top of the first.
    Frames(8);
    EXPECT_GT(node->position.y, 20);
    Frames(23);
    EXPECT_EQ(node->position, Vec2(40, 0));
}

TEST_F(SceneTest, TweensLoopAfterTheirDelayInWholeUnitsAndRewindToTheEarliestStart) {
    const Ref<Node> node = Show("<node/>");
    // After 30 frames of delay come three runs of 30: up, down and up again, so it ends at 10. At
    // frame 46 the plain value would be 5.33, and snapping makes it 5.
    MoveX(node, 10, 0.5f).Ease(Ease::Linear).Delay(0.5f).Loops(3, Loop::Yoyo).Snap();
    const std::pair<int, float> kSamples[] = {{30, 0}, {46, 5},  {60, 10},  {75, 5},
                                              {90, 0}, {105, 5}, {120, 10}, {200, 10}};
    // The frame counter lives across the samples, so each one steps only the frames since the
    // last.
    for (int frame = 0; const auto& [at, x] : kSamples) {
        for (; frame < at; ++frame) Frames(1);
        EXPECT_EQ(node->position.x, x) << "frame " << at;
    }

    node->position = {};
    MoveX(node, 100, 2);
    Frames(30);
    MoveX(node, -50, 1);
    Frames(30);
    // The second move began where the first had got to, but the rewind returns to where the first
    // began, at 0, and leaves the tween paused.
    Tweens::Rewind(node);
    Frames(10);
    EXPECT_EQ(node->position.x, 0);
    EXPECT_FALSE(Tweens::IsTweening(node));
    Tweens::Play(node);
    Frames(1);
    EXPECT_TRUE(Tweens::IsTweening(node));
    EXPECT_NE(node->position.x, 0);
}

TEST_F(SceneTest, TapsGoToTheFrontmostNodeThatCanBeSeen) {
    const Ref<Node> root = Show(R"(<node>
        <node name="raised" layer="1" at="100 0" size="50" hit="visible"/>
        <node name="back" size="400" hit="visible"/>
        <node alpha="0"><node name="faded" size="50" hit="visible"/><node name="blocker" at="0 100" size="50" hit="always"/></node>
        <node at="-100 0" size="20" clip="true"><node name="clipped" size="80" hit="visible"/></node></node>)");
    // "raised" wins by its layer although "back" comes later. "faded" cannot be seen and lets the
    // tap through, while "blocker" takes it regardless. The point 30 above the clipped node's
    // centre is within its 80 units but outside its parent's 20, so it goes to "back".
    const std::pair<Vec2, const char*> kCases[] = {
        {{100, 0}, "raised"}, {{0, 0}, "back"}, {{0, 100}, "blocker"}, {{-100, 0}, "clipped"}, {{-100, 30}, "back"}};
    for (const auto& [point, name] : kCases) EXPECT_EQ(Input::NodeAt(point)->name, name);

    root->Child("back")->clicked.Subscribe(root.Get(), [] { trace += "click"; });
    // Press and release arrive before a single step, yet they are handed out over two frames, so
    // code that polls once a frame sees both.
    Input::FeedPress({});
    Input::FeedRelease({});
    Frames(1);
    EXPECT_TRUE(Input::WentDown() && Input::IsHeld());
    EXPECT_EQ(Input::Selected()->name, "back");
    Frames(1);
    EXPECT_TRUE(Input::WentUp() && !Input::IsHeld());
    EXPECT_EQ(trace, "click");
}

TEST_F(SceneTest, ADragScrollsOrCarriesByItsDirection) {
    const Ref<Node> root = Show(R"(<node>
        <node name="slot" at="0 300" size="100" hit="visible" component="DragDropContainer"/>
        <node name="tray" size="300 100" clip="true" component="ScrollView CenterOnChild">
          <repeat count="3"><node name="card{i}" at="300*{i} 0" size="300 100" hit="visible">
            <DragDropItem restriction="vertical"/></node></repeat>
        </node></node>)");
    const Ref<Node> card = root->Child("card1");
    const Ref<CenterOnChild> pager = root->Child<CenterOnChild>("tray");
    // Gives the pager a known start, so that the drag of a third of a card must lead to the next
    // one.
    pager->JumpTo(root->Child("card0"));

    Drag({50, 0}, {-50, 0});
    Frames(90);
    EXPECT_EQ(pager->Centred(), card);
    EXPECT_EQ(card->ScreenPosition(), Vec2(0, 0));

    // The same card now leaves the tray, because this drag runs along the axis its item is
    // restricted to.
    Drag({0, 0}, {0, 300});
    EXPECT_EQ(card->Parent()->name, "slot");
    EXPECT_NEAR(card->ScreenPosition().y, 300, 0.01f);
}

TEST_F(SceneTest, CrossingDragScrollersEachTakeTheDragsAlongTheirViewsAxis) {
    const Ref<Node> root = Show(R"(<node>
        <node name="across" at="0 300" size="100" component="ScrollView">
          <repeat count="3"><node at="100*{i} 0" size="100"/></repeat></node>
        <node name="down" at="0 -300" size="100" component="ScrollView" axis="vertical">
          <repeat count="3"><node at="0 -100*{i}" size="100"/></repeat></node>
        <node name="pad" size="100" hit="visible"><DragScroller view="across"/><DragScroller view="down"/></node></node>)");
    const Ref<ScrollView> across = root->Child<ScrollView>("across"), down = root->Child<ScrollView>("down");
    Drag({40, 0}, {-40, 0});
    // At least 60 of the 80 units dragged must reach this view, and none at all the other. Offsets
    // carry the drag's sign: left is negative, up is positive.
    EXPECT_LT(across->Offset(), -60);
    EXPECT_EQ(down->Offset(), 0);
    Drag({0, -40}, {0, 40});
    EXPECT_GT(down->Offset(), 60);
}

TEST_F(SceneTest, NoPartOfACarriedItemHidesWhatIsUnderIt) {
    Show(R"(<node>
        <node name="slot" at="0 300" size="100" hit="visible" component="Landing DragDropContainer"/>
        <node name="card" size="100" hit="visible" component="DragDropItem">
          <node name="portrait" size="50" hit="visible"/></node></node>)");
    Drag({0, 0}, {0, 300});
    // The pointer is inside the slot at 270 and 300 and through the rest before release, yet
    // entering is noted once. If the portrait under the pointer counted while carried, the slot
    // would hear nothing.
    EXPECT_EQ(trace, "over:card out:card ");
    // Once dropped, the item's parts can be hit again, at their new place.
    EXPECT_EQ(Input::NodeAt({0, 300})->name, "portrait");
}

} // namespace
