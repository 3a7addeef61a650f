#include "sdk/net/OsvarinSDK_HttpTool.h"

#include "sdk/net/PublisherService.h"

void OsvarinSDK_HttpTool::checkHttp() {
    if (http) return;
    http.emplace();
    for (const auto& [name, value] : PublisherService::StandardHeaders()) http->AddHeader(name, value);
}

std::string OsvarinSDK_HttpTool::getUrl() const {
    return PublisherService::MiniBase();
}

std::string OsvarinSDK_HttpTool::httpGet(const std::string& route, bool abs) {
    checkHttp();
    return http->HttpGet(abs ? route : getUrl() + route);
}

std::string OsvarinSDK_HttpTool::httpPost(const std::string& route, const std::string& data, bool abs) {
    checkHttp();
    return http->HttpPost(abs ? route : getUrl() + route, data);
}
