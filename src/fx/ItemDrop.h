#pragma once

#include "data/Enums.h"
#include "engine/Engine.h"
#include "engine/tween/PropertyTween.h"

/// An item that pops up where it was dropped, floats for a moment and leaves by the top of the screen.
class ItemDrop : public Component {
public:
    /// Ends by hiding the item. `position` is in the world.
    Sequence ShowIngredient(Enums::ItemType type, Vec2 position);

private:
    Ref<Sprite> ItemSprite = Child<Sprite>("ItemSprite");
    Ref<Node> Shadow = Child("Shadow");
    Ref<PropertyTween> Floater = Child<PropertyTween>("ItemSprite");
};
