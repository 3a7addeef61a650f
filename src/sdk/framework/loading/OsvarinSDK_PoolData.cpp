/*
 * Hands out hidden nodes from the front of a queue and takes them back at its end, cloning the
 * original when none is left.
 */
#include "sdk/framework/loading/OsvarinSDK_PoolData.h"

void OsvarinSDK_PoolData::Create(int count) {
    for (int i = 0; i < count; ++i) poolList.push_back(prefab->Clone());
}

void OsvarinSDK_PoolData::PushObj(const Ref<Node>& obj) {
    obj->SetActive(false);
    poolList.push_back(obj);
}

Ref<Node> OsvarinSDK_PoolData::GetObj() {
    // Nodes can be destroyed while they lie in the pool. Dropping them first means that the front
    // is a live node.
    std::erase_if(poolList, [](const Ref<Node>& obj) { return !obj || obj->IsDoomed(); });
    if (poolList.empty()) {
        if (!prefab) return nullptr;
        Create(1);
    }
    const Ref<Node> obj = poolList.front();
    poolList.pop_front();
    obj->SetActive(true);
    return obj;
}
