#pragma once

#include "engine/Engine.h"

/// One entry of a weighted draw. `ind` is for the caller's own use.
struct OsvarinSDK_ChanceBase {
    int ind = 0;
    float Chance = 0;
};

/// Draws, shuffles and small chores of layout.
class OsvarinSDK_OtherTool {
public:
    /// The position of the entry drawn; 0 if none can be.
    static int getChanceByRateTable(const std::vector<OsvarinSDK_ChanceBase>& list);

    /// Swaps each element with any other, which favours some orders a little.
    static auto& RandomList(auto& list) {
        const int count = static_cast<int>(std::size(list));
        for (int i = 0; i < count; ++i) std::swap(list[i], list[Random::Range(0, count)]);
        return list;
    }

    /// The position that would put `self` on a point of `goal`'s space.
    static Vec2 relativeOtherPo(NodeArg goal, NodeArg self, Vec2 point = {});
    static std::string GetCurSceneName();
    /// A side that is not above 0 stays as it is.
    static void setHOrW(NodeArg rect, float H, float W);
    /// Leaves `num` children of `parent` showing, copying `itemTemplate` as needed, and gives them.
    static std::vector<Ref<Node>> cloneItemsPool(NodeArg itemTemplate, NodeArg parent, int num);
    /// Orders siblings row by row, so that those further down, or right, paint over the others if so asked.
    static void SetSlib(std::vector<Ref<Node>> elements, bool isRightHigher, bool isDownHeigher);
    static void setOpacity(NodeArg graphic, float opa) { graphic->SetAlpha(opa); }
};
