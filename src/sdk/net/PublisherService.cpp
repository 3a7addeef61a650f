#include "sdk/net/PublisherService.h"

#include "engine/services/Http.h"
#include "sdk/core/OsvarinSDKManager.h"
#include "sdk/core/OsvarinSDK_AndroidUtil.h"
#include "sdk/core/OsvarinSDK_ConfigData.h"

#include <nlohmann/json.hpp>

namespace {

std::string AddressSetting(const std::string& key) {
    std::string address = OsvarinSDK_AndroidUtil::GetStringValue(key);
    while (address.ends_with('/')) address.pop_back();
    return address;
}

} // namespace

std::string PublisherService::ApiRoot() {
    return AddressSetting("apiUrl");
}

std::string PublisherService::DocumentRoot() {
    return AddressSetting("documentUrl");
}

PublisherService::Fields PublisherService::StandardHeaders() {
    const Fields headerJson{
        {"sdkVersion", ""}, {"platformVersion", ""}, {"androidVersion", ""}, {"model", ""}, {"networkType", ""}};
    const auto manager = OsvarinSDKManager::GetInstance();
    return {{"channel", manager->platformString},
            {"platform", manager->platform},
            {"umid", OsvarinSDK_ConfigData::getOnlineDataId},
            {"uuid", manager->openid_uuid},
            {"device", ToJson(headerJson)}};
}

std::string PublisherService::ToJson(const Fields& fields) {
    auto object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : fields) object[name] = value;
    return object.dump();
}

bool PublisherService::IsLoopback(const std::string& url) {
    const std::string host = Http::HostOf(url);
    const std::vector<std::string> numbers = Split(host, '.');
    const auto isByte = [](const std::string& text) { return unsigned(ParseInt(text).value_or(-1)) < 256; };
    return host == "localhost" || host == "[::1]" ||
           (numbers.size() == 4 && numbers[0] == "127" && std::ranges::all_of(numbers, isByte));
}

bool PublisherService::IsConfidential(const std::string& url) {
    return ToLower(url).starts_with("https://") || IsLoopback(url);
}
