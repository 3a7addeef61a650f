// The SDK's messages, against a real server on loopback.

#include "engine/audio/AudioSource.h"
#include "engine/render/Texture.h"
#include "engine/services/Localization.h"
#include "engine/ui/Picture.h"
#include "sdk/RunningSdk.h"
#include "sdk/compliance/OsvarinSDK_verified.h"
#include "sdk/core/OsvarinSDKBase.h"
#include "sdk/core/OsvarinSDKManager.h"
#include "sdk/core/OsvarinSDK_ConfigData.h"
#include "sdk/core/OsvarinSDK_GlobalValue.h"
#include "sdk/net/OsvarinSDK_HttpTool.h"
#include "sdk/net/OsvarinSDK_WebRequest.h"
#include "support/LoopbackServer.h"

#include <mutex>
#include <nlohmann/json.hpp>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

constexpr const char* kLogin = R"({"code":200,"data":{"AgeAppropriate":2,"gameConfig":{"serverVersoin":5,
    "isOpenVideo":"0","trackNum":"100","isbn":"978","ad_track_log":false,"isOpenPay_ios":1,"isOpenPay":0}}})";
constexpr const char* kGoods = R"({"code":200,"data":[{"price":6.5,"actionId":101,"productName":"宝石"}]})";
constexpr const char* kIdNumber = "11010519491231002X";

// Doubled braces are literal in a format string, so Status(-1) gives
// {"data":{"authenticationStatus":-1}}.
std::string Status(int status) {
    return fmt::format(R"({{"data":{{"authenticationStatus":{}}}}})", status);
}

// The first three leave the caller without a reply in time, ErrorStatus brings one marked 500, and
// Malformed brings a 200 whose body is not JSON.
enum class Trouble { NoAddress, Refused, TimeOut, ErrorStatus, Malformed };

// Runs the SDK against a local server that records each request and replies through a handler the
// test can swap. A test sets the reply, triggers a message and compares Heard with what should
// have been sent. Handlers run on the server's threads, so the mutex guards both the list and the
// current handler.
class Publisher : public RunningSdk {
protected:
    void SetUp() override {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            // The wait comes before the lock, so a slow reply does not hold up a test that needs
            // the mutex to read requests or change the answer.
            if (slow) std::this_thread::sleep_for(250ms);
            const std::lock_guard lock(mutex);
            requests.push_back(request);
            answer(request, response);
        };
        // The pattern matches any path, so a request to an unexpected address is recorded too and
        // shows up in Heard.
        server.Get(".*", serve).Post(".*", serve).Put(".*", serve);
        server.Start();
        // The address is known only once the server has started, and it has to be among the native
        // values before the base SetUp starts the SDK.
        SetAddresses(server.Url("/"));
        RunningSdk::SetUp();
        Sdk().isVerified = true;
        Sdk().isProtocol = 2;
    }

    void SetAddresses(const std::string& url) { native->values["apiUrl"] = native->values["documentUrl"] = url; }

    // The handler may run on a server thread after the calling function has returned, so it should
    // own what it uses. Reply copies its body and status into the lambda for that reason.
    void AnswerWith(std::function<void(const httplib::Request&, httplib::Response&)> handler) {
        const std::lock_guard lock(mutex);
        answer = std::move(handler);
    }
    void Reply(std::string body, int status = 200) {
        AnswerWith([=](auto&, httplib::Response& response) { response.body = body, response.status = status; });
    }

    /// The requests since the last call, as "METHOD target body".
    std::vector<std::string> Heard() {
        // Waiting first lets requests that are still under way be recorded before the list is
        // taken.
        Settle();
        const std::lock_guard lock(mutex);
        std::vector<std::string> lines;
        // The exchange leaves an empty list behind, so the next call reports only newer requests.
        // Each one also has its headers checked on the way, even when a test ignores the returned
        // lines.
        for (const httplib::Request& request : std::exchange(requests, {})) {
            ExpectStandardHeaders(request);
            // A request without a body would end in a space, which Trim removes, so a plain GET
            // reads "GET /path".
            lines.emplace_back(Trim(request.method + " " + request.target + " " + request.body));
        }
        return lines;
    }

    // The uuid is compared with the stored preference and the umid with the current configuration,
    // not with fixed texts. Only the content type depends on the method: a PUT carries raw bytes,
    // the others JSON.
    static void ExpectStandardHeaders(const httplib::Request& request) {
        const std::pair<const char*, std::string> expected[] = {
            {"channel", "shop"},
            {"platform", "2"},
            {"umid", OsvarinSDK_ConfigData::getOnlineDataId},
            {"uuid", Uuid()},
            {"device", R"({"sdkVersion":"","platformVersion":"","androidVersion":"","model":"","networkType":""})"},
            {"Content-Type", request.method == "PUT" ? "application/octet-stream" : "application/json"},
        };
        for (const auto& [name, value] : expected) EXPECT_EQ(request.get_header_value(name), value) << request.target;
    }

    static OsvarinSDKManager& Manager() { return *OsvarinSDKManager::GetInstance(); }
    static OsvarinSDKBase& Sdk() { return *Manager().sdk; }
    static OsvarinSDK_WebRequest& Web() { return *OsvarinSDK_WebRequest::GetInstance(); }
    static std::string Uuid() { return Preferences::GetString("osvarin_sdk_openid_uuid"); }

    // The callback writes into a local variable, so Settle has to finish before the function
    // returns. The result is empty when no goods were handed over by then. The requests stay
    // recorded for a later Heard.
    static std::optional<OsvarinQueryGameGoodsReturnInfo> QueryGoods() {
        std::optional<OsvarinQueryGameGoodsReturnInfo> goods;
        Manager().queryGameGoods([&](const auto& answered) { goods = answered; });
        Settle();
        return goods;
    }

    // Status -1 is the answer that makes the dialog open. Heard also empties the list, so a test
    // counts its later requests from zero. A failed ASSERT leaves this helper only, not the test
    // that called it.
    void OpenRealNameDialog() {
        Reply(Status(-1));
        Manager().showVerified();
        ASSERT_THAT(Heard(), ElementsAre("GET /app/antiAddiction/authenticationQuery?uuid=" + Uuid()));
    }

    // The dialog must already be open, because its fields are looked up by name. Nothing is
    // returned: callers judge by the requests, the log and whether the dialog remains.
    static void SubmitIdentity(const std::string& name, const std::string& number) {
        Scenes::Find<TextInput>("nickName")->SetText(name);
        Scenes::Find<TextInput>("verNumber")->SetText(number);
        Tap("confirmButton");
        Settle();
    }

    // Atomic because the handler reads it before taking the mutex.
    std::atomic<bool> slow = false;
    std::mutex mutex;
    std::vector<httplib::Request> requests;
    httplib::Server::Handler answer = [](auto&, auto&) {};
    // Declared last and so destroyed first, while the mutex, list and handler that its threads use
    // still exist.
    LoopbackServer server;
};

TEST_F(Publisher, OnlyAGoodLoginSetsTheOnlineParameters) {
    for (const std::string& bad : {ReplaceAll(kLogin, "200", "\"200\""), std::string(R"({"code":200,"data":{}})"),
                                   std::string(R"({"code":200,"data":{"gameConfig":7}})"), std::string(kLogin)}) {
        // This looks at the result of the pass before, so each of the three bad answers is shown
        // to have left tracking off. They are a code given as text, a missing gameConfig and one
        // that is a number. The good login comes last and is checked after the loop.
        EXPECT_FALSE(Sdk().haveTrack);
        Reply(bad);
        Manager().initOnlineData();
        EXPECT_THAT(Heard(), ElementsAre("GET /mini/login/login?dataVersion=0&gameVersion=1"));
    }
    EXPECT_EQ(OsvarinSDK_ConfigData::osvarin_AgeAppropriate, 2);
    EXPECT_FALSE(OsvarinSDK_GlobalValue::isAudit || OsvarinSDK_GlobalValue::isOpenVedio || Sdk().ad_track_log);
    EXPECT_TRUE(Sdk().haveTrack && Sdk().Leveltrack && Sdk().isOpenPayParam && Sdk().isOpenPayIOSParam);
    EXPECT_EQ(Sdk().isbn, "978");
}

TEST_F(Publisher, TrackingRecordsGoOutOnceTheyAreSwitchedOn) {
    OsvarinSDKBase platform;
    // Nothing may be sent for these three, since tracking is still off. The finish below comes
    // after the switch, but its start did not, so it is logged as an abnormal duration and not
    // sent either.
    platform.DotGameStart("light_Forest", 3);
    platform.CustomEventDot("shop");
    platform.adTrackPust("show", "video", "7");
    platform.haveTrack = true;
    platform.ad_track_log = false;
    platform.DotGameFinish("light_Forest", 3);
    EXPECT_THAT(Heard(), ElementsAre());
    EXPECT_TRUE(Logged("游戏时长异常"));

    const std::string level = R"(POST /mini/events/levelRecord {"gameVersion":"1","level":"3","model":"dark_Snow",)";
    // Taken before the level starts, so the measured time can only be a little under 61.9 seconds.
    // The fraction is dropped, which gives "61" as long as the start follows within 0.9 seconds.
    const DateTime start = Clock::UtcNow();
    platform.DotGameStart("dark_Snow", 3);
    EXPECT_THAT(Heard(), ElementsAre(level + R"("time":"0","type":"0"})"));
    Clock::SetVirtual(start.AddSeconds(61.9));
    platform.DotGameFail("dark_Snow", 3);
    EXPECT_THAT(Heard(), ElementsAre(level + R"("time":"61","type":"2"})"));

    // 5,000,000 microseconds after the epoch are 5000 milliseconds, the "time" expected in the
    // custom event. A level record carries elapsed seconds instead.
    Clock::SetVirtual(DateTime::FromUnixMicroseconds(5'000'000));
    platform.CustomEventDot("shop");
    EXPECT_THAT(Heard(), ElementsAre("POST /mini/events/customCheckpointRecord "
                                     R"({"event":"shop","gameVersion":"-1","time":"5000","type":"-1"})"));
    // The record goes out although ad_track_log was set to false above. The third argument arrives
    // as advertId and the second as type.
    platform.adTrackPust("show", "video", "7");
    EXPECT_THAT(Heard(),
                ElementsAre("POST /mini/events/adRecord "
                            R"({"action":"show","clickLocation":"","location":"","advertId":"7","type":"video"})"));
}

TEST_F(Publisher, GoodsComeFromTheServiceThenTheStoredCopy) {
    // The HTTP status is 200 here and only the code inside the body says 500. Such an answer
    // yields no goods.
    Reply(ReplaceAll(kGoods, "200", "500"));
    EXPECT_FALSE(QueryGoods());
    EXPECT_THAT(Heard(), ElementsAre("GET /api/goods/queryGameGoods"));

    Reply(kGoods);
    EXPECT_EQ(QueryGoods().value().code, 200);
    // A failed request falls back to the goods kept from the last good answer. They are marked
    // with code 201 in place of 200, so a caller can tell them apart.
    Reply("", 503);
    const auto stored = QueryGoods().value();
    EXPECT_EQ(stored.code, 201);
    EXPECT_EQ(stored.data.at(0).productName, "宝石");
    EXPECT_EQ(stored.data.at(0).price, 6.5f);
}

TEST_F(Publisher, ShippedGoodsAreChosenByChannel) {
    // Each list carries its own index as its code, and the channel is "shop". An exact match beats
    // an earlier "common", and the first of two matches wins, giving 1. Without an exact match the
    // last "common" is taken, also 1. When neither occurs the first list serves, giving 0, and an
    // empty file gives no goods, written as -1.
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{"common", "shop", "shop"}, 1}, {{"common", "common", "other"}, 1}, {{"other", "another"}, 0}, {{}, -1}};
    const TemporaryFolder content;
    Resources::SetRoot(content.Path());
    Reply("", 404);
    for (const auto& [channels, expected] : cases) {
        std::vector<std::string> lists;
        for (const std::string& channel : channels)
            lists.push_back(fmt::format(R"({{"Platforms":["{}"],"code":{}}})", channel, lists.size()));
        content.Write("Gorvenne/config/queryGameGoods.json", fmt::format("[{}]", fmt::join(lists, ",")));
        // The parsed configuration is kept in memory, so it has to be dropped for the next query
        // to read the file just written.
        Manager().localQueryGameGoodsConfig.reset();
        const auto goods = QueryGoods();
        EXPECT_EQ(goods ? goods->code : -1, expected);
    }
}

TEST_F(Publisher, WithoutTheServiceTheGoodsAreThoseOfThePayTable) {
    Reply("", 503);
    Manager().localQueryGameGoodsConfig.reset();
    const auto goods = QueryGoods().value();
    EXPECT_TRUE(Logged("请求后台商品数据失败  读取本地json数据"));
    EXPECT_EQ(goods.code, 201);

    const auto rows = nlohmann::json::parse(Resources::ReadText("data/PayDB").value());
    // An ASSERT, because the loop below indexes the goods by the row numbers of the table.
    ASSERT_EQ(goods.data.size(), rows.size());
    for (size_t row = 0; row < rows.size(); ++row) {
        const auto& [price, actionId, productName] = goods.data[row];
        EXPECT_EQ(productName, rows[row].at("payGameName").get<std::string>()) << row;
        EXPECT_EQ(actionId, rows[row].at("action_id").get<int>()) << productName;
        EXPECT_GT(price, 0) << productName;
    }
}

TEST_F(Publisher, TheRealNameDialogStaysUntilTheServiceAccepts) {
    // The service is asked in both cases, but neither 0 nor 1 opens the dialog; -1 does, in
    // OpenRealNameDialog.
    for (const int status : {0, 1}) {
        Reply(Status(status));
        Manager().showVerified();
        EXPECT_EQ(Heard().size(), 1u);
        EXPECT_FALSE(Shows("verifiedDia"));
    }
    OpenRealNameDialog();
    // An empty name, and a number whose last character should be X and not 1, are both turned down
    // before anything is sent.
    SubmitIdentity("", kIdNumber);
    SubmitIdentity("李雷", "110105194912310021");
    EXPECT_THAT(Heard(), ElementsAre());

    // Status 2 is a refusal: the dialog stays and a toast says why. Status 0 further down closes
    // it.
    Reply(Status(2));
    SubmitIdentity("李雷", kIdNumber);
    EXPECT_THAT(Heard(),
                ElementsAre(fmt::format(
                    R"(POST /app/antiAddiction/authenticationCheck {{"idNum":"{}","realName":"李雷","uuid":"{}"}})",
                    kIdNumber, Uuid())));
    EXPECT_TRUE(Shows("verifiedDia"));
    // The toasts speak the player's language, as the dialog does.
    EXPECT_EQ(Scenes::Find<Label>("toastNode/txt")->PlainText(), Localization::Own("realname_rejected"));
    Reply(Status(0));
    SubmitIdentity("李雷", kIdNumber);
    EXPECT_FALSE(Shows("verifiedDia"));
    // Neither the name nor the number may appear in the log, whether the submission was refused or
    // accepted.
    EXPECT_FALSE(Logged("李雷") || Logged(kIdNumber));
}

TEST_F(Publisher, AnIdentityNeverTravelsInTheClear) {
    OpenRealNameDialog();
    // A 307 keeps the method and the body, so following it would send the identity on to another
    // address. The server records every path, so a single request shows that it was not followed.
    AnswerWith([](auto&, httplib::Response& response) { response.set_redirect("/elsewhere", 307); });
    SubmitIdentity("李雷", kIdNumber);
    EXPECT_EQ(Heard().size(), 1u);

    // This address reaches the server too, but does not say that it is loopback.
    SetAddresses(server.Url("", "0.0.0.0"));
    SubmitIdentity("李雷", kIdNumber);
    EXPECT_THAT(Heard(), ElementsAre());
    EXPECT_TRUE(Logged("checkFun请求post失败：Personal data"));

    // With https any host will do; plain http is accepted only for loopback, which covers
    // localhost, the whole 127 range and ::1.
    for (const char* url : {"https://a.example/", "http://localhost:8/", "http://127.0.0.9/", "http://[::1]/"})
        EXPECT_TRUE(PublisherService::IsConfidential(url)) << url;
    // These merely look like loopback: a longer host name that begins with the digits, a user name
    // before the @, and letters in place of numbers. An empty address does not count either.
    for (const char* url : {"", "http://127.0.0.1.example/", "http://localhost@a.example/", "http://127.a.b.c/"})
        EXPECT_FALSE(PublisherService::IsConfidential(url)) << url;
}

TEST(IdentityNumber, IsCheckedForLengthRegionDateAndCheckCharacter) {
    // The 18 character form has a four digit year and a check character, which may be X in either
    // case; the 15 digit form has a two digit year and no check character. So 29 February passes
    // for year "00" but fails for 1900, which was no leap year. The others fail on the check
    // character, region 99 or 01, month 13, 30 February, a misplaced X or sign, or the length.
    const std::pair<const char*, bool> cases[] = {
        {"11010519491231002X", true},
        {"11010519491231002x", true},
        {"440524188001010014", true},
        {"110105491231002", true},
        {"110105000229002", true},
        {"110105194912310021", false},
        {"990105194912310023", false},
        {"110105194913310021", false},
        {"110105190002290025", false},
        {"1X010519491231002X", false},
        {"11010519491231002", false},
        {"1101054912310021", false},
        {"11010549123100X", false},
        {"010105491231002", false},
        {"110105490230002", false},
        {"+10105491231002", false},
        {"", false},
    };
    for (const auto& [number, valid] : cases) EXPECT_EQ(OsvarinSDK_verified::CheckIDCard(number), valid) << number;
}

TEST_F(Publisher, ThePrivacyDialogFetchesItsDocumentsAndRemembersConsent) {
    // The bytes of a baked PNG serve as every page, although the pages are requested under .jpg
    // names.
    std::string picture;
    for (const auto& file : std::filesystem::recursive_directory_iterator(BakedDir()))
        if (file.path().extension() == ".png" && file.path().string().find("OsvarinSDK") != std::string::npos)
            picture = ReadFile(file).value();
    AnswerWith([=](const httplib::Request& request, httplib::Response& response) {
        response.body = request.path.ends_with(".txt") ? "We keep [nothing]." : picture;
        // The missing third page ends the document: three requests are made, but only two pictures
        // are laid out.
        if (request.path.ends_with("3.jpg")) response.status = 404;
    });
    const std::string folder = "GET /comm/company/osvarin/app/src/main/assets/";

    Manager().showYSConfirm(1, nullptr);
    Tap("yinsi");
    EXPECT_THAT(Heard(), ElementsAre(folder + "privacypolicy.txt"));
    const Ref<Label> policy = Scenes::Find<Label>("ysContent");
    // The square brackets must reach the player as ordinary text.
    EXPECT_EQ(policy->PlainText(), "We keep [nothing].");
    // A moment later its scroll area takes its size.
    EXPECT_NE(policy->Parent()->Size(), policy->Size());
    Play(0.35f);
    EXPECT_EQ(policy->Parent()->Size(), policy->Size());
    Tap("closeYS");
    Tap("user");
    EXPECT_THAT(Heard(),
                ElementsAre(folder + "agreement_1.jpg", folder + "agreement_2.jpg", folder + "agreement_3.jpg"));
    const auto pages = Scenes::Find("userContent")->GetAll<Picture>();
    ASSERT_EQ(pages.size(), 2u);
    // The second page begins exactly where the first one ends, one page height further down.
    EXPECT_EQ(pages[1]->position.y, -pages[0]->Height());
    // Each page at its own size, however wide.
    const std::shared_ptr<Texture> page = DecodePicture(picture);
    EXPECT_EQ(pages[0]->Size(), Vec2(page->Width(), page->Height()));
    EXPECT_GT(pages[0]->Width(), Scenes::Find("userContent")->Width());
    Tap("closeUserDesc");
    Tap("sure");

    // Consent was given by "sure", so kind 1 no longer opens. Kind 2 still shows the policy at
    // once, without a tap on "yinsi", and closing the policy then closes the whole dialog.
    Manager().showYSConfirm(1, nullptr);
    EXPECT_FALSE(Shows("yinsiConfirm"));
    Manager().showYSConfirm(2, nullptr);
    Tap("closeYS");
    Settle();
    EXPECT_FALSE(Shows("yinsiConfirm"));
}

TEST_F(Publisher, DownloadsAreDecodedOrFail) {
    const AudioClip& original = *Audio::Find("Jump");
    Reply(ReadFile(original.file).value());
    std::vector<std::string> results;
    // One callback serves every kind of download. An error text must be present exactly when the
    // download failed, and only results that have a length, the audio clips, are compared with the
    // original.
    const auto note = [&](bool failed, const std::string& error, const auto& result) {
        EXPECT_EQ(failed, !error.empty());
        results.push_back(result ? "decoded" : "failed");
        if constexpr (requires { result->seconds; }) {
            if (result) EXPECT_NEAR(Audio::Find(result->name)->seconds, original.seconds, 0.01f);
        }
    };
    // Settling after each call keeps the results in call order. The sound decodes as audio but not
    // as a texture or an archive; the JSON reply decodes as an archive and as raw bytes but not as
    // Ogg audio.
    Web().GetAudio("/a", note, ImportedClips::Format::Any), Settle();
    Web().GetTexture("/b", note), Settle();
    Web().GetResourceArchive("/c", note), Settle();
    Reply(R"({"a/b":"text"})");
    Web().GetResourceArchive("/d", note), Settle();
    Web().GetAudio("/e", note, ImportedClips::Format::Ogg), Settle();
    Web().GetBytes("/f", note), Settle();
    EXPECT_THAT(results, ElementsAre("decoded", "failed", "failed", "decoded", "failed", "decoded"));
    Heard();

    // Heard compares the uuid header with the stored preference, so this late change must not show
    // up in the requests that follow.
    Manager().openid_uuid = "too late for the headers";
    // The name is joined to "/mini" without a slash, so callers have to bring their own. An empty
    // set of fields is sent as {}.
    Web().Post("bare", {}, {});
    EXPECT_THAT(Heard(), ElementsAre("POST /minibare {}"));
    Web().UploadByPut(server.Url("/up"), "bytes", {}, true);
    EXPECT_THAT(Heard(), ElementsAre("PUT /up bytes"));
}

TEST_F(Publisher, TheBlockingClientKeepsCookiesForTheirHost) {
    // The same server under another host name, which makes it a different host as far as cookies
    // are concerned.
    const std::string elsewhere = server.Url("/cookies", "localhost");
    AnswerWith([=](const httplib::Request& request, httplib::Response& response) {
        response.body = request.get_header_value("Cookie");
        // One header line holds several pairs, parted by a comma and a semicolon. All three are
        // expected back, while Path is not a cookie.
        if (request.path == "/mini/login") response.set_header("Set-Cookie", "a=1, b=2; c=3; Path=/");
        if (request.path == "/mini/away") response.set_redirect(elsewhere);
        if (request.path == "/mini/gone") response.status = 404;
    });
    OsvarinSDK_HttpTool& tool = *OsvarinSDK_HttpTool::GetInstance();
    tool.httpPost("/login", "  {}\n");
    EXPECT_THAT(Heard(), ElementsAre("POST /mini/login {}"));
    // No cookie may reach the other host, neither when it is asked directly nor when a redirect
    // leads there.
    EXPECT_EQ(tool.httpGet(elsewhere, true), "");
    EXPECT_EQ(tool.httpGet("/away"), "");
    EXPECT_EQ(tool.httpGet("/gone"), "");
    EXPECT_TRUE(Logged("HttpGet Error: "));
    EXPECT_THAT(Split(ReplaceAll(tool.httpGet("/cookies"), " ", ""), ';'),
                testing::UnorderedElementsAre("a=1", "b=2", "c=3"));

    // Creating the helper must replace this limit with its own.
    Http::SetConnectionLimit(2);
    OsvarinSDK_HttpHelper helper;
    EXPECT_EQ(Http::ConnectionLimit(), OsvarinSDK_HttpHelper::ConnectionLimit);
    helper.SetEncoding("GBK");
    // Every byte of the GBK text is escaped in lower case, even the plain letter: a is 61, the
    // line break 0a and the Chinese character the two bytes d6 d0.
    EXPECT_EQ(helper.UrlEncode("a\n中"), "%61%0a%d6%d0");
}

TEST_F(Publisher, ACookieSetForADomainGoesBackOnlyToItsSetter) {
    AnswerWith([](const httplib::Request& request, httplib::Response& response) {
        response.body = request.get_header_value("Cookie");
        // The value itself ends in equals signs, so the name has to be split off at the first one
        // only. Despite the Domain attribute, the parent host gets nothing back.
        if (request.path == "/login") response.set_header("Set-Cookie", "key=YQ==; Domain=game.localhost");
    });
    OsvarinSDK_HttpHelper helper;
    helper.HttpGet(server.Url("/login", "api.game.localhost"));
    EXPECT_EQ(helper.HttpGet(server.Url("/", "api.game.localhost")), "key=YQ==");
    EXPECT_EQ(helper.HttpGet(server.Url("/", "game.localhost")), "");
}

class PublisherInTrouble : public Publisher, public testing::WithParamInterface<Trouble> {};

TEST_P(PublisherInTrouble, EveryMessageEndsInItsFallback) {
    // The dialog is opened and the goods are stored while the service still works, so that there
    // is something to fall back on afterwards.
    OpenRealNameDialog();
    Reply(kGoods);
    QueryGoods();

    // The reply would do for every message, if only it came.
    Reply(ReplaceAll(kLogin, "\"AgeAppropriate\"", R"("authenticationStatus":0,"AgeAppropriate")"),
          GetParam() == Trouble::ErrorStatus ? 500 : 200);
    if (GetParam() == Trouble::NoAddress) SetAddresses("");
    if (GetParam() == Trouble::Refused) SetAddresses("http://127.0.0.1:1");
    if (GetParam() == Trouble::Malformed) Reply("<html>{");
    // The handler waits 250 milliseconds and the client gives up after 30, so the reply always
    // comes too late.
    if (GetParam() == Trouble::TimeOut) slow = true, Web().timeoutSeconds = 0.03f;
    // Only the malformed reply is delivered as a success. The EXPECT_NE checks below therefore
    // read as "logged exactly when no usable reply arrived".
    const bool arrives = GetParam() == Trouble::Malformed;

    Manager().initOnlineData();
    Manager().showVerified();
    SubmitIdentity("李雷", kIdNumber);
    EXPECT_FALSE(Sdk().haveTrack);
    EXPECT_NE(Logged("gameconfig err"), arrives);
    // Neither the failed query nor the failed submission may close the dialog, and asking again
    // must not open a second one.
    EXPECT_EQ(Scenes::Root().FindAll("verifiedDia").size(), 1u);
    EXPECT_NE(Logged("checkFun请求post失败："), arrives);
    EXPECT_EQ(QueryGoods().value().code, 201);

    // The failed login left tracking off, and without it the event would not be sent at all.
    Sdk().haveTrack = true;
    Sdk().setGameEventTrack("shop", -1, 0);
    Manager().showYSConfirm(2, nullptr);
    Manager().showYSConfirm(3, nullptr);
    Settle();
    EXPECT_TRUE(Logged("打点上报back："));
    // In place of the policy, the player reads that it could not be loaded; what kept it away goes to the log.
    const std::string policy = Scenes::Find<Label>("ysContent")->PlainText();
    // Any text passes for a policy, so the malformed body is shown as it came.
    EXPECT_EQ(policy, arrives ? "<html>{" : Localization::Own("privacy_unreachable"));
    EXPECT_NE(Logged("The privacy policy could not be fetched: "), arrives);
    EXPECT_TRUE(Logged("下载失败"));
    const auto shown = [](const Ref<Node>& node) { return node->IsActive(); };
    EXPECT_TRUE(std::ranges::any_of(Scenes::Root().FindAll("userUnreachable"), shown));
}

// Each trouble runs as a test of its own with a new fixture. A value added to the enum is tried
// only once it is listed here too.
INSTANTIATE_TEST_SUITE_P(Each, PublisherInTrouble,
                         testing::Values(Trouble::NoAddress, Trouble::Refused, Trouble::TimeOut, Trouble::ErrorStatus,
                                         Trouble::Malformed));

} // namespace
