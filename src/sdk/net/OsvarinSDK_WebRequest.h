#pragma once

#include "engine/audio/ImportedClips.h"
#include "engine/services/Http.h"
#include "sdk/framework/OsvarinSDK_SingletonAutoMono.h"
#include "sdk/net/PublisherService.h"

namespace engine {
class Texture;
}

/// The SDK's asynchronous HTTP client. Every call returns at once, and its callback, which may be empty, comes on a
/// later frame. An address is a path under `getUrl()` unless `abs` is set.
class OsvarinSDK_WebRequest : public OsvarinSDK_SingletonAutoMono<OsvarinSDK_WebRequest> {
public:
    using Fields = PublisherService::Fields;
    /// A downloaded folder of resources: a JSON object of their paths and contents.
    using ResourceArchive = std::map<std::string, std::string>;

    /// The text is the reply, or else what went wrong.
    using TextCallback = std::function<void(bool failed, const std::string& text)>;
    /// Either the error or the result is empty. A reply that is not of the kind is a failure.
    template <class Result>
    using Callback = std::function<void(bool failed, const std::string& error, Result result)>;

    void Get(const std::string& url, TextCallback callback, bool abs = false);
    void Post(const std::string& url, const Fields& form, TextCallback callback, bool abs = false);
    /// An extra header replaces a standard one of its name.
    void Post(const std::string& url, const Fields& form, TextCallback callback, const Fields& extraHeaders, bool abs);
    /// For personal data, to a full address: it fails rather than go where it could be read, and follows no redirect.
    void PostConfidential(const std::string& url, const Fields& form, TextCallback callback);
    void UploadByPut(const std::string& url, std::string bytes, std::function<void(bool failed)> callback,
                     bool abs = false);

    void GetBytes(const std::string& url, Callback<std::optional<std::string>> callback, bool abs = false);
    void GetTexture(const std::string& url, Callback<std::shared_ptr<Texture>> callback, bool abs = false);
    void GetResourceArchive(const std::string& url, Callback<std::optional<ResourceArchive>> callback,
                            bool abs = false);
    void GetAudio(const std::string& url, Callback<const AudioClip*> callback, ImportedClips::Format audioType,
                  bool abs = false);

    std::string getUrl() const { return PublisherService::MiniBase(); }
    std::string getUrlNoMini() const { return PublisherService::ApiRoot() + "/"; }
    /// Builds the standard headers, once for the whole run.
    void checkHttp();
    /// Gives a request the standard headers and the time-out.
    void Optimset(HttpRequest& request);

    float timeoutSeconds = 30;

private:
    HttpRequest Prepare(const std::string& url, bool abs, std::string method = "GET", std::string body = "");

    Fields _headers;
};
