/*
 * Turns nodes and queries into pointer input. Taps and scrolling do one thing per call and report
 * whether the aim was met, so callers repeat them glance by glance; `PullOut` runs frames itself
 * and returns when the drag is over.
 */
#include "campaign/Hands.h"

#include "Player.h"
#include "Sight.h"
#include "engine/ui/CenterOnChild.h"

namespace drive {
namespace {

constexpr float kUnitsPerNotch = 110;
constexpr float kNearEnough = 10;
constexpr int kFramesPerLeg = 5;
constexpr float kHalfPageDrag = 200;

} // namespace

bool TryTap(const Ref<Node>& button) {
    const std::optional<Vec2> point = button ? ButtonPoint(*button) : std::nullopt;
    if (point) Tap(*point);
    return point.has_value();
}

bool TryTap(const std::string& query) {
    // `any_of` stops at the first node whose tap lands, so at most one is touched.
    return std::ranges::any_of(ShownNodes(query), [](const Ref<Node>& node) { return TryTap(node); });
}

bool IsWithinReach(const std::string& query) {
    return std::ranges::any_of(ShownNodes(query), [](const Ref<Node>& node) { return ButtonPoint(*node).has_value(); });
}

bool ScrollTo(const Node& item) {
    const Ref<ScrollView> list = item.GetAbove<ScrollView>();
    const float middle = list->OffsetCentring(item);
    // A carousel centres its first and last pages too.
    const float way = (list->GetNode().Get<CenterOnChild>() ? middle : list->Clamped(middle)) - list->Offset();
    if (!list->scrollable || std::abs(way) < kNearEnough) return true;
    // Wheel input waits until the list rests; otherwise `way` would be measured from a passing
    // offset.
    if (list->IsMoving()) return false;
    Input::FeedMove(CentreOf(list->GetNode()));
    Input::FeedWheel(way / (list->axis == ScrollView::Axis::Horizontal ? kUnitsPerNotch : -kUnitsPerNotch));
    return false;
}

void PullOut(Vec2 from, Vec2 to) {
    Input::FeedPress(from);
    // From (0, 0) to (100, -200) the pointer passes (0, -100) and (0, -200) before it goes
    // sideways.
    for (const Vec2 point : {Vec2(from.x, (from.y + to.y) / 2), Vec2(from.x, to.y), to}) {
        RunFrames(kFramesPerLeg);
        Input::FeedMove(point);
    }
    RunFrames(kFramesPerLeg);
    Input::FeedRelease(to);
}

void TurnPage(int direction) {
    // Only the sign counts: 1 and 3 both drag from x = 200 to x = -200.
    const Vec2 from{direction > 0 ? kHalfPageDrag : -kHalfPageDrag, 0};
    Drag(from, from * -1);
}

} // namespace drive
