/*
 * Offers helpers without state for weighted draws, coordinates, sizes and the children of a node.
 */
#include "sdk/framework/tools/OsvarinSDK_OtherTool.h"

int OsvarinSDK_OtherTool::getChanceByRateTable(const std::vector<OsvarinSDK_ChanceBase>& list) {
    float sum = 0;
    for (const OsvarinSDK_ChanceBase& entry : list) sum += entry.Chance;
    const float drawn = Random::Range(0.0f, sum);

    float total = 0;
    for (int i = 0; i < std::ssize(list); ++i) {
        total += list[i].Chance;
        // The comparison is strict so that an entry with no chance is passed over. With chances 0,
        // 3 and 1, a draw of 0 gives position 1 and a draw of 3.5 gives position 2.
        if (total > drawn) return i;
    }
    return 0;
}

Vec2 OsvarinSDK_OtherTool::relativeOtherPo(NodeArg goal, NodeArg self, Vec2 point) {
    // The screen is the space both nodes share. The result is in the space of self's parent, where
    // its position is measured.
    return self->ParentToScreen().Inverse().Apply(goal->ToScreen().Apply(point));
}

std::string OsvarinSDK_OtherTool::GetCurSceneName() {
    return Scenes::Current().ChildCount() > 0 ? Scenes::Current().ChildAt(0)->name : "";
}

void OsvarinSDK_OtherTool::setHOrW(NodeArg rect, float H, float W) {
    if (W > 0) rect->SetWidth(W);
    if (H > 0) rect->SetHeight(H);
}

std::vector<Ref<Node>> OsvarinSDK_OtherTool::cloneItemsPool(NodeArg itemTemplate, NodeArg parent, int num) {
    while (parent->ChildCount() < num) itemTemplate->Clone(parent);
    std::vector<Ref<Node>> items = parent->Children();
    // Surplus children are hidden, not destroyed, so a later call for more can show them again.
    for (int i = 0; i < std::ssize(items); ++i) items[i]->SetActive(i < num);
    items.resize(std::max(num, 0));
    return items;
}

void OsvarinSDK_OtherTool::SetSlib(std::vector<Ref<Node>> elements, bool isRightHigher, bool isDownHeigher) {
    std::ranges::stable_sort(elements, {}, [=](const Ref<Node>& element) {
        const auto [x, y] = element->position;
        // Whole units keep a row together: heights of 10.2 and 10.9 both count as 10. Elements
        // with equal keys keep the order they were given in.
        return std::pair(TruncateToInt(isDownHeigher ? -y : y), TruncateToInt(isRightHigher ? x : -x));
    });
    for (int i = 0; i < std::ssize(elements); ++i) elements[i]->SetSiblingIndex(i);
}
