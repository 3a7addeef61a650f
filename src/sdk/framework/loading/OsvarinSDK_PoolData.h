#pragma once

#include "engine/Engine.h"

#include <deque>

/// Hidden copies of one node, kept for reuse. New copies are made beside the original.
class OsvarinSDK_PoolData {
public:
    explicit OsvarinSDK_PoolData(Ref<Node> obj = {}) : prefab(std::move(obj)) {}

    void Create(int count);
    void PushObj(const Ref<Node>& obj);
    /// The oldest pooled node or else a new copy, shown. Absent if the pool is empty and its original is gone.
    Ref<Node> GetObj();

    Ref<Node> prefab;
    std::deque<Ref<Node>> poolList;
};
