/*
 * Serves nodes by name from a pool, and loads the template when the pool can't supply one. A
 * freshly loaded node passes through `Enrol`, which may make it the original for later copies.
 */
#include "sdk/framework/loading/OsvarinSDK_PoolMgr.h"

#include "sdk/framework/loading/OsvarinSDK_ResMgr.h"

Ref<Node> OsvarinSDK_PoolMgr::GetObj(const std::string& name) {
    // The index creates an empty pool for a new name; having no original, that pool returns null
    // and the load follows.
    if (const Ref<Node> pooled = poolDic[name].GetObj()) return pooled;
    const Ref<Node> loaded = OsvarinSDK_ResMgr::GetInstance()->Load<Node>(name);
    return loaded ? Enrol(name, loaded) : nullptr;
}

void OsvarinSDK_PoolMgr::GetObj(const std::string& name, std::function<void(Ref<Node>)> callBack) {
    if (const Ref<Node> pooled = poolDic[name].GetObj()) return callBack(pooled);
    // `OsvarinSDK_ResMgr` calls back only with a node it has found, so `Enrol` gets no null here,
    // and for a missing template `callBack` isn't called.
    OsvarinSDK_ResMgr::GetInstance()->LoadAsync<Node>(name,
                                                      [=, this](Ref<Node> loaded) { callBack(Enrol(name, loaded)); });
}

void OsvarinSDK_PoolMgr::PushObj(const std::string& name, const Ref<Node>& obj) {
    OsvarinSDK_PoolData& pool = poolDic[name];
    // A node that becomes the original is neither hidden nor queued, so `Enrol` can hand the same
    // node out.
    if (pool.prefab)
        pool.PushObj(obj);
    else
        pool.prefab = obj;
}

Ref<Node> OsvarinSDK_PoolMgr::Enrol(const std::string& name, Ref<Node> loaded) {
    loaded->name = LastNameOf(name);
    // Of two loads that crossed, the second is only handed out.
    if (!poolDic[name].prefab) PushObj(name, loaded);
    return loaded;
}
