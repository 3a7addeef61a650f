#pragma once

#include "data/Core.h"
#include "engine/Engine.h"

/// The base of services that make their objects once and reuse them. A pool's member is free while it is hidden: the
/// caller takes it by showing it.
class PoolingHelper : public Component {
public:
    template <class T>
    using Pool = std::vector<Ref<T>>;

    /// From the layout at `path`. Empty if it cannot be built: what it shows is not shown.
    template <class T>
    static Pool<T> CreatePool(std::string_view path, Ref<Node> nest, int amount) {
        const std::unique_ptr<Node> model = Layout::Exists(path) ? Layout::TryBuild(path, "a pool's model") : nullptr;
        return CreatePool<T>(NodeArg(model.get()), nest, amount);
    }

    template <class T>
    static Pool<T> CreatePool(NodeArg model, Ref<Node> nest, int amount) {
        Pool<T> pool;
        AddToPool(model, pool, nest, amount);
        return pool;
    }

    template <class T>
    static void AddToPool(NodeArg model, Pool<T>& pool, Ref<Node> nest, int amount) {
        if (!model || !nest) return Log::Error("POOL obj or nest is NULL!" + (nest ? nest->name : ""));
        for (int i = 0; i < amount; ++i) {
            const Ref<Node> copy = model->Clone(nest);
            copy->SetScale(1);
            copy->SetWorldPosition({});
            copy->SetActive(false);
            pool.push_back(copy->Require<T>());
        }
    }

    /// The first free member. A full pool grows by half, if it may; otherwise the answer is absent.
    template <class T>
    Ref<T> FindPoolObj(Pool<T>& pool) const {
        for (const Ref<T>& member : pool)
            if (!member->IsActiveInTree()) return member;
        if (!AutoGrowPool || pool.empty()) return {};

        Core::LogWarning("POOL IS FULL... ADDING MORE: ", pool);
        const NodeArg model = pool.front();
        AddToPool(model, pool, model->Parent(), static_cast<int>(pool.size()) / 2 + 1);
        return pool.back();
    }

    bool AutoGrowPool = true;
};
