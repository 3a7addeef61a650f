/*
 * Runs the HTTP client against a server on the loopback interface. Most tests send each request
 * twice, once through the queue that polling drives and once through the blocking call, and
 * require the same outcome. Redirect targets travel in the query, so each test builds its own
 * chain of hosts. The last two tests look at how requests overlap: the order in which callbacks
 * arrive, and the limit on connections to one host.
 */
#include "engine/services/Http.h"

#include "support/LoopbackServer.h"
#include "support/TestSupport.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

class HttpTest : public testing::Test {
protected:
    void SetUp() override {
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            // Header and body come back in one text, so a single comparison shows that both
            // arrived.
            response.body = request.get_header_value("channel") + "|" + request.body;
        });
        // Long enough to outlast the 30 ms timeout of one test and to be overtaken by a quick
        // request in another.
        server.Get("/slow", [](auto&, auto&) { std::this_thread::sleep_for(300ms); });
        server.Get("/login",
                   [](auto&, auto& response) { response.set_header("Set-Cookie", "id=7; Path=/; HttpOnly"); });
        server.Get("/cookies",
                   [](auto& request, auto& response) { response.body = request.get_header_value("Cookie"); });
        server.Get("/away",
                   [](auto& request, auto& response) { response.set_redirect(request.get_param_value("to")); });
        server.Get("/loop", [](auto&, auto& response) { response.set_redirect("/loop"); });
        server.Get("/login-and-away", [](auto& request, auto& response) {
            // The domain is wider than the host that sets the cookie, and the value itself ends in
            // equals signs, which must not be taken for separators.
            response.set_header("Set-Cookie", "key=YQ==; Domain=game.localhost");
            response.set_redirect(request.get_param_value("to"));
        });
        server.Start();
    }

    /// Through both clients, which must agree.
    static HttpResponse Fetch(HttpRequest request) {
        // The request must go straight to the loopback server, whatever proxy the machine has set.
        request.useProxy = false;
        std::optional<HttpResponse> answer;
        Http::Send(request, [&](const HttpResponse& response) { answer = response; });
        // The callback must not run inside Send, even for a request that fails at once; it comes
        // with a later Poll.
        EXPECT_FALSE(answer);
        PollUntilIdle();
        const HttpResponse blocking = Http::SendBlocking(request);
        // Only the outcome and the body are compared, not the error texts. An answer that never
        // came makes value() throw.
        EXPECT_EQ(answer.value().Failed(), blocking.Failed());
        EXPECT_EQ(answer->body, blocking.body);
        return *answer;
    }

    static void PollUntilIdle() {
        // Queued requests are finished and their callbacks run in Poll, on the thread that calls
        // it.
        for (; Http::IsBusy(); std::this_thread::sleep_for(1ms)) Http::Poll();
    }

    LoopbackServer server;
};

TEST_F(HttpTest, SendsHeadersAndBody) {
    const HttpResponse response =
        Fetch({.url = server.Url("/echo"), .method = "POST", .headers = {{"channel", "base"}}, .body = "{}"});
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, "base|{}");
}

TEST_F(HttpTest, EveryKindOfFailureIsAnAnswer) {
    // A missing page counts as a failure just as a timeout or a closed port does. Other schemes
    // are refused both directly and as the target of a redirect, an endless redirect is given up,
    // and a line break in a header value, which would begin another header, fails the request.
    const HttpRequest failing[] = {
        {.url = server.Url("/missing")},
        {.url = server.Url("/slow"), .timeoutMilliseconds = 30},
        {.url = "http://127.0.0.1:1/"},
        {.url = ""},
        {.url = "file:///etc/passwd"},
        {.url = server.Url("/away?to=file:///etc/passwd")},
        {.url = server.Url("/loop")},
        {.url = server.Url("/cookies"), .headers = {{"channel", "a\r\nCookie: stolen"}}},
    };
    for (const HttpRequest& request : failing) EXPECT_TRUE(Fetch(request).Failed()) << request.url;
}

TEST_F(HttpTest, CookiesGoOnlyToTheHostThatSetThem) {
    const std::vector<HttpCookie> jar = Fetch({.url = server.Url("/login")}).cookies;
    EXPECT_THAT(jar, testing::ElementsAre(HttpCookie{Http::HostOf(server.Url("/")), "id", "7"}));

    // The same server under another name: the host in the URL decides, not the machine behind it.
    const std::string elsewhere = server.Url("/cookies", "localhost");
    EXPECT_EQ(Fetch({.url = server.Url("/cookies"), .cookies = jar}).body, "id=7");
    for (const std::string& url : {elsewhere, server.Url("/away?to=" + elsewhere)}) {
        const HttpResponse response = Fetch({.url = url, .cookies = jar});
        // A failed request could have an empty body too, so the status shows that the page was
        // reached without the cookie.
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(HttpTest, InARedirectChainACookieForAWholeDomainStillGoesOnlyToItsSetter) {
    const std::string setter = server.Url("/cookies", "api.game.localhost");
    const std::string sibling = server.Url("/cookies", "other.game.localhost");
    // The inner question mark and equals sign are escaped, so the first redirect reads the whole
    // address as one value and the decoded query is left for the second.
    const std::string siblingBackToSetter = server.Url("/away%3Fto%3D" + setter, "other.game.localhost");

    const HttpResponse away = Fetch({.url = server.Url("/login-and-away?to=" + sibling, "api.game.localhost")});
    EXPECT_EQ(away.body, "");
    // The cookie was set on the way, by a response that only redirected, yet it is kept, under the
    // exact host that set it and not under the wider domain.
    EXPECT_THAT(away.cookies, testing::ElementsAre(HttpCookie{"api.game.localhost", "key", "YQ=="}));
    EXPECT_EQ(Fetch({.url = server.Url("/login-and-away?to=" + siblingBackToSetter, "api.game.localhost")}).body,
              "key=YQ==");
}

TEST_F(HttpTest, NeitherASlowRequestNorAThrowingCallbackHoldsUpTheOthers) {
    std::vector<std::string> order;
    Http::Send({.url = server.Url("/slow"), .useProxy = false}, [&](auto&) { order.push_back("slow"); });
    // The empty URL fails, its callback throws, and the exception becomes one reported fault while
    // the other two requests still finish.
    Http::Send({.url = ""}, [](auto&) { throw std::runtime_error("oops"); });
    Http::Send({.url = server.Url("/login"), .useProxy = false}, [&](auto&) { order.push_back("quick"); });
    PollUntilIdle();
    EXPECT_THAT(order, testing::ElementsAre("quick", "slow"));
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(HttpTest, BlockingRequestsToOneHostWaitForAFreeConnection) {
    std::atomic<int> open = 0;
    std::atomic<int> most = 0;
    server.Get("/busy", [&](auto&, auto& response) {
        const int now = ++open;
        // Raises the peak to the count just seen. A failed exchange reloads the current peak, so
        // the loop ends as soon as another thread has noted one at least as high.
        for (int seen = most; seen < now && !most.compare_exchange_weak(seen, now);) {
        }
        // Holds the connection long enough for the six callers to overlap; otherwise the limit
        // might never be reached.
        std::this_thread::sleep_for(60ms);
        --open;
        response.body = "done";
    });
    Http::SetConnectionLimit(2);
    std::vector<std::string> bodies(6);
    {
        // The threads join at the end of this block, so every body is written before the limit is
        // raised again and the results are read.
        std::vector<std::jthread> callers;
        for (std::string& body : bodies)
            callers.emplace_back(
                [&] { body = Http::SendBlocking({.url = server.Url("/busy"), .useProxy = false}).body; });
    }
    Http::SetConnectionLimit(100);
    // Exactly two: more would break the limit, and fewer would mean that the requests ran one
    // after another.
    EXPECT_EQ(most, 2);
    EXPECT_THAT(bodies, testing::Each("done"));
}

} // namespace
