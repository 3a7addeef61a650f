/*
 * Animates showers of pooled coins from one point to another, in one of two styles chosen by a
 * global setting. Each style takes coins from the pool, builds a chain of tweens for each and
 * hands the chain to LandAfter. The coins of a shower share one Shower record, whose count of
 * arrivals decides when the final callback runs.
 */
#include "sdk/framework/rewards/OsvarinSDK_CoinAniNode.h"

#include "sdk/core/OsvarinSDK_GlobalValue.h"
#include "sdk/framework/loading/OsvarinSDK_ResMgr.h"
#include "sdk/framework/tools/OsvarinSDK_MathTool.h"

namespace {

constexpr int kSpreadCoins = 15;
constexpr int kCoinSiblingIndex = 20;
/// Units a second.
constexpr float kFlightSpeed = 1000;
constexpr float kHopSpeed = 70;
constexpr float kAppearSeconds = 0.3f;

/// The places, four by four, at which scattered coins appear.
std::vector<Vec2> ScatterCells() {
    constexpr int kCellSize = 46;
    // Both axes run over -92, -46, 0 and 46, which gives 16 cells.
    std::vector<Vec2> cells;
    for (int column = -2; column < 2; ++column)
        for (int row = -2; row < 2; ++row) cells.emplace_back(column * kCellSize, row * kCellSize);
    return cells;
}

} // namespace

void OsvarinSDK_CoinAniNode::showAni(const OsvarinSDK_CoinAniNodeData& data) {
    if (!PreparePool()) {
        if (data.callback) data.callback();
        return;
    }
    switch (OsvarinSDK_GlobalValue::CoinType) {
    case OsvarinSDK_CoinAniNodeType::Spread: return Spread(data);
    case OsvarinSDK_CoinAniNodeType::ScalToRandomPos: return ScalToRandomPos(data);
    }
}

bool OsvarinSDK_CoinAniNode::PreparePool() {
    // A template that failed to load is looked for again at the next shower.
    if (pool.prefab) return true;
    pool.prefab = OsvarinSDK_ResMgr::GetInstance()->Load<Node>("prefab/other/gold");
    if (!pool.prefab) {
        Log::Warning("The coin template prefab/other/gold is missing");
        return false;
    }
    // The template sits under this node as well, so it must be inactive or it would show as a coin
    // that never flies.
    pool.prefab->SetActive(false);
    pool.prefab->SetParent(&GetNode());
    pool.Create(kSpreadCoins);
    return true;
}

Ref<Node> OsvarinSDK_CoinAniNode::TakeCoin(Vec2 position, float scale) {
    const Ref<Node> coin = pool.GetObj();
    // The index is held to the last child: with 16 children it is 15, not 20.
    coin->SetSiblingIndex(std::min(kCoinSiblingIndex, GetNode().ChildCount() - 1));
    coin->position = position;
    coin->SetScale(scale);
    return coin;
}

void OsvarinSDK_CoinAniNode::Spread(const OsvarinSDK_CoinAniNodeData& data) {
    constexpr float kStagger = 0.015f;
    // Shared by the callbacks of all the coins, because they run after this method has returned.
    const auto shower = std::make_shared<Shower>(Shower{data, kSpreadCoins});
    const Vec2 from = ToLocal(data.fromPos), to = ToLocal(data.toPos);
    for (int i = 0; i < kSpreadCoins; ++i) {
        const Ref<Node> coin = TakeCoin(from, 1);
        // The integer division is exact: 360 / 15 puts the coins 24 degrees apart, from 0 to 336.
        // Another number of coins could leave a gap in the circle.
        const float angle = OsvarinSDK_MathTool::AngleToRadians(360 / kSpreadCoins * i);
        const float radius = smooth ? 120 : Random::Range(100.0f, 200.0f);
        const Vec2 out = from + Vec2(std::cos(angle), std::sin(angle)) * radius;
        const Tween burst = MoveTo(coin, out, kAppearSeconds).Ease(Ease::OutSine);
        // Later coins take longer, so they land one after another. Over 500 units the first needs
        // 0.5 s and the last, with 14 staggers, 0.71 s.
        const Tween flight = MoveTo(coin, to, kStagger * i + Distance(out, to) / kFlightSpeed).Ease(Ease::InSine);
        LandAfter(burst.Then(flight), coin, shower);
    }
}

void OsvarinSDK_CoinAniNode::ScalToRandomPos(const OsvarinSDK_CoinAniNodeData& data) {
    const auto shower = std::make_shared<Shower>(Shower{data, Random::Range(10, 15)});
    const Vec2 from = ToLocal(data.fromPos), to = ToLocal(data.toPos);
    std::vector<Vec2> cells = ScatterCells();
    for (int i = 0; i < shower->coins; ++i) {
        // The hop's time follows its height, so the coins rise at one speed: 35 units take 0.5 s.
        const float rise = Random::Range(20.0f, 40.0f), hop = rise / kHopSpeed;
        const auto cell = cells.begin() + Random::Range(0, static_cast<int>(cells.size()));
        const Vec2 start = from + *cell + Vec2{Random::Range(-10, 10), Random::Range(-10, 10)};
        // A cell is used once, so no two coins share one. The 16 cells are enough for the 15 coins
        // a shower can have at most.
        cells.erase(cell);

        const Ref<Node> coin = TakeCoin(start, 0);
        // Growing is a tween of its own beside the chain of moves, so its random delay does not
        // hold up the flight.
        ScaleTo(coin, 1, kAppearSeconds).Delay(Random::Range(0.0f, 0.5f));
        const Tween up = MoveY(coin, start.y + rise, hop).Delay(kAppearSeconds);
        // Falls from above the start to as far below it, twice the rise in the same time.
        const Tween down = up.Then(MoveY(coin, start.y - rise, hop));
        LandAfter(down.Then(MoveTo(coin, to, hop + Distance(start, to) / kFlightSpeed)), coin, shower);
    }
}

// The coin goes back to the pool before the callbacks run, so a shower started from one of them
// can use it again. For the last coin, stepCallback comes before the final callback.
void OsvarinSDK_CoinAniNode::LandAfter(const Tween& flight, Ref<Node> coin, std::shared_ptr<Shower> shower) {
    flight.OnComplete(this, [this, coin, shower] {
        pool.PushObj(coin);
        ++shower->arrived;
        if (shower->data.stepCallback) shower->data.stepCallback(shower->arrived);
        if (shower->arrived == shower->coins && shower->data.callback) shower->data.callback();
    });
}
