#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Keeps its node at a side or corner of another node's box: an icon beside a label of changing width. With `fit`,
/// it keeps its node round the other instead, that much wider and higher: a pill behind a label.
///
///     <Anchor to="amount" side="left" offset="-20 0"/>
class Anchor : public Component {
public:
    /// For code that needs the result before the end of the frame.
    void Refresh();

private:
    void LateUpdate() override { Refresh(); }
    void FindTarget();

    /// The nearest node of that name, looking outwards from this one.
    std::string targetName = Setting<std::string>("to");
    Pivot side = Setting("side", Pivot::Center);
    Vec2 offset = Setting<Vec2>("offset");
    std::optional<Vec2> fit = Setting<std::optional<Vec2>>("fit");
    Ref<Node> target;
};

} // namespace engine
