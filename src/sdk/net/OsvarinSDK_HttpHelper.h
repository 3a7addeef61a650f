#pragma once

#include "engine/Engine.h"
#include "engine/services/Http.h"

/// A blocking HTTP client that passes for a browser: each call holds its thread until the answer or the time-out.
/// It keeps the cookies that it is given, each for the host that set it.
class OsvarinSDK_HttpHelper {
public:
    /// Connections to one host at once, for the whole process.
    static constexpr int ConnectionLimit = 100;

    OsvarinSDK_HttpHelper() {
        RandUserAgent();
        Http::SetConnectionLimit(ConnectionLimit);
    }

    /// Forgets the cookies and the extra headers.
    void InitCookie();
    /// A character set's name, such as "GBK".
    void SetEncoding(std::string encoding) { _encoding = std::move(encoding); }
    void SetUserAgent(std::string userAgent) { _useragent = std::move(userAgent); }
    void RandUserAgent();
    /// A note for the caller: it names no host, so it is never sent.
    void SetCookiesString(std::string cookies) { _cookies = std::move(cookies); }
    void SetTimeOut(int msec) { _timeout = msec; }
    void SetContentType(std::string contentType) { _contenttype = std::move(contentType); }
    void SetAccept(std::string accept) { _accept = std::move(accept); }
    void AddHeader(const std::string& key, std::string value) { _headers[key] = std::move(value); }
    void ClearHeader() { _headers.clear(); }

    // The texts are empty after any failure. Without a referrer, the address is its own.
    std::string HttpGet(const std::string& url) { return HttpGet(url, url); }
    std::string HttpGet(const std::string& url, const std::string& refer);
    std::string HttpPost(const std::string& url, std::string_view data) { return HttpPost(url, data, url); }
    std::string HttpPost(const std::string& url, std::string_view data, const std::string& refer);
    /// The reply's bytes.
    std::optional<std::string> HttpGetMine(const std::string& url);

    /// Encodes every byte, letters and digits too.
    std::string UrlEncode(std::string_view text) const;
    std::string GetStringFromResponse(const HttpResponse& reply) const;
    /// The name and value pairs of a "Set-Cookie" header. They have no host yet.
    static std::vector<HttpCookie> ConvertCookieString(std::string_view text);
    const std::vector<HttpCookie>& DebugCookies() const { return _cookiecollection; }

private:
    HttpResponse Exchange(HttpRequest request, const std::string& refer);
    void KeepCookies(const HttpResponse& reply);

    std::string _encoding = "UTF-8";
    std::string _useragent;
    std::string _accept = "text/html, application/xhtml+xml, application/xml, */*";
    int _timeout = 30'000;
    std::string _contenttype = "application/json";
    std::string _cookies;
    std::vector<HttpCookie> _cookiecollection;
    OrderedMap<std::string, std::string> _headers;
};
