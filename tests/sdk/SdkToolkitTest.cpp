// What the SDK offers a host game: loaders, pools, sound, the wallet, the check-in record and the tools.

#include "sdk/RunningSdk.h"
#include "sdk/core/OsvarinSDK_GlobalValue.h"
#include "sdk/framework/OsvarinSDK_StorageMgr.h"
#include "sdk/framework/audio/OsvarinSDK_AudioMgr.h"
#include "sdk/framework/loading/OsvarinSDK_ABLoadMgr.h"
#include "sdk/framework/loading/OsvarinSDK_MonoMgr.h"
#include "sdk/framework/loading/OsvarinSDK_PoolMgr.h"
#include "sdk/framework/loading/OsvarinSDK_SchedulerMgr.h"
#include "sdk/framework/rewards/OsvarinSDK_CheckData.h"
#include "sdk/framework/rewards/OsvarinSDK_CoinAniNode.h"
#include "sdk/framework/rewards/OsvarinSDK_CoinData.h"
#include "sdk/framework/tools/OsvarinSDK_OtherTool.h"
#include "sdk/framework/tools/OsvarinSDK_TimeTool.h"

using testing::ElementsAre;

namespace {

using SdkToolkit = RunningSdk;
// The number of seconds in a day, the unit that Clock::Advance takes and in which the time stamps
// below count.
constexpr int kDay = 24 * 3600;

TEST_F(SdkToolkit, ABundleThatFailedIsTriedAgain) {
    const TemporaryFolder content;
    Resources::SetRoot(content.Path());
    OsvarinSDK_ABLoadMgr& bundles = *OsvarinSDK_ABLoadMgr::GetInstance();
    std::vector<std::string> heard;
    const auto note = [&](std::optional<std::string> text) { heard.push_back(text.value_or("none")); };

    // The folder is still empty, so the first load answers "none" at once, while the asynchronous
    // one never reaches its callback: "a missing bundle" is absent from the list below. The
    // failure must not be remembered, or the load after the write would not say "hello".
    bundles.Load<std::string>("note", "extra", note);
    bundles.LoadABAsyn("extra", [&] { note("a missing bundle"); });
    Play(0.1f);
    content.Write("bundles/extra/note.txt", "hello");
    // The last argument makes this a load that leaves nothing behind, which is why the bundle is
    // not cached afterwards although its text arrived.
    bundles.Load<std::string>("note", "extra", note, true);
    EXPECT_FALSE(bundles.IsCached("extra"));

    bundles.isWebPlayer = true;
    // In this mode the answer is late: the list still holds two entries right after the call and
    // gets its third once frames have run. This time the bundle stays cached.
    bundles.Load<std::string>("note", "extra", note);
    EXPECT_THAT(heard, ElementsAre("none", "hello"));
    Play(0.1f);
    EXPECT_THAT(heard, ElementsAre("none", "hello", "hello"));
    EXPECT_TRUE(bundles.IsCached("extra"));
}

TEST_F(SdkToolkit, PoolsReuseTheOldestLivingNode) {
    const std::string name = "prefab/other/gold";
    OsvarinSDK_PoolMgr& pools = *OsvarinSDK_PoolMgr::GetInstance();
    // The first node is never pushed back, so it must stay active whatever the pool does with the
    // other three.
    const Ref<Node> original = pools.GetObj(name), a = pools.GetObj(name), b = pools.GetObj(name),
                    c = pools.GetObj(name);
    for (const Ref<Node>& node : {a, b, c}) pools.PushObj(name, node);
    // Destroying the node that was pushed first leaves a dead entry at the head of the pool.
    // GetObj has to pass over it and hand out b, the next oldest, while c goes on waiting
    // inactive.
    a->Destroy();
    EXPECT_TRUE(pools.GetObj(name) == b && b->IsActive() && !c->IsActive() && original->IsActive());

    // A path that does not exist never calls back. The failure shows up as a logged line after
    // some frames.
    pools.GetObj("nothing", [](Ref<Node>) { ADD_FAILURE(); });
    Play(0.1f);
    EXPECT_TRUE(Logged("nothing资源路径不存在 加载失败"));
}

TEST_F(SdkToolkit, ScheduledAndRepeatedCallsEndWhenTheyShould) {
    struct Counter : Component {
        void Count() { ++calls; }
        int calls = 0;
    };
    const Ref<Counter> counter = Scenes::Current().AddChild("counter")->AddComponent<Counter>();
    OsvarinSDK_MonoMgr& frames = *OsvarinSDK_MonoMgr::GetInstance();
    // First call after 1 s, then one each 0.5 s: 1.0, 1.5 and 2.0 fall within the first 2.2 s,
    // which gives 3.
    frames.CallRepeating("Count", 1, 0.5f, counter.Get(), &Counter::Count);
    int thrice = 0, owned = 0;
    // Starts at 2 s and repeats each 0.5 s for three calls in all: one by 2.2 s, the others at 2.5
    // s and 3 s, and no fourth in the rest of the 5.2 s.
    OsvarinSDK_SchedulerMgr::Schedule([&] { ++thrice; }, 2, 0.5f, 3);
    // A count of 0 sets no limit, so this runs at 1 s and 2 s and would go on. It is tied to the
    // counter's node, and switching that node off below is what holds it at 2.
    OsvarinSDK_SchedulerMgr::Schedule([&] { ++owned; }, 1, 1, 0, &counter->GetNode());
    Play(2.2f);
    EXPECT_THAT((std::array{counter->calls, thrice, owned}), ElementsAre(3, 1, 2));

    frames.CancelCalls("Count", counter.Get());
    counter->SetActive(false);
    Play(3);
    EXPECT_THAT((std::array{counter->calls, thrice, owned}), ElementsAre(3, 3, 2));
}

TEST_F(SdkToolkit, SoundsKeepTheirIntervalAndMusicItsOneSource) {
    OsvarinSDK_AudioMgr& audio = *OsvarinSDK_AudioMgr::GetInstance();
    audio.ClearAudioData();
    // Jump's 0.5 is the least time between two plays of it. The second Jump of the loop comes in
    // the same frame and is dropped, while the one 0.6 s later is heard. Error is asked for twice
    // but listed once.
    audio.Init({{"Jump", {1.0f, true, false, 0.5f}}, {"Error", {true, true}}, {"Combo", {true, true}}});
    for (const char* name : {"Error", "Combo", "Jump", "Error", "Jump", "unknown"}) audio.PlayAudio(name);
    Play(0.6f);
    audio.PlayAudio("Jump");
    EXPECT_THAT(audio.Playing(), ElementsAre("Error", "Combo", "Jump", "Jump"));
    EXPECT_TRUE(Logged(" 声音资源:unknown未初始化"));

    // Pausing and stopping both empty the list, but only the paused sounds come back on resume;
    // the stopped music does not.
    audio.PauseAllAudio(OsvarinSDK_AudioType::Sound);
    audio.StopAllAudio(OsvarinSDK_AudioType::Mus);
    Play(0.1f);
    EXPECT_THAT(audio.Playing(), ElementsAre());
    audio.ResumeAllSound();
    EXPECT_THAT(audio.Playing(), ElementsAre("Jump", "Jump"));
}

TEST_F(SdkToolkit, BackgroundTracksTakeTurnsWhileMusicIsOn) {
    OsvarinSDK_AudioMgr& audio = *OsvarinSDK_AudioMgr::GetInstance();
    audio.ClearAudioData();
    audio.Init({{"Jump", {1.0f, "", false}}, {"Error", {1.0f, "", false}}}, true, true);
    for (const char* track : {"Jump", "Error", "Jump"}) {
        EXPECT_THAT(audio.Playing(), ElementsAre(track));
        // One step more than the track's length, so that it has ended and the next has begun when
        // the loop looks again. After the second track the turn goes back to the first.
        Play(Audio::Find(track)->seconds + Time::Delta);
    }
    // The switch works through the stored key, with no frame in between: "False" silences the
    // music at once and "True" starts it again with Jump, although it was Error's turn.
    OsvarinSDK_StorageMgr::GetInstance()->FixedKey("Key_BgMusic", "False");
    EXPECT_THAT(audio.Playing(), ElementsAre());
    OsvarinSDK_StorageMgr::GetInstance()->FixedKey("Key_BgMusic", "True");
    EXPECT_THAT(audio.Playing(), ElementsAre("Jump"));
}

TEST_F(SdkToolkit, TheWalletRefusesDebtsAndSurvivesDamage) {
    using Wallet = OsvarinSDK_CoinData;
    EXPECT_TRUE(Wallet::AddCoin(3));
    // 3 - 5 would be below zero, so it is refused and the stored text stays "3". Spending exactly
    // 3 is allowed, since a balance of zero is no debt.
    EXPECT_FALSE(Wallet::AddCoin(-5));
    EXPECT_EQ(Preferences::GetString("Key_Gold"), "3");
    EXPECT_TRUE(Wallet::AddCoin(-3) && Wallet::AddCoin(0.5f));
    EXPECT_EQ(Preferences::GetString("Key_Gold"), "0.5");
    // Text that is no number must not wipe the balance: after reading it, the wallet still has
    // 0.5.
    Preferences::SetString("Key_Gold", "lots");
    Wallet::OnInit();
    EXPECT_EQ(Wallet::coin(), 0.5f);
}

TEST_F(SdkToolkit, EveryCoinArrivesAndIsPutAway) {
    using enum OsvarinSDK_CoinAniNodeType;
    // Each style comes with the fewest and the most coins it may send, both included: exactly 15
    // for the first, 10 to 14 for the second.
    for (const auto& [style, fewest, most] : {std::tuple(Spread, 15, 15), std::tuple(ScalToRandomPos, 10, 14)}) {
        OsvarinSDK_GlobalValue::CoinType = style;
        int arrived = 0;
        std::vector<int> finishedAt;
        // The finish callback notes how many coins had arrived by then. A single entry in range
        // shows that it ran once, and only after the last coin.
        OsvarinSDK_CoinAniNode::GetInstance()->showAni(
            {{}, {200, 500}, [&] { finishedAt.push_back(arrived); }, [&](int count) { arrived = count; }});
        Play(0.2f);
        EXPECT_TRUE(Shows("gold"));
        Play(4);
        EXPECT_THAT(finishedAt, ElementsAre(testing::AllOf(testing::Ge(fewest), testing::Le(most))));
        EXPECT_FALSE(Shows("gold"));
    }
}

TEST_F(SdkToolkit, CheckInsFillAWeekAndStartOver) {
    using Record = OsvarinSDK_CheckData;
    using enum OsvarinSDK_CHECK_IN_STATE;
    // Both saved values are unusable: a count that is not a number, and a date equal to the
    // largest signed 64-bit integer, where adding even one would overflow. Reading them has to end
    // in a fresh week.
    Preferences::SetString("GorvennecheckinData_checkCount", "many");
    Preferences::SetString("GorvennecheckinData_checkDateSign", "9223372036854775807");
    for (int day = 1; day <= 7; ++day) {
        // The gaps grow from one day to seven, so missed days neither break the row nor skip a
        // place in it.
        Clock::Advance(day * kDay);
        Record::OnInit();
        EXPECT_EQ(Record::checkStatue.at(day - 1), CHECKING);
        EXPECT_TRUE(Record::Checkin());
        // Reading the record again on the same day must not open a second check-in.
        Record::OnInit();
        EXPECT_FALSE(Record::Checkin());
        EXPECT_EQ(Record::GetTodayNum(), day);
    }
    EXPECT_EQ(Record::checkStatue, std::vector(7, CHECKED));
    // The day after a full week, reading the record alone clears it: day one is open, the rest are
    // unchecked, and the saved count is "0" before anyone checks in.
    Clock::Advance(kDay);
    Record::OnInit();
    EXPECT_THAT(Record::checkStatue, ElementsAre(CHECKING, UN_CHECK, UN_CHECK, UN_CHECK, UN_CHECK, UN_CHECK, UN_CHECK));
    EXPECT_EQ(Preferences::GetString("GorvennecheckinData_checkCount"), "0");
}

TEST(SdkTools, TimesReadAsPeopleSayThem) {
    using Tool = OsvarinSDK_TimeTool;
    const std::int64_t now = Tool::GetTimeStamp();
    // The largest whole unit wins and the rest is dropped: 91 days are 3 months, 15 days 2 weeks,
    // 7300 s 2 hours. A time in the future reads as one second ago.
    const std::pair<int, const char*> cases[] = {{91 * kDay, "3个月前"}, {15 * kDay, "2周前"}, {3 * kDay + 5, "3天前"},
                                                 {7300, "2小时前"},      {30, "30秒前"},       {-kDay, "1秒前"}};
    for (const auto& [ago, text] : cases) EXPECT_EQ(Tool::DateStringFromNow(std::to_string(now - ago)), text);
    EXPECT_EQ(Tool::GetCurMonth("en-US", now), "Jan");
    EXPECT_EQ(Tool::GetCurMonth("zh-CN", now), "1月");

    const std::int64_t midnight = now - Tool::NormalizeTimpstamp(now).SecondOfDay();
    // Only a minute lies between these two, but midnight is in it, so they are different days. For
    // the same reason the earlier one counts as a whole day back in the next check.
    EXPECT_FALSE(Tool::IsSameDay(midnight - 30, midnight + 30));
    EXPECT_EQ(Tool::DateFloatFromNow(midnight - 30, OsvarinSDK_TimeUnit::day, true), 1);
    // The clock has twelve hours, so 65 s after midnight is 12:01:05 and not 00:01:05.
    EXPECT_THAT(Tool::NormalizeStrTimpstamp(midnight + 65), testing::EndsWith(" 12:01:05"));
}

TEST(SdkTools, ADrawFollowsItsWeights) {
    std::array<int, 3> drawn{};
    // The draw returns the position of the entry, 0 to 2, and not its first number; at() would
    // throw for 7. Weight 0 is never drawn, and weight 3 of 4 comes up about 750 times in 1000.
    for (int i = 0; i < 1000; ++i) ++drawn.at(OsvarinSDK_OtherTool::getChanceByRateTable({{7, 1}, {8, 0}, {9, 3}}));
    EXPECT_EQ(drawn[1], 0);
    EXPECT_NEAR(drawn[2], 750, 50);
}

} // namespace
