/*
 * Finds the nodes under a press and clicks those beneath the topmost.
 */
#include "sdk/framework/panels/OsvarinSDK_UIClickPermeate.h"

#include "engine/ui/PaintOrder.h"

REGISTER_COMPONENT(OsvarinSDK_UIClickPermeate);

void OsvarinSDK_UIClickPermeate::OnPress(bool down) {
    if (down) PassEvent(Input::Position());
}

void OsvarinSDK_UIClickPermeate::PassEvent(Vec2 point) const {
    const std::vector<Ref<Node>> hits = PaintOrder::HitTestAll(Scenes::Root(), point);
    // Starts at 1 to leave out the topmost hit.
    for (int below = 1; below < std::ssize(hits); ++below) {
        Input::Click(hits[below]);
        // Tested after the click: 2 clicks `hits[1]` and `hits[2]`. As `below` starts at 1, 0
        // never matches.
        if (!isPermeateAll && below == permeateNum) break;
    }
}
