#pragma once

#include "sdk/framework/OsvarinSDK_SingletonMonoAddToDontCanvas.h"
#include "sdk/framework/loading/OsvarinSDK_PoolData.h"

/// One shower of coins. The points are in interface units, and either callback may be empty.
struct OsvarinSDK_CoinAniNodeData {
    Vec2 fromPos;
    Vec2 toPos;
    /// After the last coin has arrived.
    std::function<void()> callback;
    /// After each coin, with the number that have arrived.
    std::function<void(int)> stepCallback;
};

/// Flies coins to a counter, over the SDK's canvas.
class OsvarinSDK_CoinAniNode : public OsvarinSDK_SingletonMonoAddToDontCanvas<OsvarinSDK_CoinAniNode> {
public:
    static inline const std::string SHOW_COIN_ANI = "SHOW_COIN_ANI";

    /// Without a coin template nothing flies, and `callback` comes at once.
    void showAni(const OsvarinSDK_CoinAniNodeData& data);

    /// Spreads the coins in a true circle.
    bool smooth = false;

private:
    struct Shower {
        OsvarinSDK_CoinAniNodeData data;
        int coins = 0;
        int arrived = 0;
    };

    void Start() override { PreparePool(); }
    bool PreparePool();
    Ref<Node> TakeCoin(Vec2 position, float scale);
    void Spread(const OsvarinSDK_CoinAniNodeData& data);
    void ScalToRandomPos(const OsvarinSDK_CoinAniNodeData& data);
    void LandAfter(const Tween& flight, Ref<Node> coin, std::shared_ptr<Shower> shower);
    Vec2 ToLocal(Vec2 point) const { return GetNode().ToScreen().Inverse().Apply(point); }

    OsvarinSDK_PoolData pool;
};
