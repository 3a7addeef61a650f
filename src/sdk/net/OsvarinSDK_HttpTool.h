#pragma once

#include "sdk/framework/OsvarinSDK_SingletonAutoMono.h"
#include "sdk/net/OsvarinSDK_HttpHelper.h"

/// The blocking way to the publisher's service: a call holds up the frame. A route is a path under `getUrl()` unless
/// `abs` is set.
class OsvarinSDK_HttpTool : public OsvarinSDK_SingletonAutoMono<OsvarinSDK_HttpTool> {
public:
    /// Makes the client and gives it the standard headers, once.
    void checkHttp();
    std::string getUrl() const;
    std::string httpGet(const std::string& route, bool abs = false);
    std::string httpPost(const std::string& route, const std::string& data, bool abs = false);

private:
    std::optional<OsvarinSDK_HttpHelper> http;
};
