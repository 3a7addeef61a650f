#include "sdk/net/OsvarinSDK_WebRequest.h"

#include "engine/ui/Picture.h"
#include "sdk/net/ServiceReplies.h"

namespace {

using WebRequest = OsvarinSDK_WebRequest;

void SendForText(const HttpRequest& request, WebRequest::TextCallback callback) {
    Http::Send(request, [callback](const HttpResponse& response) {
        if (callback) callback(response.Failed(), response.Failed() ? response.error : response.body);
    });
}

template <class Result>
void Download(const HttpRequest& request, WebRequest::Callback<Result> callback, auto decode) {
    Http::Send(request, [callback, decode](const HttpResponse& response) {
        if (!callback) return;
        if (response.Failed()) return callback(true, response.error, {});
        const Result result = decode(response.body);
        callback(!result, result ? "" : "The reply cannot be decoded", result);
    });
}

} // namespace

void OsvarinSDK_WebRequest::checkHttp() {
    if (_headers.empty()) _headers = PublisherService::StandardHeaders();
}

void OsvarinSDK_WebRequest::Optimset(HttpRequest& request) {
    checkHttp();
    for (const auto& [name, value] : _headers) {
        Log::Info(fmt::format("  key:{} value:{}", name, value));
        request.headers[name] = value;
    }
    request.headers["Content-Type"] = "application/json";
    request.timeoutMilliseconds = RoundToInt(timeoutSeconds * 1000);
}

HttpRequest OsvarinSDK_WebRequest::Prepare(const std::string& url, bool abs, std::string method, std::string body) {
    HttpRequest request{.url = abs ? url : getUrl() + url, .method = std::move(method), .body = std::move(body)};
    request.useProxy = !PublisherService::IsLoopback(request.url);
    Optimset(request);
    return request;
}

void OsvarinSDK_WebRequest::Get(const std::string& url, TextCallback callback, bool abs) {
    SendForText(Prepare(url, abs), std::move(callback));
}

void OsvarinSDK_WebRequest::Post(const std::string& url, const Fields& form, TextCallback callback, bool abs) {
    Post(url, form, std::move(callback), {}, abs);
}

void OsvarinSDK_WebRequest::Post(const std::string& url, const Fields& form, TextCallback callback,
                                 const Fields& extraHeaders, bool abs) {
    HttpRequest request = Prepare(url, abs, "POST", PublisherService::ToJson(form));
    for (const auto& [name, value] : extraHeaders) request.headers[name] = value;
    SendForText(request, std::move(callback));
}

void OsvarinSDK_WebRequest::PostConfidential(const std::string& url, const Fields& form, TextCallback callback) {
    if (!PublisherService::IsConfidential(url)) {
        if (callback) After(0, [callback] { callback(true, "Personal data is sent over https only"); });
        return;
    }
    HttpRequest request = Prepare(url, true, "POST", PublisherService::ToJson(form));
    request.followRedirects = false;
    SendForText(request, std::move(callback));
}

void OsvarinSDK_WebRequest::UploadByPut(const std::string& url, std::string bytes, std::function<void(bool)> callback,
                                        bool abs) {
    HttpRequest request = Prepare(url, abs, "PUT", std::move(bytes));
    request.headers["Content-Type"] = "application/octet-stream";
    SendForText(request, [callback](bool failed, const std::string&) {
        if (callback) callback(failed);
    });
}

void OsvarinSDK_WebRequest::GetBytes(const std::string& url, Callback<std::optional<std::string>> callback, bool abs) {
    Download(Prepare(url, abs), std::move(callback), std::identity());
}

void OsvarinSDK_WebRequest::GetTexture(const std::string& url, Callback<std::shared_ptr<Texture>> callback, bool abs) {
    Download(Prepare(url, abs), std::move(callback), DecodePicture);
}

void OsvarinSDK_WebRequest::GetResourceArchive(const std::string& url,
                                               Callback<std::optional<ResourceArchive>> callback, bool abs) {
    Download(Prepare(url, abs), std::move(callback), ServiceReplies::ReadArchive);
}

void OsvarinSDK_WebRequest::GetAudio(const std::string& url, Callback<const AudioClip*> callback,
                                     ImportedClips::Format audioType, bool abs) {
    Download(Prepare(url, abs), std::move(callback),
             [audioType](const std::string& bytes) { return ImportedClips::Import(bytes, audioType); });
}
