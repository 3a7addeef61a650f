#pragma once

#include "sdk/framework/OsvarinSDK_BaseManager.h"
#include "sdk/framework/loading/OsvarinSDK_PoolData.h"

/// One pool for each template of the game's folder. The first node under a name is the one that the others are copied
/// from; once that is gone, with its scene for one, the next takes its place.
class OsvarinSDK_PoolMgr : public OsvarinSDK_BaseManager<OsvarinSDK_PoolMgr> {
public:
    /// Absent if there is no such template.
    Ref<Node> GetObj(const std::string& name);
    /// Answers at once from a pool, and on a later frame if the template has to be loaded.
    void GetObj(const std::string& name, std::function<void(Ref<Node>)> callBack);
    void PushObj(const std::string& name, const Ref<Node>& obj);
    /// Forgets the pools without removing their nodes.
    void Clear() { poolDic.clear(); }

private:
    Ref<Node> Enrol(const std::string& name, Ref<Node> loaded);

    std::map<std::string, OsvarinSDK_PoolData> poolDic;
};
