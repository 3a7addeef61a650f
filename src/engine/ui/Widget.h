#pragma once

#include "engine/scene/Node.h"

namespace engine {

class DrawList;

/// A node that paints something. A subclass also overrides `Configure` and `CopySelf`, and names its element with
/// `REGISTER_ELEMENT`.
class Widget : public Node {
public:
    /// `toScreen` takes the widget's own space, where `Box()` lies, to interface units. `tint` is its colour with the
    /// inherited alpha, which is above 0. The list's clip is already set.
    virtual void Draw(DrawList& list, const Affine& toScreen, Color tint) const = 0;

    const Widget* AsWidget() const final { return this; }
};

} // namespace engine
