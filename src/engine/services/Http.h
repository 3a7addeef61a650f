#pragma once

#include "engine/core/OrderedMap.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// A cookie goes only to the host that it names, on any port, also when a redirect leads elsewhere.
struct HttpCookie {
    std::string host;
    std::string name;
    std::string value;

    bool operator==(const HttpCookie&) const = default;
};

struct HttpRequest {
    /// Only http and https, in redirects too; a request that began as https stays so. Certificates are checked.
    std::string url;
    std::string method = "GET";
    OrderedMap<std::string, std::string> headers;
    std::string body;
    std::vector<HttpCookie> cookies;
    int timeoutMilliseconds = 30'000;
    bool followRedirects = true;
    /// Whether to go through the proxy that the environment names.
    bool useProxy = true;
};

struct HttpResponse {
    /// Why the request failed, a status of 400 or above included; empty when it succeeded.
    std::string error;
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// The request's cookies as the answers have left them.
    std::vector<HttpCookie> cookies;
    /// Who gave the last answer, after any redirects, and the values of its "Set-Cookie" headers.
    std::string host;
    std::vector<std::string> setCookieHeaders;

    bool Failed() const { return !error.empty(); }
};

/// The HTTP client. Nothing is set up, and no connection is opened, until the first request.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// Returns at once. `done`, which may be empty, is called exactly once and always from a later `Poll`.
    static void Send(const HttpRequest& request, Callback done);
    /// Holds the calling thread until the answer or the time-out.
    static HttpResponse SendBlocking(const HttpRequest& request);

    /// Once a frame: moves the transfers on without waiting, and calls back for those that have ended.
    static void Poll();
    static bool IsBusy();
    /// Ends every transfer without calling back.
    static void CancelAll();

    /// In lower case and without the port; empty for an address that cannot be read.
    static std::string HostOf(const std::string& url);

    /// How many connections to one host may be open at once, for the whole process: a request beyond them waits for
    /// one to end. 100 until it is set.
    static void SetConnectionLimit(int perHost);
    static int ConnectionLimit();
};

} // namespace engine
