// The facade and the bridge, against the desktop's stand-in for the native SDK.

#include "desktop/TestStore.h"
#include "events/Gorvenne_PointConifg.h"
#include "profile/PaidOrders.h"
#include "sdk/RunningSdk.h"
#include "sdk/core/OsvarinSDKManager.h"
#include "sdk/core/OsvarinSDK_AndroidUtil.h"
#include "support/FullDisk.h"

using testing::ElementsAre;
using enum TestStore::Outcome;

namespace {

// Plays payments, videos and settings through Sdk() and compares the strings the callbacks leave
// in heard. A test picks the next outcome on TestStore, makes the request, and lets frames pass,
// since most answers arrive in a later frame. The "paid" and "failed" lines come from the
// callbacks given to CallPay, the "delivered" ones from the payOutAwarding handler that Start
// installs. Heard() empties the list, so an expectation covers only what came since the last one.
// Restart closes and reopens on the same folder, so what is found afterwards was read back from
// storage.
class Bridge : public RunningSdk {
protected:
    void SetUp() override { Start(); }

    void Start() {
        Launch::Open({.dataDir = folder.Path()});
        OsvarinSDK_CommonInit::Init("Gorvenne", {}, true);
        Sdk().payOutAwarding = [this](int action) {
            // Refuses before recording, so a refused attempt leaves no trace in heard and shows
            // only as an order that stays open.
            if (!lobbyIsIdle || action == kUnknownProduct) return false;
            heard.push_back(fmt::format("delivered {}", action));
            return true;
        };
    }

    void Restart() {
        Launch::Close();
        Start();
    }

    static OsvarinSDKManager& Sdk() { return *OsvarinSDKManager::GetInstance(); }
    static size_t OpenOrders() { return Preferences::SideTable("orders").Entries().size(); }
    static void Receive(const std::string& json) { OsvarinSDK_AndroidUtil::GetInstance()->ReceiverResult(json); }
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    /// With no outcome, the sheet shows.
    void Pay(int action, std::optional<TestStore::Outcome> outcome, bool credits = true) {
        TestStore::GetInstance()->nextPayment = outcome;
        const auto success = [=, this] {
            heard.push_back(fmt::format("paid {}", action));
            // False means the callback ran but gave no goods: "paid" is heard, yet the order stays
            // open for payOutAwarding.
            return credits;
        };
        // The action is captured by copy because the answer may come frames after Pay has
        // returned.
        Sdk().CallPay(action, success, [=, this] { heard.push_back(fmt::format("failed {}", action)); });
    }

    void Watch(std::optional<TestStore::Outcome> outcome) {
        TestStore::GetInstance()->nextVideo = outcome;
        Sdk().showRewardVideo([this] { heard.push_back("watched"); }, [this] { heard.push_back("unwatched"); });
    }

    static constexpr int kUnknownProduct = 666;
    TemporaryFolder folder;
    std::vector<std::string> heard;
    bool lobbyIsIdle = true;
};

TEST_F(Bridge, APaymentIsStoredBeforeItIsAnsweredAndAcknowledgedInTheFrameOfItsGoods) {
    Pay(7, Accept);
    // Accept has been chosen, but nothing is heard until a frame passes, while the order is
    // already in the side table. A crash between the two would still leave it to be found.
    EXPECT_THAT(Heard(), ElementsAre());
    EXPECT_EQ(OpenOrders(), 1u);
    Application::Step();
    EXPECT_THAT(Heard(), ElementsAre("paid 7"));
    EXPECT_EQ(OpenOrders(), 0u);
}

TEST_F(Bridge, EveryPaymentThatIsNotMadeFailsOnce) {
    Pay(1, Decline);
    Play(1);
    Pay(2, Error);
    EXPECT_FALSE(Shows("loading"));
    // Without a handler there is nobody to deliver a held order, so even an accepted payment has
    // to fail.
    Sdk().payOutAwarding = nullptr;
    Pay(3, Accept);
    folder.Write("native.json", R"({"isOpenPay": 1})");
    // The settings are read at start. Restarting also puts back the handler removed above, so
    // payment 4 can fail only because of isOpenPay.
    Restart();
    Pay(4, Accept);
    Play(1);
    EXPECT_THAT(Heard(), ElementsAre("failed 1", "failed 2", "failed 3", "failed 4"));
    EXPECT_EQ(OpenOrders(), 0u);
}

TEST_F(Bridge, AnOrderThatCannotBeStoredIsNotPaid) {
    {
        // The disk is full only while the request is made. It has room again before the frames
        // play and before the restart looks for a leftover order.
        const FullDisk full;
        Pay(7, Accept);
    }
    Play(0.1f);
    EXPECT_THAT(Heard(), ElementsAre("failed 7"));
    Restart();
    EXPECT_EQ(OpenOrders(), 0u);
}

TEST_F(Bridge, NeitherASecondRequestNorARepeatedAnswerTakesAnotherOnesPayment) {
    Pay(1, std::nullopt);
    Pay(2, std::nullopt);
    Play(0.1f);
    Tap("PaySheet/acceptButton");
    // Request 2 fails on its own while the first sheet is open, and the tap still settles request
    // 1.
    EXPECT_THAT(Heard(), ElementsAre("failed 2", "paid 1"));

    // A bare success with no payment waiting must not be saved up for the next request.
    Receive(R"({"code":100,"flag":1})");
    Pay(1, std::nullopt);
    // This names the same action as the waiting payment but an order already answered, so a match
    // on action_id alone would wrongly pay it. The decline below shows that the request was still
    // waiting.
    Receive(R"({"code":100,"flag":1,"action_id":1,"order_id":1})");
    Play(0.1f);
    Tap("PaySheet/declineButton");
    EXPECT_THAT(Heard(), ElementsAre("failed 1"));
}

TEST_F(Bridge, AnOrderThatNobodyCreditedIsHeldAndDeliveredOnce) {
    lobbyIsIdle = false;
    Pay(7, Accept, false);
    Sdk().checkPayOrder();
    Play(1);
    // Asking twice while the lobby is busy must not queue the order twice; one "delivered 7" is
    // expected in the end.
    Sdk().checkPayOrder();
    Play(1);
    EXPECT_EQ(OpenOrders(), 1u);
    lobbyIsIdle = true;
    // No further checkPayOrder is made here: the held order is tried again by itself once the
    // handler accepts.
    Play(1);
    EXPECT_THAT(Heard(), ElementsAre("paid 7", "delivered 7"));
    EXPECT_EQ(OpenOrders(), 0u);
}

TEST_F(Bridge, StoredOrdersOutliveDeleteAllAndComeOneAtATimePastAnUnknownOne) {
    for (const int action : {kUnknownProduct, 5, 5}) {
        // Silent stores the order and gives no answer, so the rounds pile up orders for 666, 5 and
        // 5, the unknown one first.
        Pay(action, Silent);
        Preferences::DeleteAll();
        Restart();
    }
    lobbyIsIdle = false;
    Sdk().checkPayOrder();
    Play(1);
    lobbyIsIdle = true;
    // One order leaves per frame, so three open orders become two, then one. The refused 666 at
    // the front must not block the others.
    for (const size_t left : {2u, 1u}) {
        Application::Step();
        EXPECT_THAT(Heard(), ElementsAre("delivered 5"));
        EXPECT_EQ(OpenOrders(), left);
    }
    // Entries go from order id to action. The refused order is kept, not dropped.
    EXPECT_THAT(Preferences::SideTable("orders").Entries(), ElementsAre(testing::Pair("1", "666")));
}

TEST_F(Bridge, AnOrderIsAcknowledgedByItsIdOrAsTheLastOneAnsweredWhenTheNativeSideNamesNone) {
    for (const bool sendsOrderIds : {true, false}) {
        SCOPED_TRACE(sendsOrderIds ? "with ids" : "without ids");
        TestStore::GetInstance()->sendsOrderIds = sendsOrderIds;
        Pay(7, Accept);
        Play(0.1f);
        Pay(5, Silent);
        Play(0.1f);
        EXPECT_THAT(Heard(), ElementsAre("paid 7"));
        EXPECT_EQ(OpenOrders(), 1u);

        // The first start delivers order 5. The second would deliver it again had the
        // acknowledgement not reached the store.
        for (int start = 0; start < 2; ++start) {
            Restart();
            TestStore::GetInstance()->sendsOrderIds = sendsOrderIds;
            Sdk().checkPayOrder();
            Play(1);
        }
        EXPECT_THAT(Heard(), ElementsAre("delivered 5"));
        EXPECT_EQ(OpenOrders(), 0u);
    }
}

TEST_F(Bridge, ADeliveredOrderIsDeliveredAgainOnlyToAProfileFromBeforeIt) {
    for (const bool sendsOrderIds : {true, false}) {
        SCOPED_TRACE(sendsOrderIds ? "with ids" : "without ids");
        TestStore::GetInstance()->sendsOrderIds = sendsOrderIds;
        // Taken before the payment, so putting it back makes the profile forget order 7 while the
        // store still knows it.
        const std::string before = Preferences::GetString(PaidOrders::Key);
        Pay(7, Accept);
        Play(0.1f);
        EXPECT_THAT(Heard(), ElementsAre("paid 7"));
        // The profile as a save mended from a copy made before the payment holds it.
        Preferences::SetString(PaidOrders::Key, before);
        for (int start = 0; start < 2; ++start) {
            Restart();
            TestStore::GetInstance()->sendsOrderIds = sendsOrderIds;
            Sdk().checkPayOrder();
            Play(1);
        }
        EXPECT_THAT(Heard(), ElementsAre("delivered 7"));
        EXPECT_EQ(OpenOrders(), 0u);
    }
    // Each round leaves one entry: 1 from the round with order ids, n1 from the round without.
    EXPECT_EQ(Preferences::GetString(PaidOrders::Key), "1 n1");
    // The store offering again an order whose goods the profile holds.
    Receive(R"({"code":100,"flag":2,"action_id":7,"order_id":1})");
    Play(0.1f);
    EXPECT_THAT(Heard(), ElementsAre());
    EXPECT_TRUE(Logged("order 1 is in the profile already"));
}

TEST_F(Bridge, AVideoIsAnsweredOnce) {
    Watch(std::nullopt);
    Play(2.9f);
    EXPECT_THAT(Heard(), ElementsAre());
    // At 2.9 seconds the video is still running; by 3.2 it has answered by itself.
    Play(0.3f);
    Receive(R"({"flag":1})");
    EXPECT_THAT(Heard(), ElementsAre("watched"));

    Watch(std::nullopt);
    Play(0.1f);
    Tap("VideoCard/declineButton");
    // Plays past the video's full length, so a declined one would have had time to answer a second
    // time.
    Play(4);
    EXPECT_THAT(Heard(), ElementsAre("unwatched"));

    EXPECT_TRUE(OsvarinSDK_GlobalValue::isOpenVedio);
    Watch(Error);
    // No frame has passed since Watch: an error is answered within the call.
    EXPECT_THAT(Heard(), ElementsAre("unwatched"));
    EXPECT_FALSE(OsvarinSDK_GlobalValue::isOpenVedio);
}

TEST_F(Bridge, AnAnswerThatCannotBeReadIsDroppedAndOneThatIsShortTakesDefaults) {
    Watch(std::nullopt);
    // The last two parse as JSON but carry a flag of the wrong type or a foreign code. None of the
    // five may use up the waiting request.
    for (const char* json : {"", "{", "[]", R"({"flag":"1"})", R"({"code":7,"flag":1})"}) Receive(json);
    EXPECT_THAT(Heard(), ElementsAre());
    // The missing flag counts as not watched.
    Receive(R"({"code":2200})");
    EXPECT_THAT(Heard(), ElementsAre("unwatched"));
}

TEST_F(Bridge, TheInstallationKeepsItsIdAndItsRemovedAdverts) {
    const std::string id = Sdk().openid_uuid;
    EXPECT_THAT(id, testing::MatchesRegex("[0-9A-Za-z]{32}"));
    // Proves that adverts do show before RemoveAD; without this, their absence after the restart
    // would mean little.
    Sdk().showSpotByPause();
    EXPECT_TRUE(Logged("native: showPauseAd true 300"));
    Sdk().RemoveAD();
    Restart();
    Sdk().showSpotByFinish();
    EXPECT_FALSE(Logged("showResultAd"));
    EXPECT_EQ(Sdk().openid_uuid, id);
}

TEST_F(Bridge, NativeJsonOverridesOnlyWhatItGetsRight) {
    folder.Write("native.json", R"({"channel": "shop", "trackNum": 100, "isOpenPay": "1"})");
    Restart();
    EXPECT_EQ(Sdk().platformString, "shop");
    // The string "1" is the wrong type for isOpenPay and leaves the default, under which payments
    // are open, while the other keys of the same file still apply.
    EXPECT_TRUE(Sdk().sdk->haveTrack && Sdk().isShenhe() && Sdk().isOpenPay());
    // A file that cannot be parsed brings back the defaults, not the values of the previous run.
    folder.Write("native.json", "{");
    Restart();
    EXPECT_FALSE(Sdk().isShenhe());
}

TEST_F(Bridge, TheRatingPromptComesEveryThirdTimeUntilItIsAccepted) {
    Layout::Define("Rating", R"(<node name="rating" active="false"><node name="Comment">
        <node name="Yes" at="-100 0" size="80" hit="always"/><node name="No" at="100 0" size="80" hit="always"/>
        </node></node>)");
    const Ref<Node> panel = Layout::Instantiate("Rating", Scenes::Persistent());
    std::vector<int> shownAt;
    // Shown at 4 and declined, then at 7 and accepted. Fourteen rounds reach 10 and 13, where it
    // would come again had Yes not ended it.
    for (int count = 0; count < 14; ++count) {
        if (!OsvarinSDK_AndroidUtil::ShowRate(panel)) continue;
        shownAt.push_back(count);
        Tap(count < 7 ? "No" : "Yes");
        EXPECT_FALSE(panel->IsActive());
    }
    EXPECT_THAT(shownAt, ElementsAre(4, 7));
    EXPECT_EQ(Preferences::GetInt("isShow"), 1);
}

TEST_F(Bridge, TheLocalOrderListGivesWhatWasBoughtAndNotYetGiven) {
    OsvarinSDKBase platform;
    for (const char* id : {"a", "b", "c"}) platform.addOrderBOBaseLocal({id, "gems", 1, "open"});
    platform.setOrderBOBaseLocal("a", "buy");
    platform.setOrderBOBaseLocal("b", "buy");
    platform.setOrderBOBaseLocal("a", "give");
    // Order a was bought and given, c was never bought, so only b remains.
    EXPECT_THAT(platform.checkPayOrderBaseLocal(),
                ElementsAre(testing::Field(&OsvarinSDKBase::saveLocalOrderInfo::orderId, "b")));
}

TEST_F(Bridge, ThePayTableIsKeptOnlyOnceItHasBeenRead) {
    Resources::SetRoot(folder.Path());
    EXPECT_FALSE(Sdk().getPayDataList());
    folder.Write("OsvarinSDK/OsvarinSDK_PayData.json", "[{");
    // A missing file gives an empty result and a broken one throws. Neither is remembered, so the
    // next call reads the file afresh.
    EXPECT_ANY_THROW(Sdk().getPayDataList());
    folder.Write("OsvarinSDK/OsvarinSDK_PayData.json", R"([{"action_id": 3, "value": [{"key": "gems"}]}])");
    // The entry has no isNum, so its default of true applies.
    EXPECT_TRUE(Sdk().getPayDataList().value().at(0).value.at(0).isNum);
    folder.Write("OsvarinSDK/OsvarinSDK_PayData.json", "[]");
    // The file now holds an empty list, but the table read before is still the one returned.
    EXPECT_EQ(Sdk().getPayDataList().value().at(0).action_id, 3);
}

TEST(TrackingPoints, KeepTheNamesThatTheServiceKnows) {
    // 39 is still named while 40 and -1 give an empty string, which marks both ends of the range.
    const std::pair<int, const char*> cases[] = {
        {0, "liquidate"}, {13, "buyNiamonds1"}, {32, "onlineRewards"}, {39, "buyGold3"}, {40, ""}, {-1, ""}};
    for (const auto& [value, name] : cases)
        EXPECT_EQ(Gorvenne_PointConifg::GetPointString(Gorvenne_PointConifg::PointConifgEnum(value)), name);
}

} // namespace
