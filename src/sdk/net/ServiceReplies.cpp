#include "sdk/net/ServiceReplies.h"

#include "engine/core/JsonReader.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;
using Goods = ServiceReplies::Goods;

template <class Reader>
auto TryRead(const std::string& text, Reader read) -> decltype(read(Json())) {
    try {
        const std::optional<Json> reply = engine::ReadJson<Json>(text);
        return reply ? read(*reply) : decltype(read(Json())){};
    } catch (const Json::exception&) {
        return {};
    } catch (const std::runtime_error&) {
        // A member of another kind.
        return {};
    }
}

template <class T>
void ReadMember(const Json& object, const char* name, T& value) {
    engine::ReadJsonMember(object, name, value);
}

Goods ToGoods(const Json& object) {
    Goods goods;
    std::vector<Json> items;
    ReadMember(object, "Platforms", goods.Platforms);
    ReadMember(object, "data", items);
    ReadMember(object, "code", goods.code);
    for (const Json& entry : items) {
        OsvarinQueryGameGoodsReturnInfo_data& item = goods.data.emplace_back();
        ReadMember(entry, "price", item.price);
        ReadMember(entry, "actionId", item.actionId);
        ReadMember(entry, "productName", item.productName);
    }
    return goods;
}

} // namespace

std::optional<loginRepon> ServiceReplies::ReadLogin(const std::string& text) {
    return TryRead(text, [](const Json& reply) -> std::optional<loginRepon> {
        if (reply.at("code") != 200) return std::nullopt;
        const Json& config = reply.at("data").at("gameConfig");
        loginRepon login;
        ReadMember(reply.at("data"), "AgeAppropriate", login.AgeAppropriate);
        ReadMember(config, "serverVersoin", login.gameConfig.serverVersoin);
        ReadMember(config, "isOpenVideo", login.gameConfig.isOpenVideo);
        ReadMember(config, "trackNum", login.gameConfig.trackNum);
        ReadMember(config, "isbn", login.gameConfig.isbn);
        ReadMember(config, "ad_track_log", login.gameConfig.ad_track_log);
        ReadMember(config, "isOpenPay_ios", login.gameConfig.isOpenPay_ios);
        ReadMember(config, "isOpenPay", login.gameConfig.isOpenPay);
        return login;
    });
}

std::optional<int> ServiceReplies::ReadAuthenticationStatus(const std::string& text) {
    return TryRead(text, [](const Json& reply) {
        const Json& status = reply.at("data").at("authenticationStatus");
        return status.is_number_integer() ? engine::JsonNumber<int>(status) : std::nullopt;
    });
}

std::optional<Goods> ServiceReplies::ReadGoods(const std::string& text) {
    return TryRead(text, [](const Json& reply) { return std::optional(ToGoods(reply)); });
}

std::vector<Goods> ServiceReplies::ReadGoodsLists(const std::string& text) {
    return TryRead(text, [](const Json& file) {
        std::vector<Goods> lists;
        for (const Json& list : file.get<std::vector<Json>>()) lists.push_back(ToGoods(list));
        return lists;
    });
}

std::optional<ServiceReplies::Archive> ServiceReplies::ReadArchive(const std::string& bytes) {
    try {
        const std::optional<nlohmann::json> archive = engine::ReadJson<nlohmann::json>(bytes);
        if (!archive) return std::nullopt;
        return archive->get<Archive>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::string ServiceReplies::WriteGoods(const Goods& goods) {
    Json items = Json::array();
    for (const auto& [price, actionId, productName] : goods.data)
        items.push_back({{"price", price}, {"actionId", actionId}, {"productName", productName}});
    return Json{{"Platforms", goods.Platforms}, {"data", items}, {"code", goods.code}}.dump();
}
