#include "sdk/net/OsvarinSDK_HttpHelper.h"

#include "engine/services/Culture.h"

namespace {

constexpr std::array kUserAgents = {
    "Mozilla/5.0 (Windows NT 6.1; WOW64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/42.0.2311.90 Safari/537.36",
    "Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 6.1; WOW64; Trident/7.0; SLCC2; .NET CLR 2.0.50727; "
    ".NET CLR 3.5.30729; .NET CLR 3.0.30729; Media Center PC 6.0)",
    "Mozilla/5.0 (Windows NT 6.1; rv:36.0) Gecko/20100101 Firefox/36.0",
    "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:31.0) Gecko/20130401 Firefox/31.0",
};

bool IsCookieAttribute(const std::string& name) {
    const std::string lower = ToLower(name);
    return lower == "domain" || lower == "path" || lower == "expires";
}

} // namespace

void OsvarinSDK_HttpHelper::InitCookie() {
    _cookies.clear();
    _cookiecollection.clear();
    ClearHeader();
}

void OsvarinSDK_HttpHelper::RandUserAgent() {
    _useragent = Random::Pick(kUserAgents);
}

std::string OsvarinSDK_HttpHelper::HttpGet(const std::string& url, const std::string& refer) {
    const HttpResponse reply = Exchange({.url = url}, refer);
    if (!reply.Failed()) return GetStringFromResponse(reply);
    Log::Info("HttpGet Error: " + reply.error);
    return "";
}

std::string OsvarinSDK_HttpHelper::HttpPost(const std::string& url, std::string_view data, const std::string& refer) {
    const HttpResponse reply =
        Exchange({.url = url, .method = "POST", .body = Culture::Encode(Trim(data), _encoding)}, refer);
    return reply.Failed() ? "" : GetStringFromResponse(reply);
}

std::optional<std::string> OsvarinSDK_HttpHelper::HttpGetMine(const std::string& url) {
    HttpResponse reply = Exchange({.url = url}, url);
    return reply.Failed() ? std::nullopt : std::optional(std::move(reply.body));
}

HttpResponse OsvarinSDK_HttpHelper::Exchange(HttpRequest request, const std::string& refer) {
    request.headers = {
        {"User-Agent", _useragent}, {"Content-Type", _contenttype}, {"Accept", _accept}, {"Referer", refer}};
    for (const auto& [name, value] : _headers) request.headers[name] = value;
    request.cookies = _cookiecollection;
    request.timeoutMilliseconds = _timeout;
    request.useProxy = false;

    HttpResponse reply = Http::SendBlocking(request);
    if (!reply.Failed()) KeepCookies(reply);
    return reply;
}

void OsvarinSDK_HttpHelper::KeepCookies(const HttpResponse& reply) {
    _cookiecollection = reply.cookies;
    // The engine takes only the first pair of each header; the service packs several into one.
    for (const std::string& header : reply.setCookieHeaders) {
        for (HttpCookie cookie : ConvertCookieString(header)) {
            cookie.host = reply.host;
            std::erase_if(_cookiecollection,
                          [&](const HttpCookie& held) { return held.host == cookie.host && held.name == cookie.name; });
            _cookiecollection.push_back(cookie);
        }
    }
}

std::string OsvarinSDK_HttpHelper::UrlEncode(std::string_view text) const {
    std::string encoded;
    for (const unsigned char byte : Culture::Encode(text, _encoding)) encoded += fmt::format("%{:02x}", byte);
    return encoded;
}

std::string OsvarinSDK_HttpHelper::GetStringFromResponse(const HttpResponse& reply) const {
    return Culture::Decode(reply.body, _encoding);
}

std::vector<HttpCookie> OsvarinSDK_HttpHelper::ConvertCookieString(std::string_view text) {
    std::vector<HttpCookie> cookies;
    for (const std::string& part : Split(ReplaceAll(std::string(text), ",", ";"), ';')) {
        const std::vector<std::string> sides = Split(part, '=');
        if (sides.size() != 2) continue;
        const std::string name(Trim(sides[0]));
        if (!name.empty() && !IsCookieAttribute(name)) cookies.push_back({"", name, std::string(Trim(sides[1]))});
    }
    return cookies;
}
