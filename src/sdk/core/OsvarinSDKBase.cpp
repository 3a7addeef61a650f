#include "sdk/core/OsvarinSDKBase.h"

#include "sdk/core/OsvarinSDK_ConfigData.h"
#include "sdk/framework/OsvarinSDK_StorageMgr.h"

#include <nlohmann/json.hpp>

void to_json(nlohmann::json& json, const OsvarinSDKBase::saveLocalOrderInfo& order) {
    json = {{"orderId", order.orderId}, {"name", order.name}, {"action_id", order.action_id}, {"state", order.state}};
}

void from_json(const nlohmann::json& json, OsvarinSDKBase::saveLocalOrderInfo& order) {
    engine::ReadJsonMember(json, "orderId", order.orderId);
    engine::ReadJsonMember(json, "name", order.name);
    engine::ReadJsonMember(json, "action_id", order.action_id);
    engine::ReadJsonMember(json, "state", order.state);
}

namespace {

using Orders = std::vector<OsvarinSDKBase::saveLocalOrderInfo>;

const std::string kOrdersKey = "osvarin_OrderBO";

Orders LoadOrders() {
    return OsvarinSDK_StorageMgr::GetInstance()->GetObject(kOrdersKey, Orders(), false);
}

void StoreOrders(const Orders& orders) {
    OsvarinSDK_StorageMgr::GetInstance()->SetObject(kOrdersKey, orders, false);
}

} // namespace

void OsvarinSDKBase::Init() {
    isbn = "版号测试版号测试\n版号测试版号测试\n版号测试版号测试";
    OsvarinSDK_ConfigData::osvarin_AgeAppropriate = 1;
}

void OsvarinSDKBase::CallPay(int payActionID, std::function<bool()>, std::function<void()> fail) {
    Log::Info(fmt::format("调用支付,Editor下 无效{}", payActionID));
    if (fail) fail();
}

void OsvarinSDKBase::showRewardVideo(std::function<void()>, std::function<void()> fail) {
    Log::Info("------sdk base:激励视频");
    if (fail) fail();
}

void OsvarinSDKBase::addOrderBOBaseLocal(const saveLocalOrderInfo& record) {
    Log::Info(fmt::format("  添加订单信息到本地:{} 状态:{}", record.orderId, record.state));
    Orders orders = LoadOrders();
    orders.push_back(record);
    StoreOrders(orders);
}

void OsvarinSDKBase::setOrderBOBaseLocal(const std::string& orderId, const std::string& statue) {
    Log::Info(fmt::format("修改订单状态======== status：{} orderId:{}", statue, orderId));
    Orders orders = LoadOrders();
    if (const auto order = std::ranges::find(orders, orderId, &saveLocalOrderInfo::orderId); order != orders.end()) {
        order->state = statue;
        if (statue == "cancel" || statue == "give") orders.erase(order);
    }
    StoreOrders(orders);
}

Orders OsvarinSDKBase::checkPayOrderBaseLocal() {
    Orders orders = LoadOrders();
    std::erase_if(orders, [](const saveLocalOrderInfo& order) { return order.state != "buy"; });
    return orders;
}
